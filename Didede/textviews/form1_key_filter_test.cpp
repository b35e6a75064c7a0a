// The key-sentence filter as the learner uses it through "只显示重点句" and "显示全文": the view of
// the key sentences, changes made in it reaching the whole lesson file, the refusal for a lesson
// without key sentences and the full view's menus 300 ms later, the setting falling back at the
// next load.
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/textviews/text_clicks_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
namespace actions = platform::testing;
using platform::forms::vbInformation;
using platform::forms::vbRightButton;

const QString kNoKeySentence =
    u"当前课文中没有重点句，只能使用“显示全文”模式，请添加重点句后选择“只显示"
    u"重点句”模式。"_s;

class KeyFilterTest : public TextClicksTest {
  protected:
    QStringList saved() {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), 1)));
    }
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        actions::click(f.AllWordMainPicture, vbRightButton);
    }
    // The page lesson with sentences `keys` (1-based) marked.
    Form1& withKeys(const QList<int>& keys) {
        QStringList lesson = textLesson();
        for (int k : keys) {
            lesson[k - 1] += u"@#"_s;
        }
        writePageLesson(lesson);
        Form1& f = opened();
        f.ModeIndex = 1;
        return f;
    }
    // Value k of the settings file on disk.
    QString savedValue(int k) {
        const QString text = read(QStringLiteral("\\SETTING\\SetFile.dat"));
        return startup::setFileValue(text, startup::findSetFilePositions(text), k)
            .value_or(QStringLiteral("<missing>"));
    }
    int messagesSaying(const QString& text) const {
        int n = 0;
        for (const auto& m : dialogs.messages()) {
            n += m.text == text ? 1 : 0;
        }
        return n;
    }
};

