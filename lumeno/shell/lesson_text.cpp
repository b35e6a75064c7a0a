#include "lumeno/shell/lesson_text.h"

#include "common/records.h"
#include "common/text_files.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");

// A time field written back as a number: its leading number in shortest decimal form.
QString timeText(const QString& field) {
    return platform::runtime::cStr(platform::runtime::val(field));
}

}  // namespace

LessonSentence LessonSentence::fromRecord(const QString& record) {
    LessonSentence s;
    QString* fields[] = {&s.english,      &s.chinese,    &s.scores,        &s.note,
                         &s.britishStart, &s.britishEnd, &s.americanStart, &s.americanEnd};
    for (int i = 1; i <= 7; ++i) {
        *fields[i - 1] = common::field(record, i, u'#');
    }
    // Field 8 runs from the 7th "#" to the end of the record.
    const qsizetype seventh = common::nthSeparator(record, u'#', 7);
    s.americanEnd = seventh < 0 ? QString() : record.mid(seventh + 1);
    return s;
}

QString LessonSentence::record() const {
    return QStringList{english,      chinese,    scores,        note,
                       britishStart, britishEnd, americanStart, americanEnd}
        .join(u'#');
}

QString LessonSentence::rewrittenRecord() const {
    return english + u'#' + chinese + u'#' + scores + QStringLiteral("# ") + note.trimmed() + u'#' +
           timeText(britishStart) + u'#' + timeText(britishEnd) + u'#' + timeText(americanStart) +
           u'#' + timeText(americanEnd);
}

QString LessonSentence::currentScore() const {
    if (scores.size() < 3) {
        return QStringLiteral("000");
    }
    return scores.right(3);
}

LessonText::LessonText(const QString& text) : text_(text) {}

int LessonText::sentenceCount() const {
    // Line breaks and blanks after the final star (a copy saved by a text editor) are no
    // sentence.
    QStringView text(text_);
    while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n' ||
                               text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
    return common::recordCount(text, u'*');
}

QString LessonText::record(int k) const {
    QString r = common::record(text_, k, u'*');
    // The blanks after the final star are no record (see sentenceCount).
    if (!r.isEmpty() && r.trimmed().isEmpty() && text_.endsWith(r) && text_.size() > r.size() &&
        text_.at(text_.size() - r.size() - 1) == u'*') {
        return {};
    }
    return r;
}

bool LessonText::replaceRecord(int k, const QString& record) {
    if (record.contains(u'*')) {
        return false;
    }
    bool ok = false;
    const QString updated = common::replaceRecord(text_, k, record, u'*', &ok);
    if (ok) {
        text_ = updated;
    }
    return ok;
}

void LessonText::resetScores() {
    for (int k = 1; k <= sentenceCount(); ++k) {
        const QString old = record(k);
        // Only field 3 changes, and only in a record that has one.
        if (common::fieldCount(old, u'#') >= 4) {
            replaceRecord(k, common::replaceField(old, 3, QStringLiteral("000"), u'#'));
        }
    }
}

bool LessonText::hasNewWords() const {
    return text_.contains(kNewWordMark);
}

QString lessonUserPath(const QString& user, const QString& book, const QString& lesson) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\book\\") + book + u'\\' + lesson +
           QStringLiteral(".knt");
}

QString lessonMasterPath(int book, int lesson) {
    return QStringLiteral("\\book\\") + QString::number(book) + u'\\' + QString::number(lesson) +
           QStringLiteral(".knt");
}

namespace {

int lessonRecords(QStringView text) {
    return LessonText(text.toString()).sentenceCount();
}

}  // namespace

bool readLessonFile(const QString& relativePath, QString* text) {
    return common::readRecordFile(relativePath, text, lessonRecords);
}

bool writeLessonFile(const QString& relativePath, const QString& text) {
    return common::writeRecordFile(relativePath, text, lessonRecords);
}

}  // namespace lumeno
