// The notebooks as the learner uses them: Shift+click puts a sentence in, the menu puts every key
// sentence in, "打开笔记本" opens the notebook at the new sentence, each notebook sentence plays
// from its own lesson, Shift+click and the menus take sentences out; and the panel buttons.
#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/notebook_entry.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"
#include "platform/forms/keys.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
namespace actions = platform::testing;
using platform::forms::vbInformation;
using platform::forms::vbRightButton;

const QString kNotebooks = u"我的笔记本"_s;
const QString kImported = u"已将当前句子导入到笔记本（快捷键：Shift+鼠标点击句子）"_s;

class NotebooksTest : public TextClicksTest {
  protected:
    // The notebook course with `titles` notebooks in the tree (node 25, notebooks 26 ...), its
    // folder and the import's sound.
    void writeNotebookCourse(int titles = 3) {
        QStringList names;
        for (int n = 1; n <= titles; ++n) {
            names << u"笔记本%1"_s.arg(n);
        }
        writeBookList(kNotebooks, catalogue::buildBookList(names));
        makeFolder(u"\\Book\\我的笔记本"_s);
        makeFolder(u"\\SETTING\\Sound"_s);
        writePlain(u"\\SETTING\\Sound\\Reg.wav"_s, u"x"_s);
    }
    static constexpr int kNotebookNode = 25;

    // The full text of the page lesson with the notebook course in the tree.
    Form1& withNotebooks(int titles = 3) {
        writeNotebookCourse(titles);
        return inFullText();
    }
    QString notebookFile(int n) { return read(catalogue::notebookFilePath(n)); }
    bool notebookExists(int n) { return exists(catalogue::notebookFilePath(n)); }

    static void holdShift(Form1& f, bool down) {
        int key = platform::forms::vbKeyShift;
        if (down) {
            f.raiseKeyDown(key, 1);
        } else {
            f.raiseKeyUp(key, 0);
        }
    }
    // Shift+click on sentence 2 of the full text (its word "am").
    void shiftClickSentence2(Form1& f) {
        holdShift(f, true);
        actions::click(f.AllWordTextLabel(8));
        f.MarkWordFlag = false;
    }
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        actions::click(f.AllWordMainPicture, vbRightButton);
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
    int interfaceSounds(const char* name) const {
        int count = 0;
        for (const QString& line : media_.log()) {
            count += line.contains(u" open "_s) && line.contains(QLatin1String(name)) ? 1 : 0;
        }
        return count;
    }
    // A notebook file of these entries, as the notebook course's lesson n.
    void writeNotebook(int n, const QStringList& entries) {
        writeRtf(catalogue::notebookFilePath(n), lessons::joinRecords(entries));
    }
    // A sentence of `course` lesson `lesson` as a notebook entry, numbered k.
    static QString entryFrom(const QString& course, int lesson, int k) {
        return catalogue::notebookEntry(record(k), course, QString::number(lesson));
    }
};

// ---- Putting sentences in ----

