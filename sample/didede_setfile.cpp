// didede_setfile: gives Didede's sample folder the settings file the program itself saves, so the
// sample opens in sentence browse and reads each sentence three times, two seconds apart, and the
// writing tab opens the dictation test, which reads each sentence twice.
//
//   didede_setfile --didede <folder>
//
// Didede starts on a copy of the sample folder (its first start; the null audio output), the
// mode becomes sentence browse (value 3 = 2) with read count 3 (value 10) and the pause code 2000
// (value 11) that plays on (value 25 = 1) into the next lesson (value 73 ticked), in lesson order
// (value 57 = 0), the full text's read count (value 14) at least 1 so that a click on the page
// plays its sentence, the normal window (value 6 "0") with its rectangle unset (values 129 to
// 132 "0"), new words highlighted in red (values 28, 138 and 140), the covered text covering
// the Chinese (value 8 = 1), the mini window reading each sentence once with a pause of one
// second (values 43 and 44), the Chinese read-aloud off (value 124 "0"), the word panel in its
// browse view (value 72 = 1), no study counted and no study day yet, and SetDat saves the
// settings; only that file is copied back into the sample folder, which otherwise stays as it
// was written.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"

namespace {

// The design's new-word colour, RGB(255, 0, 0) as a colour number.
constexpr int kNewWordRed = 255;

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    platform::media::prepareProcessForMedia();
    platform::media::setNullOutput(true);
    QCommandLineParser parser;
    const QCommandLineOption didede(QStringLiteral("didede"), QStringLiteral("Didede's folder"),
                                    QStringLiteral("folder"));
    parser.addOption(didede);
    parser.process(app);
    if (!parser.isSet(didede)) {
        std::fprintf(stderr, "didede_setfile: --didede is required\n");
        return 2;
    }
    const QString sampleFolder = parser.value(didede);
    const QString relative = QStringLiteral("SETTING/SetFile.dat");
    QFile::remove(QDir(sampleFolder).filePath(relative));  // a first start
    QTemporaryDir copy;
    if (!copy.isValid() || !platform::files::copyFolderTree(sampleFolder, copy.path())) {
        std::fprintf(stderr, "didede_setfile: cannot copy %s\n", qPrintable(sampleFolder));
        return 1;
    }
    platform::files::setProgramFolder(copy.path());
    bool saved = false;
    {
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();
        f.ModeIndex = 2;
        f.SenReadCount = 3;
        f.Timer3Interval = 2000;
        // Sentence browse goes on by itself, and at the lesson's end into the next lesson.
        f.PlayMode = 1;
        Didede::form2().AutoNextLesson.setChecked(true);
        // The dictation test is the writing sub-mode (value 33 "2", its item ticked in the
        // writing menus), and it reads each sentence twice, two seconds apart (values 12 and 13):
        // an empty count would be "不朗读", and a new learner would never hear what to write.
        f.WriteMode = 2;
        f.WriteReadCount = 2;
        f.Timer4Interval = 2000;
        // The mini window reads each sentence once and goes on a second later (values 43 and
        // 44, "1次" and "1秒" ticked in its menu): an empty count would be "不朗读", and the strip
        // would read its first sentence and stand still.
        f.MiniReadCount = 1;
        f.Timer12Interval = 1000;
        // Chinese read-aloud off (value 124 "0"): any other text counts as on, and after its
        // repeats a sentence then waits for the Chinese to be read instead of going on (the
        // mini window, sentence browse's own advance, the full text's continuous play).
        f.TM14 = QStringLiteral("0");
        // Sentences in lesson order: without a stored order the sentence buttons step nowhere.
        f.TM57 = QStringLiteral("0");
        // The covered text covers the Chinese (value 8 "1"): a click on a row shows it.
        f.ClickMode = 1;
        // The full text and the page play a clicked sentence once.
        if (!(f.AllReadCount.toVal() >= 1)) {
            f.AllReadCount = 1;
        }
        // The normal window (value 6), its rectangle not yet set (values 129 to 132): the first
        // start centres it on any screen.
        f.WindowsMode = QStringLiteral("0");
        for (platform::runtime::Variant* tm : {&f.TM19, &f.TM20, &f.TM21, &f.TM22}) {
            *tm = QStringLiteral("0");
        }
        // Saved as never started (value 47 "0"), so a new user's first start shows the usage
        // note.
        f.StartCount = 0;
        // New words highlighted (value 138 "2") in the design's new-word colour, red (value 28),
        // which is also the colour the highlight comes back in after another display (value 140).
        f.ShowKeyMode = 2;
        f.WordColor = kNewWordRed;
        f.LastWordColor = kNewWordRed;
        // The word panel opens in its browse view (value 72 "1"), which goes on from word to word
        // by itself; an empty view would be the meaning-choice test, which waits for an answer.
        f.ViewIndex = 1;
        // The video picture open (the close state "0"): a cartoon shows its picture.
        Didede::form4().VideoSize(3).setCaption(QStringLiteral(u"关闭视频"));
        // Nothing studied yet, on no day yet (values 74 to 87, 145, 146 and 153 to 156): this
        // start counted the word its lesson opened on, and its day would be the learner's first,
        // while the study lists it counted into are not shipped. With no first day and no last
        // day the learner's first start makes today the first day of use and starts today's
        // counts from zero.
        for (int counter : {164, 167, 171, 172, 199, 200, 201, 202, 279, 282, 283, 286}) {
            f.Label1(counter).setCaption(QStringLiteral("0"));
        }
        f.StudyTime = 0;
        f.SpokenTime = 0;
        f.SpokenNum = 0;
        f.TodayStudyTime = 0;
        f.TodaySpokenTime = 0;
        f.TodayWordCount = 0;
        f.TodaySenCount = 0;
        f.WriteWordCount = 0;
        f.WriteSenCount = 0;
        f.LastDate = QString();
        f.FristDay = QString();
        saved = f.SetDat();
        platform::forms::Forms::reset();
    }
    const QString made = platform::files::resolve(QStringLiteral("\\SETTING\\SetFile.dat"));
    const QString target = QDir(sampleFolder).filePath(relative);
    if (!saved || !QFile::copy(made, target)) {
        std::fprintf(stderr, "didede_setfile: the settings file was not saved\n");
        return 1;
    }
    return 0;
}
