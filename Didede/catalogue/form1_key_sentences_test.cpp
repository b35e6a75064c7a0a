// Key sentences as the learner marks them: Ctrl+click on the full text and on the page under each
// key-sentence display, the menu items that stand for the gesture, the three items that mark or
// unmark a whole lesson, the key marker's notice, the settings icon's caption and the key-sentence
// manager window.
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/forms/keys.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
namespace actions = platform::testing;
using platform::forms::vbInformation;
using platform::forms::vbRightButton;

constexpr int kHighlight = 0x00ffff;

class KeySentencesTest : public TextClicksTest {
  protected:
    QStringList saved() {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), 1)));
    }
    static void holdCtrl(Form1& f, bool down) {
        int key = platform::forms::vbKeyControl;
        if (down) {
            f.raiseKeyDown(key, 2);
        } else {
            f.raiseKeyUp(key, 0);
        }
    }
    // The full text's menu, popped by a right press on the text, answered by `pick`.
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        actions::click(f.AllWordMainPicture, vbRightButton);
    }
    // Which records are key sentences.
    static QList<bool> keysOf(const QStringList& records) {
        QList<bool> keys;
        for (const QString& r : records) {
            keys << lessons::isKeySentence(r);
        }
        return keys;
    }
    // The back styles of full-text labels `from` to `to`.
    static QList<int> backStyles(Form1& f, int from, int to) {
        QList<int> styles;
        for (int j = from; j <= to; ++j) {
            styles << f.AllWordTextLabel(j).backStyle();
        }
        return styles;
    }
};

TEST_F(KeySentencesTest, CtrlClickMarksTheSentenceUnderEachDisplayAndASecondUnmarksIt) {
    const struct {
        int display;  // the KeySenMode item chosen
        bool onPage;  // the page of mode 13, else the full text
        bool keyImage;
        bool highlighted;
    } cases[] = {
        {1, false, false, true}, {0, false, true, false}, {2, false, false, false},
        {1, true, false, true},  {0, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "display " << c.display << (c.onPage ? " page" : ""));
        Form1& f = c.onPage ? onPage() : inFullText();
        f.SenColor = kHighlight;
        form2().KeySenMode_Click(c.display);
        platform::forms::Control& word =
            c.onPage ? static_cast<platform::forms::Control&>(f.PictureClickLabel(8))
                     : f.AllWordTextLabel(8);
        // A plain click first: the sentence counts as studied and the file is saved.
        actions::click(word);
        clock_.advance(100);
        const QString first = saved()[0];
        const QString before = saved()[1];
        ASSERT_EQ(f.BasicLabel(2).caption(), before);
        ASSERT_FALSE(lessons::isKeySentence(before)) << "a plain click marks nothing";
        const int panel = f.AllWordTextPicture.backColor();

        holdCtrl(f, true);
        actions::click(word);
        holdCtrl(f, false);
        clock_.advance(100);
        ASSERT_EQ(f.f.toVal(), 2);
        EXPECT_EQ(saved()[1], before + u"@#"_s) << "the file holds the mark";
        EXPECT_EQ(f.BasicLabel(2).caption(), before + u"@#"_s);
        EXPECT_EQ(backStyles(f, 6, 11), QList<int>(6, 1)) << "its words and its end label";
        EXPECT_EQ(backStyles(f, 1, 5), QList<int>(5, 0));
        EXPECT_EQ(backStyles(f, 12, 16), QList<int>(5, 0));
        EXPECT_EQ(f.AllWordTextLabel(7).backColor(), c.highlighted ? kHighlight : panel);
        EXPECT_TRUE(f.IconImage(28).isVisible());
        EXPECT_EQ(f.KeyImage(2).isVisible(), c.keyImage);
        EXPECT_EQ(saved()[0], first);

        holdCtrl(f, true);
        actions::click(word);
        holdCtrl(f, false);
        clock_.advance(100);
        EXPECT_EQ(saved()[1], before) << "two toggles give the record back";
        EXPECT_EQ(backStyles(f, 6, 11), QList<int>(6, 0));
        EXPECT_FALSE(f.IconImage(28).isVisible());
        EXPECT_FALSE(f.KeyImage(2).isVisible());
        platform::forms::Forms::reset();
    }
}