TEST_F(NotebooksTest, ShiftClickPutsTheSentenceInOnceByItsEnglish) {
    const struct {
        const char* name;
        const char* buffer;    // the notebook text before: "" from the missing file, "*" empty,
                               // "inside": the sentence's English inside another entry's field
        const char16_t* tail;  // appended to sentence 2's record
        bool emptyEnglish;
        int notebook;
        bool added;
    } cases[] = {
        {"first import into a missing file", "", u"", false, 1, true},
        {"notebook 20", "", u"", false, 20, true},
        {"key sentence", "", u"@#", false, 1, true},
        {"a ~ in the note", "*", u"注~释#@#", false, 2, true},
        {"English inside another field", "inside", u"", false, 1, false},
        {"empty English", "*", u"", true, 1, false},
    };
    Form1& f = withNotebooks();
    const QString original = f.BasicLabel(2).caption();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.NoteBookIndex = c.notebook;
        f.Picture7(23).setVisible(false);
        media_.clearLog();
        QString record = original + QString::fromUtf16(c.tail);
        if (c.emptyEnglish) {
            record = record.mid(record.indexOf(u'#'));
        }
        f.BasicLabel(2).setCaption(record);
        const QString buffer = QString::fromLatin1(c.buffer);
        f.RichTextBox1.setText(buffer == u"inside"_s
                                   ? u"*^x^#中文#1#2#"_s + record.left(record.indexOf(u'#')) +
                                         u"备注##A~1#*"_s
                                   : u"*"_s);
        const QString before = f.RichTextBox1.text();
        QFile::remove(platform::files::resolve(catalogue::notebookFilePath(c.notebook)));
        const qsizetype messages = shownMessages().size();
        f.Timer25(21).setEnabled(true);  // the sentence plays
        shiftClickSentence2(f);
        // The record as the click left it (counted as studied).
        const QString entry = catalogue::notebookEntry(f.BasicLabel(2).caption(), f.CurrentBook,
                                                       f.LessonIndex.toText());
        if (c.added) {
            EXPECT_EQ(shownMessages().size(), messages);
            EXPECT_EQ(notebookFile(c.notebook), before + entry + u"*"_s);
            EXPECT_EQ(f.RichTextBox1.text(), before + entry + u"*"_s);
            EXPECT_TRUE(f.Picture7(23).isVisible());
            EXPECT_EQ(f.Label1(110).caption(), kImported);
            EXPECT_FALSE(f.MarkWordFlag);
            EXPECT_EQ(interfaceSounds("Reg.wav"), 1);
            EXPECT_FALSE(f.Timer25(21).enabled()) << "the sentence pauses";
            EXPECT_EQ(entry.endsWith(u"#@#"_s), QString::fromUtf16(c.tail).endsWith(u"@#"_s));
            EXPECT_EQ(
                catalogue::notebookSource(notebookFile(c.notebook).section(u'*', 1, 1))->course,
                f.CurrentBook);
        } else {
            EXPECT_EQ(messageTexts().mid(messages), QStringList{u"当前句子在笔记本中已存在"_s});
            EXPECT_EQ(shownMessages().last().style, vbInformation);
            EXPECT_EQ(shownMessages().last().title, u"提示"_s);
            EXPECT_FALSE(notebookExists(c.notebook));
            EXPECT_EQ(f.RichTextBox1.text(), before);
            EXPECT_FALSE(f.Picture7(23).isVisible());
        }
    }
}

// A notebook edited in a UTF-8 editor (its escapes replaced by the raw UTF-8 bytes of the same
// text): the sentence put in joins the entries as written, and the file as found is kept aside.
TEST_F(NotebooksTest, ANotebookHoldingUtf8KeepsItsTextWhenASentenceGoesIn) {
    const QString entries = u"*^你好^#你好，我是莉莉。#1#2#Hello, I'm Lily.#备注#Book1~1#*"_s;
    QByteArray utf8 = platform::files::plainTextToRtf(u"@@"_s);
    utf8.replace("@@", entries.toUtf8());
    Form1& f = withNotebooks();
    const QString file = catalogue::notebookFilePath(1);
    ASSERT_TRUE(platform::files::writeBytes(file, utf8));
    f.NoteBookIndex = 1;
    f.OpenLessonSound();
    EXPECT_EQ(f.RichTextBox1.text(), entries);
    shiftClickSentence2(f);
    const QString entry =
        catalogue::notebookEntry(f.BasicLabel(2).caption(), f.CurrentBook, f.LessonIndex.toText());
    EXPECT_EQ(notebookFile(1), entries + entry + u"*"_s);
    EXPECT_EQ(bytes(file + u".damaged"_s), utf8);
}

TEST_F(NotebooksTest, TheSameSentenceTwiceIsRefusedButItsOtherMarksAreNot) {
    Form1& f = withNotebooks();
    shiftClickSentence2(f);
    const QString once = notebookFile(1);
    ASSERT_EQ(lessons::splitRecords(once).size(), 1);
    actions::click(f.Command12(9));
    shiftClickSentence2(f);
    EXPECT_EQ(messageTexts().last(), u"当前句子在笔记本中已存在"_s);
    EXPECT_EQ(notebookFile(1), once);
    EXPECT_FALSE(f.Picture7(23).isVisible());
    // A new-word mark in its English makes another sentence.
    const QString record = f.BasicLabel(2).caption();
    f.BasicLabel(2).setCaption(record.left(2) + u"★"_s + record.mid(2));
    shiftClickSentence2(f);
    EXPECT_EQ(lessons::splitRecords(notebookFile(1)).size(), 2);
}

TEST_F(NotebooksTest, ANotebookThatCannotBeWrittenKeepsItsTextAndSaysSo) {
    Form1& f = withNotebooks();
    // A folder where notebook 1's file should be.
    makeFolder(u"\\Book\\我的笔记本\\1.dat"_s);
    f.RichTextBox1.setText(u"*"_s);
    shiftClickSentence2(f);
    EXPECT_EQ(messageTexts().last(), u"笔记本保存失败"_s);
    EXPECT_EQ(f.RichTextBox1.text(), u"*"_s);
    EXPECT_FALSE(f.Picture7(23).isVisible());
    EXPECT_EQ(interfaceSounds("Reg.wav"), 0);
    choose(f, u"将本课所有重点句导入笔记本"_s);  // no key sentence: refused before any save
    EXPECT_EQ(messageTexts().last(), u"本课没有重点句"_s);
}

