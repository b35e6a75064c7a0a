// The settings file as the main window reads it at start and writes it with SetDat.
#include <algorithm>
#include <set>

#include "Didede/startup/restored_values_p.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/startup/setfile_test_values.h"
#include "Didede/state/form1_fixture.h"
#include "platform/forms/screen.h"

namespace Didede {
namespace {

using namespace Didede::startup;

const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");

// A settings line whose value k is "v<k>", with `overrides` put in place (value number, text).
QString settingsLine(std::initializer_list<std::pair<int, QString>> overrides = {}) {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << QStringLiteral("v%1").arg(k);
    }
    for (const auto& [k, text] : overrides) {
        values[k - 1] = text;
    }
    return buildSetFileLine(values);
}

// The values of the settings file on disk, cut at its separators.
QStringList valuesOnDisk(const QString& text) {
    const SetFilePositions pos = findSetFilePositions(text);
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << setFileValue(text, pos, k).value_or(QStringLiteral("<missing>"));
    }
    return values;
}

// The settings file on disk exactly as `bytes`, no copy kept aside from an earlier case.
void writeSettingsAsFound(const QByteArray& bytes) {
    const QString kept = kSetFile + QStringLiteral(".damaged");
    platform::files::deleteFile(kept);
    platform::files::deleteFile(kept + QStringLiteral(".2"));
    QFile file(platform::files::resolve(kSetFile));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_F(Form1Test, StartUpFillsTheGeneralSlots) {
    writeRtf(kSetFile, settingsLine({{166, QStringLiteral("3")}, {47, QStringLiteral("5")}}));
    Form1& f = form();
    EXPECT_EQ(f.TM2.toText(), QStringLiteral("v112"));
    EXPECT_EQ(f.TM1.toText(), QStringLiteral("1")) << "\"v111\" is no lesson: a new learner's";
    EXPECT_EQ(f.TM53.toText(), QStringLiteral("0")) << "\"v163\" is no score: a new learner's";
    EXPECT_EQ(f.TM55.toText(), QStringLiteral("0")) << "\"v164\" is no exam state: none runs";
    EXPECT_EQ(f.TM98.toText(), QStringLiteral("v207")) << "a spare slot keeps its text";
    EXPECT_EQ(f.TM99.toText(), QStringLiteral("1")) << "the finished start-up marks TM99";
    EXPECT_EQ(f.SetFileValue(1).value_or(QStringLiteral("<missing>")), QString())
        << "\"v1\" is no lesson node: unset";
    EXPECT_EQ(f.StartCount.toVal(), 6) << "value 47 \"5\" gives the sixth start";
    EXPECT_EQ(f.om.toVal(), 3) << "TM57 \"3\" is the length order";
}

TEST_F(Form1Test, SetDatWritesExactly208ValuesAndKeepsWhatItDoesNotOwn) {
    writeRtf(kSetFile, settingsLine({{90, QStringLiteral("Times New Roman")}}));
    Form1& f = form();
    f.NodeIndex = 37;
    f.StartSenIndex = 5;
    f.ModeIndex = QStringLiteral("13");
    f.SenReadCount = 2;
    f.Timer3Interval = 70000;
    f.WordAutoMode = true;
    f.FristDay = QStringLiteral("2026/1/2 08:00:00");
    f.PickIndex = 4;
    f.NewBook5 = QStringLiteral("[自建]课本5");
    f.OrderPassCount = 2;
    f.TestNum = 0.5;
    f.Label1(172).setCaption(QStringLiteral("12"));
    f.Label1(387).setCaption(QStringLiteral("未完成"));
    f.SetDat();

    const QString text = read(kSetFile);
    EXPECT_TRUE(bytes(kSetFile).startsWith("{\\rtf")) << "saved as an RTF document";
    EXPECT_EQ(text.count(QLatin1Char('/')), kSetFileValueCount);
    EXPECT_TRUE(text.endsWith(QLatin1Char('/')));
    const QStringList v = valuesOnDisk(text);
    struct Case {
        int value;
        QString expected;
        const char* what;
    };
    const Case cases[] = {
        {1, QStringLiteral("37"), "NodeIndex as held"},
        {2, QStringLiteral("5"), "StartSenIndex"},
        {3, QStringLiteral("13"), "ModeIndex kept as its text"},
        {10, QStringLiteral("2"), "the read count as held"},
        {11, QStringLiteral("70000"), "the interval code as held"},
        {12, QStringLiteral("0"), "a read count \"v12\" is no number: a first start's, 0"},
        {41, QStringLiteral("0"), "the text filter, restored as a number"},
        {46, QString(), "reserved"},
        {47, QStringLiteral("1"), "the start count (no number stored before)"},
        {48, QString(), "reserved"},
        {67, QStringLiteral("True"), "the word mode as a flag"},
        {79, QStringLiteral("12"), "caption of Label1(172)"},
        {80, QStringLiteral("2026-12-13"), "today with dashes"},
        {87, QStringLiteral("2026-1-2"), "first day: dashes, no time"},
        {90, QStringLiteral("Times New Roman"), "a font name kept with its blanks"},
        {29, QStringLiteral("False"), "a tick that \"v29\" could not set: as cleared at start"},
        {35, QString(), "\"v35\" is no sentence-number switch: a new learner's"},
        {111, QStringLiteral("4"), "TM1 copies PickIndex"},
        {112, QStringLiteral("v112"), "TM2 is spare and written back unchanged"},
        {149, QStringLiteral(u"[自建]课本5"), "TM39 copies NewBook5"},
        {157, QStringLiteral("2"), "TM47 copies the ordering pass count"},
        {163, QStringLiteral("0.5"), "TM53 copies TestNum"},
        {165, QStringLiteral(u"未完成"), "TM56 copies the exam state caption"},
        {207, QStringLiteral("v207"), "TM98 spare"},
        {208, QStringLiteral("1"), "TM99: the start-up finished"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v[c.value - 1], c.expected) << "value " << c.value << ": " << c.what;
    }
    EXPECT_EQ(f.FristDay.toText(), QStringLiteral("2026-1-2")) << "normalised in place";
    EXPECT_EQ(f.TM56.toText(), QStringLiteral(u"未完成")) << "the copies stay in the slots";
}

TEST_F(Form1Test, SetDatKeepsUserTextFromBreakingTheLine) {
    Form1& f = form();
    f.Label1(387).setCaption(QStringLiteral("my/book\nname"));
    f.SetDat();
    const QString text = read(kSetFile);
    EXPECT_EQ(text.count(QLatin1Char('/')), kSetFileValueCount);
    EXPECT_EQ(valuesOnDisk(text)[165 - 1], QStringLiteral(u"my／book name"));
}

TEST_F(Form1Test, ACountOutOfItsRangeIsSavedAsZeroNotAsItStands) {
    // A count is only ever read through the start's check; one that a later change let run out of
    // its range must still not reach the file, where the next start would keep it aside as damage.
    for (double count : {-1.0, 1e308, kMostCounterFigure + 1}) {
        SCOPED_TRACE(count);
        Form1& f = form();
        f.WriteWordCount = count;
        ASSERT_TRUE(f.SetDat());
        const QString saved = read(kSetFile);
        EXPECT_EQ(valuesOnDisk(saved)[valueOfSlot(45) - 1], QStringLiteral("0"));
        EXPECT_TRUE(holdsOnlyUsableValues(saved));
        platform::forms::Forms::reset();
    }
}

TEST_F(Form1Test, MissingSettingsFileLeavesEverySlotUnset) {
    Form1& f = made();
    f.TM10 = QStringLiteral("before");
    f.load();
    EXPECT_EQ(f.TM10.toText(), QStringLiteral("before")) << "wtl fills nothing";
    EXPECT_TRUE(f.TM2.isEmpty());
    EXPECT_EQ(f.TM1.toText(), QStringLiteral("1")) << "a slot with a default takes it";
    EXPECT_FALSE(f.SetFileValue(1).has_value());
    EXPECT_FALSE(f.SetFileValue(47).has_value());
    EXPECT_EQ(f.StartCount.toVal(), 1);
    EXPECT_TRUE(f.om.isEmpty());
    f.SetDat();
    const QString text = read(kSetFile);
    EXPECT_EQ(text.count(QLatin1Char('/')), kSetFileValueCount) << "the next save is complete";
    EXPECT_EQ(valuesOnDisk(text)[112 - 1], QString()) << "an unset slot is an empty value";
}

TEST_F(Form1Test, ShortSettingsFileFillsTheSlotsItHolds) {
    QString line;
    for (int k = 1; k <= 150; ++k) {
        line += QStringLiteral("%1/").arg(k);
    }
    writePlain(kSetFile, line);
    Form1& f = made();
    f.TM41 = QStringLiteral("kept");
    f.TM99 = QStringLiteral("kept");
    f.load();
    EXPECT_EQ(f.TM1.toText(), QStringLiteral("111"));
    EXPECT_EQ(f.TM40.toText(), QStringLiteral("150"));
    EXPECT_EQ(f.TM41.toText(), QStringLiteral("kept")) << "wtl stops at the first missing value";
    EXPECT_EQ(f.TM99.toText(), QStringLiteral("1")) << "set when the start-up has finished";
    EXPECT_TRUE(f.SetFileValue(150).has_value());
    EXPECT_FALSE(f.SetFileValue(151).has_value());
    EXPECT_FALSE(f.SetFileValue(200).has_value());
}

TEST_F(Form1Test, SentenceOrderComesFromTheOrderMenuSlot) {
    struct Case {
        QString tm57;
        int om;  // 0: stays unset
    };
    // Any other text is no item of the menu: the order a new learner's file holds, lesson order.
    const Case cases[] = {{"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6},
                          {"2", 1}, {"5", 1}, {"", 1},  {"x", 1}, {"00", 1}};
    for (const Case& c : cases) {
        writePlain(kSetFile, settingsLine({{166, c.tm57}}));
        Form1& f = form();
        if (c.om == 0) {
            EXPECT_TRUE(f.om.isEmpty()) << "TM57 \"" << c.tm57.toStdString() << "\"";
        } else {
            EXPECT_EQ(f.om.toVal(), c.om) << "TM57 \"" << c.tm57.toStdString() << "\"";
        }
        platform::forms::Forms::reset();
    }
}

// A damaged settings file never spreads: a number that is missing, empty, no number or out of
// range takes a new learner's value, the file as found is kept aside byte for byte, the window
// opens on the screen, and a study and the save write a file whose numbers are all usable.
TEST_F(Form1Test, UnusableSettingsTakeANewLearnersValuesAndTheFileIsKeptAside) {
    // A learner's own file: read count 5 in sentence study (value 10), the window at 600, 400.
    QStringList own = firstStartValues();
    own[10 - 1] = QStringLiteral("5");
    own[129 - 1] = QStringLiteral("600");
    own[130 - 1] = QStringLiteral("400");
    own[80 - 1] = QStringLiteral("2026-12-13");
    own[150 - 1] = QStringLiteral("x150");  // where the cut file ends
    const auto line = [&](std::initializer_list<std::pair<int, QByteArray>> damage) {
        QStringList values = own;
        for (const auto& [k, v] : damage) {
            values[k - 1] = QStringLiteral("#%1#").arg(k);
        }
        QByteArray bytes = platform::files::encodeGb18030(buildSetFileLine(values));
        for (const auto& [k, v] : damage) {
            bytes.replace(QStringLiteral("#%1#").arg(k).toLatin1(), v);
        }
        return bytes;
    };
    const QByteArray whole = line({});
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* readCount;  // value 10 as the start takes it
        const char* left;       // value 129 ("0": replaced, unset)
        bool kept;
    };
    const Case cases[] = {
        {"whole", whole, "5", "600", false},
        {"cut in the middle of a record", whole.left(whole.indexOf("/x150/") + 3), "5", "600",
         true},
        {"a trailing 0xFF", whole + "\xff", "5", "600", true},
        // A figure with a stray byte after it, or text after it, is the figure as the start-up
        // reads it; text with no figure is what a first start leaves.
        {"0xFF inside a value", line({{10, "5\xff"}}), "5", "600", true},
        {"text after a number", line({{10, "7x"}, {129, "600x"}}), "7", "600", true},
        {"text where a number goes", line({{10, "abc"}, {129, "abc"}}), "0", "0", true},
        // The empty value is the file's unset value (a first start writes it): a read count of 0,
        // the window centred, nothing replaced.
        {"empty", line({{10, ""}, {129, ""}}), "0", "0", false},
        {"2147483647", line({{10, "2147483647"}, {129, "2147483647"}, {131, "2147483647"}}), "0",
         "0", true},
        {"-1", line({{10, "-1"}, {129, "-1"}}), "0", "-1", true},
        {"1E+308", line({{10, "1E+308"}, {129, "1E+308"}, {132, "1E+308"}}), "0", "0", true},
    };
    const QString kept = kSetFile + QStringLiteral(".damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettingsAsFound(c.bytes);
        Form1& f = form();
        // The load: usable values, the window on the screen.
        EXPECT_EQ(f.SenReadCount.toText(), QString::fromLatin1(c.readCount));
        // A place replaced is unset ("0"): the window is centred, which sets it.
        if (QByteArray(c.left) != "0") {
            EXPECT_EQ(f.TM19.toText(), QString::fromLatin1(c.left));
        } else {
            EXPECT_TRUE(f.TM19.toNumber().has_value()) << f.TM19.toText().toStdString();
        }
        // On the screen: wholly, or from its left edge where the window's least width is wider.
        const float screenWidth = platform::forms::Screen::width();
        const float screenHeight = platform::forms::Screen::height();
        EXPECT_TRUE(f.left() >= 0 && f.top() >= 0 && f.top() + f.height() <= screenHeight &&
                    (f.left() + f.width() <= screenWidth || f.left() == 0))
            << f.left() << "," << f.top() << " " << f.width() << "x" << f.height() << " on "
            << screenWidth << "x" << screenHeight;
        // One study step, then the save.
        f.ModeIndex = 2;
        f.NodeIndex = 5;
        f.StartSenIndex = 3;
        f.CurrentStudyId = QStringLiteral("5-3");
        f.SenStudyAdd();
        ASSERT_TRUE(f.SetDat());
        EXPECT_EQ(exists(kept), c.kept);
        if (c.kept) {
            EXPECT_EQ(bytes(kept), c.bytes);
        }
        QString saved = read(kSetFile);
        const QStringList values = valuesOnDisk(saved);
        for (const SetFileNumber& number : setFileNumbers()) {
            EXPECT_TRUE(isUsableSetFileNumber(number, values[number.value - 1]))
                << "value " << number.value << ": " << values[number.value - 1].toStdString();
        }
        EXPECT_EQ(values[10 - 1], QString::fromLatin1(c.readCount));
        EXPECT_EQ(values[76 - 1], QStringLiteral("1")) << "the study counted";
        EXPECT_FALSE(replaceUnusableValues(&saved)) << "the saved file reads whole";
        platform::forms::Forms::reset();
    }
}

// The values that were written back as found (the click mode, switches, menu items, mirrors of
// counts, the sentence order, a font name): each damaged one, after a start, a study step and the
// save, holds a value its setting can hold, the file as found is kept once byte for byte, and a
// second start on the saved file keeps nothing more.
TEST_F(Form1Test, DamagedSettingsAreNeverWrittenBack) {
    QStringList own = firstStartValues();
    const QString kept = kSetFile + QStringLiteral(".damaged");
    for (const char* stored : {"2147483647", "-1", "1E+308", "abc", ""}) {
        SCOPED_TRACE(stored);
        QStringList values = own;
        for (const SetFileSetting& setting : setFileSettings()) {
            values[setting.value - 1] = QString::fromLatin1(stored);
        }
        for (const SetFileFont& font : setFileFonts()) {
            if (QByteArray(stored).isEmpty()) {
                values[font.value - 1] = QString();
            }
        }
        const QByteArray found = platform::files::encodeGb18030(buildSetFileLine(values));
        writeSettingsAsFound(found);
        Form1& f = form();
        f.ModeIndex = 2;
        f.NodeIndex = 5;
        f.StartSenIndex = 3;
        f.CurrentStudyId = QStringLiteral("5-3");
        f.SenStudyAdd();
        ASSERT_TRUE(f.SetDat());
        EXPECT_EQ(bytes(kept), found) << "the file as found, kept aside";
        QString saved = read(kSetFile);
        const QStringList onDisk = valuesOnDisk(saved);
        for (const SetFileSetting& setting : setFileSettings()) {
            EXPECT_TRUE(isUsableSetFileSetting(setting, onDisk[setting.value - 1]))
                << "value " << setting.value << ": " << onDisk[setting.value - 1].toStdString();
        }
        for (const SetFileFont& font : setFileFonts()) {
            EXPECT_TRUE(isUsableFontName(onDisk[font.value - 1]))
                << "value " << font.value << ": " << onDisk[font.value - 1].toStdString();
        }
        EXPECT_TRUE(holdsOnlyUsableValues(saved));
        platform::forms::Forms::reset();
        // The second start reads a whole file: no second copy.
        Form1& again = form();
        ASSERT_TRUE(again.SetDat());
        EXPECT_FALSE(exists(kept + QStringLiteral(".2"))) << "a second copy";
        platform::forms::Forms::reset();
    }
    // A font name with an RTF group's end, UTF-8 bytes or nothing in value 102: the copy is kept
    // and the new learner's name written.
    for (const QByteArray& name :
         {QByteArray("\\'cb}\\'ce"), QByteArray("\xe5\xae\x8b\xe4\xbd\x93"), QByteArray()}) {
        SCOPED_TRACE(name.toStdString());
        QStringList values = own;
        values[102 - 1] = QStringLiteral("#102#");
        QByteArray found = "{\\rtf1\\ansi\\ansicpg936 " +
                           platform::files::encodeGb18030(buildSetFileLine(values)) + "}";
        found.replace("#102#", name);
        writeSettingsAsFound(found);
        Form1& f = form();
        ASSERT_TRUE(f.SetDat());
        EXPECT_EQ(bytes(kept), found) << "the file as found, kept aside";
        EXPECT_EQ(valuesOnDisk(read(kSetFile)).value(102 - 1), QStringLiteral(u"宋体"));
        platform::forms::Forms::reset();
    }
}

// Every value of the settings file has its usable set, its row in the one table of the line: the
// file found with all 208 values holding one damaged text, a start and the exit write each value
// in its set; a text the set holds (-1 for a scroll position or the window's left) is kept as
// found, unless every run sets that value itself; and the file as found is kept aside once, byte
// for byte.
TEST_F(Form1Test, EveryValueOfTheSettingsFileIsWrittenOnlyFromItsUsableSet) {
    // The values each run sets itself, whatever the file held: the mode and place a start opens
    // at, the study day and counters it moves on, the copies the save refreshes, the finished
    // start-up's mark.
    const std::set<int> setEachRun = {1,   2,   3,   4,   5,   9,   47,  80,  87,  106, 111,
                                      114, 116, 117, 118, 136, 138, 140, 145, 146, 148, 149,
                                      152, 153, 154, 155, 156, 157, 163, 164, 165, 208};
    struct Case {
        const char* name;
        QString stored;
    };
    const Case cases[] = {
        {"2147483647", QStringLiteral("2147483647")},
        {"-1", QStringLiteral("-1")},
        {"1E+308", QStringLiteral("1E+308")},
        {"abc", QStringLiteral("abc")},
        {"empty", QString()},
        {"a control character", QStringLiteral("a\x01")},
        {"U+FFFD", QString(QChar(0xFFFD))},
    };
    const QString kept = kSetFile + QStringLiteral(".damaged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList values;
        for (int k = 1; k <= kSetFileValueCount; ++k) {
            values << c.stored;
        }
        const QByteArray found = platform::files::encodeGb18030(buildSetFileLine(values));
        writeSettingsAsFound(found);
        form().ExitCommand_Click();
        EXPECT_EQ(bytes(kept), found) << "the file as found, kept aside";
        const QStringList onDisk = valuesOnDisk(read(kSetFile));
        for (const SetFileValueRow& row : setFileValueRows()) {
            const QString& v = onDisk[row.value - 1];
            const auto what = [&] {
                return ::testing::Message()
                       << "value " << row.value << " (" << setFileKindName(row.kind) << ", "
                       << row.what << "): \"" << v.toStdString() << "\"";
            };
            EXPECT_TRUE(isUsableSetFileValue(row, v, systemHasFont)) << what();
            // An empty number or counter is the file's unset value: the run writes its own.
            const bool unset =
                c.stored.isEmpty() &&
                (row.kind == SetFileKind::Counter ||
                 std::any_of(setFileNumbers().begin(), setFileNumbers().end(),
                             [&row](const SetFileNumber& n) { return n.value == row.value; }));
            if (isUsableSetFileValue(row, c.stored, systemHasFont) && !unset &&
                !setEachRun.contains(row.value)) {
                EXPECT_EQ(v, c.stored) << "a usable text is kept; " << what();
            }
        }
        platform::forms::Forms::reset();
        // The second start reads a whole file: no second copy.
        form().ExitCommand_Click();
        EXPECT_FALSE(exists(kept + QStringLiteral(".2"))) << "a second copy";
        platform::forms::Forms::reset();
    }
    // The cases the table declares usable where a number has a sign: a scroll position and the
    // window's left and top may be -1; a width, a count or a colour may not.
    struct Usable {
        int value;
        const char* stored;
        bool usable;
    };
    const Usable usable[] = {{4, "-1", true},   {5, "-1", true},     {129, "-1", true},
                             {130, "-1", true}, {131, "-1", false},  {10, "-1", false},
                             {28, "-1", false}, {47, "-1", false},   {110, "-1", true},
                             {112, "", true},   {112, "abc", true},  {80, "abc", false},
                             {21, "", true},    {21, "10", false},   {3, "", false},
                             {3, "13", true},   {114, "a\\b", false}};
    for (const Usable& u : usable) {
        EXPECT_EQ(isUsableSetFileValue(setFileValueRow(u.value), QString::fromLatin1(u.stored)),
                  u.usable)
            << "value " << u.value << " \"" << u.stored << "\"";
    }
}

// A study mode no tab shows (a damaged value 3) opens a new learner's mode, sentence browse,
// not the largest mode or the first start's, and the exit stores that mode.
TEST_F(Form1Test, AStudyModeNoTabShowsOpensANewLearnersMode) {
    for (const char* stored : {"2147483647", "1E+308", "-1", "abc", "14", ""}) {
        SCOPED_TRACE(stored);
        QStringList values = firstStartValues();
        values[3 - 1] = QString::fromLatin1(stored);
        writePlain(kSetFile, buildSetFileLine(values));
        Form1& f = form();
        EXPECT_EQ(f.ModeIndex.toText(), QStringLiteral("2"));
        f.ExitCommand_Click();
        EXPECT_EQ(valuesOnDisk(read(kSetFile)).value(3 - 1), QStringLiteral("2"));
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
