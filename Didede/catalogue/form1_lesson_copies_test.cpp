// The lesson and its current sentence copied to the clipboard from the full text's menu, and the
// lesson put into the favourites.
#include "Didede/menus/form2.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Clipboard;
using platform::forms::vbInformation;
using platform::forms::vbRightButton;

// Checks the text that reaches the clipboard when a lesson or its current sentence is copied, and
// the entry a lesson leaves in the favourites file. Expected texts are built from the captions of
// the same labels the copying reads, so the tests follow what the view shows and not fixed
// sentences. Some cases call Form1 directly, others go through the full text's menu and so also
// check that the item leads to the right copy. The favourites cases choose the same item
// repeatedly and compare the whole file after each choice.
class LessonCopiesTest : public TextClicksTest {
  protected:
    // The answer is queued before the right press, because the menu asks for it while the click is
    // still being handled.
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    static QString english(Form1& f, int i) { return f.EnglishTextLabel(i).caption(); }
    static QString chinese(Form1& f, int i) { return f.ChineseTextLabel(i).caption(); }
};

TEST_F(LessonCopiesTest, TheWholeLessonAsTheFullTextShowsIt) {
    Form1& f = inFullText();
    ASSERT_EQ(f.AllSenCount.toVal(), 4);
    ASSERT_FALSE(english(f, 1).isEmpty());
    ASSERT_FALSE(chinese(f, 1).isEmpty());
    const struct {
        int chineseShown;
        bool numbers;
    } cases[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chineseShown << " " << c.numbers);
        f.AllChineseCheck = c.chineseShown;
        form2().ShowIndex.setCaption(c.numbers ? u"隐藏句子序号"_s : u"显示句子序号"_s);
        f.SenNumLabel(1).setCaption(u"01."_s);
        f.SenNumLabel(2).setCaption(u"02."_s);
        // A known old text makes a copy that did nothing show up as a failure, since "old" would
        // still be there.
        Clipboard::setText(u"old"_s);
        f.CopyTo();
        QString expected;
        for (int i = 1; i <= 4; ++i) {
            expected +=
                (c.numbers ? f.SenNumLabel(i).caption() : QString()) + english(f, i) + u"\r\n"_s;
            if (c.chineseShown) {
                expected += chinese(f, i) + u"\r\n"_s;
            }
            // The blank line closes each sentence in all four cases. With numbers and Chinese,
            // sentence 1 gives "01." and its English, a line break, its Chinese, a line break, and
            // this last break.
            expected += u"\r\n"_s;
        }
        EXPECT_EQ(Clipboard::text(), expected);
        EXPECT_EQ(Clipboard::text().startsWith(u"01."_s), c.numbers);
    }
    // Without sentences: an empty text.
    f.AllSenCount = 0;
    Clipboard::setText(u"old"_s);
    // With a count of 0 the loop in CopyTo never runs, yet the clipboard is still cleared and set,
    // so "old" must be gone.
    f.CopyTo();
    EXPECT_EQ(Clipboard::text(), QString());
}

TEST_F(LessonCopiesTest, TheCurrentSentenceByEachViewsChineseSwitch) {
    Form1& f = inFullText();
    f.f = 2;
    const QString e = english(f, 2);
    const QString c = chinese(f, 2);
    // The second case has no note but still ends in a line break: the break before the note is
    // added whenever the Chinese is shown. With the Chinese off, the note is left out too, even
    // though one is present.
    const struct {
        bool browse;
        int shown;
        const char16_t* note;
        QString expected;
    } cases[] = {
        {false, 0, u"注释", e},
        {false, 1, u"", e + u"\r\n"_s + c + u"\r\n"_s},
        {false, 1, u"注释", e + u"\r\n"_s + c + u"\r\n注释"_s},
        {true, 0, u"注释", e},
        {true, 1, u"注释", e + u"\r\n"_s + c + u"\r\n注释"_s},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.browse << k.shown);
        // The other view's switch says the opposite: only its own counts.
        f.AllChineseCheck = k.browse ? 1 - k.shown : k.shown;
        f.SenChineseCheck = k.browse ? k.shown : 1 - k.shown;
        f.SenNoteText.setText(QString::fromUtf16(k.note));
        if (k.browse) {
            f.SenCopyTo();
        } else {
            choose(f, u"复制句子文本到剪切板"_s);
        }
        EXPECT_EQ(Clipboard::text(), k.expected);
    }
}

