#include "Didede/catalogue/pack_codes.h"

#include "Didede/catalogue/course_catalogue.h"

namespace Didede::catalogue {

namespace {

struct FixedRow {
    const char16_t* course;
    const char* code;
};

// The catalogue courses before the films: spoken English, the audio editions of the series,
// reading, recitation and essay courses, the film soundtracks, the video courses of the catalogue.
constexpr FixedRow kCourses[] = {
    {u"英语口语入门", "yykyrm"},
    {u"英语口语提高", "yykytg"},
    {u"旅游英语口语", "lyyyky"},
    {u"英语口语千句", "yykyq"},
    {u"每日英语口语", "myyyky"},
    {u"英语对话与短文", "yydhydw"},
    {u"Kestrane第一册英音版", "qzvyy1yyb"},
    {u"Kestrane第二册英音版", "qzvyy2yyb"},
    {u"Kestrane第三册英音版", "qzvyy3yyb"},
    {u"Kestrane第四册英音版", "qzvyy4yyb"},
    {u"Kestrane第一册美音版", "qzvyy1myb"},
    {u"Kestrane第二册美音版", "qzvyy2myb"},
    {u"Kestrane第三册美音版", "qzvyy3myb"},
    {u"Kestrane第四册美音版", "qzvyy4myb"},
    {u"英语美文朗诵", "yymwls"},
    {u"经典英文诗歌", "jdywsg"},
    {u"英语演讲精选", "yyyjjx"},
    {u"英语散文选读", "yyswxd"},
    {u"英语名篇背诵", "yympbs"},
    {u"初中英语作文范文", "czyyzwfw"},
    {u"高中英语作文范文", "gzyyzwfw"},
    {u"大学英语作文范文", "dxyyzwfw"},
    {u"英语童话故事", "yythgs"},
    {u"英语寓言故事", "yyyygs"},
    {u"英语短文背诵", "yydwbs"},
    // The film-soundtrack courses ("电影原声：" and the film's name; the colon is dropped like
    // a bracket) and the audio edition of the video course.
    {u"电影原声：雪山小镇", "dyysxsxz"},
    {u"电影原声：海上星光", "dyyshsxg"},
    {u"电影原声：追风少年", "dyyszfsn"},
    {u"电影原声：灯塔守望者", "dyysdtswz"},
    {u"电影原声：北方来的列车", "dyysbfldlc"},
    {u"电影原声：冬日来信", "dyysdrlx"},
    {u"英语视频课程音频版", "yyspkcypb"},
    {u"英语情景对话", "yyqjdh"},
    {u"少儿英语动画", "seyydh"},
    {u"英语自然拼读视频", "yyzrpdsp"},
    {u"Kestrane第一册视频版", "qzv1spb"},
    {u"Kestrane第二册视频版", "qzv2spb"},
    {u"Kestrane第三册视频版", "qzv3spb"},
    {u"Kestrane第四册视频版", "qzv4spb"},
};

// The thirty films, "[电影]" and the title, in the order of the film list.
constexpr FixedRow kFilms[] = {
    {u"雪山小镇", "dyxsxz"},       {u"海上星光", "dyhsxg"},    {u"森林里的朋友", "dyslldpy"},
    {u"追风少年", "dyzfsn"},       {u"月亮船", "dyylc"},       {u"大城小事", "dydcxs"},
    {u"回家的路", "dyhjdl"},       {u"夏日花园", "dyxrhy"},    {u"小熊旅行记", "dyxxlxj"},
    {u"星空下的约定", "dyxkxdyd"}, {u"勇敢的心愿", "dyygdxy"}, {u"时间邮局", "dysjyj"},
    {u"远方的灯塔", "dyyfddt"},    {u"秘密花园", "dymmhy"},    {u"蓝色海湾", "dylshw"},
    {u"机器人朋友", "dyjqrpy"},    {u"冬日童话", "dydrth"},    {u"飞翔的梦想", "dyfxdmx"},
    {u"湖边木屋", "dyhbmw"},       {u"彩虹桥", "dychq"},       {u"沙漠之旅", "dysmzl"},
    {u"小小音乐家", "dyxxyyj"},    {u"古堡探险", "dygbtx"},    {u"雨中的伞", "dyyzds"},
    {u"城市英雄", "dycsyx"},       {u"鲸鱼的歌", "dyjydg"},    {u"纸飞机", "dyzfj"},
    {u"长颈鹿学校", "dycjlxx"},    {u"火车快跑", "dyhckp"},    {u"明天见", "dymtj"},
};

// The two video courses after the films: the phonetics video and the film shown without its
// prefix.
constexpr FixedRow kLaterVideos[] = {
    {u"英语音标视频", "yyybsp"},
    {u"雪山小镇", "xsxz"},
};

constexpr const char* kGradeCodes[] = {"didede3a", "didede3b", "didede4a", "didede4b",
                                       "didede5a", "didede5b", "didede6a", "didede6b"};

}  // namespace

std::vector<PackCodeRow> packCodeTable(const QStringList& selfBuiltNames) {
    std::vector<PackCodeRow> rows;
    for (const FixedRow& row : kCourses) {
        rows.push_back({QString::fromUtf16(row.course), QString::fromLatin1(row.code)});
    }
    for (const FixedRow& row : kFilms) {
        rows.push_back({QStringLiteral("[电影]") + QString::fromUtf16(row.course),
                        QString::fromLatin1(row.code)});
    }
    for (const FixedRow& row : kLaterVideos) {
        rows.push_back({QString::fromUtf16(row.course), QString::fromLatin1(row.code)});
    }
    const QStringList grades = gradeBookCourses();
    for (qsizetype k = 0; k < grades.size() && k < 8; ++k) {
        rows.push_back({grades.at(k), QString::fromLatin1(kGradeCodes[k])});
    }
    for (int k = 0; k < 5; ++k) {
        rows.push_back({k < selfBuiltNames.size() ? selfBuiltNames.at(k) : QString(),
                        QStringLiteral("zjkb%1").arg(k + 1)});
    }
    rows.push_back({QString::fromUtf16(kNotebookCourse), QStringLiteral("wdbjb")});
    return rows;
}

std::optional<QString> packCode(const QString& course, const QStringList& selfBuiltNames) {
    std::optional<QString> code;
    for (const PackCodeRow& row : packCodeTable(selfBuiltNames)) {
        if (row.course == course) {
            code = row.code;
        }
    }
    return code;
}

}  // namespace Didede::catalogue
