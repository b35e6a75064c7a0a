// The word card's menu "单词菜单" and the word list's menu "单词列表" as the learner uses them:
// each popped over the main window and answered by the scripted dialogs, on the simulated engine
// and the virtual clock; the web lookups through a recording desktop.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "Didede/video/video_form.h"
#include "platform/shell/shell.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class WordMenus : public MenuChoiceTest {
  protected:
    // The word card's menu popped, answered by `pick`.
    void pickWordMenu(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        f.popupMenu(form2().WordMenu);
    }
    void pickListMenu(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        f.popupMenu(form2().WordListSet);
    }
    // The current sentence's first word made new, as a Ctrl click on it does; the list shows it
    // and the word panel and the list's row 1 name it.
    static void markFirstWord(Form1& f) {
        f.CurrentWriteIndex = 1;
        f.SenSetWord = true;
        f.SetSenKeyWord();
        f.SenSetWord = false;
        f.Label1(142).setCaption(f.SenWordLabel(1).caption());
        f.ListRowIndex = 1;
    }
    static qsizetype marks(Form1& f) {
        return f.BasicLabel(static_cast<int>(f.f.toVal()))
            .caption()
            .count(dictionary::kNewWordMark);
    }
    QStringList urls() const {
        QStringList opened;
        for (const QUrl& url : desktop_.openedUrls) {
            opened << url.toString(QUrl::FullyEncoded);
        }
        return opened;
    }
    platform::shell::RecordingDesktop desktop_;
};

TEST_F(WordMenus, BothMenusShowTheirItemsInOrder) {
    Form1& f = lessonOf(3, 2);
    pickWordMenu(f, QString());
    pickListMenu(f, QString());
    const QList<QStringList>& shown = dialogs.popups();
    ASSERT_EQ(shown.size(), 2);
    const auto inOrder = [](const QStringList& items, const QStringList& wanted) {
        qsizetype at = -1;
        for (const QString& item : wanted) {
            const qsizetype next = items.indexOf(item, at + 1);
            if (next < 0) {
                return false;
            }
            at = next;
        }
        return true;
    };
    EXPECT_TRUE(inOrder(
        shown[0], {u"复读单词"_s, u"将该单词设为生词"_s, u"查看单词详解"_s, u"用该单词做填空"_s,
                   u"编辑当前单词"_s, u"网络查词"_s, u"将当前句设为重点句"_s,
                   u"将当前句导入笔记本"_s, u"查看/添加当前句注释"_s}))
        << shown[0].join(u' ').toStdString();
    EXPECT_TRUE(inOrder(shown[1], {u"删除当前单词"_s, u"查看单词详解"_s, u"用当前单词做填空"_s,
                                   u"编辑当前单词"_s, u"网络查词"_s, u"查看并朗读单词所在句"_s,
                                   u"将单词所在句设为重点句"_s, u"将单词所在句导入笔记本"_s}))
        << shown[1].join(u' ').toStdString();
    EXPECT_FALSE(shown[1].contains(u"查看单词所在句"_s));
}