TEST_F(LessonCopiesTest, TheKeySentenceViewCopiesTheShownSentences) {
    QStringList records = textLesson();
    records[1] += u"@#"_s;
    records[3] += u"@#"_s;
    writePageLesson(records);
    Form1& f = opened();
    f.ModeIndex = 1;
    f.AllChineseCheck = 0;
    form2().ShowIndex.setCaption(u"隐藏句子序号"_s);
    choose(f, u"只显示重点句"_s);
    ASSERT_EQ(f.AllSenCount.toVal(), 2);
    choose(f, u"复制课文到剪切板"_s);
    // Two sentences without Chinese give "01.…", a blank line, "02.…", a blank line, and the empty
    // rest after the final break: five pieces, with the sentences at 0 and 2.
    const QStringList lines = Clipboard::text().split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(f.SenNumLabel(1).caption(), u"01."_s) << "numbered as the view numbers them";
    EXPECT_EQ(lines[0], f.SenNumLabel(1).caption() + english(f, 1));
    EXPECT_EQ(lines[2], f.SenNumLabel(2).caption() + english(f, 2));
}

TEST_F(LessonCopiesTest, ALessonGoesIntoTheFavouritesOnce) {
    makeFolder(u"\\SETTING"_s);
    Form1& f = inFullText();
    const QString title = f.Label1(13).caption();
    ASSERT_FALSE(title.isEmpty());
    // An entry is the course, "/", the title, "#", the tree node and a closing "*". Entries follow
    // one another without any other separator, as the last check of this test shows.
    const QString entry = f.CurrentBook + u"/"_s + title + u"#2*"_s;
    EXPECT_FALSE(exists(u"\\SETTING\\lf.dll"_s));
    choose(f, u"将课文导入收藏夹"_s);
    EXPECT_EQ(read(u"\\SETTING\\lf.dll"_s), entry) << "a missing file counts as empty";
    EXPECT_EQ(shownMessages().last().text, u"已将当前课文导入到收藏夹"_s);
    EXPECT_EQ(shownMessages().last().style, vbInformation);
    EXPECT_EQ(shownMessages().last().title, u"提示"_s);
    choose(f, u"将课文导入收藏夹"_s);
    EXPECT_EQ(read(u"\\SETTING\\lf.dll"_s), entry);
    EXPECT_EQ(shownMessages().last().text, u"当前课文在收藏夹中已存在"_s);
    // Another course with the same title at the same node counts as the same favourite.
    f.CurrentBook = course(2);
    choose(f, u"将课文导入收藏夹"_s);
    EXPECT_EQ(read(u"\\SETTING\\lf.dll"_s), entry);
    // Another node is another favourite.
    f.NodeIndex = 3;
    choose(f, u"将课文导入收藏夹"_s);
    EXPECT_EQ(read(u"\\SETTING\\lf.dll"_s), entry + course(2) + u"/"_s + title + u"#3*"_s);
}

TEST_F(LessonCopiesTest, AFavouritesFileThatCannotBeWrittenIsSaidSo) {
    // A folder standing at the file's own path makes the write fail without touching access
    // rights.
    makeFolder(u"\\SETTING\\lf.dll"_s);
    Form1& f = inFullText();
    choose(f, u"将课文导入收藏夹"_s);
    EXPECT_EQ(shownMessages().last().text, u"收藏夹保存失败"_s);
}

}  // namespace
}  // namespace Didede
