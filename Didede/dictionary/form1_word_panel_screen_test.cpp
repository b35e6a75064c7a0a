// What the learner sees of the word study panel (mode 6): its buttons "上一词", "下一词", "读词"
// and "读句" (and "首词" at the last new word) drawn in full and taking their click, the word,
// its phonetic and meaning, and the word's picture under the sentence, at the design size and
// maximised.
#include <QImage>
#include <QPainter>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::testing::expectShown;
using platform::testing::fullyVisible;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;

class WordPanelScreen : public WordTest {};

TEST_F(WordPanelScreen, TheButtonsTheWordAndItsPictureAreDrawnInFull) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        platform::files::makeFolder(u"\\Picture"_s);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(100, 80, 200, 140), QColor(200, 70, 60));
        painter.end();
        ASSERT_TRUE(image.save(platform::files::resolve(u"\\Picture\\like.jpg"_s), "JPG"));
        Form1& f = onWords();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        f.SelectModePicture.setVisible(false);
        choose(f, 2);  // "like", the second of three new words
        ASSERT_EQ(f.Label1(142).caption(), u"like"_s);
        paintNow();
        for (int i : {1, 2, 4, 6}) {
            expectShown(f, f.VoiceModeCommand(i), true);
        }
        expectShown(f, f.Label1(142), true);
        expectShown(f, f.Label1(144), true);
        ASSERT_TRUE(f.Picture7(99).isVisible());
        expectShown(f, f.IconImage(81), true);
        // The last new word: "首词" (or "下一课") in the next word's place.
        f.Command1_Click();
        ASSERT_FALSE(f.Command1.isEnabled());
        paintNow();
        expectShown(f, f.VoiceModeCommand(0), true);
        EXPECT_FALSE(f.Picture7(99).isVisible()) << "no picture of apple";
        platform::forms::Forms::reset();
    }
}

// The covered view ("点出词义") of a word with a long meaning: the cover wraps inside the panel as
// the meaning does when uncovered; the spelling row reads "拼写单词：" before its box, and the
// foot row "当前单词：" with the kind of word right after it.
TEST_F(WordPanelScreen, TheCoverTheSpellingCaptionAndTheKindStayInsideThePanel) {
    const QString meaning =
        u"v. 喜欢；喜爱；想要；愿意；希望；（与 would 连用）想，想要；prep. 像，如同，跟……一样；"
        u"conj. 如同，好像；n. 爱好，喜好，同样的人或物"_s;
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        Form1& f = onWords();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        Form2& m = form2();
        for (int i = 0; i <= 2; ++i) {
            m.WordLate(i).setChecked(i == 1);
        }
        f.ViewIndex = 2;
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        f.SelectModePicture.setVisible(false);
        f.WordData = u"$like[laIk]"_s + meaning + u"$"_s;
        f.LastLookupWord = platform::runtime::Variant();
        choose(f, 2);
        ASSERT_EQ(f.Label1(142).caption(), u"like"_s);
        paintNow();
        platform::forms::Label& line = f.Label1(144);
        ASSERT_EQ(line.caption(), f.MeaningMask);
        const float edge = f.VoiceModePicture.width();
        expectShown(f, line, true);
        EXPECT_LE(line.left() + line.width(), edge);
        EXPECT_GT(line.height(), f.Label1(143).height() * 1.5) << "the cover wraps";
        // The spelling row under the cover: its caption, then the box.
        expectShown(f, f.Label1(146), false);
        EXPECT_EQ(f.Label1(146).caption(), u"拼写单词："_s);
        EXPECT_LE(f.Label1(146).left() + f.Label1(146).width(), f.Text1(3).left());
        EXPECT_TRUE(fullyVisible(f.Text1(3))) << notFullyVisible(f.Text1(3)).toStdString();
        EXPECT_GE(f.Picture7(11).top(), line.top() + line.height());
        // The foot row: "当前单词：" and the kind of word after it.
        expectShown(f, f.Label1(11), false);
        expectShown(f, f.Label1(150), true);
        EXPECT_NEAR(f.Label1(150).left(), f.Label1(11).left() + f.Label1(11).width(), 1);
        // Uncovered by a click, the meaning wraps inside the panel too.
        f.Label1_Click(144);
        paintNow();
        ASSERT_EQ(line.caption(), meaning);
        expectShown(f, line, true);
        EXPECT_LE(line.left() + line.width(), edge);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
