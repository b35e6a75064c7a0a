// The settings restored at start as the learner finds them: the show switches, cues and sound
// engine, the click and view modes, the option menus and book names, practice or test, and the
// clocks and word settings, each from a settings file written as the program writes it.
#include <QImage>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"

namespace Didede {
namespace {

using namespace Didede::startup;
using Values = std::vector<std::pair<int, QString>>;

// The path is in the program's own backslash form. The read and write helpers take it as it
// stands, but QFile needs it passed through platform::files::resolve first, as restart() does.
const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");

// Tests that loop over cases repeat one round: write the settings while no form is loaded, call
// started(), check the forms, then call restart(). A round without its restart() would leave its
// forms and its settings file to the next case.
class RestoreTest : public CatalogueTest {
  protected:
    // The base set-up runs first, and then an empty end action is installed so that a test which
    // leaves the program does not run the real one. Forms::reset() is followed by the same call in
    // restart(), so the rule holds for later rounds too.
    void SetUp() override {
        CatalogueTest::SetUp();
        platform::forms::Forms::setEndAction([] {});
        makeFolder(QStringLiteral("\\Bitmap"));
        // The check pictures that the sentence and subtitle tests compare by path. Their content
        // is never examined, so a small white square is enough; a test that expects another
        // picture needs its name added here.
        for (const char* name :
             {"check_0.jpg", "check_1.jpg", "EnglishCheck_0.jpg", "EnglishCheck_1.jpg",
              "ChineseCheck_0.jpg", "ChineseCheck_1.jpg"}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            // A fatal failure in SetUp makes GoogleTest skip the test body, so a picture that
            // could not be saved is reported here and not as a puzzling mismatch later.
            ASSERT_TRUE(image.save(picture(name), "JPG")) << name;
        }
    }
    // The real path of a picture of "\Bitmap\".
    static QString picture(const char* name) {
        return platform::files::resolve(QStringLiteral("\\Bitmap\\") + QLatin1String(name));
    }
    // A settings line of empty values with `values` put in place; without values no file.
    void writeSettings(const Values& values) {
        // The line always has kSetFileValueCount entries, and those not named in `values` are
        // empty text. Calling this at all puts a file on disk, so the cases for a start without
        // settings skip the call.
        QStringList line;
        for (int k = 1; k <= kSetFileValueCount; ++k) {
            line << QString();
        }
        // Settings are numbered from 1 and the list from 0, so {20, "0"} lands in line[19]. A
        // number must lie between 1 and kSetFileValueCount; if one is given twice, the later text
        // wins.
        for (const auto& [k, text] : values) {
            line[k - 1] = text;
        }
        writeRtf(kSetFile, buildSetFileLine(line));
    }
    // The main window loaded from the settings file.
    Form1& started() {
        // Loading is what reads the settings, so the file must be written, and the media engine
        // switched on or off, before this call. Later changes to the file do not reach the
        // returned form.
        Form1& f = made();
        f.load();
        return f;
    }
    // Puts the next case back at a start without settings. The forms are reset first, then the
    // empty end action is installed again, and the settings file is removed so that a case which
    // writes none does not read its predecessor's. Course files and pictures stay, which is why
    // tests write those once, before their loop.
    void restart() {
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
        QFile::remove(platform::files::resolve(kSetFile));
    }
    // Reads the file back through the same position search for every value. The result counts from
    // 0, so value 140 is at index 139, and "<missing>" keeps a value that could not be found apart
    // from one stored as empty text.
    QStringList valuesOnDisk() {
        const QString text = read(kSetFile);
        const SetFilePositions pos = findSetFilePositions(text);
        QStringList values;
        for (int k = 1; k <= kSetFileValueCount; ++k) {
            values << setFileValue(text, pos, k).value_or(QStringLiteral("<missing>"));
        }
        return values;
    }
    // The indexes of the ticked items of a menu array among `first` to `last`.
    static QList<int> ticked(Form2::MenuArray& list, int first, int last) {
        // Both ends are included and the indexes come out in rising order. Comparing the whole
        // list with {2} therefore proves that item 2 is ticked and that no other item in the range
        // is.
        QList<int> on;
        for (int i = first; i <= last; ++i) {
            if (list(i).isChecked()) {
                on << i;
            }
        }
        return on;
    }
};

// Stands for no settings file at all, while QString() in a case means a file in which that value
// is empty. The two can end differently: the word panel's view, for instance, is item 0 for an
// empty value and item 2 without a file.
const std::optional<QString> kMissing = std::nullopt;

// ---- Show switches, cues and sound engine ----------------------------------------------------

TEST_F(RestoreTest, SentenceBrowseShowsOrHidesItsChineseWithTheNoteBox) {
    // One case of value 20. `noNotePanel` is the panel that takes the place of an empty note, so
    // it can be expected only where the Chinese is shown and `note` is empty.
    struct Case {
        const char* what;
        std::optional<QString> value20;
        QString note;
        bool shown, noNotePanel;
    };
    const Case cases[] = {
        {"hidden", QStringLiteral("0"), QString(), false, false},
        {"shown, no note", QStringLiteral("1"), QString(), true, true},
        {"shown, with a note", QStringLiteral("1"), QStringLiteral("a note"), true, false},
        // Any other value is no switch: a new learner's, shown.
        {"any other number is a new learner's", QStringLiteral("2"), QString(), true, true},
        {"no number is a new learner's", QStringLiteral("x"), QString(), true, true},
        {"not stored: shown", kMissing, QString(), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.value20) {
            writeSettings({{20, *c.value20}});
        }
        Form1& f = started();
        // The settings written here carry no note, so the box is filled by hand after the start
        // and the restoring step is run a second time. That is how its branch for a note that is
        // not empty gets reached.
        if (!c.note.isEmpty()) {
            f.SenNoteText.setText(c.note);
            f.RestoreShowSwitchesAndEngine();
        }
        // The caption names what the next click will do, not the present state: while the Chinese
        // is shown the item offers to hide it. The other show switches in these tests are worded
        // the same way.
        EXPECT_EQ(form2().SenModeChinese.caption(),
                  c.shown ? QStringLiteral(u"隐藏中文") : QStringLiteral(u"显示中文"));
        EXPECT_EQ(f.SenChineseCheckImage.picture(),
                  picture(c.shown ? "check_1.jpg" : "check_0.jpg"));
        EXPECT_EQ(f.SenChineseLabel.isVisible(), c.shown);
        // The label and its placeholder exclude each other, so exactly one of the two is visible
        // in every case.
        EXPECT_EQ(f.Label1(114).isVisible(), !c.shown);
        EXPECT_EQ(f.SenNoteText.isVisible(), c.shown);
        EXPECT_EQ(f.NoneNotePicture.isVisible(), c.noNotePanel);
        if (!c.shown) {
            EXPECT_EQ(f.SenChineseLabel.mousePointer(), 99);
        }
        restart();
    }
}

// Five modes share one rule, so each is a row of the table: the settings value, the menu item, the
// label with the Chinese and the placeholder that stands in for it. A mode added to the table is
// checked against every text below.
TEST_F(RestoreTest, TheOtherModesShowTheirChineseByTheirSwitch) {
    struct Member {
        int value;
        // The controls are reached through functions and not held as references, because restart()
        // resets the forms and each round must look them up again on the forms just started.
        Form2::Menu& (*item)(Form2&);
        platform::forms::Label& (*chinese)(Form1&);
        int placeholder;
    };
    const Member members[] = {
        {21, [](Form2& m) -> Form2::Menu& { return m.ClickSetChinese; },
         [](Form1& f) -> platform::forms::Label& { return f.ClickWordChineseLabel; }, 122},
        {22, [](Form2& m) -> Form2::Menu& { return m.SenSetChinese; },
         [](Form1& f) -> platform::forms::Label& { return f.WriteWordChineseLabel; }, 115},
        {59, [](Form2& m) -> Form2::Menu& { return m.GetChinese; },
         [](Form1& f) -> platform::forms::Label& { return f.Label1(118); }, 119},
        {60, [](Form2& m) -> Form2::Menu& { return m.OrderSetChinese; },
         [](Form1& f) -> platform::forms::Label& { return f.Label1(120); }, 121},
        {61, [](Form2& m) -> Form2::Menu& { return m.BackSetChinese; },
         [](Form1& f) -> platform::forms::Label& { return f.Label1(116); }, 117},
    };
    // These switches treat an absent value differently from value 20. Empty text and no settings
    // file both hide the Chinese here, whereas in sentence browse a value that was not stored
    // shows it. A number other than 0 and 1, such as "3", shows it in both.
    const std::pair<std::optional<QString>, bool> cases[] = {
        {QStringLiteral("0"), false}, {QStringLiteral("1"), true}, {QStringLiteral("3"), true},
        {QString(), false},           {kMissing, false},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text.value_or(QStringLiteral("<missing>")).toStdString());
        Values values;
        if (text) {
            // All five values get the same text in one file, so a single start checks the five
            // modes together. Without a text no file is written.
            for (const Member& m : members) {
                values.push_back({m.value, *text});
            }
            writeSettings(values);
        }
        Form1& f = started();
        for (const Member& m : members) {
            SCOPED_TRACE(m.value);
            EXPECT_EQ(m.item(form2()).caption(),
                      shown ? QStringLiteral(u"隐藏中文") : QStringLiteral(u"显示中文"));
            EXPECT_EQ(m.chinese(f).isVisible(), shown);
            EXPECT_EQ(f.Label1(m.placeholder).isVisible(), !shown);
            if (!shown) {
                EXPECT_EQ(m.chinese(f).mousePointer(), 99);
            }
        }
        restart();
    }
}

// Values 23, 24 and 25 pass straight through to the English check, the Chinese check and the index
// of the ticked item. Value 45 runs the other way from value 20: "0" gives the caption that offers
// to hide the Chinese, "1" the one that offers to show it.
TEST_F(RestoreTest, MiniWindowFreeSpellingAndAutomaticAdvance) {
    struct Case {
        const char* what;
        Values values;
        QString miniCaption;
        int english, chinese;  // WriteEnglishCheck, WriteChineseCheck
        int advanceItem;       // ticked item of SenReadSet
    };
    const Case cases[] = {
        {"stored",
         {{45, "0"}, {23, "1"}, {24, "0"}, {25, "1"}},
         QStringLiteral(u"隐藏中文"),
         1,
         0,
         1},
        {"other way",
         {{45, "1"}, {23, "0"}, {24, "1"}, {25, "0"}},
         QStringLiteral(u"显示中文"),
         0,
         1,
         0},
        {"not stored", {}, QStringLiteral(u"隐藏中文"), 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        EXPECT_EQ(form2().MiniChinese.caption(), c.miniCaption);
        EXPECT_EQ(f.WriteEnglishCheck.toVal(), c.english);
        EXPECT_EQ(f.WriteChineseCheck.toVal(), c.chinese);
        // Compared as a list, so the automatic-advance item that was not chosen must also be
        // unticked.
        EXPECT_EQ(ticked(form2().SenReadSet, 0, 1), QList<int>{c.advanceItem});
        restart();
    }
}

// Value 58 holds a notebook from 1 to 20. The edges are covered on both sides: 20 is kept, while
// 21, 0 and -2 go to notebook 1. "2.5" also goes to 1, so a fraction is refused and not rounded to
// a neighbour.
TEST_F(RestoreTest, TheNotebookItemOfTheCurrentNotebookIsTicked) {
    struct Case {
        std::optional<QString> value58;
        int notebook;
    };
    const Case cases[] = {
        {QStringLiteral("3"), 3},
        {QStringLiteral("15"), 15},
        {QStringLiteral("20"), 20},
        {QStringLiteral("0"), 1},
        {QStringLiteral("21"), 1},
        {QStringLiteral("-2"), 1},
        {QStringLiteral("2.5"), 1},
        {QString(), 1},
        {kMissing, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value58.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.value58) {
            writeSettings({{58, *c.value58}});
        }
        Form1& f = started();
        EXPECT_EQ(f.NoteBookIndex.toVal(), c.notebook);
        // Notebooks count from 1 and the menu items from 0: notebook 15 ticks item 14, and the
        // fallback to notebook 1 ticks item 0.
        EXPECT_EQ(ticked(form2().CurrentNoteIndex, 0, 19), QList<int>{c.notebook - 1});
        restart();
    }
}

// The same text is given to values 56, 51 and 55 to show that they are read by different rules.
// Value 56 wants a number, so "True" leaves the cue off, yet that same "True" ticks the two
// options. "2" counts as on for both kinds.
TEST_F(RestoreTest, TheAutomaticCueAndItsOptions) {
    struct Case {
        std::optional<QString> value;
        bool on;                   // value 56
        std::optional<bool> tick;  // value 51 given the same text; nothing: keeps (unticked)
    };
    const Case cases[] = {
        {QStringLiteral("1"), true, true},     {QStringLiteral("0"), false, false},
        {QStringLiteral("True"), false, true}, {QStringLiteral("False"), false, false},
        {QString(), false, std::nullopt},      {QStringLiteral("x"), false, std::nullopt},
        {QStringLiteral("2"), true, true},     {kMissing, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.value) {
            writeSettings({{56, *c.value}, {51, *c.value}, {55, *c.value}});
        }
        started();
        Form2& m = form2();
        EXPECT_EQ(m.OpenAutoCue.caption(),
                  c.on ? QStringLiteral(u"关闭自动提示") : QStringLiteral(u"开启自动提示"));
        EXPECT_EQ(m.CueOption.isVisible(), c.on);
        // A text that is neither a number nor True or False changes nothing, and the items start
        // unticked, so an expectation without a value is checked as unticked.
        EXPECT_EQ(m.CueChinese.isChecked(), c.tick.value_or(false));
        EXPECT_EQ(m.CueWord.isChecked(), c.tick.value_or(false));
        restart();
    }
}

// The five cues get a mixture of texts, so a cue that took a neighbour's value would be likely to
// show. Value 57 is written as "1" beside the "True" texts because a number must tick an item as
// well. There is a single start, hence no restart().
TEST_F(RestoreTest, TheWordFillCuesComeFromTheirOwnValues) {
    writeSettings({{29, "True"}, {57, "1"}, {30, "False"}, {31, "x"}, {32, "True"}});
    started();
    Form2& m = form2();
    EXPECT_TRUE(m.CurrentWordChinese.isChecked());
    EXPECT_TRUE(m.CurrentWordFrist.isChecked());
    EXPECT_FALSE(m.CurrentWordPron.isChecked());
    EXPECT_FALSE(m.CurrentWordEnglish.isChecked()) << "cleared at start, kept by \"x\"";
    EXPECT_TRUE(m.CurrentWordRead.isChecked());
}

// "2" separates the two switches: the English subtitle is on for "1" alone, while the Chinese one
// is also on for "2". Each state must agree in the menu caption and in the check picture, and for
// Chinese also in the label on the video window.
TEST_F(RestoreTest, SubtitleSwitchesOfTheVideoMode) {
    struct Case {
        const char* what;
        std::optional<QString> value26, value27;
        bool english, chinese;
    };
    const Case cases[] = {
        {"both on", QStringLiteral("1"), QStringLiteral("1"), true, true},
        {"2: English off, Chinese on", QStringLiteral("2"), QStringLiteral("2"), false, true},
        {"0: both off", QStringLiteral("0"), QStringLiteral("0"), false, false},
        {"not stored: both off", kMissing, kMissing, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only value26 is tested before both are read, so a case must give both values or neither.
        // Reading value27 from a case that set just value26 would be undefined.
        if (c.value26) {
            writeSettings({{26, *c.value26}, {27, *c.value27}});
        }
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(m.VideoSetEnglish.caption(),
                  c.english ? QStringLiteral(u"关闭英文字幕") : QStringLiteral(u"显示英文字幕"));
        EXPECT_EQ(f.Image12.picture(),
                  picture(c.english ? "EnglishCheck_1.jpg" : "EnglishCheck_0.jpg"));
        EXPECT_EQ(m.VideoSetChinese.caption(),
                  c.chinese ? QStringLiteral(u"关闭中文字幕") : QStringLiteral(u"显示中文字幕"));
        EXPECT_EQ(f.Image13.picture(),
                  picture(c.chinese ? "ChineseCheck_1.jpg" : "ChineseCheck_0.jpg"));
        EXPECT_EQ(form15().Label2.isVisible(), c.chinese);
        restart();
    }
}

// Value 28 is the colour in use and value 140 the one kept for later. A kept colour of 0 means
// that none was kept, and the current one is taken: 28 = "255" with 140 = "0" ends as 255, while
// 140 = "128" stays 128 and leaves the current colour alone.
TEST_F(RestoreTest, TheNewWordColourKeptForSwitchingTheHighlightBackOn) {
    struct Case {
        const char* what;
        Values values;
        QString last;  // LastWordColor as text, and TM30 as written back
    };
    const Case cases[] = {
        {"none kept: the current colour", {{28, "255"}, {140, "0"}}, QStringLiteral("255")},
        {"kept", {{28, "255"}, {140, "128"}}, QStringLiteral("128")},
        // Read as the number it begins with: no colour kept.
        {"\" 0\" is 0", {{28, "255"}, {140, " 0"}}, QStringLiteral("255")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSettings(c.values);
        Form1& f = started();
        EXPECT_EQ(f.WordColor.toVal(), 255);
        EXPECT_EQ(f.LastWordColor.toText(), c.last);
        // Saving and reading back shows that the filled-in colour also reaches the file: value 140
        // was written as "0" and comes back as "255".
        f.SetDat();
        EXPECT_EQ(valuesOnDisk()[140 - 1], c.last);
        restart();
    }
}

// Value 34 chooses the engine, but the outcome also depends on whether the media engine can be
// made. If it cannot, the backup is selected and "1" is saved, so the next start goes to the
// backup directly. If it can, the text is saved as it was read, even when empty.
TEST_F(RestoreTest, TheSentenceEngineAndItsFallback) {
    struct Case {
        const char* what;
        std::optional<QString> value34;
        bool engine;      // the media engine can be made
        bool hostLoaded;  // Didede::VideoForm loaded by this step
        bool backup;      // Option3 selected
        QString written;  // value 34 at the next save
    };
    const Case cases[] = {
        {"backup engine", QStringLiteral("1"), true, false, true, QStringLiteral("1")},
        {"media player", QStringLiteral("2"), true, true, false, QStringLiteral("2")},
        {"media player without an engine", QStringLiteral("2"), false, true, true,
         QStringLiteral("1")},
        {"empty: as for the media player", QString(), true, true, false, QString()},
        {"no number without an engine", QStringLiteral("x"), false, true, true,
         QStringLiteral("1")},
        // The default engine's video layout at start touches its host, which loads it.
        {"another number: the default engine", QStringLiteral("3"), true, true, false,
         QStringLiteral("3")},
        {"not stored", kMissing, true, true, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the start because loading is what tries to make the engine. Every case sets
        // it, so the answer of the case before does not carry over.
        media_.setEngineAvailable(c.engine);
        if (c.value34) {
            writeSettings({{34, *c.value34}});
        }
        Form1& f = started();
        EXPECT_EQ(videoForm().isLoaded(), c.hostLoaded);
        // Both conditions are needed. For "2" without an engine the host is loaded but the flag
        // stays 0; for "1" the host is not loaded at all, so the flag is 0 although an engine
        // could be made.
        EXPECT_EQ(f.WmpEnable.toVal(), c.hostLoaded && c.engine ? 1 : 0);
        EXPECT_EQ(f.Option3.value(), c.backup);
        // The two options are alternatives, so the second must be the opposite of the first in
        // every case.
        EXPECT_EQ(f.Option4.value(), !c.backup);
        EXPECT_EQ(form2().PlayRate.isVisible(), !c.backup) << "no speed change on the backup";
        f.SetDat();
        EXPECT_EQ(valuesOnDisk()[34 - 1], c.written);
        restart();
    }
}

// ---- Pass score, click and view modes, key-sentence colour, word list ------------------------

TEST_F(RestoreTest, ThePassScoreStartsAfreshAndTheClickModeTicksItsOneItem) {
    // The click modes do not follow the order of the menu items: 1 ticks item 1, 2 ticks item 0
    // and 3 ticks item 2. A value that cannot be used falls back to item 1, but without a settings
    // file no item is ticked at all.
    struct Case {
        std::optional<QString> clickMode;
        QList<int> rsw;
    };
    const Case cases[] = {
        {QStringLiteral("1"), {1}},
        {QStringLiteral("2"), {0}},
        {QStringLiteral("3"), {2}},
        // A click mode that names no cover is a new learner's, the Chinese covered.
        {QStringLiteral("4"), {1}},
        {QString(), {1}},
        {QStringLiteral("x"), {1}},
        {kMissing, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickMode.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.clickMode) {
            // The pass score of 80 is stored on purpose. The checks below expect it not to be
            // taken up: the score stands at -1000 and neither pass menu has a tick.
            writeSettings({{9, "80"}, {8, *c.clickMode}});
        }
        Form1& f = started();
        EXPECT_EQ(f.SetFraction.toVal(), -1000);
        EXPECT_TRUE(ticked(form2().WriteFraSet, 0, 4).isEmpty());
        EXPECT_TRUE(ticked(form2().SetPass, 0, 4).isEmpty());
        EXPECT_EQ(ticked(form2().RSW, 0, 2), c.rsw);
        restart();
    }
}

// The step is called again with ModeIndex set by hand, so modes with and without a tab are tried
// on one started form. The left shape goes 30 to the left of the tab and the right shape 15 to the
// right of the left one, which puts it at tab - 15.
TEST_F(RestoreTest, TheTabMarkerStandsOnTheRestoredModesTab) {
    Form1& f = started();
    struct Case {
        int mode;
        bool hasTab;
    };
    for (const Case c :
         {Case{5, true}, Case{1, true}, Case{13, true}, Case{12, false}, Case{40, false}}) {
        SCOPED_TRACE(c.mode);
        // Recognisable positions are set anew in each round, because the round before may have
        // moved the marker. If they are still there afterwards, the step left the marker alone;
        // the right shape must then stand at 222 + 15 = 237.
        f.IconImage(16).setLeft(111);
        f.ModeShape(18).setLeft(222);
        f.ModeIndex = c.mode;
        f.RestorePassScoreAndViewModes();
        // TabImage is asked for only when the mode has a tab; in the other cases the expected
        // position is the one set above.
        if (c.hasTab) {
            const float tab = f.TabImage(c.mode).left();
            EXPECT_FLOAT_EQ(f.IconImage(16).left(), tab);
            EXPECT_FLOAT_EQ(f.ModeShape(18).left(), tab - 30);
        } else {
            // No tab: the image and the left shape stay, the right shape follows the left one.
            EXPECT_FLOAT_EQ(f.IconImage(16).left(), 111);
            EXPECT_FLOAT_EQ(f.ModeShape(18).left(), 222);
        }
        EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15);
    }
}

// Value 72 counts the views from 1 and the menu items from 0, so "2" ticks item 1. "01" is read as
// the number 1. An empty value gives item 0, but no settings file gives item 2.
TEST_F(RestoreTest, TheViewOfTheWordPanelOffersItsItems) {
    struct Case {
        std::optional<QString> value72;
        int item;
    };
    // A value that is no view is a new learner's, the browse view.
    const Case cases[] = {{QStringLiteral("1"), 0},  {QStringLiteral("2"), 1},
                          {QStringLiteral("3"), 2},  {QString(), 0},
                          {QStringLiteral("01"), 0}, {kMissing, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value72.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.value72) {
            writeSettings({{72, *c.value72}});
        }
        Form1& f = started();
        Form2& m = form2();
        // Items 0 and 1 share one set of menu entries and hide the selection panel. Item 2 is the
        // reverse: the panel and SelectPlayMode(3) show, and the entries in the list below are
        // hidden.
        const bool reading = c.item != 2;
        EXPECT_EQ(ticked(m.WordLate, 0, 2), QList<int>{c.item});
        EXPECT_EQ(f.SelectModePicture.isVisible(), !reading);
        for (Form2::Menu* item :
             {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime,
              &m.vju, &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
            EXPECT_EQ(item->isVisible(), reading) << item->name().toStdString();
        }
        EXPECT_EQ(m.SelectPlayMode(3).isVisible(), !reading);
        // Without a file ViewIndex stays empty even though item 2 is ticked. With a file it is the
        // number of the view in effect, so "" and "01" both read back as "1".
        EXPECT_EQ(f.ViewIndex.toText(), c.value72 ? QString::number(c.item + 1) : QString())
            << "kept as read, or a new learner's";
        restart();
    }
}

// Groups the settings that one start restores for lessons and word lists. Value 135 decides
// whether the key sentence gets the colour of value 40: only "1" does, while "0" and "2" give the
// labels the panel's colour. A view of "5" lies outside the menu and leaves every item unticked.
TEST_F(RestoreTest, NextLessonKeySentenceColourAndTheNewWordList) {
    struct Case {
        const char* what;
        Values values;
        bool nextLesson;
        int labelColour;  // -1: the full-text panel's colour
        QList<int> wordView;
        bool listHidden;
    };
    const Case cases[] = {
        {"stored",
         {{73, "False"}, {135, "1"}, {40, "255"}, {63, "2"}, {64, "1"}},
         false,
         255,
         {2},
         true},
        {"marker",
         {{73, "True"}, {135, "0"}, {40, "255"}, {63, "5"}, {64, "2"}},
         true,
         -1,
         {},
         false},
        {"not shown, unconvertible tick kept",
         {{73, "x"}, {135, "2"}, {40, "255"}, {63, "0"}, {64, "0"}},
         true,
         -1,
         {0},
         false},
        // A colour never stored is the design's light yellow, never black.
        {"highlight, no colour stored",
         {{73, "True"}, {135, "1"}, {40, ""}, {63, "0"}, {64, "0"}},
         true,
         platform::forms::rgb(255, 255, 0),
         {0},
         false},
        {"no settings file", {}, true, platform::forms::rgb(255, 255, 0), {0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(m.AutoNextLesson.isChecked(), c.nextLesson);
        EXPECT_EQ(m.htm(1).isChecked(), c.nextLesson);
        // The panel's colour is known only once the form is loaded, so the table holds -1 for it
        // and the real colour is read here.
        const int colour = c.labelColour < 0 ? f.AllWordTextPicture.backColor() : c.labelColour;
        EXPECT_EQ(f.AllWordTextLabel(0).backColor(), colour);
        EXPECT_EQ(f.AllWordTextLabel(0).backStyle(), 0) << "ends transparent";
        // Two menus offer the same choice of word view, and both must carry the same tick or none.
        EXPECT_EQ(ticked(m.WordPoint, 0, 3), c.wordView);
        EXPECT_EQ(ticked(m.ClickListWord, 0, 3), c.wordView);
        EXPECT_EQ(m.CloseWordList.caption(),
                  c.listHidden ? QStringLiteral(u"显示生词列表") : QStringLiteral(u"隐藏生词列表"));
        // The study mode can be chosen only while the word list is shown, so hiding the list also
        // disables this item.
        EXPECT_EQ(m.WordStudyMode.isEnabled(), !c.listHidden);
        EXPECT_TRUE(f.SetFocusTimer.enabled());
        restart();
    }
}

// ---- Chinese-font flags, book names and option menus -------------------------------------------

TEST_F(RestoreTest, TheChineseFontFlagsFollowTheSavedFontsAndTheFirstStart) {
    // Values 92, 96 and 104 hold the font names behind the three flags. A flag is set by the saved
    // name 微软雅黑, by a value that was not stored, or by a first start with the font present. The
    // second case shows the name deciding alone: 96 holds another font, so only the sentence flag
    // is false.
    struct Case {
        const char* what;
        int winOrder, starts;
        Values values;
        bool all, sen, mini;
    };
    const QString yaHei = QStringLiteral(u"微软雅黑");
    const QString song = QStringLiteral(u"新宋体");
    const Case cases[] = {
        {"first start with the font",
         1,
         1,
         {{92, song}, {96, song}, {104, song}},
         true,
         true,
         true},
        {"later start", 1, 2, {{92, yaHei}, {96, song}, {104, yaHei}}, true, false, true},
        {"without the font, the saved name still counts",
         0,
         1,
         {{92, yaHei}, {96, song}, {104, song}},
         true,
         false,
         false},
        {"a value not stored counts as met", 0, 3, {}, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        const QString designFont = QStringLiteral(u"宋体");
        // The start has already run this step with the real machine's answers. The tree's font,
        // the two inputs and the three flags are therefore put into a known state, so that
        // whatever is found afterwards comes from the second call and from the case.
        f.TreeView1.setFontName(designFont);
        f.WinOrder = c.winOrder;
        f.StartCount = c.starts;
        f.AllYaHei = false;
        f.SenYaHei = false;
        f.MiniYaHei = false;
        f.RestoreFontFlagsAndOptionMenus();
        EXPECT_EQ(f.AllYaHei.toFlag(), c.all);
        EXPECT_EQ(f.SenYaHei.toFlag(), c.sen);
        EXPECT_EQ(f.MiniYaHei, c.mini);
        EXPECT_EQ(f.TreeView1.fontName(), c.winOrder == 1 ? yaHei : designFont);
        if (c.winOrder == 1) {
            EXPECT_EQ(f.TreeView1.itemHeight(), 18) << "18 pixels, not scaled";
        }
        restart();
    }
}

// Name and size are restored independently: "big" is no number, so the size stays at the design's
// 18, but the font name beside it is still applied.
TEST_F(RestoreTest, TheWordFontOfSentenceBrowseIsTheSavedOne) {
    writeSettings({{93, "Arial"}, {94, "12.5"}});
    Form1& f = started();
    EXPECT_EQ(f.SenWordLabel(0).fontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(f.SenWordLabel(0).fontSize(), 12.5f);
    // The reference f belongs to the first start. After this call the test works only with g,
    // taken from the new one.
    restart();
    writeSettings({{93, "Arial"}, {94, "big"}});
    Form1& g = started();
    const float design = 18;  // the design's size of the sentence words
    EXPECT_EQ(g.SenWordLabel(0).fontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(g.SenWordLabel(0).fontSize(), design) << "a size that is no number";
}

// In these slots "0" and empty text both mean that nothing was set. Each takes its own default: 1
// for the index and TM13, a numbered book name for the books and 90 for the pass mark. The first
// two cases mix filled and unset slots to show that one does not affect another.
TEST_F(RestoreTest, SlotsHoldingZeroOrNothingTakeTheirDefaults) {
    struct Case {
        const char* what;
        Values values;
        QString pickIndex, pickBook, book1, book2, book5, tm13;
        double orderPass;
        QList<int> rightNum;
    };
    // The default names differ only in their number, so a default put into the wrong book slot is
    // noticed.
    const QString b1 = QStringLiteral(u"[自建]课本1");
    const QString b2 = QStringLiteral(u"[自建]课本2");
    const QString b5 = QStringLiteral(u"[自建]课本5");
    const QString mine = QStringLiteral(u"我的课本");
    const Case cases[] = {
        {"zeros",
         {{111, "0"}, {114, "0"}, {116, "0"}, {117, mine}, {149, "0"}, {123, "0"}, {136, "0"}},
         "1",
         b1,
         b1,
         mine,
         b5,
         "1",
         90,
         {1}},
        {"stored",
         {{111, "3"}, {114, mine}, {116, mine}, {117, "0"}, {149, "x"}, {123, "1"}, {136, "80"}},
         "3",
         mine,
         mine,
         b2,
         "x",
         "1",
         80,
         {2}},
        {"empty values count as \"0\"",
         {{111, ""}, {114, ""}, {116, ""}, {117, ""}, {149, ""}, {123, ""}, {136, ""}},
         "1",
         b1,
         b1,
         b2,
         b5,
         "1",
         90,
         {1}},
        // A value its setting cannot hold is a new learner's ("1", "90"), one that begins with a
        // number it can hold is that number (" 0" is "0", which the start-up takes as unset).
        {"\" 0\" and 75", {{111, " 0"}, {136, "75"}}, "1", b1, b1, b2, b5, "1", 90, {1}},
        {"TM13 of 5", {{123, "5"}}, "1", b1, b1, b2, b5, "1", 90, {1}},
        {"no settings file", {}, "1", b1, b1, b2, b5, "1", 90, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        EXPECT_EQ(f.PickIndex.toText(), c.pickIndex);
        // TM1 must follow the index in effect: a stored "0" has already become "1" here.
        EXPECT_EQ(f.TM1.toText(), c.pickIndex);
        EXPECT_EQ(f.PickBook.toText(), c.pickBook);
        EXPECT_EQ(f.NewBook1.toText(), c.book1);
        EXPECT_EQ(f.NewBook2.toText(), c.book2);
        // The third and fourth book are given no name in any case, so they always show their
        // defaults, even beside renamed neighbours.
        EXPECT_EQ(f.NewBook3.toText(), QStringLiteral(u"[自建]课本3"));
        EXPECT_EQ(f.NewBook4.toText(), QStringLiteral(u"[自建]课本4"));
        EXPECT_EQ(f.NewBook5.toText(), c.book5);
        EXPECT_EQ(f.TM13.toText(), c.tm13);
        EXPECT_EQ(f.OrderRightRes.toVal(), c.orderPass);
        // The tick follows the pass mark in effect, not the stored text: 80 ticks item 2, while 75
        // is refused, becomes 90 and ticks item 1.
        EXPECT_EQ(ticked(form2().RightNum, 0, 5), c.rightNum);
        EXPECT_EQ(f.fwl.toVal(), 390);
        restart();
    }
}

// Each case sets six slots together. Note the read-aloud caption: a text that is no switch turns
// it off, so the item offers to turn it on, but without a settings file it is on and the item
// offers to turn it off.
TEST_F(RestoreTest, TheFullTextOptionMenusShowTheirSlots) {
    struct Case {
        const char* what;
        Values values;
        QList<int> readEnd;
        QString readAloud;
        bool continuous;
        QList<int> keySen;
        QList<int> newWords;  // ticked items of nlf 3 to 5
        bool colourItem;
        bool wordLoop;
    };
    const Case cases[] = {
        {"first set",
         {{120, "1"}, {124, "0"}, {134, "1"}, {135, "0"}, {138, "0"}, {141, "0"}},
         {1},
         QStringLiteral(u"开启中文朗读"),
         true,
         {0},
         {4},
         true,
         false},
        {"second set",
         {{120, "2"}, {124, "1"}, {134, "0"}, {135, "2"}, {138, "1"}, {141, "1"}},
         {2},
         QStringLiteral(u"关闭中文朗读"),
         false,
         {2},
         {3},
         false,
         true},
        // The read-aloud switch (value 124) that is none is a new learner's, off.
        {"other texts",
         {{120, "5"}, {124, "x"}, {134, "x"}, {135, "x"}, {138, "3"}, {141, "x"}},
         {},
         QStringLiteral(u"开启中文朗读"),
         false,
         {1},
         {5},
         false,
         true},
        {"no settings file", {}, {}, QStringLiteral(u"关闭中文朗读"), false, {1}, {5}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(ticked(m.ReadEnd, 0, 2), c.readEnd);
        EXPECT_EQ(m.bjk(2).caption(), c.readAloud);
        EXPECT_EQ(m.bjk(5).isChecked(), c.continuous);
        // The neighbouring item can be used only while continuous reading is ticked, so one
        // expectation serves both checks.
        EXPECT_EQ(m.bjk(6).isEnabled(), c.continuous);
        EXPECT_EQ(ticked(m.KeySenMode, 0, 2), c.keySen);
        EXPECT_EQ(ticked(m.nlf, 3, 5), c.newWords);
        // The two colour entries belong to the highlight: they show only in the case that ticks
        // nlf(4), and are hidden for nlf(3) and nlf(5).
        EXPECT_EQ(m.nlf(7).isVisible(), c.colourItem);
        EXPECT_EQ(m.nlf(6).isVisible(), c.colourItem);
        EXPECT_EQ(m.CueWordPlay.isChecked(), c.wordLoop);
        if (c.newWords == QList<int>{4}) {
            EXPECT_EQ(f.ShowKeyMode.toVal(), 2) << "\"0\" stands for the highlight";
        }
        restart();
    }
}

// Value 137 selects the sub-mode, and whatever is not "1" or "2" gives item 0. Item 0 has the word
// loop and the interval entry, item 2 the sound panel, and item 1 has neither of these.
TEST_F(RestoreTest, TheRecallSubModeShowsItsPanelsAndItems) {
    struct Case {
        std::optional<QString> tm27;
        int item;
    };
    const Case cases[] = {{QStringLiteral("1"), 1},
                          {QStringLiteral("2"), 2},
                          {QStringLiteral("0"), 0},
                          {QStringLiteral("x"), 0},
                          {kMissing, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tm27.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.tm27) {
            writeSettings({{137, *c.tm27}});
        }
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(ticked(m.ClickModeNum, 0, 2), QList<int>{c.item});
        EXPECT_EQ(m.CueWordPlay.isVisible(), c.item == 0);
        EXPECT_EQ(m.SetReadInt.isVisible(), c.item == 0);
        EXPECT_EQ(f.SoundChineseModePicture.isVisible(), c.item == 2);
        EXPECT_EQ(m.CurrentClickMode(2).isVisible(), c.item == 2);
        // This button is the only control checked here that items 0 and 1 share; item 2 hides it.
        EXPECT_EQ(f.ClickWordModeCommand(4).isVisible(), c.item != 2);
        restart();
    }
}

// ---- Practice or test ------------------------------------------------------------------------

TEST_F(RestoreTest, PracticeOrTestSetsBothMenusAndThePanels) {
    // Value 42 is read as a number, and any other than 0 in these cases means the test, so "2"
    // gives WriteTestMode 1. Empty text, "x" and no settings file all mean practice.
    struct Case {
        std::optional<QString> value42;
        bool test;
    };
    const Case cases[] = {{QStringLiteral("0"), false}, {QStringLiteral("1"), true},
                          {QStringLiteral("2"), true},  {QString(), false},
                          {QStringLiteral("x"), false}, {kMissing, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value42.value_or(QStringLiteral("<missing>")).toStdString());
        if (c.value42) {
            // The automatic cue is switched on as well, so that a hidden cue menu in a test is due
            // to the test and not to the cue being off. Without a file the cue is off, which is
            // why cuesOn depends on the value being there.
            writeSettings({{42, *c.value42}, {56, "1"}});
        }
        Form1& f = started();
        Form2& m = form2();
        const bool cuesOn = c.value42.has_value();
        EXPECT_EQ(f.WriteTestMode.toVal(), c.test ? 1 : 0);
        EXPECT_EQ(ticked(m.PenStudySet, 0, 1), QList<int>{c.test ? 1 : 0});
        EXPECT_EQ(ticked(m.BackTestSet, 0, 1), QList<int>{c.test ? 1 : 0});
        EXPECT_EQ(m.WriteSetNum(2).isVisible(), !c.test);
        EXPECT_FALSE(m.WriteSet0.isVisible());
        EXPECT_EQ(m.WriteSetList(0).isVisible(), c.test);
        EXPECT_EQ(m.WriteSetList(1).isVisible(), c.test);
        EXPECT_EQ(m.ms7.isVisible(), c.test);
        EXPECT_EQ(m.OpenAutoCue.isVisible(), !c.test);
        EXPECT_EQ(m.CueOption.isVisible(), !c.test && cuesOn);
        EXPECT_EQ(m.rvt.isVisible(), !c.test);
        EXPECT_FALSE(m.SetBackPass(1).isVisible());
        EXPECT_EQ(m.SetBackPass(2).isVisible(), c.test);
        EXPECT_EQ(m.SetBackPass(3).isVisible(), c.test);
        EXPECT_TRUE(m.SetBackPass(4).isVisible());
        // The plain counter shows at a start in both modes (only the menu's switch to the test
        // hides it).
        EXPECT_TRUE(f.Label1(71).isVisible());
        // Checked for practice only. In a test these pictures depend on the mode and on the score,
        // which the next test goes through.
        if (!c.test) {
            EXPECT_FALSE(f.Picture7(27).isVisible());
            EXPECT_FALSE(f.Picture7(35).isVisible());
            EXPECT_FALSE(f.Picture7(42).isVisible());
        }
        restart();
    }
}

// One test-mode start serves all cases, and the step is called again after mode, score and panel
// are set by hand. Modes 4 and 11 always show the score panel; mode 2 leaves it as it was, hence
// one case with it hidden before and one with it shown.
TEST_F(RestoreTest, InATestTheScorePanelAndBadgesFollowTheModeAndTheScore) {
    struct Case {
        const char* what;
        int mode;
        QString score;
        bool panelBefore, panel, badges;
    };
    const Case cases[] = {
        {"dictation with a score", 4, QStringLiteral("85"), false, true, true},
        {"dictation without a score", 4, QString(), false, true, false},
        {"reverse dictation", 11, QString(), false, true, false},
        {"another mode keeps the panel", 2, QStringLiteral("0"), false, false, true},
        {"another mode keeps the panel shown", 2, QString(), true, true, false},
    };
    writeSettings({{42, "1"}});
    Form1& f = started();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.ModeIndex = c.mode;
        // The badges depend only on whether there is a score text. "0" is a score and shows them;
        // empty text hides them.
        f.S4 = c.score;
        f.Picture7(27).setVisible(c.panelBefore);
        f.RestorePracticeOrTest();
        EXPECT_EQ(f.Picture7(27).isVisible(), c.panel);
        EXPECT_EQ(f.Picture7(35).isVisible(), c.badges);
        EXPECT_EQ(f.Picture7(42).isVisible(), c.badges);
        if (c.mode == 11) {
            // Below the input area, not behind it.
            EXPECT_GE(f.Picture7(27).top(),
                      f.BackModePicture.top() + f.Picture7(3).top() + f.Picture7(3).height());
        }
    }
}

// ---- Clocks, lesson count, cue order and word settings ---------------------------------------

TEST_F(RestoreTest, ClocksLessonCountAndTheWordPanelsSettings) {
    // The reading count is kept even where no menu item stands for it: 5 ticks item 3 and 20 ticks
    // item 6, while 4 ticks nothing but is still the count in use. Value 50 picks the first engine
    // item only for "1".
    struct Case {
        const char* what;
        Values values;
        QString spokenNum;
        QList<int> recordEngine, advance, wordReads;
        bool readAfterDictation, readAfterBack;
        double wordReadCount;  // -1: unset
    };
    const Case cases[] = {
        {"stored",
         {{74, "3600"},
          {75, "1800"},
          {76, "1234"},
          {50, "1"},
          {65, "False"},
          {66, "True"},
          {67, "True"},
          {68, "5"}},
         "1234",
         {0},
         {1},
         {3},
         false,
         true,
         5},
        {"other values",
         {{76, "x"}, {50, "2"}, {65, "x"}, {66, "0"}, {67, "False"}, {68, "4"}},
         "0",
         {1},
         {0},
         {},
         true,
         false,
         4},
        {"twenty; an empty count stays unset, as the file was written",
         {{50, "0"}, {67, "x"}, {68, "20"}},
         "",
         {1},
         {0},
         {6},
         true,
         true,
         20},
        {"no settings file", {}, "", {1}, {0}, {}, true, true, -1},
    };
    // Written once, because restart() removes only the settings file. The lesson count label must
    // show the 3 in every case.
    writeAllCourses(3, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.values.empty()) {
            writeSettings(c.values);
        }
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(f.Label1(164).caption(), c.spokenNum);
        EXPECT_EQ(f.BookLessonCountLabel.caption(), QStringLiteral("3"));
        EXPECT_EQ(ticked(m.SenRecSet, 0, 1), c.recordEngine);
        EXPECT_EQ(ticked(m.RecordModeSet, 0, 1), c.advance);
        EXPECT_EQ(ticked(m.WordReadNumSet, 0, 6), c.wordReads);
        EXPECT_EQ(m.WriteReadWord.isChecked(), c.readAfterDictation);
        EXPECT_EQ(m.BackSetNum(1).isChecked(), c.readAfterBack);
        // An unset count has to be empty, not merely some number, so it is checked apart from the
        // stored ones.
        if (c.wordReadCount < 0) {
            EXPECT_TRUE(f.WordReadCount.isEmpty());
        } else {
            EXPECT_EQ(f.WordReadCount.toVal(), c.wordReadCount);
        }
        EXPECT_EQ(f.CueWordIndex.toVal(), 1) << "not the dictation test";
        restart();
    }
}

// Value 3 opens mode 4, the dictation, and value 62 gives the cue order 2. In this mode the cue
// and sentence indexes must follow the word being written; outside it the cue index is 1, as the
// tests beside this one check.
TEST_F(RestoreTest, TheDictationTestMakesTheWordBeingWrittenCurrent) {
    writeAllCourses(2, 3);
    writeSettings({{1, "2"}, {3, "4"}, {62, "2"}});
    Form1& f = started();
    // The stored order applied: the read-aloud cue on top.
    EXPECT_FLOAT_EQ(f.CueOrderPicture(3).top(), 60 * f.DpiRatio);
    // The mode buttons are laid out (by the layout pass and again by the restore).
    EXPECT_FLOAT_EQ(f.WriteCommand(3).width(), 1170 * f.DpiRatio);
    // Expected positions are design units times DpiRatio, so the check holds on screens with
    // another scaling.
    EXPECT_FLOAT_EQ(f.WriteCommand(8).left(), 7185 * f.DpiRatio);
    // Compared with WriteWordIndex and not with a fixed number, because the rule is that the three
    // indexes agree, whichever word is current.
    EXPECT_EQ(f.CueWordIndex.toText(), f.WriteWordIndex.toText());
    EXPECT_EQ(f.SenWordIndex.toText(), f.WriteWordIndex.toText());
    EXPECT_EQ(f.CueOrderMode.toVal(), 2);
    EXPECT_TRUE(f.SetFocusTimer.enabled());
    EXPECT_FALSE(f.Timer11.enabled()) << "only word fill pauses again";
}

// A start in a writing mode opens the writing sub-mode kept with it, and shows that sub-mode's
// panel, tab and ticked item only: a mode kept at the exam's dictation while the learner's own
// sub-mode is another opened the learner's sub-mode under the other's panel.
TEST_F(RestoreTest, TheWritingSubModeShowsItsOwnPanelAndTab) {
    // The sub-mode kept in value 33 wins over the mode in value 3: "5" opens 11, "2" opens 4 and
    // "1" opens 7. So "4" with "5" must open 11, while "4" with "2" already agrees and stays 4.
    writeAllCourses(2, 3);
    const struct {
        const char* mode;
        const char* writeMode;
        int opened;
        int item;  // of the three sub-mode lists
    } cases[] = {{"4", "5", 11, 1}, {"11", "2", 4, 0}, {"11", "1", 7, 2},
                 {"7", "5", 11, 1}, {"4", "2", 4, 0},  {"11", "5", 11, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " with " + c.writeMode);
        writeSettings({{1, "2"}, {3, c.mode}, {33, c.writeMode}});
        Form1& f = started();
        EXPECT_EQ(f.ModeIndex.toVal(), c.opened);
        // Built inside the loop because the panels belong to the form of this start. Looking at
        // all three, and not just the opened one, is what catches a second panel left visible.
        const std::pair<int, platform::forms::PictureBox*> panels[] = {
            {4, &f.WriteWordModePicture}, {7, &f.WriteModePicture}, {11, &f.BackModePicture}};
        for (const auto& [mode, panel] : panels) {
            EXPECT_EQ(panel->isVisible(), mode == c.opened) << "the panel of mode " << mode;
            EXPECT_EQ(f.TabImage(mode).isVisible(), mode == c.opened) << "the tab of mode " << mode;
        }
        Form2& m = form2();
        // The three writing panels each have their own copy of the sub-mode menu, so all of them
        // must tick the same single item, whichever panel is open.
        for (Form2::MenuArray* list :
             {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
            EXPECT_EQ(ticked(*list, 0, 2), QList<int>{c.item});
        }
        restart();
    }
}

// Mode 9 is word fill. Its start leaves Timer11 running for a second pause, and the test clock
// moves time by hand: at 999 ms nothing has happened yet, and at 1000 ms the timer fires once and
// switches itself off.
TEST_F(RestoreTest, WordFillPausesThePlayerOnceMoreAfterASecond) {
    writeAllCourses(2, 3);
    writeSettings({{1, "2"}, {3, "9"}});
    Form1& f = started();
    EXPECT_EQ(f.CueWordIndex.toVal(), 1) << "not the dictation test";
    ASSERT_TRUE(f.Timer11.enabled());
    // Switched on by hand so that there is something to stop. Finding it off at the end shows that
    // the timer really paused the player and did not just run out.
    f.Timer25(21).setEnabled(true);  // the listening clock runs while the sentence plays
    clock_.advance(999);
    EXPECT_TRUE(f.Timer11.enabled());
    clock_.advance(1);
    EXPECT_FALSE(f.Timer11.enabled()) << "one shot";
    EXPECT_FALSE(f.Timer25(21).enabled()) << "the pause stopped the listening clock";
}

// ---- The whole round ---------------------------------------------------------------------------

TEST_F(RestoreTest, WithoutASettingsFileEveryStepKeepsItsDefaults) {
    // No settings are written, so each expectation here is a default that some restoring step
    // leaves or fills in. A changed default must be changed here as well as in the test of its own
    // group.
    Form1& f = started();
    Form2& m = form2();
    EXPECT_EQ(ticked(m.LessonReturnSet, 0, 1), QList<int>{0});
    EXPECT_EQ(f.NoteBookIndex.toVal(), 1) << "the first notebook, not none";
    EXPECT_EQ(m.OpenAutoCue.caption(), QStringLiteral(u"开启自动提示"));
    EXPECT_FALSE(m.CueOption.isVisible());
    EXPECT_TRUE(f.SenChineseLabel.isVisible());
    EXPECT_EQ(m.MiniChinese.caption(), QStringLiteral(u"隐藏中文"));
    EXPECT_FALSE(f.ClickWordChineseLabel.isVisible());
    EXPECT_EQ(ticked(m.SenReadSet, 0, 1), QList<int>{0});
    // A new-word colour never stored is the design's near-black, never the black of plain words.
    EXPECT_EQ(f.WordColor.toVal(), platform::forms::rgb(2, 2, 2));
    EXPECT_TRUE(f.LastWordColor.isEmpty());
    EXPECT_EQ(f.SenColor.toVal(), platform::forms::rgb(255, 255, 0));
    EXPECT_TRUE(f.Option4.value());
    EXPECT_EQ(f.SetFraction.toVal(), -1000);
    // Without a file the click mode has no tick, while the view just below has its third item
    // ticked. A file with empty values would end differently in both.
    EXPECT_TRUE(ticked(m.RSW, 0, 2).isEmpty());
    EXPECT_EQ(ticked(m.WordLate, 0, 2), QList<int>{2});
    EXPECT_TRUE(f.SelectModePicture.isVisible());
    EXPECT_TRUE(m.AutoNextLesson.isChecked());
    EXPECT_EQ(f.PickBook.toText(), QStringLiteral(u"[自建]课本1"));
    EXPECT_EQ(f.OrderRightRes.toVal(), 90);
    EXPECT_EQ(f.WriteTestMode.toVal(), 0);
    EXPECT_EQ(ticked(m.PenStudySet, 0, 1), QList<int>{0});
    EXPECT_TRUE(f.StudyTime.isEmpty());
    EXPECT_EQ(ticked(m.SenRecSet, 0, 1), QList<int>{1});
    EXPECT_TRUE(m.WriteReadWord.isChecked());
    EXPECT_TRUE(m.BackSetNum(1).isChecked());
    // Word fill: the test shown and ticked is the test scored.
    EXPECT_TRUE(m.SetTheMode(1).isChecked());
    EXPECT_TRUE(f.Picture7(72).isVisible());
    EXPECT_EQ(f.TM48.toText(), QStringLiteral("1"));
    // Saving creates the file that the start did not find. The checks below show that defaults
    // filled in at the start are written out as real values, so the next start finds them stored.
    f.SetDat();
    const QStringList v = valuesOnDisk();
    EXPECT_EQ(v[111 - 1], QStringLiteral("1")) << "the self-built books get their names";
    EXPECT_EQ(v[116 - 1], QStringLiteral(u"[自建]课本1"));
    EXPECT_EQ(v[136 - 1], QStringLiteral("90"));
    EXPECT_EQ(v[58 - 1], QStringLiteral("1"));
}

// Each text must be one that its setting accepts unchanged, since a refused value would come back
// as its default. That is why the notebook is 7, the pass mark 80 and the engine "1", and why
// fractions such as "1800.5" are included. The pass score, value 9, is left out because it is not
// taken up at a start.
TEST_F(RestoreTest, StoredSettingsComeBackUnchangedAfterAStartAndAnExit) {
    const Values values = {
        {20, "0"},      {21, "1"},     {22, "1"},
        {23, "1"},      {24, "0"},     {25, "1"},
        {26, "1"},      {27, "1"},     {28, "255"},
        {29, "True"},   {30, "True"},  {31, "True"},
        {32, "True"},   {34, "1"},     {40, "65280"},
        {42, "1"},      {45, "1"},     {50, "1"},
        {51, "True"},   {52, "True"},  {53, "True"},
        {54, "True"},   {55, "True"},  {56, "1"},
        {57, "True"},   {58, "7"},     {59, "1"},
        {60, "1"},      {61, "1"},     {62, "2"},
        {63, "2"},      {64, "1"},     {65, "False"},
        {66, "False"},  {67, "True"},  {68, "8"},
        {72, "2"},      {73, "False"}, {74, "3600"},
        {75, "1800.5"}, {76, "1234"},  {93, "Arial"},
        {94, "12.5"},   {111, "4"},    {114, QStringLiteral(u"[自建]精选")},
        {116, "A"},     {117, "B"},    {118, "C"},
        {136, "80"},    {138, "3"},    {140, "128"},
        {148, "D"},     {149, "E"},
    };
    writeSettings(values);
    Form1& f = started();
    // Leaving through the button takes the learner's own way out and saves on the way. The empty
    // end action from SetUp lets the test go on afterwards and read the file.
    f.ExitCommand.raiseClick();
    const QStringList v = valuesOnDisk();
    // Only the listed values are compared. Those left empty in the file may be filled with
    // defaults by the start, so they are not expected to come back empty.
    for (const auto& [k, text] : values) {
        EXPECT_EQ(v[k - 1], text) << "value " << k;
    }
}

}  // namespace
}  // namespace Didede
