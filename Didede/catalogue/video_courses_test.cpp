// The video-course test and the course volumes, by the catalogue's own titles.
#include "Didede/catalogue/video_courses.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::catalogue {
namespace {

// Rows that pass by one rule sit beside near misses: "动画版" against "动画", a capital K against a
// small one, a title against the same title with a blank after it. For the mixed course 296 is the
// last lesson that counts as a video; lesson 0 passes too, because zero is even and the rule has
// no lower bound.
TEST(VideoCourses, EachRuleOfTheTestAndTheNamesThatMissIt) {
    // The marker "[电影]" is four characters long, so mid(4, 3) starts right after it and yields the
    // opening characters of the first film title.
    const QString films = movieNameList();
    const QString mixed = mixedVideoCourse();
    const struct {
        QString course;
        double lesson;
        bool video;
    } cases[] = {
        {fixedVideoCourses().at(0), 1, true},
        {fixedVideoCourses().at(5), 3, true},
        {QStringLiteral("三年级上册动画版"), 1, true},
        {QStringLiteral("Kestrane第三册视频版"), 7, true},
        {QStringLiteral("[电影]") + fixedVideoCourses().at(5), 1, true},  // inside the film list
        {films.mid(4, 3), 1, true},                                       // any part of it
        {mixed, 2, true},
        {mixed, 12, true},
        {mixed, 296, true},
        {mixed, 13, false},
        {mixed, 298, false},
        {mixed, 0, true},
        {QStringLiteral("三年级上册点读版"), 2, false},
        {QStringLiteral("三年级上册动画"), 2, false},
        {QStringLiteral("我的笔记本"), 2, false},
        {QStringLiteral("kestrane第三册视频版"), 1, false},  // case counts
        {fixedVideoCourses().at(0) + QLatin1Char(' '), 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isVideoCourse(c.course, c.lesson, films), c.video)
            << c.course.toStdString() << " " << c.lesson;
    }
    // The fragment that passed in the table fails here: the film rule looks only at the text
    // handed in, and a name that is not empty cannot lie in an empty one.
    EXPECT_FALSE(isVideoCourse(films.mid(4, 3), 1, QString())) << "without the film list";
}

// Both functions run over the same rows, so a row with unequal flags shows where they part: the
// animated edition is a video course but no video note source, and the sitcom rows are the
// reverse.
TEST(VideoCourses, TheNotebookVariantDropsTheAnimatedRuleAndAddsTheSitcom) {
    const QString films = movieNameList();
    const QString mixed = mixedVideoCourse();
    const QString sitcom = sitcomCoursePrefix();
    // The row with left(2) relies on this length: with a prefix of two characters it would be the
    // whole prefix and would have to match.
    ASSERT_EQ(sitcom.size(), 3);
    const struct {
        QString course;
        double lesson;
        bool course_video;
        bool note_video;
    } cases[] = {
        {fixedVideoCourses().at(2), 1, true, true},
        {QStringLiteral("Kestrane第一册视频版"), 5, true, true},
        {films.mid(4, 4), 1, true, true},
        {mixed, 2, true, true},
        {mixed, 296, true, true},
        {mixed, 1, false, false},
        {mixed, 3, false, false},
        {mixed, 297, false, false},
        {mixed, 298, false, false},
        {QString(), 1, true, true},  // an empty name lies in every text
        {QStringLiteral("六年级下册动画版"), 1, true, false},
        {sitcom, 1, false, true},
        {sitcom + QStringLiteral("第二季"), 4, false, true},
        {sitcom.left(2), 1, false, false},
        {QStringLiteral("六年级下册点读版"), 1, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isVideoCourse(c.course, c.lesson, films), c.course_video)
            << c.course.toStdString() << " " << c.lesson;
        EXPECT_EQ(isVideoNoteSource(c.course, c.lesson, films), c.note_video)
            << c.course.toStdString() << " " << c.lesson;
    }
}

TEST(VideoCourses, TheFilmListHoldsThirtyPrefixedNamesEachFollowedByABlank) {
    const QString films = movieNameList();
    // With a blank after each of the thirty names, the blank count below also proves that no title
    // contains one; a single inner blank would make it 31.
    EXPECT_EQ(films.count(QStringLiteral("[电影]")), 30);
    EXPECT_TRUE(films.endsWith(QLatin1Char(' ')));
    EXPECT_EQ(films.count(QLatin1Char(' ')), 30);
}

// The same animated title gives 70 with the flag set and 100 without it. The mixed course needs
// both conditions for 30: lesson 72 meets them, 71 is odd, and 74 is even but past the limit.
TEST(VideoCourses, SentenceVolumesByCourseAndLesson) {
    const QString mixed = mixedVideoCourse();
    const struct {
        QString course;
        double lesson;
        bool animatedEditions;
        int volume;
    } cases[] = {
        {QStringLiteral("英语情景对话"), 1, false, 50},
        {QStringLiteral("英语口语千句"), 4, false, 50},
        {QStringLiteral("英语口语入门"), 1, false, 70},
        {QStringLiteral("英语音标视频"), 2, true, 70},
        {QStringLiteral("三年级上册动画版"), 1, true, 70},
        {QStringLiteral("三年级上册动画版"), 1, false, 100},
        {mixed, 72, false, 30},
        {mixed, 71, false, 100},
        {mixed, 73, false, 100},
        {mixed, 74, false, 100},
        {QStringLiteral("三年级上册点读版"), 2, false, 100},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(courseSentenceVolume(c.course, c.lesson, c.animatedEditions), c.volume)
            << c.course.toStdString() << " " << c.lesson << " " << c.animatedEditions;
    }
}

}  // namespace
}  // namespace Didede::catalogue

namespace Didede::catalogue {
namespace {

TEST(VideoCourses, TheSitcomIsKnownByItsPrefixAndHoldsThreeLessonsAVideo) {
    EXPECT_EQ(sitcomCoursePrefix().size(), 3);
    EXPECT_TRUE(isSitcomCourse(sitcomCoursePrefix()));
    EXPECT_TRUE(isSitcomCourse(sitcomCoursePrefix() + QStringLiteral("第二季")));
    EXPECT_FALSE(isSitcomCourse(QStringLiteral("英语") + sitcomCoursePrefix()));
    // Exact multiples of three are the edge: lesson 3 still belongs to video 1 and lesson 30 to
    // video 10, where a plain lesson / 3 + 1 would give 2 and 11.
    const std::pair<int, int> files[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {30, 10}};
    for (const auto& [lesson, file] : files) {
        EXPECT_EQ(sitcomVideoNumber(lesson), file) << lesson;
    }
}

}  // namespace
}  // namespace Didede::catalogue
