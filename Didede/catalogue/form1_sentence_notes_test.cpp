// Sentence notes as the learner writes them: in the sentence-browse box or the full text's note
// popup, what reaches the record and the lesson file, the note markers, the placeholder, and the
// key-sentence view writing through to the whole lesson.
#include <csignal>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/startup/run_end_saves.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/testing/abrupt_end.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
namespace actions = platform::testing;

class SentenceNotesTest : public TextClicksTest {
  protected:
    // The records of the lesson file the start-up opened (lesson 1 of the first course).
    QStringList saved() {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), 1)));
    }
    // Sentence n current, as a click on it makes it.
    static void current(Form1& f, int n) {
        f.f = n;
        f.ShowSentence();
    }
};

TEST_F(SentenceNotesTest, LeavingANoteBoxWritesFieldsFourAndFiveAndTheMarker) {
    const struct {
        const char* name;
        bool fullText;           // the popup's box, else the sentence-browse box
        const char16_t* before;  // the note stored first ("" none)
        const char16_t* typed;   // what the box holds when it loses the focus
        const char16_t* score;   // S4
        const char16_t* stored;  // field 4 in the file
        const char16_t* shown;   // the box once the sentence is current again
        bool marker;
    } cases[] = {
        {"a first note", true, u"", u"remember this", u"", u"remember this", u"remember this",
         true},
        {"blanks kept, shown trimmed", false, u"", u"  spaced  ", u"", u"  spaced  ", u"spaced",
         true},
        {"emptied", true, u"old", u"", u"", u"", u"", false},
        {"unchanged still saves", false, u"same", u"same", u"", u"same", u"same", true},
        {"score from S4", true, u"", u"n", u"80", u"n", u"n", true},
        {"separators made full-width", false, u"", u"a#b*c@d~e^f$", u"", u"a＃b＊c＠d～e＾f＄",
         u"a＃b＊c＠d～e＾f＄", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = inFullText();
        current(f, 2);
        if (*c.before) {
            f.SenNoteText.setText(QString::fromUtf16(c.before));
            f.SenNoteText.raiseLostFocus();
        }
        // The file changed behind the window: a store writes it again all the same.
        writeLesson(course(1), 1, lessons::joinRecords(textLesson()));
        current(f, 2);
        f.S4 = QString::fromUtf16(c.score);
        platform::forms::TextBox& box = c.fullText ? f.AllNoteText : f.SenNoteText;
        box.setText(QString::fromUtf16(c.typed));
        const QString before = f.BasicLabel(2).caption();
        const QString first = f.BasicLabel(1).caption();
        box.raiseLostFocus();

        const QStringList records = saved();
        ASSERT_EQ(records.size(), 4);
        EXPECT_EQ(lessons::recordField(records[1], 4), QString::fromUtf16(c.stored));
        EXPECT_EQ(lessons::recordField(records[1], 5), QString::fromUtf16(c.score));
        // Every other character of the record as it was.
        EXPECT_EQ(lessons::replaceRecordField(lessons::replaceRecordField(before, 4, QString()), 5,
                                              QString()),
                  lessons::replaceRecordField(lessons::replaceRecordField(records[1], 4, QString()),
                                              5, QString()));
        EXPECT_EQ(records[0], first);
        EXPECT_EQ(f.NoteImage(2).isVisible(), c.marker);
        current(f, 1);
        current(f, 2);
        EXPECT_EQ(f.SenNoteText.text(), QString::fromUtf16(c.shown));
        EXPECT_EQ(f.AllNoteText.text(), QString::fromUtf16(c.shown));
        platform::forms::Forms::reset();
    }
}

// A note box that still holds the focus when the run ends (the display gone, a fault, the
// session's end, the window manager's close) has written nothing yet: the saves every way out
// runs (the exit's, which the display-loss and fault handlers call) write what was typed, as
// leaving the box would; a box nobody typed into writes nothing.
TEST_F(SentenceNotesTest, TheSavesOfEveryExitWriteANoteStillBeingTyped) {
    const struct {
        const char* name;
        bool fullText;  // the full text's popup box ("查看/添加当前句注释"), else sentence browse
        bool keys;  // typed key by key (the boxes mirror), else as an input method does
        const char16_t* typed;
        const char16_t* stored;  // field 4 in the file; nullptr: the file is not written
    } cases[] = {
        {"popup, keys", true, true, u"a note", u"a note"},
        {"popup, input method", true, false, u"中文注释", u"中文注释"},
        {"sentence browse, input method", false, false, u"记住#这", u"记住＃这"},
        {"sentence browse, keys", false, true, u"x", u"x"},
        {"nothing typed", true, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = inFullText();
        current(f, 2);
        f.S4 = u"70"_s;
        if (c.fullText) {
            form2().irk_Click(8);  // "查看/添加当前句注释"
            EXPECT_TRUE(f.Picture7(22).isVisible());
        }
        platform::forms::TextBox& box = c.fullText ? f.AllNoteText : f.SenNoteText;
        if (c.typed) {
            if (c.keys) {
                actions::typeText(box, QString::fromUtf16(c.typed));
            } else {
                box.setText(QString::fromUtf16(c.typed));
            }
        }
        // Changed behind the window: only a write of the note replaces it.
        const QString behind = u"*behind*"_s;
        writePlain(lessons::lessonFilePath(course(1), 1), behind);
        QStringList failed;
        f.SaveOnExit(&failed);  // the display gone, a fault: no loss of focus comes
        if (c.stored) {
            const QStringList records = saved();
            ASSERT_EQ(records.size(), 4);
            EXPECT_EQ(lessons::recordField(records[1], 4), QString::fromUtf16(c.stored));
            EXPECT_EQ(lessons::recordField(records[1], 5), u"70"_s);
        } else {
            EXPECT_EQ(read(lessons::lessonFilePath(course(1), 1)), behind);
        }
        platform::forms::Forms::reset();
    }
}

// The same through the program's own handlers: the report that the display's connection broke and
// a fault run the saves the program installs for them, which write the note still being typed.
TEST_F(SentenceNotesTest, TheDisplaysLossAndAFaultWriteANoteStillBeingTyped) {
    const struct {
        const char* name;
        bool fullText;
        bool fault;
    } cases[] = {
        {"popup, display gone", true, false},
        {"sentence browse, display gone", false, false},
        {"popup, fault", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = inFullText();
        current(f, 2);
        if (c.fullText) {
            form2().irk_Click(8);  // "查看/添加当前句注释"
        }
        (c.fullText ? f.AllNoteText : f.SenNoteText).setText(u"中文注释"_s);
        writePlain(lessons::lessonFilePath(course(1), 1), u"*behind*"_s);
        if (c.fault) {
            EXPECT_EQ(actions::endByFault(SaveFilesAtAnAbruptEnd), SIGABRT);
        } else {
            EXPECT_EQ(actions::endByDisplayLoss(SaveFilesAtAnAbruptEnd), 0);
        }
        const QStringList records = saved();
        ASSERT_EQ(records.size(), 4);
        EXPECT_EQ(lessons::recordField(records[1], 4), u"中文注释"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceNotesTest, TheBoxesMirrorEachOtherAndTheKeyMarkStays) {
    QStringList lesson = textLesson();
    lesson[2] += u"@#"_s;
    writePageLesson(lesson);
    Form1& f = opened();
    current(f, 3);
    // Typed into one box, the other follows at the key's release and at a press of the mouse.
    const struct {
        platform::forms::TextBox* typedInto;
        platform::forms::TextBox* follower;
        const char16_t* typed;
        const char16_t* shown;
    } typing[] = {{&f.AllNoteText, &f.SenNoteText, u"m", u"m"},
                  {&f.SenNoteText, &f.AllNoteText, u"k#x", u"k＃x"}};
    for (const auto& t : typing) {
        SCOPED_TRACE(t.typedInto->name().toStdString());
        t.typedInto->setText(QString());
        actions::typeText(*t.typedInto, QString::fromUtf16(t.typed));
        EXPECT_EQ(t.typedInto->text(), QString::fromUtf16(t.shown));
        EXPECT_EQ(t.follower->text(), QString::fromUtf16(t.shown));
    }
    f.AllNoteText.setText(u"popup"_s);
    f.AllNoteText.raiseMouseDown(1, 0, 0, 0);
    EXPECT_EQ(f.SenNoteText.text(), u"popup"_s);
    f.SenNoteText.setText(u"browse"_s);
    f.SenNoteText.raiseMouseDown(1, 0, 0, 0);
    EXPECT_EQ(f.AllNoteText.text(), u"browse"_s);
    f.AllNoteText.raiseLostFocus();
    const QString record = saved()[2];
    EXPECT_EQ(lessons::recordField(record, 4), u"browse"_s);
    EXPECT_TRUE(lessons::isKeySentence(record));
}

TEST_F(SentenceNotesTest, ThePlaceholderGivesWayToTheBox) {
    Form1& f = inFullText();
    f.SenChineseCheck = 1;
    current(f, 1);
    ASSERT_TRUE(f.NoneNotePicture.isVisible());
    wordPictureForm().show();
    actions::click(f.NoneNoteLabel);
    EXPECT_FALSE(f.NoneNotePicture.isVisible());
    EXPECT_FALSE(wordPictureForm().isVisible());
    current(f, 1);
    ASSERT_TRUE(f.NoneNotePicture.isVisible());
    f.NoneNotePicture.raiseClick();
    EXPECT_FALSE(f.NoneNotePicture.isVisible());
}

TEST_F(SentenceNotesTest, TheMarkerOpensItsSentencesNoteWhileAnotherPlays) {
    QStringList lesson = textLesson();
    lesson[2] = lessons::replaceRecordField(lessons::normaliseRecord(lesson[2]), 4, u"note 3"_s);
    writePageLesson(lesson);
    Form1& f = opened();
    f.ModeIndex = 1;
    f.AllReadCount = 1;
    ASSERT_TRUE(f.NoteImage(3).isVisible());
    actions::click(f.AllWordTextLabel(1));
    media_.clearLog();
    f.NoteImage(3).raiseClick();
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_TRUE(f.Picture7(22).isVisible());
    EXPECT_EQ(f.AllNoteText.text(), u"note 3"_s);
    EXPECT_TRUE(playerCommands().contains(u"pause"_s)) << playerCommands().join(u',').toStdString();
    EXPECT_FALSE(playerCommands().contains(u"play"_s));
}

TEST_F(SentenceNotesTest, InTheKeyViewANoteReachesItsOwnSentenceOfTheWholeLesson) {
    // Sentences 1 and 3 are untimed key sentences with the same start and end.
    for (bool backup : {false, true}) {
        SCOPED_TRACE(backup ? "backup engine" : "default engine");
        QStringList lesson = textLesson();
        for (int i : {0, 2}) {
            lesson[i] = lessons::replaceRecordField(
                lessons::replaceRecordField(lessons::normaliseRecord(lesson[i]), 2, u"0"_s), 3,
                u"0"_s);
            lesson[i] += u"@#"_s;
        }
        writePageLesson(lesson);
        Form1& f = opened();
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        f.ShowLessonMode = 1;
        f.ShowKeySen();
        ASSERT_EQ(f.AllSenCount.toVal(), 2);
        current(f, 2);  // the lesson's sentence 3
        f.SenNoteText.setText(u"third"_s);
        f.SenNoteText.raiseLostFocus();
        const QStringList records = saved();
        ASSERT_EQ(records.size(), 4) << "every sentence stays in the file";
        EXPECT_EQ(lessons::recordField(records[2], 4), u"third"_s);
        EXPECT_EQ(lessons::recordField(records[0], 4), QString());
        EXPECT_EQ(lessons::recordField(records[1], 4), QString());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