TEST_F(NotebooksTest, TheNoticeStandsRightOfTheCentreInFront) {
    Form1& f = withNotebooks();
    shiftClickSentence2(f);
    const auto half = [](float twips) { return static_cast<qint64>(std::llround(twips)) / 2; };
    const platform::forms::PictureBox& notice = f.Picture7(23);
    EXPECT_FLOAT_EQ(notice.left(),
                    static_cast<float>(760 * f.DpiRatio + half(f.width()) - half(notice.width())));
    EXPECT_FLOAT_EQ(notice.top(), static_cast<float>(half(f.height()) - half(notice.height())));
    for (int close : {9, 10}) {
        shiftClickSentence2(f);  // refused, the notice stays hidden
        f.Picture7(23).setVisible(true);
        actions::click(f.Command12(close));
        EXPECT_FALSE(f.Picture7(23).isVisible()) << close;
    }
}

TEST_F(NotebooksTest, EveryKeySentenceGoesInOnceAndBesideItsPlainEntry) {
    QStringList records = textLesson();
    records[1] += u"@#"_s;
    records[3] += u"@#"_s;
    writeNotebookCourse();
    writePageLesson(records);
    Form1& f = opened();
    f.ModeIndex = 1;
    f.NoteBookIndex = 2;
    f.RichTextBox1.setText(u"*"_s);
    // Sentence 2 went in before as a plain sentence.
    f.BasicLabel(2).setCaption(f.BasicLabel(2).caption().chopped(2));
    f.f = 2;
    f.SetNote();
    f.BasicLabel(2).setCaption(f.BasicLabel(2).caption() + u"@#"_s);
    const QString plain = notebookFile(2);

    choose(f, u"将本课所有重点句导入笔记本"_s);
    const QStringList entries = lessons::splitRecords(notebookFile(2));
    ASSERT_EQ(entries.size(), 3);
    EXPECT_FALSE(entries[0].endsWith(u"#@#"_s));
    EXPECT_EQ(entries[1],
              catalogue::notebookEntry(f.BasicLabel(2).caption(), f.CurrentBook, u"1"_s));
    EXPECT_EQ(entries[2],
              catalogue::notebookEntry(f.BasicLabel(4).caption(), f.CurrentBook, u"1"_s));
    EXPECT_TRUE(entries[1].endsWith(u"#@#"_s));
    EXPECT_EQ(entries[1].count(u"@#"_s), 1);
    EXPECT_TRUE(f.Picture7(23).isVisible());
    EXPECT_EQ(f.Label1(110).caption(), u"提示：已将本课所有的重点句导入到笔记本中。"_s);

    // Twice: nothing more, saved all the same, the notice again.
    const QString full = notebookFile(2);
    QFile::remove(platform::files::resolve(catalogue::notebookFilePath(2)));
    f.Picture7(23).setVisible(false);
    choose(f, u"将本课所有重点句导入笔记本"_s);
    EXPECT_EQ(notebookFile(2), full);
    EXPECT_TRUE(f.Picture7(23).isVisible());
    EXPECT_TRUE(plain.size() < full.size());
}

TEST_F(NotebooksTest, ALessonWithoutKeySentencesImportsNothing) {
    Form1& f = withNotebooks();
    choose(f, u"将本课所有重点句导入笔记本"_s);
    EXPECT_EQ(messageTexts(), QStringList{u"本课没有重点句"_s});
    EXPECT_FALSE(notebookExists(1));
    EXPECT_FALSE(f.Picture7(23).isVisible());
}

// ---- The notebook node and opening the notebook ----

TEST_F(NotebooksTest, TheNotebookNodeIsFoundOrTheWalkEndsOnTheLastButOne) {
    {
        Form1& f = withNotebooks();
        EXPECT_EQ(f.TreeView1.nodeText(kNotebookNode), kNotebooks);
        EXPECT_EQ(f.TreeView1.nodeText(kNotebookNode + 3), u"笔记本3"_s);
        f.LoadNoteNode();
        EXPECT_EQ(f.NoteNode.toVal(), kNotebookNode);
        platform::forms::Forms::reset();
    }
    QFile::remove(platform::files::resolve(catalogue::bookListFilePath(kNotebooks)));
    Form1& f = inFullText();
    EXPECT_EQ(f.TreeView1.nodeCount(), 24) << "no notebook course without its book list";
    f.LoadNoteNode();
    EXPECT_EQ(f.NoteNode.toVal(), 23);
}

