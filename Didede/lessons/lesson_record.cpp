#include "Didede/lessons/lesson_record.h"

#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede::lessons {

namespace {

// The items strictly between consecutive separators: between the 1st and 2nd, 2nd and 3rd ...
QStringList itemsBetween(const QString& text, QChar sep) {
    QStringList items;
    qsizetype before = text.indexOf(sep);
    while (before >= 0) {
        const qsizetype after = text.indexOf(sep, before + 1);
        if (after < 0) {
            break;
        }
        items.append(text.mid(before + 1, after - before - 1));
        before = after;
    }
    return items;
}

}  // namespace

QString lessonFilePath(const QString& course, int lesson) {
    return QStringLiteral("\\Book\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".dat");
}

int recordCount(const QString& lesson) {
    return qMax(0, common::countSeparators(lesson, u'*') - 1);
}

QStringList splitRecords(const QString& lesson) {
    return itemsBetween(lesson, QLatin1Char('*'));
}

QString joinRecords(const QStringList& records) {
    qsizetype size = 1;
    for (const QString& r : records) {
        size += r.size() + 1;
    }
    QString text;
    text.reserve(size);
    text.append(QLatin1Char('*'));
    for (const QString& r : records) {
        text.append(r);
        text.append(QLatin1Char('*'));
    }
    return text;
}

QString recordField(const QString& record, int k) {
    return k < 0 ? QString() : common::field(record, k + 1, u'#');
}

QString replaceRecordField(const QString& record, int k, const QString& value) {
    return k < 0 ? record : common::replaceField(record, k + 1, value, u'#');
}

bool isKeySentence(const QString& record) {
    return record.endsWith(QStringLiteral("@#"));
}

bool isUntimed(const QString& record) {
    return record.contains(QStringLiteral("#0#0#"));
}

namespace {

// True when the record holds 14 "#" in a row.
bool hasRunOf14Hashes(const QString& record) {
    qsizetype pos = record.indexOf(QLatin1Char('#'));
    while (pos >= 0) {
        qsizetype end = pos;
        while (end < record.size() && record.at(end) == QLatin1Char('#')) {
            ++end;
        }
        if (end - pos >= 14) {
            return true;
        }
        pos = record.indexOf(QLatin1Char('#'), end);
    }
    return false;
}

}  // namespace

QString normaliseRecord(const QString& record) {
    if (hasRunOf14Hashes(record)) {
        return record;
    }
    const QString padding(13, QLatin1Char('#'));
    if (!record.contains(QLatin1Char('@'))) {
        return record + padding;
    }
    QString unmarked = record;
    unmarked.remove(QLatin1Char('@'));
    return unmarked + padding + QStringLiteral("@#");
}

QStringList wordTokens(const QString& englishField) {
    return itemsBetween(englishField, QLatin1Char('^'));
}

QString tokenSubfield(const QString& token, int k) {
    return k < 0 ? QString() : common::field(token, k + 1, u'$');
}

QString safeRecordText(const QString& text) {
    return common::protectSeparators(text, u"*#^$@");
}

StudyFigures studyFigures(const QStringList& records, int recordTotal) {
    int count = 0;
    double sum = 0;
    for (const QString& r : records) {
        const double v = platform::runtime::val(recordField(r, kStudyCountField));
        if (v >= 1) {
            ++count;
            sum += v;
        }
    }
    StudyFigures figures;
    if (count == 0 || sum == 0) {
        figures.average = QStringLiteral("0");
    } else {
        QString avg = platform::runtime::cStr(sum / count);
        const qsizetype dot = avg.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            avg.truncate(dot + 2);
        }
        avg.remove(QStringLiteral(".0"));
        figures.average = avg;
    }
    figures.share = recordTotal > 0 ? platform::runtime::cStr(double(count) / recordTotal * 100)
                                    : QStringLiteral("0");
    return figures;
}

}  // namespace Didede::lessons
