// The four study-data files as the main window reads them at start and writes them at exit.
#include "Didede/startup/setfile_format.h"
#include "Didede/startup/study_data.h"
#include "Didede/state/form1_fixture.h"

namespace Didede {
namespace {

using namespace Didede::startup;

const QString kSentences = QStringLiteral("\\SETTING\\StudyData.dat");
const QString kTodaySentences = QStringLiteral("\\SETTING\\StudyData2.dat");
const QString kWords = QStringLiteral("\\SETTING\\WordData.dat");
const QString kTodayWords = QStringLiteral("\\SETTING\\WordData2.dat");

// A settings file whose stored study day is today, so that today's lists are kept.
QString settingsOfToday() {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << QString();
    }
    values[80 - 1] = QStringLiteral("2026-12-13");
    return buildSetFileLine(values);
}

TEST_F(Form1Test, EachStudyDataFileIsReadByItself) {
    // Each case writes the four files (a null text leaves that file missing) and expects the four
    // variables and counts.
    struct Case {
        const char* name;
        std::array<const char*, 4> files;
        std::array<const char*, 4> texts;
        std::array<int, 4> counts;
    };
    const Case cases[] = {
        {"all four hold the empty list", {"*", "*", "*", "*"}, {"*", "*", "*", "*"}, {0, 0, 0, 0}},
        {"two ids, a word list",
         {"*375*12*", "*", "*apple*1*0*", "*apple*"},
         {"*375*12*", "*", "*apple*1*0*", "*apple*"},
         {2, 0, 3, 1}},
        {"the all-time sentence list is missing",
         {nullptr, "*7*", "*a*", "*b*c*"},
         {"*", "*7*", "*a*", "*b*c*"},
         {0, 1, 1, 2}},
        {"the all-time word list is missing",
         {"*1*", "*2*", nullptr, "*w*"},
         {"*1*", "*2*", "*", "*w*"},
         {1, 1, 0, 1}},
        {"every file missing",
         {nullptr, nullptr, nullptr, nullptr},
         {"*", "*", "*", "*"},
         {0, 0, 0, 0}},
        {"an empty file and a sentence list without stars",
         {"", "no stars", "*", "*"},
         {"*", "no stars", "*", "*"},
         {0, -1, 0, 0}},
        // A word list that is not one is kept aside and the run starts empty.
        {"a word list without stars",
         {"*", "*", "no stars", "*"},
         {"*", "*", "*", "*"},
         {0, 0, 0, 0}},
    };
    const QString paths[] = {kSentences, kTodaySentences, kWords, kTodayWords};
    writePlain(QStringLiteral("\\SETTING\\SetFile.dat"), settingsOfToday());
    for (const Case& c : cases) {
        for (int i = 0; i < 4; ++i) {
            QFile::remove(platform::files::resolve(paths[i]));
            if (c.files[i]) {
                writePlain(paths[i], QString::fromUtf8(c.files[i]));
            }
        }
        Form1& f = form();
        const Variant* vars[] = {&f.SenStudyData, &f.SenStudyData2, &f.WordStudyData,
                                 &f.WordStudyData2};
        const int labels[] = {167, 282, 171, 286};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(vars[i]->toText(), QString::fromUtf8(c.texts[i])) << c.name << ", file " << i;
            EXPECT_EQ(f.Label1(labels[i]).caption(), QString::number(c.counts[i]))
                << c.name << ", Label1(" << labels[i] << ")";
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(Form1Test, StudyDataFilesAreReadWithoutRtfHandling) {
    const QByteArray rtf = "{\\rtf1 *1*}";
    QFile file(platform::files::resolve(kSentences));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf);
    file.close();
    EXPECT_EQ(form().SenStudyData.toText(), QString::fromLatin1(rtf));
}

TEST_F(Form1Test, SaveWordLibWritesPlainTextInTheCodePage) {
    writePlain(QStringLiteral("\\SETTING\\SetFile.dat"), settingsOfToday());
    Form1& f = form();
    f.SenStudyData = QStringLiteral("*375*21*");
    f.SenStudyData2 = QStringLiteral("*21*");
    f.WordStudyData = QStringLiteral(u"*苹果*1*0*");
    f.WordStudyData2 = QStringLiteral("*Apple*apple*");
    f.SaveWordLib();
    EXPECT_EQ(bytes(kSentences), QByteArray("*375*21*"));
    EXPECT_EQ(bytes(kTodaySentences), QByteArray("*21*"));
    EXPECT_EQ(bytes(kWords), platform::files::encodeGb18030(u"*苹果*1*0*"));
    EXPECT_EQ(bytes(kTodayWords), QByteArray("*Apple*apple*"));
    platform::forms::Forms::reset();
    Form1& again = form();
    EXPECT_EQ(again.Label1(286).caption(), QStringLiteral("2")) << "case-sensitive entries";
    EXPECT_EQ(again.WordStudyData.toText(), QStringLiteral(u"*苹果*1*0*"));
}

}  // namespace
}  // namespace Didede