TEST_F(KeySentencesTest, APlainClickAndTheFilteredViewChangeNoMark) {
    QStringList lesson = textLesson();
    lesson[2] += u"@#"_s;
    writePageLesson(lesson);
    Form1& f = opened();
    f.ModeIndex = 1;
    actions::click(f.AllWordTextLabel(8));
    EXPECT_EQ(keysOf(saved()), (QList<bool>{false, false, true, false}));
    EXPECT_FALSE(lessons::isKeySentence(f.BasicLabel(2).caption()));

    // Only the key sentences shown: Ctrl+click and the menu's toggle leave the file alone.
    f.ShowLessonMode = 1;
    f.ShowKeySen();
    ASSERT_EQ(f.AllSenCount.toVal(), 1);
    holdCtrl(f, true);
    actions::click(f.AllWordTextLabel(2));
    holdCtrl(f, false);
    form2().SetKeySen_Click();
    form2().WordSetSen_Click();
    EXPECT_EQ(keysOf(saved()), (QList<bool>{false, false, true, false}));
    EXPECT_TRUE(lessons::isKeySentence(f.BasicLabel(1).caption()));
}

TEST_F(KeySentencesTest, TheMenuItemsStandForTheGesture) {
    Form1& f = inFullText();
    f.f = 3;
    f.ShowSentence();
    // The settings icon names what its item will do.
    dialogs.queueMenuPick(u"将当前句设为重点句"_s);
    actions::click(f.Image10(4));
    EXPECT_TRUE(lessons::isKeySentence(saved()[2]));
    EXPECT_EQ(dialogs.lastMessage().text, u"已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）"_s);
    dialogs.queueMenuPick(u"取消当前句为重点句"_s);
    actions::click(f.Image10(4));
    EXPECT_FALSE(lessons::isKeySentence(saved()[2]));
    EXPECT_FALSE(f.AllSetWord);

    // The word menu's item: the tip, once per run, says what was done; the word list's item
    // toggles without a notice.
    platform::forms::Forms::reset();
    Form1& g = inFullText();
    g.f = 1;
    g.ShowSentence();
    const qsizetype shown = dialogs.messages().size();
    form2().WordSetSen_Click();
    EXPECT_TRUE(lessons::isKeySentence(saved()[0]));
    ASSERT_EQ(dialogs.messages().size(), shown + 1);
    EXPECT_EQ(dialogs.lastMessage().text, u"已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）"_s);
    EXPECT_EQ(dialogs.lastMessage().style, vbInformation);
    form2().WebListWord_Click(4);
    EXPECT_FALSE(lessons::isKeySentence(saved()[0]));
    form2().WordSetSen_Click();
    EXPECT_TRUE(lessons::isKeySentence(saved()[0]));
    EXPECT_EQ(dialogs.messages().size(), shown + 1) << "the tip shows at the first use only";
    EXPECT_FALSE(g.AllSetWord);
}

TEST_F(KeySentencesTest, TheBulkItemsMarkOrUnmarkTheWholeLessonAndReload) {
    const auto withNewWord = [](QString record, const QString& token) {
        return record.replace(token + u'$' + token.toLower() + u'$',
                              token + u'$' + token.toLower() + u"$◆"_s);
    };
    QStringList lesson = textLesson();
    lesson[1] = withNewWord(lesson[1], u"am"_s);
    lesson[3] = withNewWord(lesson[3], u"is"_s) + u"@#"_s;
    const struct {
        const char16_t* item;
        QList<bool> keys;  // the four sentences after the item
    } cases[] = {
        {u"将本课所有带生词的句子设为重点句", {false, true, false, true}},
        {u"取消本课所有重点句", {false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.item).toStdString());
        writePageLesson(lesson);
        Form1& f = opened();
        f.ModeIndex = 1;
        choose(f, QString::fromUtf16(c.item));
        const QStringList records = saved();
        ASSERT_EQ(records.size(), 4);
        EXPECT_EQ(keysOf(records), c.keys);
        if (c.keys[3]) {
            EXPECT_EQ(records[3].count(u"@#"_s), 1) << "a marked sentence is not marked twice";
        }
        // Reloaded: the full text shows the marks of the file.
        EXPECT_EQ(f.AllWordTextLabel(7).backStyle(), c.keys[1] ? 1 : 0);
        platform::forms::Forms::reset();
    }

    // Notes: every sentence whose marker shows.
    QStringList noted = textLesson();
    noted[2] = lessons::replaceRecordField(lessons::normaliseRecord(noted[2]), 4, u"n"_s);
    writePageLesson(noted);
    Form1& f = opened();
    f.ModeIndex = 1;
    choose(f, u"将本课所有带注释的句子设为重点句"_s);
    const QStringList records = saved();
    EXPECT_EQ(keysOf(records), (QList<bool>{false, false, true, false}));
    EXPECT_EQ(lessons::recordField(records[2], 4), u"n"_s);
}

