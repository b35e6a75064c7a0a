#include "Didede/catalogue/video_courses.h"

#include <cmath>

namespace Didede::catalogue {

namespace {

// The titles of the film courses, in the order of the film list.
constexpr const char16_t* kFilmTitles[] = {
    u"雪山小镇",   u"海上星光", u"森林里的朋友", u"追风少年",     u"月亮船",     u"大城小事",
    u"回家的路",   u"夏日花园", u"小熊旅行记",   u"星空下的约定", u"勇敢的心愿", u"时间邮局",
    u"远方的灯塔", u"秘密花园", u"蓝色海湾",     u"机器人朋友",   u"冬日童话",   u"飞翔的梦想",
    u"湖边木屋",   u"彩虹桥",   u"沙漠之旅",     u"小小音乐家",   u"古堡探险",   u"雨中的伞",
    u"城市英雄",   u"鲸鱼的歌", u"纸飞机",       u"长颈鹿学校",   u"火车快跑",   u"明天见",
};

// The six courses that are videos in every lesson: four outside video courses (the first is the
// situational-dialogue course) and two films, one with its film prefix and one without.
constexpr const char16_t* kFixedVideoCourses[] = {
    u"英语情景对话", u"少儿英语动画",   u"英语自然拼读视频",
    u"英语音标视频", u"[电影]海上星光", u"雪山小镇",
};

constexpr const char16_t* kSeriesVideoEditions[] = {
    u"Kestrane第一册视频版",
    u"Kestrane第二册视频版",
    u"Kestrane第三册视频版",
    u"Kestrane第四册视频版",
};

constexpr char16_t kMixedVideoCourse[] = u"每日英语口语";

constexpr char16_t kSitcomPrefix[] = u"开心屋";

// Default sentence volumes: two video courses and one spoken-sentence course play at 50, four
// spoken-English courses (one of them a video course) at 70.
constexpr const char16_t* kQuietCourses[] = {u"英语情景对话", u"少儿英语动画", u"英语口语千句"};
constexpr const char16_t* kSpokenCourses[] = {u"英语口语入门", u"英语口语提高", u"旅游英语口语",
                                              u"英语音标视频"};

template <size_t N>
bool isOneOf(const QString& course, const char16_t* const (&titles)[N]) {
    for (const char16_t* title : titles) {
        if (course == QString::fromUtf16(title)) {
            return true;
        }
    }
    return false;
}

// Whether the lesson number is even: its whole-number half equals its exact half.
bool isEven(double lesson) {
    return std::trunc(lesson / 2) == lesson / 2;
}

}  // namespace

int videoVersionNode(const QString& course) {
    struct Row {
        const char16_t* name;
        bool prefix;
        int node;
    };
    static constexpr Row kRows[] = {
        {u"电影原声：雪山小镇", false, 1718}, {u"电影原声：海上星光", false, 1749},
        {u"电影原声：追风少年", false, 1350}, {u"Kestrane第一册", true, 1069},
        {u"Kestrane第二册", true, 1142},      {u"Kestrane第三册", true, 1239},
        {u"Kestrane第四册", true, 1300},
    };
    int node = 4;
    for (const Row& row : kRows) {
        const QString name = QString::fromUtf16(row.name);
        if (row.prefix ? course.startsWith(name) : course == name) {
            node = row.node;
        }
    }
    return node;
}

QStringList videoSwitchExpandedRoots() {
    return {QStringLiteral("实用口语"), QStringLiteral("职场英语"),   QStringLiteral("英语考试"),
            QStringLiteral("电影原声"), QStringLiteral("品牌教材"),   QStringLiteral("美文演讲"),
            QStringLiteral("出国英语"), QStringLiteral("我的笔记本"), QStringLiteral("自建课本")};
}

QString movieNameList() {
    QString list;
    for (const char16_t* title : kFilmTitles) {
        list += QStringLiteral("[电影]") + QString::fromUtf16(title) + QLatin1Char(' ');
    }
    return list;
}

QString sitcomCoursePrefix() {
    return QString::fromUtf16(kSitcomPrefix);
}

bool isSitcomCourse(const QString& course) {
    return course.startsWith(sitcomCoursePrefix());
}

int sitcomVideoNumber(int lesson) {
    return lesson % 3 == 0 ? lesson / 3 : lesson / 3 + 1;
}

QString mixedVideoCourse() {
    return QString::fromUtf16(kMixedVideoCourse);
}

QStringList fixedVideoCourses() {
    QStringList list;
    for (const char16_t* title : kFixedVideoCourses) {
        list << QString::fromUtf16(title);
    }
    return list;
}

QStringList seriesVideoEditions() {
    QStringList list;
    for (const char16_t* title : kSeriesVideoEditions) {
        list << QString::fromUtf16(title);
    }
    return list;
}

bool isVideoCourse(const QString& course, double lesson, const QString& movieName) {
    if (isOneOf(course, kFixedVideoCourses) || course.endsWith(QStringLiteral("动画版")) ||
        isOneOf(course, kSeriesVideoEditions)) {
        return true;
    }
    // An empty name occurs in every text, as the original substring search found it at 1.
    if (movieName.contains(course)) {
        return true;
    }
    return course == mixedVideoCourse() && isEven(lesson) && lesson < 297;
}

QString situationalDialogueCourse() {
    return QString::fromUtf16(kFixedVideoCourses[0]);
}

bool isVideoNoteSource(const QString& course, double lesson, const QString& movieName) {
    // The test of isVideoCourse without its "动画版" rule.
    if (isOneOf(course, kFixedVideoCourses) || isOneOf(course, kSeriesVideoEditions) ||
        movieName.contains(course)) {
        return true;
    }
    if (course == mixedVideoCourse() && isEven(lesson) && lesson < 297) {
        return true;
    }
    return isSitcomCourse(course);
}

bool opensVideoFiles(const QString& course, const QString& movieName) {
    return isOneOf(course, kFixedVideoCourses) || course.endsWith(QStringLiteral("册动画版")) ||
           movieName.contains(course);
}

int courseSentenceVolume(const QString& course, double lesson, bool animatedEditions) {
    if (isOneOf(course, kQuietCourses)) {
        return 50;
    }
    if (isOneOf(course, kSpokenCourses)) {
        return 70;
    }
    if (animatedEditions && course.endsWith(QStringLiteral("册动画版"))) {
        return 70;
    }
    if (course == mixedVideoCourse() && isEven(lesson) && lesson < 73) {
        return 30;
    }
    return 100;
}

}  // namespace Didede::catalogue
