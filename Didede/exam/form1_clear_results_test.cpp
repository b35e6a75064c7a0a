// A new study pass begun with the progress window's action button, the maintainers' clean lesson
// and the mode tabs without page click-to-read, each walked on an open lesson and read back from
// its files.
#include "Didede/exam/form27.h"
#include "Didede/menus/menu_choice_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class ClearResults : public MenuChoiceTest {
  protected:
    QString entry() {
        const QString list = read(lessons::studyListFilePath(course(1)));
        const auto pos = lessons::findStudyListEntry(list, course(1) + u" 第2课"_s);
        return pos ? lessons::studyListEntryText(list, *pos) : QString();
    }
    QStringList fileRecords() {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), 2)));
    }
    static void showEach(Form1& f, int count) {
        for (int i = 1; i <= count; ++i) {
            f.f = i;
            f.ShowSentence();
        }
    }
};

TEST_F(ClearResults, ANewStudyPassClearsTheMarksAndCountsTheNextPass) {
    Form1& f = lessonOf(3, 2);
    showEach(f, 3);
    Form27& progress = form27();
    ASSERT_EQ(progress.ProgressBar1.value(), 100);
    ASSERT_EQ(lessons::studyListField(entry(), lessons::kStudyPasses), u"□"_s);
    ASSERT_EQ(lessons::studyListField(entry(), lessons::kStudyPassCounted), u"▲"_s);

    progress.Command1.raiseClick();
    // Every studied mark gone from the file but the one of the sentence shown again; the pass
    // stays counted, the block mark is gone.
    const QStringList records = fileRecords();
    ASSERT_EQ(records.size(), 3);
    const int shown = static_cast<int>(f.f.toVal());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(lessons::recordField(records[i - 1], 14), i == shown ? u"■"_s : QString()) << i;
    }
    EXPECT_EQ(lessons::studyListField(entry(), lessons::kStudyPasses), u"□"_s);
    EXPECT_TRUE(lessons::studyListField(entry(), lessons::kStudyPassCounted).isEmpty());
    EXPECT_EQ(f.StudyPassCount.toVal(), 1);
    EXPECT_EQ(progress.Label1.caption(), u"[第2遍]"_s);
    EXPECT_FALSE(progress.Image1.isVisible());
    EXPECT_LT(progress.ProgressBar1.value(), 100);

    // The second pass completed counts once more, and a reopening shows it as the second.
    showEach(f, 3);
    EXPECT_EQ(lessons::studyListField(entry(), lessons::kStudyPasses), u"□□"_s);
    clickNode(f, 3);
    EXPECT_EQ(progress.Label1.caption(), u"[第2遍]"_s);
    EXPECT_TRUE(progress.Image1.isVisible());
}

TEST_F(ClearResults, ACleanLessonHasNoStudyCountAndNoStudiedMark) {
    Form1& f = lessonOf(3, 2);
    for (int i = 1; i <= 3; ++i) {
        f.BasicLabel(i).setCaption(lessons::replaceRecordField(
            lessons::replaceRecordField(f.BasicLabel(i).caption(), 13, u"5"_s), 14, u"■"_s));
    }
    const QString chinese = lessons::recordField(f.BasicLabel(2).caption(), 1);
    f.ClearToData();
    for (const QStringList& records :
         {QStringList{f.BasicLabel(1).caption(), f.BasicLabel(2).caption(),
                      f.BasicLabel(3).caption()},
          fileRecords()}) {
        ASSERT_EQ(records.size(), 3);
        for (const QString& record : records) {
            EXPECT_TRUE(lessons::recordField(record, 13).isEmpty()) << record.toStdString();
            EXPECT_FALSE(record.contains(u"■"_s)) << record.toStdString();
        }
    }
    EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 1), chinese) << "the rest as it was";
}

TEST_F(ClearResults, TheDisplaySlotTakesThePageTabOutOfTheStrip) {
    const struct {
        const char* slot;
        bool hidden;
    } cases[] = {{"0", true}, {"1", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Form1& f = lessonOf(2, 3);
        const float r = f.DpiRatio;
        // As a click-read book lays the strip out: the page tab first, the others after it.
        f.TabImage(13).setVisible(true);
        f.Label1(415).setVisible(true);
        f.TabImage(1).setLeft(1395 * r);
        f.TabImage(9).setLeft(8205 * r);
        f.Label1(47).setLeft(8370 * r);
        f.TM13 = QString::fromLatin1(c.slot);
        f.C18();
        EXPECT_EQ(f.TabImage(13).isVisible(), !c.hidden);
        EXPECT_EQ(f.Label1(415).isVisible(), !c.hidden);
        EXPECT_FLOAT_EQ(f.TabImage(1).left(), (c.hidden ? 270 : 1395) * r);
        EXPECT_FLOAT_EQ(f.TabImage(9).left(), (c.hidden ? 7095 : 8205) * r);
        EXPECT_FLOAT_EQ(f.Label1(47).left(), (c.hidden ? 7260 : 8370) * r);
        if (c.hidden) {
            // The marker under the tab of the mode shown (recall, mode 3).
            EXPECT_FLOAT_EQ(f.TabImage(3).left(), 1395 * r);
            EXPECT_FLOAT_EQ(f.IconImage(16).left(), f.TabImage(3).left());
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
