// The pack-code table: every named row, the self-built books by their current names after the
// catalogue, the last match winning, exact names only.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/pack_codes.h"
#include "Didede/catalogue/video_courses.h"
#include "Didede/test_support.h"

namespace Didede::catalogue {
namespace {

// The position in this list decides the code: the first book gets "zjkb1", the fifth "zjkb5".
const QStringList kDefaults = {QStringLiteral("[自建]课本1"), QStringLiteral("[自建]课本2"),
                               QStringLiteral("[自建]课本3"), QStringLiteral("[自建]课本4"),
                               QStringLiteral("[自建]课本5")};

// Goes through packCode rather than the rows themselves, so a later row that took over one of
// these names would show here.
TEST(PackCodes, EveryNamedRowHasItsCode) {
    const struct {
        const char* course;
        const char* code;
    } cases[] = {
        {"Kestrane第一册英音版", "qzvyy1yyb"},
        {"Kestrane第二册英音版", "qzvyy2yyb"},
        {"Kestrane第三册英音版", "qzvyy3yyb"},
        {"Kestrane第四册英音版", "qzvyy4yyb"},
        {"Kestrane第一册美音版", "qzvyy1myb"},
        {"Kestrane第二册美音版", "qzvyy2myb"},
        {"Kestrane第三册美音版", "qzvyy3myb"},
        {"Kestrane第四册美音版", "qzvyy4myb"},
        {"Kestrane第一册视频版", "qzv1spb"},
        {"Kestrane第二册视频版", "qzv2spb"},
        {"Kestrane第三册视频版", "qzv3spb"},
        {"Kestrane第四册视频版", "qzv4spb"},
        {"三年级上册点读版", "didede3a"},
        {"三年级下册点读版", "didede3b"},
        {"四年级上册点读版", "didede4a"},
        {"四年级下册点读版", "didede4b"},
        {"五年级上册点读版", "didede5a"},
        {"五年级下册点读版", "didede5b"},
        {"六年级上册点读版", "didede6a"},
        {"六年级下册点读版", "didede6b"},
        {"[自建]课本1", "zjkb1"},
        {"[自建]课本5", "zjkb5"},
        {"我的笔记本", "wdbjb"},
        {"[电影]月亮船", "dyylc"},
        {"每日英语口语", "myyyky"},
        {"英语情景对话", "yyqjdh"},
        {"电影原声：冬日来信", "dyysdrlx"},
        {"英语视频课程音频版", "yyspkcypb"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packCode(QString::fromUtf8(c.course), kDefaults), QString::fromLatin1(c.code))
            << c.course;
    }
}

TEST(PackCodes, CodesAreShortLowerCaseAndUniquePerCourse) {
    const std::vector<PackCodeRow> rows = packCodeTable(kDefaults);
    EXPECT_LE(rows.size(), 137u);
    QStringList codes;
    for (const PackCodeRow& row : rows) {
        // "xsxz", the film listed without its prefix, is the shortest code and just meets this
        // bound.
        EXPECT_GE(row.code.size(), 4) << row.code.toStdString();
        EXPECT_LE(row.code.size(), 11) << row.code.toStdString();
        for (const QChar c : row.code) {
            // Compared with plain ranges because QChar::isLower would also accept letters outside
            // a to z.
            EXPECT_TRUE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
                << row.code.toStdString();
        }
        // The list holds only the codes of earlier rows, so a repeat is reported at its second
        // row. Two courses with one code would share a download folder.
        EXPECT_FALSE(codes.contains(row.code)) << row.code.toStdString();
        codes << row.code;
    }
    // The grade books, the self-built books and the notebook close the table, in that order.
    ASSERT_GE(rows.size(), 14u);
    // Eight grade books, five self-built books and the notebook make 14 rows. A row added behind
    // the notebook, or a missing grade book, would move another course to this place.
    EXPECT_EQ(rows[rows.size() - 14].course, gradeBookCourses().first());
    EXPECT_EQ(rows.back().code, QStringLiteral("wdbjb"));
}

// A course without a code would keep the code of the course before it, and a missing recording
// would be fetched from that course's folder.
TEST(PackCodes, EveryCourseTheProgramNamesHasACode) {
    // The names come from the program's own lists, so a course added to one of them without a
    // table row fails here. A name gathered twice does no harm, as it is only looked up.
    QStringList names =
        gradeBookCourses() + videoEditionCourses() + fixedVideoCourses() + seriesVideoEditions();
    names << mixedVideoCourse() << situationalDialogueCourse()
          << QString::fromUtf16(kNotebookCourse);
    for (const QString& name : courseNameList().split(QLatin1Char('$'), Qt::SkipEmptyParts)) {
        // Names ending in "动画版" are left out because they have no code; the last loop of this test
        // checks two of them.
        if (!name.trimmed().isEmpty() && !name.endsWith(QStringLiteral("动画版"))) {
            names << name;
        }
    }
    // This list is cut at line breaks as well as at "$"; the empty piece between "\r" and "\n" is
    // skipped.
    for (const QString& name : flowingTextCourseList().split(
             QRegularExpression(QStringLiteral("[$\\r\\n]")), Qt::SkipEmptyParts)) {
        names << name;
    }
    // Film names are looked up exactly as the list gives them; the test adds no "[电影]" prefix.
    for (const QString& name : movieNameList().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        names << name;
    }
    // The soundtracks the video-version switch names, and the courses with a volume of their own.
    for (const char* name : {"电影原声：雪山小镇", "电影原声：海上星光", "电影原声：追风少年"}) {
        ASSERT_NE(videoVersionNode(QString::fromUtf8(name)), 4) << name;
        names << QString::fromUtf8(name);
    }
    for (const char* name : {"英语情景对话", "少儿英语动画", "英语口语千句", "英语口语入门",
                             "英语口语提高", "旅游英语口语", "英语音标视频"}) {
        // The names are typed by hand, so each must first prove to be one the volume function
        // treats apart from the 100 compared here.
        ASSERT_NE(courseSentenceVolume(QString::fromUtf8(name), 1, false), 100) << name;
        names << QString::fromUtf8(name);
    }
    // A floor under the names gathered: if the lists came back nearly empty, the loop below would
    // pass while testing almost nothing.
    ASSERT_GE(names.size(), 80);
    for (const QString& name : names) {
        EXPECT_TRUE(packCode(name, kDefaults).has_value()) << name.toStdString();
    }
    // The animated editions have none.
    for (const char* name : {"三年级上册动画版", "六年级下册动画版"}) {
        // A misspelt name would also have no code, so the name must first be found in the course
        // list.
        ASSERT_TRUE(courseNameList().contains(QString::fromUtf8(name)));
        EXPECT_EQ(packCode(QString::fromUtf8(name), kDefaults), std::nullopt) << name;
    }
}

TEST(PackCodes, SelfBuiltBooksGoByTheirCurrentNamesAndWinOverTheCatalogue) {
    // Book 2 takes the name of a grade book, and books 3 and 4 share one name.
    const QStringList renamed = {QStringLiteral("我的英语书"), QStringLiteral("四年级上册点读版"),
                                 QStringLiteral("同名"), QStringLiteral("同名"),
                                 QStringLiteral("[自建]课本5")};
    EXPECT_EQ(packCode(QStringLiteral("我的英语书"), renamed), QStringLiteral("zjkb1"));
    EXPECT_EQ(packCode(QStringLiteral("[自建]课本1"), renamed), std::nullopt)
        << "no longer its name";
    // The grade row matches first with "didede4a", then the row of book 2 replaces it.
    EXPECT_EQ(packCode(QStringLiteral("四年级上册点读版"), renamed), QStringLiteral("zjkb2"))
        << "the later row wins";
    // Rows of books 3 and 4 both match; packCode keeps overwriting its result, so the fourth
    // book's code is left.
    EXPECT_EQ(packCode(QStringLiteral("同名"), renamed), QStringLiteral("zjkb4"));
}

TEST(PackCodes, OnlyExactNamesMatch) {
    for (const char* name :
         {"三年级上册点读版 ", "kestrane第一册英音版", "三年级上册动画版", "[电影]月亮船 ", ""}) {
        // The empty name finds nothing here because kDefaults names all five books. With a shorter
        // list packCodeTable fills in empty names, and "" would match one of them.
        EXPECT_EQ(packCode(QString::fromUtf8(name), kDefaults), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace Didede::catalogue