TEST_F(KeyFilterTest, TheKeyViewShowsTheKeySentencesAndEveryChangeReachesTheWholeFile) {
    Form1& f = withKeys({2, 4});
    Form2& m = form2();
    choose(f, u"只显示重点句"_s);
    ASSERT_EQ(f.AllSenCount.toVal(), 2);
    EXPECT_EQ(f.ShowLessonMode.toVal(), 1);
    EXPECT_EQ(f.BasicLabel(1).caption(), saved()[1]);
    EXPECT_EQ(f.BasicLabel(2).caption(), saved()[3]);
    EXPECT_EQ(f.ViewLessonIndex, (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(m.ShowTextMode(1).isChecked());
    EXPECT_FALSE(m.ShowTextMode(0).isChecked());
    EXPECT_FALSE(m.SetKeySen.isVisible());
    for (int i : {0, 1, 2, 3, 4, 7}) {
        EXPECT_FALSE(m.ymk(i).isVisible()) << i;
    }
    EXPECT_TRUE(m.ymk(6).isVisible());
    for (int i = 0; i <= 4; ++i) {
        EXPECT_FALSE(m.KeySenMode(i).isVisible()) << i;
    }
    EXPECT_FALSE(m.WordSetSen.isEnabled());
    EXPECT_FALSE(m.WebListWord(4).isEnabled());

    // A note and a dictation score written on the view's second sentence (the lesson's fourth).
    f.f = 2;
    f.ShowSentence();
    f.S4 = u"90"_s;
    f.AllNoteText.setText(u"key note"_s);
    f.AllNoteText.raiseLostFocus();
    QStringList records = saved();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(lessons::recordField(records[3], 4), u"key note"_s);
    EXPECT_EQ(lessons::recordField(records[3], 5), u"90"_s);
    EXPECT_EQ(lessons::recordField(records[0], 0), lessons::recordField(textLesson()[0], 0));
    EXPECT_EQ(lessons::recordField(records[2], 0), lessons::recordField(textLesson()[2], 0));
    EXPECT_EQ(lessons::recordField(records[1], 4), QString());

    // Chosen again while shown: the kept whole lesson is filtered again; nothing leaves the file.
    choose(f, u"只显示重点句"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
    f.f = 1;
    f.ShowSentence();
    f.SenNoteText.setText(u"second"_s);
    f.SenNoteText.raiseLostFocus();
    records = saved();
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(lessons::recordField(records[1], 4), u"second"_s);
    EXPECT_EQ(lessons::recordField(records[3], 4), u"key note"_s);

    // Back to every sentence: the file read again, the items back.
    choose(f, u"显示全文"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 4);
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
    EXPECT_TRUE(f.ViewLessonIndex.empty());
    EXPECT_EQ(lessons::recordField(f.BasicLabel(4).caption(), 4), u"key note"_s);
    EXPECT_TRUE(m.ShowTextMode(0).isChecked());
    EXPECT_TRUE(m.SetKeySen.isVisible());
    EXPECT_TRUE(m.ymk(0).isVisible());
    EXPECT_TRUE(m.WordSetSen.isEnabled());
    EXPECT_TRUE(m.WebListWord(4).isEnabled());
    f.SetDat();
    EXPECT_EQ(savedValue(41), u"0"_s);
}

TEST_F(KeyFilterTest, ALessonWithoutKeySentencesIsRefusedAndTheFullViewComesBack) {
    Form1& f = withKeys({});
    Form2& m = form2();
    choose(f, u"只显示重点句"_s);
    EXPECT_EQ(messagesSaying(kNoKeySentence), 1);
    EXPECT_EQ(dialogs.lastMessage().title, u"提示"_s);
    EXPECT_EQ(dialogs.lastMessage().style, vbInformation);
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
    f.SetDat();
    EXPECT_EQ(savedValue(41), u"0"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 4) << "every sentence stays";
    EXPECT_TRUE(keySentenceManagerWindow().isVisible());
    EXPECT_TRUE(m.WordSetSen.isEnabled());
    clock_.advance(290);
    EXPECT_FALSE(m.ShowTextMode(0).isChecked()) << "the caller's ticks stand until the delay";
    clock_.advance(20);
    EXPECT_TRUE(m.ShowTextMode(0).isChecked());
    EXPECT_FALSE(m.ShowTextMode(1).isChecked());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_TRUE(m.KeySenMode(i).isVisible()) << i;
    }
    EXPECT_TRUE(m.SetKeySen.isVisible());
    EXPECT_FALSE(f.Timer25(22).enabled());
    clock_.advance(1000);
    EXPECT_EQ(messagesSaying(kNoKeySentence), 1) << "the message once";

    // The exam centre, F2 and the notebook's deletion do not see a filtered view.
    EXPECT_FALSE(f.WholeLessonCopiesHeld());
}

TEST_F(KeyFilterTest, TheSettingFallsBackWhenTheNextLessonHasNoKeySentence) {
    Form1& f = withKeys({3});
    choose(f, u"只显示重点句"_s);
    ASSERT_EQ(f.AllSenCount.toVal(), 1);
    // The second lesson of the course has no key sentence.
    clickNode(f, 3);
    EXPECT_EQ(messagesSaying(kNoKeySentence), 1);
    EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
    clock_.advance(300);
    EXPECT_TRUE(form2().ShowTextMode(0).isChecked());
    // The lesson with key sentences opens whole now.
    clickNode(f, 2);
    EXPECT_EQ(f.AllSenCount.toVal(), 4);
    EXPECT_EQ(messagesSaying(kNoKeySentence), 1);
}

TEST_F(KeyFilterTest, AKeyMarkInsideAFieldFiltersToNoRecord) {
    QStringList lesson = textLesson();
    lesson[1] = lessons::replaceRecordField(lessons::normaliseRecord(lesson[1]), 1, u"我@是"_s);
    writePageLesson(lesson);
    Form1& f = opened();
    f.ShowLessonMode = 1;
    f.ShowKeySen();
    EXPECT_EQ(f.PointSenText.toText(), u"*"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 0);
    EXPECT_EQ(messagesSaying(kNoKeySentence), 0);
    // A save from the empty view keeps the whole lesson.
    f.SaveData();
    EXPECT_EQ(saved().size(), 4);
}

TEST_F(KeyFilterTest, TheLoaderFiltersEveryLessonWhileTheSettingHolds) {
    Form1& f = withKeys({1, 3});
    choose(f, u"只显示重点句"_s);
    ASSERT_EQ(f.AllSenCount.toVal(), 2);
    // Opened again (as a restart or a lesson switch does): filtered from the fresh file.
    f.LoadData();
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
    EXPECT_EQ(f.ViewLessonIndex, (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(f.Label2.ubound(), 4);
}

}  // namespace
}  // namespace Didede
