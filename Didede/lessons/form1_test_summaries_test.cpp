// The test result summaries of the lesson opening: the three panels recount their marks at every
// opening, show progress, accuracy (cut off, not rounded), the bar at the tested share and the
// completion marks exactly when every item is tested.
#include "Didede/lessons/opening_end_fixture.h"

namespace Didede {
namespace {

using TestSummaries = OpeningEndTest;

// The controls of one panel.
struct Panel {
    int correct, tested, progress, accuracy, track, fill, icon, link, pass;
};
constexpr Panel kWordFill{310, 314, 299, 312, 76, 77, 34, 262, 303};
constexpr Panel kMeaning{339, 327, 334, 340, 79, 80, 62, 330, 322};
constexpr Panel kListen{365, 353, 360, 366, 87, 88, 75, 356, 348};

// A lesson of `words` new words (one per record, `sentences` records at least), with the first
// `right` of them marked right and the next `wrong` marked wrong by `rightMark` / `wrongMark`
// in the spelling subfield (spelling = true) or the choice subfield, and listen-and-choose
// results on the first `listenRight` + `listenWrong` sentences.
QString resultLesson(int sentences, int words, int right, int wrong, bool spelling,
                     int listenRight = 0, int listenWrong = 0) {
    QStringList records;
    const int count = qMax(sentences, words);
    for (int i = 1; i <= count; ++i) {
        QString result;
        if (i <= right) {
            result = spelling ? QStringLiteral("（拼写正确）") : QStringLiteral("（选择正确）");
        } else if (i <= right + wrong) {
            result =
                spelling ? QStringLiteral("（出错或查看提示）") : QStringLiteral("（选择错误）");
        }
        const QString mark = i <= words ? QStringLiteral("◆") : QString();
        QString listen;
        if (i <= listenRight) {
            listen = QStringLiteral("（正确）");
        } else if (i <= listenRight + listenWrong) {
            listen = QStringLiteral("（错误）");
        }
        records << OpeningEndTest::resultRecord(
            i,
            {OpeningEndTest::token(1, mark, spelling ? result : QString(),
                                   spelling ? QString() : result)},
            QStringLiteral("中文%1").arg(i), listen);
    }
    return lessons::joinRecords(records);
}

TEST_F(TestSummaries, EachPanelCountsItsMarksAgainstItsTotal) {
    const struct {
        const char* name;
        QString lesson;
        Panel panel;
        const char* correct;
        const char* tested;
        const char* progress;
        const char* accuracy;
        int share, of;  // the bar's right edge at share/of of the track; of 0: the fill stays
        bool complete;
    } cases[] = {
        {"seven of twelve spelled", resultLesson(12, 12, 5, 2, true), kWordFill, "5", "7", "7 / 12",
         "71%", 7, 12, false},
        {"all twelve spelled", resultLesson(12, 12, 9, 3, true), kWordFill, "9", "12", "12 / 12",
         "75%", 12, 12, true},
        // Nothing to test is no test passed: no tick, no "再次测试".
        {"no new words to spell", resultLesson(4, 0, 0, 0, true), kWordFill, "0", "0", "0 / 0", "-",
         0, 0, false},
        {"no new words to choose", resultLesson(4, 0, 0, 0, false), kMeaning, "0", "0", "0 / 0",
         "-", 0, 0, false},
        {"meaning choice, one of three right", resultLesson(6, 6, 1, 2, false), kMeaning, "1", "3",
         "3 / 6", "33%", 3, 6, false},
        {"ten sentences, none tested", resultLesson(10, 0, 0, 0, true), kListen, "0", "0", "0 / 10",
         "-", 0, 10, false},
        {"one of three chosen right", resultLesson(3, 0, 0, 0, true, 1, 2), kListen, "1", "3",
         "3 / 3", "33%", 3, 3, true},
        {"two of three chosen right", resultLesson(3, 0, 0, 0, true, 2, 1), kListen, "2", "3",
         "3 / 3", "66%", 3, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeAllCourses();
        writeLesson(course(1), 2, c.lesson);
        Form1& f = opened();
        const Panel& p = c.panel;
        f.Picture7(p.fill).setLeft(123);
        f.IconImage(p.icon).setVisible(!c.complete);
        f.Label1(p.link).setVisible(!c.complete);
        clickNode(f, 3);
        EXPECT_EQ(f.Label1(p.correct).caption(), QString::fromUtf8(c.correct));
        EXPECT_EQ(f.Label1(p.tested).caption(), QString::fromUtf8(c.tested));
        EXPECT_EQ(f.Label1(p.progress).caption(), QString::fromUtf8(c.progress));
        EXPECT_EQ(f.Label1(p.accuracy).caption(), QString::fromUtf8(c.accuracy));
        const platform::forms::PictureBox& fill = f.Picture7(p.fill);
        if (c.of == 0) {
            EXPECT_FLOAT_EQ(fill.left(), 123) << "a total of 0 leaves the fill where it was";
        } else {
            EXPECT_NEAR(fill.left() + fill.width(), f.Picture7(p.track).width() * c.share / c.of,
                        0.01);
        }
        EXPECT_EQ(f.IconImage(p.icon).isVisible(), c.complete);
        EXPECT_EQ(f.Label1(p.link).isVisible(), c.complete);
        platform::forms::Forms::reset();
    }
}

TEST_F(TestSummaries, MarksCountAnywhereAndEveryOpeningRecounts) {
    writeAllCourses();
    // One spelling mark typed into a note counts like the others.
    QString lesson = resultLesson(4, 4, 1, 0, true);
    lesson = lessons::joinRecords(
        {lessons::replaceRecordField(lessons::splitRecords(lesson).at(0), lessons::kNoteField,
                                     QStringLiteral("（拼写正确）")),
         lessons::splitRecords(lesson).at(1), lessons::splitRecords(lesson).at(2),
         lessons::splitRecords(lesson).at(3)});
    writeLesson(course(1), 2, lesson);
    Form1& f = opened();
    clickNode(f, 3);
    EXPECT_EQ(f.Label1(kWordFill.progress).caption(), QStringLiteral("2 / 4"));
    EXPECT_EQ(f.Label1(kWordFill.accuracy).caption(), QStringLiteral("100%"));
    clickNode(f, 2);
    EXPECT_EQ(f.Label1(kWordFill.correct).caption(), QStringLiteral("0"));
    EXPECT_EQ(f.Label1(kWordFill.accuracy).caption(), QStringLiteral("-"));
}

TEST_F(TestSummaries, PassLabelsAndIconsFollowTheProgressCaption) {
    writeAllCourses();
    writeLesson(course(1), 2, resultLesson(12, 12, 5, 2, true, 1, 1));
    Form1& f = opened();
    const float r = f.DpiRatio;
    // The lesson loader moves every icon 60 right of its pass label afterwards; an opening from
    // another caller keeps the placements of the summaries.
    clickNode(f, 3);
    for (const Panel& p : {kWordFill, kMeaning, kListen}) {
        const auto& pass = f.Label1(p.pass);
        EXPECT_FLOAT_EQ(f.IconImage(p.icon).left(), pass.left() + pass.width() + 60 * r);
    }
    f.msx();
    for (const auto& [p, passGap, iconGap] :
         {std::tuple{kWordFill, 105, 30}, std::tuple{kMeaning, 105, 30},
          std::tuple{kListen, 60, 60}}) {
        const auto& progress = f.Label1(p.progress);
        const auto& pass = f.Label1(p.pass);
        EXPECT_FLOAT_EQ(pass.left(), progress.left() + progress.width() + passGap * r);
        EXPECT_FLOAT_EQ(f.IconImage(p.icon).left(), pass.left() + pass.width() + iconGap * r);
    }
}

}  // namespace
}  // namespace Didede
