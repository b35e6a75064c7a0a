/*
 * Builds the fixed lists of course names and scans book lists whose titles stand between "^"
 * marks. Both grade-book editions come from one generator, so an index found in one edition's list
 * picks the same book in the other, and the window's name list is joined from the two. The two
 * scans step through a book list alike but answer differently for an empty text.
 */
#include "Didede/catalogue/course_catalogue.h"

namespace Didede::catalogue {

namespace {

const char16_t* const kGrades[] = {u"三", u"四", u"五", u"六"};
const char16_t* const kTerms[] = {u"上", u"下"};

// The grade is the outer loop and the term the inner, so a book's index is 2 * grade + term, both
// counted from 0: 四年级下册 is 2 * 1 + 1 = 3. Tree order and the pairing of editions rest on this
// order.
QStringList gradeBooks(const QString& edition) {
    QStringList names;
    for (const char16_t* grade : kGrades) {
        for (const char16_t* term : kTerms) {
            names << QString::fromUtf16(grade) + QStringLiteral("年级") + QString::fromUtf16(term) +
                         QStringLiteral("册") + edition;
        }
    }
    return names;
}

}  // namespace

QStringList gradeBookCourses() {
    return gradeBooks(QStringLiteral("点读版"));
}

QString animatedEditionOf(const QString& course) {
    const qsizetype k = gradeBookCourses().indexOf(course);
    // A course not listed has index -1, which must not reach at().
    return k < 0 ? QString() : gradeBooks(QStringLiteral("动画版")).at(k);
}

QString courseNameList() {
    // Entries are separated by blank lines, as in the window design.
    QString list;
    const QStringList names = gradeBookCourses() + gradeBooks(QStringLiteral("动画版")) +
                              QStringList{QString::fromUtf16(kNotebookCourse)};
    for (const QString& name : names) {
        // The separator goes in front of every name but the first, so the text ends with the last
        // name's "$".
        if (!list.isEmpty()) {
            list += QStringLiteral("\r\n\r\n");
        }
        list += QLatin1Char('$') + name + QLatin1Char('$');
    }
    return list;
}

QString flowingTextCourseList() {
    // Eleven editions of the Kestrane volumes (volume one British and American; volumes two to
    // four American, video and British), then twelve recitation and essay courses.
    static const char16_t* const kLines[] = {
        u"$Kestrane第一册英音版$$Kestrane第一册美音版$",
        u"$Kestrane第二册美音版$$Kestrane第二册视频版$$Kestrane第二册英音版$",
        u"$Kestrane第三册美音版$$Kestrane第三册视频版$$Kestrane第三册英音版$",
        u"$Kestrane第四册美音版$$Kestrane第四册视频版$$Kestrane第四册英音版$",
        u"$英语对话与短文$$英语美文朗诵$$经典英文诗歌$$英语演讲精选$",
        u"$英语散文选读$$英语名篇背诵$$初中英语作文范文$$高中英语作文范文$",
        u"$大学英语作文范文$$英语童话故事$$英语寓言故事$$英语短文背诵$",
    };
    QStringList lines;
    for (const char16_t* line : kLines) {
        lines << QString::fromUtf16(line);
    }
    return lines.join(QStringLiteral("\r\n"));
}

QStringList videoEditionCourses() {
    return {QStringLiteral("电影原声：灯塔守望者"), QStringLiteral("电影原声：北方来的列车"),
            QStringLiteral("电影原声：冬日来信"), QStringLiteral("英语视频课程音频版")};
}

LessonNodeTitles lessonNodeTitles(const QString& bookList) {
    LessonNodeTitles result;
    const qsizetype length = bookList.size();
    qsizetype q = 0;  // 0-based position of the "^" that opens the next title
    while (true) {
        const qsizetype p = q;
        // Searching from p + 1 moves forward on every pass, so the loop ends. The first character
        // is skipped without checking that it is "^". For "^A^B^" q runs 0, 2, 4 and yields A and
        // B.
        q = bookList.indexOf(QLatin1Char('^'), p + 1);
        if (q < 0) {
            return result;  // no "^" ends this title: the list is damaged
        }
        result.titles << bookList.mid(p + 1, q - p - 1);
        if (q == length - 1) {
            result.complete = true;
            return result;
        }
    }
}

int bookListTitleCount(const QString& bookList) {
    // Only a truly empty text gives 1; a lone "^" goes through the loop, finds nothing from
    // position 1 on and gives 0.
    if (bookList.isEmpty()) {
        return 1;
    }
    const qsizetype length = bookList.size();
    int count = 0;
    qsizetype p = 0;
    while (true) {
        p = bookList.indexOf(QLatin1Char('^'), p + 1);
        if (p < 0) {
            return count;
        }
        ++count;
        if (p == length - 1) {
            return count;
        }
    }
}

}  // namespace Didede::catalogue