TEST_F(WordMenus, TheChosenDictionaryOpensTheWordPercentEncoded) {
    const struct {
        const char* name;
        QString dicIndex;  // "" unset
        QString word;
        QStringList opened;
    } cases[] = {
        {"unset: an English-Chinese dictionary",
         QString(),
         u"after"_s,
         {u"https://dict.cn/after"_s}},
        {"first", u"0"_s, u"look after"_s, {u"https://dict.cn/look%20after"_s}},
        {"fourth",
         u"3"_s,
         u"look after"_s,
         {u"https://dict.youdao.com/search?q=look%20after&le=eng"_s}},
        {"outside", u"7"_s, u"after"_s, {}},
        {"empty word: the bare address",
         u"1"_s,
         QString(),
         {u"https://cn.bing.com/dict/search?q=&mkt=zh-CN"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 2);
        f.DicIndex = c.dicIndex;
        wordPictureForm().WordEnglishTextLabel.setCaption(c.word);
        desktop_.openedUrls.clear();
        form2().WebFindWord_Click(0);
        EXPECT_EQ(urls(), c.opened);
        platform::forms::Forms::reset();
    }
}

TEST_F(WordMenus, EachLookupItemTakesItsWordAndTheChoiceIsTheDictionaryItems) {
    Form1& f = lessonOf(3, 2);
    WordPictureForm& card = wordPictureForm();
    card.WordEnglishTextLabel.setCaption(u"card"_s);
    card.Label1(153).setCaption(u"part1"_s);
    card.Label1(158).setCaption(u"part2"_s);
    card.Label1(161).setCaption(u"part3"_s);
    f.CurrentWriteIndex = 1;
    const QString sentenceWord = f.SenWordLabel(1).caption();
    // The dictionaries carry their names; the second chosen from its item.
    EXPECT_EQ(form2().WordDic(1).caption(), u"必应词典"_s);
    pickWordMenu(f, u"必应词典"_s);
    EXPECT_EQ(f.DicIndex.toVal(), 1);
    EXPECT_TRUE(form2().WordDic(1).isChecked());
    EXPECT_FALSE(form2().WordDic(0).isChecked());
    for (int i = 0; i <= 6; ++i) {
        form2().WebFindWord_Click(i);
    }
    const QString base = u"https://cn.bing.com/dict/search?q="_s;
    EXPECT_EQ(
        urls(),
        (QStringList{
            base + u"card&mkt=zh-CN"_s,
            base + QString::fromLatin1(QUrl::toPercentEncoding(sentenceWord)) + u"&mkt=zh-CN"_s,
            base + u"part1&mkt=zh-CN"_s, base + u"part2&mkt=zh-CN"_s, base + u"part3&mkt=zh-CN"_s}))
        << "5 and 6 open nothing";
    // The list's lookup takes the word panel's word.
    f.Label1(142).setCaption(u"row"_s);
    desktop_.openedUrls.clear();
    pickListMenu(f, u"网络查词"_s);
    EXPECT_EQ(urls(), QStringList{base + u"row&mkt=zh-CN"_s});
}

TEST_F(WordMenus, TheNewWordToggleTakesTheFullTextInModeOneAndTheSentenceElsewhere) {
    // The full text's word is the sentence's second word, the sentence view's its first: the
    // mode decides which of the two gets the mark.
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        Form1& f = lessonOf(3, mode);
        f.CurrentWriteIndex = 1;
        f.AllCurrentWord = f.AllWordIndex.toVal() + 2;
        form2().WordAction_Click(1);
        const QString record = f.BasicLabel(static_cast<int>(f.f.toVal())).caption();
        EXPECT_TRUE(record.contains(mode == 1 ? u"^word2$word2$◆$"_s : u"^word1$word1$◆$"_s))
            << record.toStdString();
        EXPECT_EQ(marks(f), 1);
        EXPECT_FALSE(f.AllSetWord);
        EXPECT_FALSE(f.SenSetWord.toFlag().value_or(false));
        platform::forms::Forms::reset();
    }
}

TEST_F(WordMenus, WordDetailsLeaveFullScreenOrTheMiniWindowForTheWordPanel) {
    const struct {
        const char* name;
        int mode;
        bool fullScreen;
    } cases[] = {
        {"full-screen video", 5, true},
        {"mini window", 12, false},
        {"sentence browse", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, c.mode);
        if (c.fullScreen) {
            form2().AllScreen.setCaption(u"退出全屏"_s);
        }
        // The last layout made for the video mode: the video layout is left once (sck).
        f.LastLayoutMode = 5;
        f.setTopmost(c.mode == 12);
        pickWordMenu(f, u"查看单词详解"_s);
        EXPECT_FALSE(f.isTopmost()) << "the mini strip left first";
        EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s) << "full screen left";
        EXPECT_EQ(f.LastLayoutMode.toVal(), 0);
        EXPECT_EQ(f.ModeIndex.toVal(), 6);
        // The details view: the panel browses.
        EXPECT_TRUE(form2().WordLate(0).isChecked());
        EXPECT_EQ(f.ViewIndex.toVal(), 1);
        EXPECT_TRUE(f.Picture7(63).isVisible());
        EXPECT_FALSE(f.Picture7(49).isVisible());
        EXPECT_TRUE(f.Timer25(38).enabled());
        EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(6).left());
        platform::forms::Forms::reset();
    }
}

