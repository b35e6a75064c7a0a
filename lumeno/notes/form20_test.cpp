// The lesson-notes window as the learner uses it: opened from the lesson name, tabs, every change
// written to the tab's note file, failed saves, and the ways back to the main window.
#include <QImage>
#include <functional>

#include "lumeno/notes/notes_fixture.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"

namespace lumeno::testing {
namespace {

using platform::testing::click;
using platform::testing::typeText;

// Each pass needs its own open(), because each of the three ways to close ends in Command3_Click,
// which shows the main window and then unloads this one.
TEST_F(NotesTest, TheLessonNameOpensTheNotesOverTheMainWindowAndEveryCloseShowsItAgain) {
    struct Case {
        const char* name;
        std::function<void(Form20&)> close;
    };
    const Case cases[] = {
        {"the close button beside the tabs", [](Form20& w) { click(w.Command3); }},
        {"the close button of the title band", [](Form20& w) { click(w.Command7(0)); }},
        {"the window manager", [](Form20& w) { w.requestClose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form20& notes = open();
        Form6& main = form6();
        EXPECT_EQ(main.Label1.toolTipText(), QStringLiteral("课文详解"));
        EXPECT_EQ(main.Label1.mousePointer(), 99);
        EXPECT_FALSE(main.isVisible());
        ASSERT_TRUE(notes.isVisible());
        EXPECT_EQ(notes.caption(), QStringLiteral("课文详解"));
        EXPECT_FALSE(notes.showInTaskbar());
        EXPECT_EQ(notes.borderStyle(), 0);
        // Over the main window exactly; the note box at its design place.
        EXPECT_EQ(notes.left(), main.left());
        // Form_Load copies the main window's place and size only while WinMax is unticked, so
        // these equalities also show that the pass ran in the normal layout.
        EXPECT_EQ(notes.top(), main.top());
        EXPECT_EQ(notes.width(), main.width());
        EXPECT_EQ(notes.height(), main.height());
        EXPECT_EQ(notes.RichTextBox1.left(), 1395);
        EXPECT_EQ(notes.RichTextBox1.width(), 9135);
        EXPECT_EQ(notes.Label4.caption(), QStringLiteral("教学视频"));
        EXPECT_EQ(notes.Label13(0).caption(), QStringLiteral("版本：2.0"));
        // Three tabs on show; "笔记四" and "笔记五" never.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(notes.Label1(i).isVisible(), i < 3) << i;
            EXPECT_EQ(notes.Image1(i).isVisible(), i < 3) << i;
        }
        c.close(notes);
        EXPECT_TRUE(main.isVisible());
        // Unloading matters, not just hiding: the next show then runs Form_Load again, which
        // returns to tab 0 and reads the lesson, the font choice and the maximise tick afresh.
        EXPECT_FALSE(notes.isLoaded());
    }
}

// Form_Load calls SetUiFont only when WinOrder is 1. With 0 the window keeps the font and the
// places that its constructor set, which is why the second row expects no shift.
TEST_F(NotesTest, WithTheInterfaceFontInstalledLabelsAndButtonsTakeItAndLabelsMoveUp) {
    struct Case {
        const char* name;
        int winOrder;
        const char* font;
        // Twips taken off a label's design top. 45 twips are 3 pixels at 96 dpi, so Label2 goes
        // from 1455 to 1410 and Label1(2) from 2010 to 1965.
        float labelShift;
    };
    const Case cases[] = {{"font installed", 1, "微软雅黑", 45}, {"font missing", 0, "新宋体", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!form6().isLoaded()) {
            start();
        }
        // This has to come before open(): the notes window looks at WinOrder once, while it loads,
        // and a later change would not reach its controls.
        form6().WinOrder = platform::runtime::Variant(double(c.winOrder));
        Form20& notes = open();
        for (platform::forms::Label* label :
             {&notes.Label2, &notes.Label4, &notes.Label1(0), &notes.Label13(0)}) {
            EXPECT_EQ(label->fontName(), QString::fromUtf8(c.font)) << label->name().toStdString();
        }
        EXPECT_EQ(notes.Label2.top(), 1455 - c.labelShift);
        EXPECT_EQ(notes.Label1(2).top(), 2010 - c.labelShift);
        EXPECT_EQ(notes.Command3.fontName(), QString::fromUtf8(c.font));
        EXPECT_EQ(notes.Command3.top(), 1395) << "buttons keep their place";
        EXPECT_EQ(notes.RichTextBox1.top(), 2310);
        click(notes.Command3);
    }
}

// Index 1 of Command7 only sets the window state. It must not go through Command3_Click, which
// would unload the window and bring the main window back.
TEST_F(NotesTest, MinimisingKeepsTheWindowLoaded) {
    Form20& notes = open();
    click(notes.Command7(1));
    EXPECT_EQ(notes.windowState(), 1);
    EXPECT_TRUE(notes.isLoaded());
    EXPECT_FALSE(form6().isVisible());
}

TEST_F(NotesTest, AMissingFirstNoteIsAnEmptyBoxAndTheFirstCharacterCreatesIt) {
    // The folder must exist beforehand, because saving a note creates the file but never its
    // folder; without it the first character would end in the failure message.
    makeFolder(QStringLiteral("\\Note\\1\\1"));
    Form20& notes = open();
    EXPECT_EQ(notes.NoteIndex, 0);
    // LoadNote sets NoteReady back to true even when there was no file to load. If it stayed
    // false, RichTextBox1_Change would return early and nothing typed would be saved.
    EXPECT_TRUE(notes.NoteReady);
    EXPECT_EQ(notes.RichTextBox1.text(), QString());
    EXPECT_TRUE(noteFolderState().isEmpty()) << "opening writes nothing";

    typeText(notes.RichTextBox1, QStringLiteral("x"));
    ASSERT_TRUE(exists(QStringLiteral("\\Note\\1\\1\\0.rtf")));
    EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\0.rtf")), QStringLiteral("x"));
    // The typed text is plain, but writeRtfFile wraps it as an RTF document, so the raw bytes are
    // checked here as well as the text read back above.
    EXPECT_TRUE(bytes(QStringLiteral("\\Note\\1\\1\\0.rtf")).startsWith("{\\rtf"));
    EXPECT_TRUE(dialogs.messages().isEmpty());

    // Every further change rewrites the whole note.
    typeText(notes.RichTextBox1, QStringLiteral("yz"));
    EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\0.rtf")), QStringLiteral("xyz"));
}

// Filling the box must not count as an edit. LoadNote holds NoteReady false meanwhile, so a
// plain-text note is not turned into RTF merely by being opened.
TEST_F(NotesTest, TheFirstNoteIsLoadedAsRtfOrPlainTextWithoutBeingWritten) {
    struct Case {
        const char* name;
        bool rtf;
    };
    for (const Case c : {Case{"an RTF document", true}, Case{"plain text", false}}) {
        SCOPED_TRACE(c.name);
        const QString note = QStringLiteral("自学导读：问候语的用法。");
        if (c.rtf) {
            writeRtf(QStringLiteral("\\Note\\1\\1\\0.rtf"), note);
        } else {
            writePlain(QStringLiteral("\\Note\\1\\1\\0.rtf"), note);
        }
        const QStringList before = noteFolderState();
        Form20& notes = open();
        EXPECT_EQ(notes.RichTextBox1.text(), note);
        EXPECT_EQ(noteFolderState(), before);
        click(notes.Command3);
    }
}

TEST_F(NotesTest, ClickingThroughTheTabsWritesNothingAndMarksTheChosenTab) {
    writeRtf(QStringLiteral("\\Note\\1\\1\\0.rtf"), QStringLiteral("导读"));
    writeRtf(QStringLiteral("\\Note\\1\\1\\1.rtf"), QStringLiteral("笔记"));
    const QStringList before = noteFolderState();
    Form20& notes = open();
    const QString unselected = platform::files::resolve(QStringLiteral("\\Bitmap\\o.bmp"));
    const QString selected = platform::files::resolve(QStringLiteral("\\Bitmap\\t.bmp"));
    for (const QString& picture : {unselected, selected}) {
        // loadTabPicture skips a missing file, so both pictures must exist before the first click.
        // They can be made after open() because Form_Load loads no tab pictures. 72 by 27 pixels
        // is 1080 by 405 twips at 96 dpi, the size of tab 0.
        QImage tab(72, 27, QImage::Format_RGB32);
        tab.fill(picture == selected ? Qt::white : Qt::gray);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(picture).path()));
        ASSERT_TRUE(tab.save(picture, "BMP"));
    }