TEST_F(NotebooksTest, OpenNotebookAfterAShiftClickPlaysTheNewSentenceFromItsLesson) {
    Form1& f = withNotebooks();
    f.NoteBookIndex = 2;
    writeNotebook(2, {entryFrom(course(2), 1, 7)});
    f.RichTextBox1.setText(notebookFile(2));
    shiftClickSentence2(f);
    ASSERT_TRUE(f.Picture7(23).isVisible());
    f.ShowLessonMode = 1;  // the key view: opening the notebook returns to the whole text
    f.ModeIndex = 3;
    media_.clearLog();
    actions::click(f.Command12(11));
    EXPECT_FALSE(f.Picture7(23).isVisible());
    EXPECT_EQ(f.CurrentBook, kNotebooks);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    EXPECT_EQ(f.NodeIndex.toVal(), kNotebookNode + 2);
    EXPECT_EQ(f.TreeView1.selectedNode(), kNotebookNode + 2);
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
    EXPECT_TRUE(f.NoteReadSen);
    EXPECT_EQ(f.f.toVal(), 2) << "the new sentence, the notebook's last";
    EXPECT_EQ(f.NoteCurrentBook.toText(), course(1));
    EXPECT_EQ(f.NoteLessonIndex.toText(), u"1"_s);
    EXPECT_TRUE(f.GetCurrentPath.toText().endsWith(soundPath(course(1), 1)))
        << f.GetCurrentPath.toText().toStdString();
    EXPECT_FALSE(playerCommands().filter(u"play"_s).isEmpty());
    const float r = f.DpiRatio;
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(1).left() - 30 * r);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * r);
}

TEST_F(NotebooksTest, OpenNotebookShowsItInTheFullTextWhateverPanelWasUp) {
    // A cartoon's sentence put in from the full text by its menu, or from the video mode or
    // sentence study by the word card's menu, and a page lesson's from the page: the notebook then
    // stands in the full text with its tab marked, none of the panel before left over it (the
    // opening leaves the cartoon for a course without pages).
    const QString cartoons = u"三年级上册动画版"_s;
    const struct {
        const char* name;
        bool cartoon;
        int mode;
    } cases[] = {
        {"cartoon in the full text", true, 1},
        {"cartoon in the video mode", true, 5},
        {"cartoon in sentence study", true, 2},
        {"page lesson on its page", false, 13},
    };
    writeNotebookCourse();
    writePageLesson(textLesson());
    // The animated edition stands in the click-read book's list as its entry and its cartoons.
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    writeLesson(cartoons, 1, lesson(3));
    writeSound(cartoons, 1, ".wmv");
    Form1& f = opened();
    const auto nodeNamed = [&f](const QString& text) {
        for (int k = 1; k <= f.TreeView1.nodeCount(); ++k) {
            if (f.TreeView1.nodeText(k) == text) {
                return k;
            }
        }
        return 0;
    };
    const int cartoon = nodeNamed(cartoons) + 1;
    const int notebook = nodeNamed(kNotebooks) + 1;
    ASSERT_GT(cartoon, 1);
    ASSERT_GT(notebook, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(platform::files::resolve(catalogue::notebookFilePath(1)));
        f.NoteBookIndex = 1;
        clickNode(f, c.cartoon ? cartoon : 2);
        ASSERT_EQ(f.CurrentBook, c.cartoon ? cartoons : course(1));
        f.TabImage_Click(c.mode);
        ASSERT_EQ(f.ModeIndex.toVal(), c.mode);
        if (c.mode == 1) {
            choose(f, u"将当前句导入笔记本"_s);
        } else {
            form2().WordSetNote_Click();
        }
        ASSERT_TRUE(f.Picture7(23).isVisible());
        const QString english = f.EnglishTextLabel(static_cast<int>(f.f.toVal())).caption();
        actions::click(f.Command12(11));

        EXPECT_EQ(f.CurrentBook, kNotebooks);
        EXPECT_EQ(f.TreeView1.selectedNode(), notebook);
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_TRUE(f.AllWordModePicture.isVisible());
        for (platform::forms::PictureBox* other :
             {&f.ImageModePicture, &f.VideoModePicture, &f.SenModePicture, &f.TextModePicture}) {
            EXPECT_FALSE(other->isVisible())
                << platform::testing::controlName(*other).toStdString();
        }
        EXPECT_FALSE(videoForm().isVisible());
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(1).left());
        EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(1).left() - 30 * f.DpiRatio);
        // The notebook's one sentence is the text shown.
        EXPECT_EQ(f.SenCountLabel.caption(), u"1"_s);
        EXPECT_EQ(f.f.toVal(), 1);
        EXPECT_EQ(f.EnglishTextLabel(1).caption(), english);
        EXPECT_TRUE(f.AllWordTextLabel(1).isVisible());
    }
}

