// The small windows the learner opens from the full text's menu (the key-sentence chooser, the
// favourites and the text viewer) close by their own "关闭" button and by Esc, as a desktop without
// a window manager's title bar needs; the viewer saves the learner's note as its close box does.
#include <QWidget>

#include "Didede/catalogue/favourites_window.h"
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/dictionary/text_view_window.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/testing/list_rows.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::CommandButton;
using platform::forms::Form;
using platform::forms::vbRightButton;

class SmallWindowsClose : public TextClicksTest {
  protected:
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
};

TEST_F(SmallWindowsClose, EachClosesByItsOwnButtonAndByEscape) {
    makeFolder(u"\\SETTING"_s);
    const struct {
        const char* name;
        QString item;
        Form& (*window)();
        CommandButton& (*button)();
    } windows[] = {
        {"the key-sentence chooser", u"重点句选择器"_s,
         []() -> Form& { return keySentenceManagerWindow(); },
         []() -> CommandButton& { return keySentenceManagerWindow().Command2; }},
        {"the favourites", u"打开收藏夹"_s, []() -> Form& { return favouritesWindow(); },
         []() -> CommandButton& { return favouritesWindow().CloseCommand; }},
        {"the text viewer", u"查看/添加当前课程笔记"_s, []() -> Form& { return textViewWindow(); },
         []() -> CommandButton& { return textViewWindow().CloseCommand; }},
    };
    Form1& f = inFullText();
    f.show();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        for (bool byEscape : {false, true}) {
            SCOPED_TRACE(byEscape ? "Esc" : "the button");
            choose(f, w.item);
            Form& window = w.window();
            ASSERT_TRUE(window.isVisible());
            CommandButton& button = w.button();
            platform::testing::paintNow();
            EXPECT_EQ(platform::testing::notFullyVisible(button), QString());
            EXPECT_TRUE(platform::testing::inkIn(button));
            EXPECT_EQ(button.caption(), u"关闭"_s);
            EXPECT_EQ(platform::testing::topControlAt(window, button), &button);
            if (byEscape) {
                // Esc reaches the window whichever of its controls has the focus.
                QWidget* focused = window.widget() ? window.widget()->focusWidget() : nullptr;
                platform::forms::Control* target = &window;
                for (platform::forms::Control* c : window.controls()) {
                    if (focused && c->widget() == focused) {
                        target = c;
                    }
                }
                platform::testing::pressKey(*target, platform::forms::vbKeyEscape);
            } else {
                platform::testing::click(button);
            }
            EXPECT_FALSE(window.isVisible());
            EXPECT_TRUE(f.isVisible()) << "the main window stays";
        }
    }
}

// The favourites' rows, as the learner opens the window over the main window at its design size
// and maximised: each title seen whole in its row (nothing cut at a row's top or bottom, where a
// row as tall as the text's line cut the Chinese strokes and the descenders), and a click on a
// row chooses it.
TEST_F(SmallWindowsClose, TheFavouritesShowEachRowWholeAndAClickChoosesIt) {
    makeFolder(u"\\SETTING"_s);
    const QStringList entries = {
        u"Unit 1 Hello (三年级上册点读版)"_s, u"Unit 1 My family (三年级下册点读版)"_s,
        u"Cartoon 1 A new life (六年级下册动画版)"_s, u"Unit 3 Our school (四年级上册点读版)"_s};
    writeRtf(u"\\SETTING\\lf.dll"_s,
             u"三年级上册点读版/Unit 1 Hello#2*"
             u"三年级下册点读版/Unit 1 My family#5*"
             u"六年级下册动画版/Cartoon 1 A new life#30*"
             u"四年级上册点读版/Unit 3 Our school#9*"_s);
    Form1& f = inFullText();
    f.show();
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        if (maximised) {
            f.setWindowState(2);
        }
        choose(f, u"打开收藏夹"_s);
        FavouritesWindow& window = favouritesWindow();
        ASSERT_TRUE(window.isVisible());
        ASSERT_EQ(window.List1.listCount(), entries.size());
        for (int row = 0; row < entries.size(); ++row) {
            EXPECT_EQ(window.List1.list(row), entries.at(row));
        }
        EXPECT_EQ(platform::testing::notFullyVisible(window.List1), QString());
        EXPECT_EQ(platform::testing::rowFaults(window.List1).join(u'\n').toStdString(), "");
        for (int row : {2, 0, 3}) {
            ASSERT_TRUE(platform::testing::clickRow(window.List1, row));
            EXPECT_EQ(window.List1.listIndex(), row);
            EXPECT_EQ(platform::testing::rowFaults(window.List1).join(u'\n').toStdString(), "")
                << "with row " << row << " chosen";
        }
        platform::testing::click(window.CloseCommand);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST_F(SmallWindowsClose, TheViewerSavesTheNoteWhenEscClosesIt) {
    Form1& f = inFullText();
    choose(f, u"查看/添加当前课程笔记"_s);
    TextViewWindow& viewer = textViewWindow();
    ASSERT_TRUE(viewer.isVisible());
    const QString file =
        u"\\Book\\"_s + f.CurrentBook + u"\\"_s + f.LessonIndex.toText() + u".rtf"_s;
    platform::testing::typeText(viewer.RichTextBox1, u"背熟"_s);
    platform::testing::pressKey(viewer.RichTextBox1, platform::forms::vbKeyEscape);
    EXPECT_FALSE(viewer.isVisible());
    EXPECT_EQ(read(file), u"背熟"_s);
    // The button's close is the close box's: opened again, the note is there.
    choose(f, u"查看/添加当前课程笔记"_s);
    EXPECT_EQ(textViewWindow().RichTextBox1.text(), u"背熟"_s);
    platform::testing::click(textViewWindow().CloseCommand);
    EXPECT_FALSE(textViewWindow().isVisible());
}

}  // namespace
}  // namespace Didede