    struct Step {
        const char* how;
        int tab;
        bool onPicture;
        const char* text;
    };
    // Tab 2 has no note and comes between two tabs that have one, so text left over from tab 1
    // would show up as a wrong result. Captions and pictures have separate handlers, both ending
    // in htd().
    const Step steps[] = {
        {"caption of tab 1", 1, false, "笔记"}, {"picture of tab 2", 2, true, ""},
        {"caption of tab 0", 0, false, "导读"}, {"picture of tab 1", 1, true, "笔记"},
        {"picture of tab 0", 0, true, "导读"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.how);
        if (s.onPicture) {
            click(notes.Image1(s.tab));
        } else {
            click(notes.Label1(s.tab));
        }
        EXPECT_EQ(notes.NoteIndex, s.tab);
        EXPECT_EQ(notes.RichTextBox1.text(), QString::fromUtf8(s.text));
        EXPECT_EQ(notes.RichTextBox1.selStart(), 0);
        // All five pictures are reset, the hidden ones too.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(notes.Image1(i).picture(), i == s.tab ? selected : unselected) << i;
        }
    }
    // The visit to tab 2 emptied the box, and that must not leave an empty 2.rtf behind.
    EXPECT_EQ(noteFolderState(), before);
}

TEST_F(NotesTest, ATabWithoutANoteShowsAnEmptyBoxAndTypingWritesOnlyItsOwnFile) {
    writeRtf(QStringLiteral("\\Note\\1\\1\\1.rtf"), QStringLiteral("课堂笔记"));
    const QByteArray tab1 = bytes(QStringLiteral("\\Note\\1\\1\\1.rtf"));
    Form20& notes = open();
    click(notes.Label1(1));
    EXPECT_EQ(notes.RichTextBox1.text(), QStringLiteral("课堂笔记"));
    click(notes.Label1(2));
    EXPECT_EQ(notes.RichTextBox1.text(), QString());

    typeText(notes.RichTextBox1, QStringLiteral("y"));
    // Exactly "y": had the text of tab 1 stayed in the box, this file would hold it too.
    EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\2.rtf")), QStringLiteral("y"));
    EXPECT_EQ(bytes(QStringLiteral("\\Note\\1\\1\\1.rtf")), tab1);
    EXPECT_FALSE(exists(QStringLiteral("\\Note\\1\\1\\0.rtf")));
}