TEST_F(NotebooksTest, WithoutTheNotebookCourseOpenNotebookOnlyHidesTheNotice) {
    Form1& f = inFullText();
    makeFolder(u"\\Book\\我的笔记本"_s);
    shiftClickSentence2(f);
    ASSERT_TRUE(f.Picture7(23).isVisible());
    actions::click(f.Command12(11));
    EXPECT_FALSE(f.Picture7(23).isVisible());
    EXPECT_EQ(f.CurrentBook, course(1));
    EXPECT_EQ(f.NodeIndex.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), 2);
}

// ---- Deleting ----

TEST_F(NotebooksTest, DeletingKeepsTheOthersAndTheCurrentPlace) {
    const struct {
        int current;
        QList<int> kept;
        int after;
    } cases[] = {{2, {1, 3}, 2}, {3, {1, 2}, 2}, {1, {2, 3}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        Form1& f = withNotebooks();
        QStringList entries;
        for (int k = 1; k <= 3; ++k) {
            entries << entryFrom(course(1), 1, k);
        }
        writeNotebook(3, entries);
        f.NoteBookIndex = 3;
        clickNode(f, kNotebookNode + 3);
        ASSERT_EQ(f.AllSenCount.toVal(), 3);
        // Entries are told apart by their Chinese (each save completes their fields).
        const auto chinese = [](const QStringList& records) {
            QStringList texts;
            for (const QString& r : records) {
                texts << r.section(u'#', 1, 1);
            }
            return texts;
        };
        f.f = c.current;
        f.ShowSentence();
        const qsizetype messages = shownMessages().size();
        holdShift(f, true);
        actions::click(f.AllWordTextLabel(3 * c.current - 2));
        f.MarkWordFlag = false;
        QStringList expected;
        for (int k : c.kept) {
            expected << u"中文%1"_s.arg(k);
        }
        EXPECT_EQ(chinese(lessons::splitRecords(notebookFile(3))), expected);
        EXPECT_TRUE(lessons::splitRecords(notebookFile(3))[0].contains(u"#三年级上册点读版~1#"_s));
        EXPECT_EQ(f.AllSenCount.toVal(), 2);
        EXPECT_EQ(f.f.toVal(), c.after);
        EXPECT_EQ(f.CurrentBook, kNotebooks);
        EXPECT_EQ(shownMessages().size() - messages, 0) << "ToDel says nothing";
        platform::forms::Forms::reset();
    }
}

TEST_F(NotebooksTest, TheOnlySentenceTakesItsFileAndTheFirstLessonOpensInTheFullText) {
    const struct {
        const char* name;
        const char16_t* message;
    } cases[] = {{"ToDel", u""},
                 {"SenDel", u"已将当前句从本课删除"},
                 {"PickDel", u"已将当前句从自建课本中删除"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = withNotebooks(4);
        writeNotebook(4, {entryFrom(course(3), 2, 1)});
        clickNode(f, kNotebookNode + 4);
        ASSERT_EQ(f.AllSenCount.toVal(), 1);
        f.ModeIndex = 3;
        f.PickBook = kNotebooks;
        f.PickIndex = 4;
        const qsizetype messages = shownMessages().size();
        const QString name = QString::fromLatin1(c.name);
        if (name == u"ToDel"_s) {
            f.ToDel();
        } else if (name == u"SenDel"_s) {
            f.SenDel();
        } else {
            f.PickDel();
        }
        EXPECT_FALSE(notebookExists(4));
        EXPECT_EQ(f.NodeIndex.toVal(), 2);
        EXPECT_EQ(f.TreeView1.selectedNode(), 2);
        EXPECT_EQ(f.CurrentBook, course(1));
        EXPECT_EQ(f.LessonIndex.toVal(), 1);
        EXPECT_EQ(f.ModeIndex.toVal(), 1);
        EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
        EXPECT_EQ(f.AllSenCount.toVal(), 4);
        const QString message = QString::fromUtf16(c.message);
        EXPECT_EQ(messageTexts().mid(messages),
                  message.isEmpty() ? QStringList() : QStringList{message});
        platform::forms::Forms::reset();
    }
}

TEST_F(NotebooksTest, SenDelRewritesTheLessonItWasReadFromAndAFailedWriteDeletesNothing) {
    Form1& f = withNotebooks();
    const QString file = lessons::lessonFilePath(course(1), 1);
    f.f = 2;
    // The tree moved on since the lesson was read: the lesson's own file is still the one written.
    f.NodeIndex = 5;
    f.SenDel();
    EXPECT_EQ(lessons::splitRecords(read(file)).size(), 3);
    EXPECT_FALSE(exists(file + u".damaged"_s)) << "a deletion is no damage";
    EXPECT_EQ(messageTexts().last(), u"已将当前句从本课删除"_s);
    EXPECT_EQ(f.f.toVal(), 2);
    // The reload follows the tree.
    EXPECT_EQ(f.CurrentBook, course(2));
    const QString second = lessons::lessonFilePath(course(2), 1);
    EXPECT_EQ(lessons::splitRecords(read(second)).size(), 3);

    // The file cannot be written: nothing deleted, nothing reloaded.
    const QString real = platform::files::resolve(second);
    QFile::remove(real);
    QDir().mkpath(real);
    f.SenDel();
    EXPECT_EQ(messageTexts().last(), u"课文保存失败"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 3);

    // The key view holds only some sentences: refused.
    QDir(real).removeRecursively();
    f.ShowLessonMode = 1;
    f.PickDel();
    f.SenDel();
    EXPECT_EQ(messageTexts().mid(messageTexts().size() - 2),
              QStringList(2, u"请切换回“显示全文”模式再删除"_s));
    EXPECT_FALSE(exists(second));
}

// ---- The sound of a notebook sentence ----

TEST_F(NotebooksTest, EachSentencePlaysFromTheFileOfItsLesson) {
    const QString sitcom = catalogue::sitcomCoursePrefix() + u"第一季"_s;
    const QString mixed = catalogue::mixedVideoCourse();
    const struct {
        QString course;
        int lesson;
        const char* file;  // under \Sound\<course>\ ; "" when nothing is opened
        bool installed;
        const char16_t* notice;  // the start of the notice, "" for none
    } cases[] = {
        {course(1), 1, "1.mp3", true, u""},
        {course(1), 3, "3.mp3", false, u"本句没有安装相对应的语音文件"},
        {u"[自建]课本1"_s, 2, "2.mp3", false, u""},
        {sitcom, 3, "1.wmv", true, u""},
        {sitcom, 4, "2.wmv", false, u"当前课程“"},
        {sitcom, 6, "2.wmv", true, u""},
        {sitcom, 1, "1.wmv", false, u""},
        {u"三年级上册动画版"_s, 5, "5.wmv", false, u"本课的视频文件没有安装"},
        {u"三年级上册动画版"_s, 1, "1.wmv", false, u""},
        {mixed, 296, "296.wmv", true, u""},
        {mixed, 297, "297.mp3", true, u""},
        {mixed, 7, "7.mp3", true, u""},
        {u"..\\x"_s, 2, "", false, u"本句没有安装相对应的语音文件"},
    };
    Form1& f = withNotebooks();
    for (const auto& c : cases) {
        SCOPED_TRACE((c.course + u" "_s + QString::number(c.lesson)).toStdString());
        const QString name = QString::fromLatin1(c.file);
        if (c.installed) {
            const qsizetype dot = name.indexOf(u'.');
            writeSound(c.course, name.left(dot).toInt(), c.file + dot);
        }
        f.CurrentBook = kNotebooks;
        f.BasicLabel(1).setCaption(entryFrom(c.course, c.lesson, 1));
        f.f = 1;
        f.LastSen = QString();
        f.GetCurrentPath = u"none"_s;
        f.ViewMode = 2;
        const qsizetype messages = shownMessages().size();
        f.NotebookSoundSource();
        EXPECT_EQ(f.NoteCurrentBook.toText(), c.course);
        EXPECT_EQ(f.NoteLessonIndex.toText(), QString::number(c.lesson));
        EXPECT_EQ(f.LastSen.toText(), c.course + QString::number(c.lesson));
        EXPECT_EQ(f.GetCurrentPath.toText(),
                  name.isEmpty() ? u"none"_s : u"\\Sound\\"_s + c.course + u"\\"_s + name);
        const QString notice = QString::fromUtf16(c.notice);
        ASSERT_EQ(shownMessages().size() - messages, notice.isEmpty() ? 0 : 1);
        if (!notice.isEmpty()) {
            EXPECT_TRUE(shownMessages().last().text.startsWith(notice))
                << shownMessages().last().text.toStdString();
        }
        // The same source again: neither opened nor said again.
        f.GetCurrentPath = u"again"_s;
        f.NotebookSoundSource();
        EXPECT_EQ(f.GetCurrentPath.toText(), u"again"_s);
        EXPECT_EQ(shownMessages().size() - messages, notice.isEmpty() ? 0 : 1);
    }
}

TEST_F(NotebooksTest, TheVideoAndTreeFollowOnlyPointerWorkInTheTextAndOnlyInTheNotebook) {
    Form1& f = withNotebooks();
    f.BasicLabel(1).setCaption(entryFrom(course(1), 1, 1));
    f.f = 1;
    // The sentence's source counts as a video lesson: the video window shows for it.
    f.MovieName = course(1);
    for (const int view : {1, 2}) {
        SCOPED_TRACE(view);
        f.CurrentBook = kNotebooks;
        f.ViewMode = view;
        f.LastSen = QString();
        videoForm().hide();
        f.NotebookSoundSource();
        EXPECT_EQ(videoForm().isVisible(), view == 1);
    }
    // Outside the notebook nothing is read or opened.
    f.CurrentBook = course(1);
    f.NoteCurrentBook = u"keep"_s;
    f.LastSen = u"last"_s;
    f.GetCurrentPath = u"path"_s;
    f.ViewMode = 1;
    videoForm().hide();
    f.NotebookSoundSource();
    f.SetNoteTreeView();
    EXPECT_EQ(f.NoteCurrentBook.toText(), u"keep"_s);
    EXPECT_EQ(f.LastSen.toText(), u"last"_s);
    EXPECT_EQ(f.GetCurrentPath.toText(), u"path"_s);
    EXPECT_FALSE(videoForm().isVisible());
}

TEST_F(NotebooksTest, TheTreeMovesBelowTheVideoFrameForAVideoSource) {
    // The frame and the video window follow the one test of a notebook sentence's video source:
    // an animated edition is none, the sitcom is one, a sentence without a source course none.
    const struct {
        const char16_t* course;
        int mode;
        bool backup;
        bool source;
        bool frame;
    } cases[] = {
        {u"英语情景对话", 1, false, true, true},
        {u"英语情景对话", 5, false, true, false},
        {u"英语情景对话", 12, false, true, true},
        {u"英语情景对话", 1, true, true, false},
        {u"开心屋第二季", 1, false, true, true},
        {u"三年级上册动画版", 1, false, false, false},
        {u"三年级上册点读版", 1, false, false, false},
        {u"", 1, false, false, false},
    };
    Form1& f = withNotebooks();
    const float r = f.DpiRatio;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.course).toStdString() << " "
                                        << c.mode << " " << c.backup);
        f.CurrentBook = kNotebooks;
        f.NoteCurrentBook = QString::fromUtf16(c.course);
        f.NoteLessonIndex = 3;
        f.ModeIndex = c.mode;
        f.Option3.setValue(c.backup);
        f.TreeView1.setHeight(1000);
        videoForm().hide();
        f.SetNoteTreeView();
        EXPECT_EQ(f.IsVideoNoteSource(), c.source);
        EXPECT_EQ(f.Picture6.isVisible(), c.frame);
        EXPECT_EQ(f.Label1(51).isVisible(), c.frame);
        EXPECT_EQ(videoForm().isVisible(), c.frame && c.mode != 12);
        // Without the frame the tree stands at the top of the left column, as outside the
        // notebook.
        const float top =
            c.frame ? f.Picture6.top() + f.Picture6.height() + 15 * r : f.ImageModePicture.top();
        EXPECT_FLOAT_EQ(f.TreeView1.top(), top);
        EXPECT_FLOAT_EQ(f.TreeView1.height(), c.mode == 12 ? 1000 : f.height() - 400 * r - top);
        // The sentence's own video follows the same test.
        videoForm().hide();
        f.SetNoteVideo();
        EXPECT_EQ(videoForm().isVisible(), c.source && !c.backup && c.mode != 12);
    }
    f.Option3.setValue(false);
}

