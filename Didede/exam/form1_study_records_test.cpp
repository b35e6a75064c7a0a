// The sentence study records as the learner makes sentences current: one count a moment later,
// in the record, the two lists, SpokenNum and the six counters, and in the strip; the same
// sentence twice in a row counts once; ids without a separator; a filtered view's positions and
// copies; the word list's sentence in full-text mode; a new day; the horn's message.
#include "Didede/lessons/lesson_files.h"
#include "Didede/sentence/sentence_fixture.h"
#include "Didede/video/form32.h"

namespace Didede {
namespace {

class StudyRecords : public SentenceTest {
  protected:
    Form1& lessonOf(int n) {
        Form1& f = withPlainLesson(n);
        f.NodeIndex = 1;
        f.SenStudyData = QStringLiteral("*");
        f.SenStudyData2 = QStringLiteral("*");
        for (int cell : {164, 167, 201, 202, 279, 282}) {
            f.Label1(cell).setCaption(QStringLiteral("0"));
        }
        f.SpokenNum = 0;
        return f;
    }
    // Makes sentence n current and lets the study delay run.
    void study(Form1& f, int n) {
        show(f, n);
        clock_.advance(10);
    }
    // The six counters: 167, 201, 282, 279, 202, 164.
    static QStringList counters(Form1& f) {
        QStringList c;
        for (int cell : {167, 201, 282, 279, 202, 164}) {
            c << f.Label1(cell).caption();
        }
        return c;
    }
    static QString studied(Form1& f, int n) {
        return lessons::recordField(f.BasicLabel(n).caption(), 13);
    }
};

TEST_F(StudyRecords, ASentenceCountsOnceInARowAndAgainAfterAnother) {
    Form1& f = lessonOf(3);
    study(f, 1);
    EXPECT_EQ(counters(f), QStringList({"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(f.SpokenNum.toVal(), 1);
    EXPECT_EQ(studied(f, 1), QStringLiteral("1"));
    EXPECT_EQ(f.SenStudyNum.toVal(), 1);
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*11*"));
    EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*11*"));
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(form32().Label1(1).left(),
                    form32().Label2.left() + form32().Label2.width() + 30 * f.DpiRatio);

    // Shown again (a replay): not counted.
    study(f, 1);
    EXPECT_EQ(counters(f), QStringList({"1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(studied(f, 1), QStringLiteral("1"));

    // Several changes in one handler count once, the last sentence.
    show(f, 3);
    show(f, 2);
    clock_.advance(10);
    EXPECT_EQ(studied(f, 3), QString());
    EXPECT_EQ(studied(f, 2), QStringLiteral("1"));
    EXPECT_EQ(counters(f), QStringList({"2", "2", "2", "2", "2", "2"}));

    // Back to the first: studies go up, the lists and the other counters stay.
    study(f, 1);
    EXPECT_EQ(studied(f, 1), QStringLiteral("2"));
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("2"));
    EXPECT_EQ(counters(f), QStringList({"2", "2", "2", "2", "3", "3"}));
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*11*12*"));
}

// The lesson on disk: the window opens it at start-up and the menus that change its order, text
// style, font or colours load it again, each time showing the sentence that was current.
TEST_F(StudyRecords, AReloadShowingTheSentenceCountedLastDoesNotCountItAgain) {
    writeAllCourses();
    Form1& f = opened();
    clock_.advance(10);
    const auto onDisk = [&](int n) {
        const QStringList records =
            lessons::splitRecords(lessons::readLessonFile(course(1), 1).value_or(QString()));
        return n <= records.size() ? lessons::recordField(records.at(n - 1), 13) : QString();
    };
    ASSERT_EQ(studied(f, 1), QStringLiteral("1")) << "the sentence shown at start-up counts";
    EXPECT_EQ(onDisk(1), QStringLiteral("1")) << "saved at once";
    const double spoken = f.SpokenNum.toVal();
    const QString today = f.Label1(202).caption();

    f.LoadData();
    clock_.advance(10);
    EXPECT_EQ(studied(f, 1), QStringLiteral("1"));
    EXPECT_EQ(onDisk(1), QStringLiteral("1"));
    EXPECT_EQ(f.SpokenNum.toVal(), spoken);
    EXPECT_EQ(f.Label1(202).caption(), today);

    // Another sentence between: the first counts again.
    study(f, 2);
    EXPECT_EQ(onDisk(2), QStringLiteral("1"));
    study(f, 1);
    EXPECT_EQ(studied(f, 1), QStringLiteral("2"));
    EXPECT_EQ(onDisk(1), QStringLiteral("2"));
    EXPECT_EQ(f.SpokenNum.toVal(), spoken + 2);
}

TEST_F(StudyRecords, TheCountInTheRecordGoesUpFromWhatItHolds) {
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", "1"}, {"7", "8"}, {"x", "1"}, {"12", "13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Form1& f = lessonOf(2);
        f.BasicLabel(2).setCaption(withField(plain(2), 13, QString::fromLatin1(c.before)));
        study(f, 2);
        EXPECT_EQ(studied(f, 2), QString::fromLatin1(c.after));
        EXPECT_EQ(form32().Label2.caption(), QString::fromLatin1(c.after));
        EXPECT_EQ(lessons::recordField(f.BasicLabel(2).caption(), 14), QStringLiteral("■"))
            << "the fields after it stay";
        platform::forms::Forms::reset();
    }
}

TEST_F(StudyRecords, IdsHaveNoSeparatorSoNode1Sentence23IsNode12Sentence3) {
    Form1& f = lessonOf(3);
    f.NodeIndex = 12;
    f.StartSenIndex = 3;
    f.f = 3;
    f.CurrentStudyId = QStringLiteral("123");
    f.SenStudyAdd();
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*123*"));
    f.CurrentStudyId = QStringLiteral("other");
    f.SenStudyAdd();  // another sentence between the two
    f.NodeIndex = 1;
    f.StartSenIndex = 23;
    f.f = 1;
    f.CurrentStudyId = QStringLiteral("123");
    f.SenStudyAdd();
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*123*")) << "already in the lists";
    EXPECT_EQ(f.Label1(167).caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label1(282).caption(), QStringLiteral("1"));
    EXPECT_EQ(f.Label1(202).caption(), QStringLiteral("3")) << "three studies";
    EXPECT_EQ(studied(f, 1), QStringLiteral("1"));
}

TEST_F(StudyRecords, AFilteredViewCountsByItsPositionAndWritesTheCopyItKeeps) {
    Form1& f = lessonOf(3);
    QStringList all;
    for (int i = 1; i <= 3; ++i) {
        all << plain(i);
        f.Label2.add(i).setCaption(all.last());
    }
    // The view shows sentences 1 and 3 of the lesson.
    f.BasicLabel(2).setCaption(all[2]);
    f.SenCountLabel.setCaption(QStringLiteral("2"));
    f.ShowLessonMode = 1;
    f.ViewLessonIndex = {0, 1, 3};
    study(f, 2);
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*12*")) << "the view's position";
    EXPECT_EQ(lessons::recordField(f.Label2(3).caption(), 13), QStringLiteral("1"));
    EXPECT_EQ(f.Label2(2).caption(), all[1]) << "another sentence's copy is untouched";
    EXPECT_EQ(f.Label2(1).caption(), all[0]);

    // A record whose place in the lesson is unknown is counted in the view only.
    f.ViewLessonIndex = {0, 1};
    study(f, 1);
    study(f, 2);
    EXPECT_EQ(studied(f, 2), QStringLiteral("2"));
    EXPECT_EQ(lessons::recordField(f.Label2(3).caption(), 13), QStringLiteral("1"));
}

TEST_F(StudyRecords, TheWordListsSentenceInFullTextIsNotCountedButRemembered) {
    Form1& f = lessonOf(3);
    f.ModeIndex = 1;
    f.SeeMode = 2;
    f.Picture7(49).setVisible(false);
    f.f = 2;
    f.StartSenIndex = 2;
    f.CurrentStudyId = QStringLiteral("12");
    f.SenStudyAdd();
    EXPECT_EQ(counters(f), QStringList({"0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(f.LastStudyId.toText(), QStringLiteral("12"));
    // Current again right after, now with the tip open: still not counted.
    f.Picture7(49).setVisible(true);
    f.SenStudyAdd();
    EXPECT_EQ(counters(f), QStringList({"0", "0", "0", "0", "0", "0"}));
    // With the sentence tip open another sentence counts.
    f.f = 3;
    f.StartSenIndex = 3;
    f.CurrentStudyId = QStringLiteral("13");
    f.SenStudyAdd();
    EXPECT_EQ(counters(f), QStringList({"1", "1", "1", "1", "1", "1"}));
}

TEST_F(StudyRecords, ANewDaysFirstSentenceStudiedBeforeCountsOnlyToday) {
    Form1& f = lessonOf(3);
    f.SenStudyData = QStringLiteral("*11*12*");
    f.Label1(167).setCaption(QStringLiteral("2"));
    f.Label1(279).setCaption(QStringLiteral("5"));
    f.Label1(164).setCaption(QStringLiteral("9"));
    f.SpokenNum = 9;
    study(f, 1);
    EXPECT_EQ(counters(f), QStringList({"2", "0", "1", "6", "1", "10"}));
    EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*11*"));
}

TEST_F(StudyRecords, AListNeverReadStartsAsTheEmptyList) {
    Form1& f = lessonOf(2);
    f.SenStudyData = Variant();
    f.SenStudyData2 = QString();
    study(f, 1);
    EXPECT_EQ(f.SenStudyData.toText(), QStringLiteral("*11*"));
    EXPECT_EQ(f.SenStudyData2.toText(), QStringLiteral("*11*"));
}

TEST_F(StudyRecords, TheHornsDoubleClickShowsTheCountAfterIt) {
    Form1& f = lessonOf(3);
    f.BasicLabel(2).setCaption(withField(plain(2), 13, QStringLiteral("4")));
    show(f, 2);
    f.HornImage_DblClick(2);
    clock_.advance(10);
    EXPECT_TRUE(shownMessages().isEmpty());
    clock_.advance(140);
    ASSERT_EQ(shownMessages().size(), 1);
    const auto message = shownMessages().first();
    EXPECT_EQ(message.text, QStringLiteral("5"));
    EXPECT_EQ(message.buttons, platform::forms::vbOKOnly);
    EXPECT_EQ(message.icon, 0);
    EXPECT_EQ(message.title, platform::forms::applicationTitle()) << "the program's own title";
    EXPECT_FALSE(f.Timer25(47).enabled());
}

}  // namespace
}  // namespace Didede