TEST_F(NotesTest, ChangesGoToTheLessonCurrentAtTheTimeOfTheChange) {
    // Both lesson folders exist, so a save that went to the wrong lesson would succeed and be
    // noticed instead of failing.
    makeFolder(QStringLiteral("\\Note\\1\\1"));
    makeFolder(QStringLiteral("\\Note\\2\\7"));
    Form20& notes = open();
    click(notes.Label1(1));
    // NotePath asks the main window at every change, while the tab comes from NoteIndex, still 1.
    // The number 2.0 and the text "7" both become plain digits, giving \Note\2\7\1.rtf.
    form6().CurrentBook = platform::runtime::Variant(2.0);
    form6().CurrentLesson = platform::runtime::Variant(QStringLiteral("7"));
    typeText(notes.RichTextBox1, QStringLiteral("q"));
    EXPECT_EQ(read(QStringLiteral("\\Note\\2\\7\\1.rtf")), QStringLiteral("q"));
    EXPECT_TRUE(noteFolderState().isEmpty());
}

TEST_F(NotesTest, ABookOrLessonThatIsNoWholeNumberIsAMissingNoteAndIsNeverWrittenTo) {
    writeRtf(QStringLiteral("\\Note\\1\\1\\0.rtf"), QStringLiteral("导读"));
    struct Case {
        const char* book;
        const char* lesson;
    };
    // Each row breaks the digits-only rule of wholeNumberText in book or lesson: dots and
    // backslashes, a slash, a minus sign, a decimal point, or no text at all.
    const Case cases[] = {
        {"1", "..\\..\\user"}, {"1/..", "1"}, {"-1", "1"}, {"1", "1.5"}, {"", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " / " + c.lesson);
        // The window opens on a valid lesson and shows its note; the bad value is set afterwards,
        // so the click on tab 0 must empty a box that was filled.
        Form20& notes = open();
        form6().CurrentBook = platform::runtime::Variant(QString::fromUtf8(c.book));
        form6().CurrentLesson = platform::runtime::Variant(QString::fromUtf8(c.lesson));
        click(notes.Label1(0));
        EXPECT_EQ(notes.RichTextBox1.text(), QString());
        EXPECT_EQ(Form20::NotePath(0), QString());
        dialogs.clearRecords();
        typeText(notes.RichTextBox1, QStringLiteral("z"));
        // An empty path counts as a failed save, so the learner gets the usual message and no
        // write is attempted.
        EXPECT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\0.rtf")), QStringLiteral("导读"));
        click(notes.Command3);
        // Puts the valid lesson back, so that the next row again opens on the note written at the
        // top.
        form6().CurrentBook = platform::runtime::Variant(QStringLiteral("1"));
        form6().CurrentLesson = platform::runtime::Variant(QStringLiteral("1"));
    }
}

