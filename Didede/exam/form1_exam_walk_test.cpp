// The lesson exam walked as a learner takes it, from "开始考试" to its score.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/exam/score_window.h"
#include "Didede/menus/form2.h"
#include "common/text_files.h"
#include "platform/forms/keys.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::click;

class ExamWalk : public WordTest {
  protected:
    static QStringList examLesson() {
        return {
            sentence({token(u"Hello"_s, u"hello"_s), token(u"Tom"_s, u"tom"_s, true), u"."_s}, 1),
            sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s, true), u"."_s}, 2),
            sentence({token(u"Big"_s, u"big"_s), token(u"trees"_s, u"tree"_s), u"."_s}, 3),
        };
    }
    Form1& started() {
        // Every word with a meaning of its own, so that the meaning choice is a test.
        EXPECT_TRUE(common::writeTextFile(
            dictionary::kWordDataFile,
            u"$big[]adj. 大的$hello[]int. 你好$i[]pron. 我$like[]v. 喜欢$tom[]n. 汤姆$tree[]n. 树$"_s));
        Form1& f = onWords(examLesson());
        form2().AutoNextLesson.setChecked(true);
        f.ModeIndex = 1;
        f.ModeSelect();
        f.Picture7(84).setVisible(true);
        f.Option1(0).setValue(true);
        f.Option1(1).setValue(false);
        f.TM58 = u"0"_s;
        f.TM59 = u"0"_s;
        click(f.Command12(38));
        dialogs.clearRecords();
        return f;
    }
};

// Step 1, the meaning choice: after an answer a click on the panel's blank space goes to the next
// word and Enter changes nothing; the exam stays in the word panel with its bar and cover until
// the last word is answered, which hands it to the word fill. The tabs stay drawn under the cover.
TEST_F(ExamWalk, TheMeaningChoiceGoesOnByTheBlankPanelAndStaysInTheExam) {
    Form1& f = started();
    f.show();
    platform::testing::paintNow();
    const auto expectInExam = [&](int mode) {
        EXPECT_EQ(f.ModeIndex.toVal(), mode);
        EXPECT_TRUE(f.Picture7(89).isVisible());
        EXPECT_TRUE(f.Image1.isVisible());
        EXPECT_FALSE(f.AllWordModePicture.isVisible()) << "not the full text";
    };
    for (int t : {13, 1, 2, 6}) {
        EXPECT_TRUE(f.TabImage(t).isVisible()) << t;
        EXPECT_TRUE(platform::testing::inkIn(f.TabImage(t))) << t;
    }
    ASSERT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    click(f.Label5(1));
    platform::testing::pressKey(f, platform::forms::vbKeyReturn);
    expectInExam(6);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"1"_s);
    click(f.SelectModePicture);
    expectInExam(6);
    EXPECT_EQ(f.CurrentWordIndex.caption(), u"2"_s);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    click(f.Label5(1));
    expectInExam(9);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(u"词义选择得分：100分"_s));
    click(f.CurrentWordModePicture);
    platform::testing::pressKey(f, platform::forms::vbKeyReturn);
    expectInExam(9);
}

}  // namespace
}  // namespace Didede