// A release of either button in the entry of the details view returns to the page: the right
// button opens no copy menu of the box first.
TEST_F(WordMenus, AReleaseOfEitherButtonInTheDetailsEntryReturnsToThePage) {
    for (const int button : {platform::forms::vbLeftButton, platform::forms::vbRightButton}) {
        SCOPED_TRACE(button);
        Form1& f = lessonOf(3, 2);
        f.TabModeIndex = 2;  // the tab the learner chose
        f.show();
        pickWordMenu(f, u"查看单词详解"_s);
        clock_.advance(500);
        ASSERT_EQ(f.ModeIndex.toVal(), 6);
        ASSERT_TRUE(f.RichTextBox5.isVisible());
        ASSERT_TRUE(f.Picture7(63).isVisible());
        if (button == platform::forms::vbRightButton) {
            platform::testing::requestContextMenu(f.RichTextBox5);
            EXPECT_FALSE(platform::testing::closeShownMenus()) << "no copy menu opened";
        } else {
            platform::testing::click(f.RichTextBox5, button);
        }
        EXPECT_EQ(f.ModeIndex.toVal(), 2) << "back on the page the details came from";
        platform::forms::Forms::reset();
    }
}

TEST_F(WordMenus, FillInLandsInWordFillWithItsNoticeAndTheMarkerOnItsTab) {
    Form1& f = lessonOf(3, 2);
    f.show();
    f.LastLayoutMode = 5;
    pickWordMenu(f, u"用该单词做填空"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_TRUE(f.Picture7(59).isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(9).left());
    EXPECT_FLOAT_EQ(f.ModeShape(18).left(), f.TabImage(9).left() - 30 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.ModeShape(27).left(), f.ModeShape(18).left() + 15 * f.DpiRatio);
    EXPECT_EQ(f.LastLayoutMode.toVal(), 0) << "the video layout left (sck)";
    // Where the hint stands on the word-fill panel is that panel's layout, not this item's.
}

TEST_F(WordMenus, TheNotebookItemAddsOrDeletesWithTheTipOnceSharedWithToNote) {
    Form1& f = lessonOf(3, 12);
    const int sentences = static_cast<int>(f.AllSenCount.toVal());
    const QString notebook = f.RichTextBox1.text();
    pickWordMenu(f, u"将当前句导入笔记本"_s);
    // Put into the notebook (or said why not), never deleted from the lesson.
    EXPECT_EQ(f.AllSenCount.toVal(), sentences);
    EXPECT_TRUE(f.RichTextBox1.text() != notebook ||
                messageTexts().filter(u"笔记本"_s).size() == messageTexts().size())
        << messageTexts().join(u' ').toStdString();
    EXPECT_FALSE(f.Picture7(23).isVisible() && f.Picture7(23).top() >= 0)
        << "no notice in sight in the mini window";

    f.CurrentBook = QString::fromUtf16(catalogue::kNotebookCourse);
    f.ModeIndex = 2;
    f.ShowLessonMode = 1;
    dialogs.clearRecords();
    form2().WordSetNote_Click();
    EXPECT_EQ(messageTexts(), QStringList{u"请切换回“显示全文”模式再删除"_s});
    EXPECT_EQ(f.AllSenCount.toVal(), sentences) << "nothing deleted while filtered";
    f.ShowLessonMode = 0;
    dialogs.clearRecords();
    form2().WordSetNote_Click();
    EXPECT_EQ(f.AllSenCount.toVal(), sentences - 1) << "the current sentence deleted";
    form2().WordSetNote_Click();
    form2().ToNote_Click();
    EXPECT_EQ(messageTexts().filter(u"已将当前句从笔记本中删除"_s),
              QStringList{u"已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"_s})
        << "the tip at the first deletion only";
}

TEST_F(WordMenus, SeparatorsChangeNothing) {
    Form1& f = lessonOf(3, 2);
    const QString record = f.BasicLabel(1).caption();
    form2().WordAction_Click(4);
    form2().WebFindWord_Click(5);
    form2().WebFindWord_Click(6);
    form2().WebListWord_Click(2);
    form2().WebListWord_Click(6);
    EXPECT_TRUE(urls().isEmpty());
    EXPECT_EQ(f.ModeIndex.toVal(), 2);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(f.BasicLabel(1).caption(), record);
}

TEST_F(WordMenus, EditingTheCardPinsItAndTheWordItemWarnsFirst) {
    Form1& f = lessonOf(3, 2);
    WordPictureForm& card = wordPictureForm();
    // Each item opens its own editor on the card: the meaning's, the phonetic's (with its
    // keypad) or the word's.
    const struct {
        int index;
        int editor;
    } cases[] = {{0, 6}, {1, 4}, {2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        f.WordEditMode = false;
        for (int editor : {4, 5, 6}) {
            card.Text1(editor).setVisible(false);
        }
        card.Picture7(48).setVisible(false);
        dialogs.clearRecords();
        form2().EditSet_Click(c.index);
        EXPECT_TRUE(f.WordEditMode);
        for (int editor : {4, 5, 6}) {
            EXPECT_EQ(card.Text1(editor).isVisible(), editor == c.editor) << editor;
        }
        EXPECT_EQ(card.Picture7(48).isVisible(), c.editor == 4);
        EXPECT_EQ(messageTexts().size(), c.index == 2 ? 1 : 0);
    }
    EXPECT_TRUE(messageTexts().value(0).startsWith(u"注意：此处修改的是查词窗口中的单词"_s));
    EXPECT_TRUE(wordPictureForm().isVisible()) << "the card comes back after the message";
    form2().EditSet_Click(5);
    EXPECT_FALSE(wordPictureForm().isVisible());
}

TEST_F(WordMenus, TheNotePanelIsCentredAndPulledInAtASmallWindow) {
    Form1& f = lessonOf(3, 2);
    f.show();
    platform::forms::PictureBox& note = f.Picture7(22);
    pickWordMenu(f, u"查看/添加当前句注释"_s);
    EXPECT_TRUE(note.isVisible());
    EXPECT_FLOAT_EQ(note.left(), std::trunc(f.width() / 2) - std::trunc(note.width() / 2));
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(note))
        << platform::testing::notFullyVisible(note).toStdString();
    // A window narrower and lower than the panel (the main window keeps its own smallest size,
    // so the panel grows past it): pulled in from its right and bottom.
    note.setVisible(false);
    note.setWidth(f.width() + 600);
    note.setHeight(f.height() + 300);
    form2().WordSetAll_Click();
    EXPECT_FLOAT_EQ(note.left(), f.width() - note.width() - 170 * f.DpiRatio);
    EXPECT_FLOAT_EQ(note.top(), f.height() - note.height() - 420 * f.DpiRatio);
}

TEST_F(WordMenus, InTheVideoModeTheNotePanelHidesTheVideoWindowOfTheDefaultEngine) {
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = lessonOf(3, 5, backup);
        videoForm().show(&f);
        form2().WordSetAll_Click();
        EXPECT_TRUE(f.Picture7(22).isVisible());
        EXPECT_EQ(videoForm().isVisible(), backup) << "the window would cover the panel";
        platform::forms::Forms::reset();
    }
}