TEST_F(NotesTest, AFailedSaveIsReportedOncePerTabShownAndTheTextStays) {
    const QString message = QStringLiteral("笔记未能保存，请检查“Note”文件夹是否存在并可写。");
    struct Case {
        const char* name;
        bool folder;
        int interruptedWrites;
    };
    const Case cases[] = {
        {"no note folder", false, 0},
        {"the write fails", true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder) {
            makeFolder(QStringLiteral("\\Note\\1\\1"));
        }
        Form20& notes = open();
        dialogs.clearRecords();
        platform::files::interruptNextWritesForTesting(c.interruptedWrites);
        typeText(notes.RichTextBox1, QStringLiteral("ab"));
        EXPECT_EQ(notes.RichTextBox1.text(), QStringLiteral("ab"));
        // The first failure sets saveFailureShown_, and later failures on the same tab return
        // without a message.
        ASSERT_EQ(dialogs.messages().size(), 1);
        EXPECT_EQ(dialogs.lastMessage().text, message);
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
        EXPECT_FALSE(exists(QStringLiteral("\\Note\\1\\1\\0.rtf")));
        EXPECT_EQ(platform::files::folderExists(QStringLiteral("\\Note\\1\\1")), c.folder)
            << "the window never makes a note folder";
        // Another tab shown: a failure is reported once more.
        click(notes.Label1(1));
        typeText(notes.RichTextBox1, QStringLiteral("c"));
        EXPECT_EQ(dialogs.messages().size(), 2);
        // Once the file can be written, the next change saves the whole box.
        platform::files::interruptNextWritesForTesting(0);
        makeFolder(QStringLiteral("\\Note\\1\\1"));
        typeText(notes.RichTextBox1, QStringLiteral("d"));
        // The "c" whose save failed was still in the box, so the change made by "d" writes both.
        EXPECT_EQ(read(QStringLiteral("\\Note\\1\\1\\1.rtf")), QStringLiteral("cd"));
        EXPECT_EQ(dialogs.messages().size(), 2);
        click(notes.Command3);
        // The next row needs tab 1 without a note again: a leftover "cd" would be loaded by the
        // click, and the text saved at the end would no longer be just "cd".
        platform::files::deleteFile(QStringLiteral("\\Note\\1\\1\\1.rtf"));
        platform::files::removeFolder(QStringLiteral("\\Note\\1\\1"));
    }
}

}  // namespace
}  // namespace lumeno::testing