TEST_F(KeySentencesTest, WithoutAMarkOrInTheKeyViewTheBulkItemsOnlyReload) {
    Form1& f = inFullText();
    // The file behind the window: three sentences. Nothing is written, the lesson is read again.
    // (Had anything been saved, the file would hold the four sentences of the window.)
    QStringList three = textLesson().mid(0, 3);
    writeLesson(course(1), 1, lessons::joinRecords(three));
    choose(f, u"取消本课所有重点句"_s);
    EXPECT_EQ(saved().size(), 3);
    EXPECT_EQ(f.AllSenCount.toVal(), 3);

    // The key view: no item changes a record.
    platform::forms::Forms::reset();
    QStringList lesson = textLesson();
    lesson[1].replace(u"am$am$"_s, u"am$am$◆"_s);
    lesson[2] += u"@#"_s;
    writePageLesson(lesson);
    Form1& g = opened();
    g.ShowLessonMode = 1;
    g.ShowKeySen();
    for (int item : {2, 3, 4}) {
        form2().ymk_Click(item);
        const QStringList records = saved();
        ASSERT_EQ(records.size(), 4) << item;
        EXPECT_EQ(keysOf(records), (QList<bool>{false, false, true, false})) << item;
        EXPECT_EQ(g.AllSenCount.toVal(), 1) << "reloaded into the key view";
    }
}

TEST_F(KeySentencesTest, TheKeyMarkerTellsWhatAKeySentenceIs) {
    QStringList lesson = textLesson();
    lesson[0] += u"@#"_s;
    writePageLesson(lesson);
    Form1& f = opened();
    form2().KeySenMode_Click(0);
    ASSERT_TRUE(f.KeyImage(1).isVisible());
    for (int edition : {1, 0}) {
        f.Didede = edition;
        f.KeyImage(1).raiseClick();
        EXPECT_EQ(dialogs.lastMessage().text,
                  edition == 1
                      ? u"当前句为重点句（默认重点句为本单元常用表达法，Ctrl+鼠标点击句子可"
                        u"以添加重点句）"_s
                      : u"当前句为重点句"_s);
        EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
        EXPECT_EQ(dialogs.lastMessage().style, vbInformation);
    }
}

TEST_F(KeySentencesTest, TheChooserTicksTheKeySentences) {
    QStringList lesson = textLesson();
    lesson[2] += u"@#"_s;
    writePageLesson(lesson);
    Form1& f = opened();
    f.ModeIndex = 1;
    choose(f, u"重点句选择器"_s);
    KeySentenceManagerWindow& w = keySentenceManagerWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption(), u"重点句选择器"_s);
    // Every sentence, the key sentence ticked.
    ASSERT_EQ(w.List1.listCount(), lesson.size());
    EXPECT_TRUE(w.List1.list(2).startsWith(u"[√] 03. "_s));
    EXPECT_TRUE(w.List1.list(1).startsWith(u"[  ] 02. "_s));
    // At its design size and maximised: the line and the list shown in full, drawn, and reached
    // by a click at their place.
    for (bool maximised : {false, true}) {
        if (maximised) {
            w.setWindowState(2);
        }
        platform::testing::paintNow();
        for (platform::forms::Control* c :
             std::initializer_list<platform::forms::Control*>{&w.Label1, &w.List1}) {
            SCOPED_TRACE(c->name().toStdString() + (maximised ? " maximised" : ""));
            EXPECT_EQ(platform::testing::notFullyVisible(*c), QString());
            EXPECT_TRUE(platform::testing::inkIn(*c));
            EXPECT_EQ(platform::testing::topControlAt(w, c->left() + c->width() / 2,
                                                      c->top() + c->height() / 2),
                      c);
        }
    }
}

}  // namespace
}  // namespace Didede