TEST_F(WordMenus, RemovingAListWordGoesByTheMode) {
    // The word panel's word in word study, the list row's word in the full text; elsewhere the
    // item does nothing.
    const struct {
        int mode;
        bool unmarked;
    } cases[] = {{6, true}, {1, true}, {3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = lessonOf(3, c.mode);
        markFirstWord(f);
        ASSERT_EQ(marks(f), 1);
        pickListMenu(f, u"删除当前单词"_s);
        EXPECT_EQ(marks(f), c.unmarked ? 0 : 1);
        EXPECT_FALSE(f.SenSetWord.toFlag().value_or(false));
        platform::forms::Forms::reset();
    }
}

// "编辑当前单词" of a list row opens the card of that row's word, a new word of the lesson: the
// card stands beside the row, and its menu offers to take the word out of the new words, which
// its item then does, whatever label the text had current.
TEST_F(WordMenus, TheCardOfAListRowOffersToUnmarkItsNewWordAndDoesIt) {
    Form1& f = lessonOf(3, 1);
    f.show();
    markFirstWord(f);
    ASSERT_EQ(marks(f), 1);
    f.AllCurrentWord = 0;  // no word of the text clicked
    form2().WebListWord_Click(0);
    WordPictureForm& card = wordPictureForm();
    ASSERT_TRUE(card.isVisible());
    const platform::forms::Label& row = f.EnglishClickLabel(1);
    const QPointF rowOnScreen(
        f.left() + f.AllWordModePicture.left() + f.WordListPicture.left() + row.left(),
        f.top() + f.AllWordModePicture.top() + f.AllWordTextPicture.top() +
            f.AllWordMainPicture.top() + f.WordListPicture.top() + row.top());
    EXPECT_FALSE(QRectF(card.left(), card.top(), card.width(), card.height())
                     .intersects(QRectF(rowOnScreen, QSizeF(row.width(), row.height()))))
        << "beside the row, not over it";
    // The card's menu, as its text icon pops it.
    dialogs.queueMenuPick(u"取消该单词为生词"_s);
    f.WordMoreSet();
    EXPECT_EQ(form2().WordAction(1).caption(), u"取消该单词为生词"_s);
    EXPECT_EQ(marks(f), 0) << "the list word is no longer new";
}

TEST_F(WordMenus, TheListsNotebookItemDeletesInTheNotebookWithoutTipAndRefusesWhileFiltered) {
    Form1& f = lessonOf(3, 1);
    f.CurrentBook = QString::fromUtf16(catalogue::kNotebookCourse);
    f.ShowLessonMode = 1;
    const int sentences = static_cast<int>(f.AllSenCount.toVal());
    form2().WebListWord_Click(5);
    EXPECT_EQ(messageTexts(), QStringList{u"请切换回“显示全文”模式再删除"_s});
    EXPECT_EQ(f.AllSenCount.toVal(), sentences) << "nothing deleted while filtered";
    f.ShowLessonMode = 0;
    dialogs.clearRecords();
    form2().WebListWord_Click(5);
    EXPECT_EQ(f.AllSenCount.toVal(), sentences - 1) << "the current sentence deleted";
    EXPECT_TRUE(messageTexts().isEmpty());
    EXPECT_EQ(form2().NoteDelTipCount, 0);
}

TEST_F(WordMenus, TheListsSentenceItemsAndPhraseItems) {
    Form1& f = lessonOf(3, 1);
    // Both sentence items show the sentence in the tip, its words and its Chinese line.
    pickListMenu(f, u"查看并朗读单词所在句"_s);
    EXPECT_TRUE(f.MenuWordSen);
    EXPECT_TRUE(f.Picture7(49).isVisible());
    EXPECT_EQ(f.SenTipLabel(1).caption(), f.SenWordLabel(1).caption());
    EXPECT_EQ(f.Label1(227).caption(), f.SenChineseLabel.caption());
    f.Picture7(49).setVisible(false);
    f.SenTipLabel(1).setCaption(QString());
    form2().LookThisSen_Click();
    EXPECT_TRUE(f.Picture7(49).isVisible());
    EXPECT_EQ(f.SenTipLabel(1).caption(), f.SenWordLabel(1).caption());
    f.WordEditMode = false;
    f.CurrentWord = u"-"_s;
    form2().LookWordFind_Click();
    EXPECT_TRUE(f.WordEditMode);
    EXPECT_EQ(f.CurrentWord.toText(), f.WordLemma.toText()) << "the card of the current word";
    form2().CutListWord_Click();
    EXPECT_EQ(messageTexts().value(0), u"词组拆分完毕"_s);
    dialogs.clearRecords();
    f.WordEditMode = false;
    form2().WebListWord_Click(0);
    EXPECT_TRUE(f.WordEditMode);
    EXPECT_TRUE(messageTexts().value(0).startsWith(u"请在弹出的查词窗口中点击文本图标"_s));
}

TEST_F(WordMenus, TheListsWordDetailsLandInTheWordPanelAndStayThereAfterExit) {
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 1);
    f.show();
    f.move(600, 450);
    f.Timer25(38).setEnabled(false);
    pickListMenu(f, u"查看单词详解"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 6);
    // No mini window closed: the window stays where it was.
    EXPECT_FLOAT_EQ(f.left(), 600);
    EXPECT_FLOAT_EQ(f.top(), 450);
    EXPECT_TRUE(f.Timer25(38).enabled()) << "the word panel entered: its entry looked up";
    EXPECT_TRUE(f.Picture7(63).isVisible());
    EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(6).left());
    EXPECT_FALSE(f.Picture7(49).isVisible());
    // The fill-in item of the list.
    f.CurrentWord = u"elsewhere"_s;
    pickListMenu(f, u"用当前单词做填空"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 9);
    EXPECT_EQ(f.CurrentWord.toText(), f.WordLemma.toText()) << "word fill entered";
    pickListMenu(f, u"查看单词详解"_s);
    f.ExitCommand_Click();
    EXPECT_EQ(savedValue(3), u"6"_s);
}

}  // namespace
}  // namespace Didede