// ---- The panel buttons ----

TEST_F(NotebooksTest, ThePanelButtonsCloseMoveAndStep) {
    Form1& f = withNotebooks();
    const float r = f.DpiRatio;
    // The floating video frame is moved out of sight, not hidden.
    f.Picture13.setVisible(true);
    actions::click(f.Command12(1));
    EXPECT_FLOAT_EQ(f.Picture13.left(), -f.Picture13.width() - 60 * r);
    EXPECT_TRUE(f.Picture13.isVisible());

    // Minimise: the window goes down and the sound and its watchers stop.
    f.ReadTimer.setEnabled(true);
    f.Timer12.setEnabled(true);
    f.Command12_Click(3);
    EXPECT_EQ(f.windowState(), 1);
    EXPECT_FALSE(f.ReadTimer.enabled());
    EXPECT_FALSE(f.Timer12.enabled());
    f.setWindowState(0);

    // The mini strip's close: the subtitles back at the foot of the video.
    f.Option3.setValue(false);
    f.setTopmost(true);
    f.Command12_Click(2);
    EXPECT_FALSE(f.isTopmost()) << "the strip left";
    EXPECT_FLOAT_EQ(form15().top(), videoForm().top() + videoForm().height() - form15().height());

    // The lesson buttons of the full text and of the window.
    const struct {
        int index;
        int lesson;
    } steps[] = {{25, 2}, {24, 1}, {53, 2}, {52, 1}};
    for (const auto& s : steps) {
        f.Command12_Click(s.index);
        EXPECT_EQ(f.LessonIndex.toVal(), s.lesson) << s.index;
        EXPECT_EQ(f.CurrentBook, course(1));
    }

    // Indices without an action do nothing.
    for (int index : {-1, 0, 5, 13, 54, 99}) {
        f.Command12_Click(index);
    }
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
}

TEST_F(NotebooksTest, TheNotePopupsCloseCrossBringsBackTheVideoInTheVideoMode) {
    Form1& f = withNotebooks();
    for (const int mode : {5, 1}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        f.Option3.setValue(false);
        videoForm().hide();
        f.Picture7(22).setVisible(true);
        f.Command12_Click(12);
        EXPECT_FALSE(f.Picture7(22).isVisible());
        EXPECT_EQ(videoForm().isVisible(), mode == 5);
    }
    videoForm().hide();
}

TEST_F(NotebooksTest, TheExamCentreStartsOnTheChosenTextAndShowsTheScores) {
    const struct {
        bool keys;
        bool whole;
        bool starts;
        int view;
    } cases[] = {{true, false, true, 1}, {false, true, true, 0}, {false, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.keys << c.whole);
        QStringList records = textLesson();
        records[1] += u"@#"_s;
        writePageLesson(records);
        Form1& f = opened();
        f.ModeIndex = 1;
        f.Option1(1).setValue(c.keys);
        f.Option1(0).setValue(c.whole);
        dialogs.clearRecords();
        f.Command12_Click(38);
        // The start ran: the exam bar shows, or the message that the text has no new word.
        bool ran = f.Picture7(89).isVisible();
        for (const auto& message : shownMessages()) {
            ran = ran || message.text.startsWith(u"当前课文中没有生词"_s);
        }
        EXPECT_EQ(ran, c.starts);
        EXPECT_EQ(f.ShowLessonMode.toVal(), c.view);
        EXPECT_EQ(form2().ShowTextMode(1).isChecked(), c.view == 1);
        EXPECT_EQ(form2().KeySenMode(0).isVisible(), c.view == 0);
        platform::forms::Forms::reset();
    }
    Form1& f = opened();
    EXPECT_EQ(f.Command12(39).caption(), u"取消"_s);
    f.Picture7(84).setVisible(true);
    actions::click(f.Command12(39));
    EXPECT_FALSE(f.Picture7(84).isVisible()) << "cancelled";
    // The scores are the link "查看成绩".
    actions::click(f.Label1(384));
    EXPECT_TRUE(scoreWindow().isVisible()) << "the lesson's scores shown";
}

TEST_F(NotebooksTest, RenamingTheOpenNotebookChangesItsTitleOnlyEverywhere) {
    writeBookList(kNotebooks, u"^错题笔记本^笔记本^笔记^"_s);
    makeFolder(u"\\Book\\我的笔记本"_s);
    writeNotebook(3, {entryFrom(course(1), 1, 1)});
    Form1& f = inFullText();
    clickNode(f, kNotebookNode + 3);
    ASSERT_EQ(f.LessonIndex.toVal(), 3);
    ASSERT_EQ(f.Label1(1).caption(), u"笔记"_s);
    form2().irk_Click(0);
    f.Text1(9).setText(u"单词"_s);
    actions::click(f.Command12(34));
    EXPECT_EQ(read(catalogue::bookListFilePath(kNotebooks)), u"^错题笔记本^笔记本^单词^"_s);
    EXPECT_EQ(f.TreeView1.nodeText(kNotebookNode + 3), u"单词"_s);
    EXPECT_EQ(f.TreeView1.nodeText(kNotebookNode + 1), u"错题笔记本"_s);
    EXPECT_EQ(f.Label1(1).caption(), u"单词"_s);
    EXPECT_EQ(form2().CurrentNoteIndex(2).caption(), u"单词"_s);
}

}  // namespace
}  // namespace Didede
