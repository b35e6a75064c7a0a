/*
 * Turns typed text into lesson record fields and back, and checks that a sentence may be edited
 * and is still the one a window was opened on. An English field is split into tokens, changed
 * token by token and joined again with "^". A window takes currentSentence when it opens and asks
 * stillCurrent before it writes. Nothing here saves a lesson: callers get texts, counts or a
 * refusal, and an empty optional from a refused... check means no objection.
 */
#include "Didede/catalogue/lesson_edit.h"

#include <QRegularExpression>
#include <cmath>

#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede::lessonedit {

namespace {

// Text that is no number and fractions such as 2.5 both give 0, which currentSentence rejects as a
// sentence number.
int wholeOrZero(const platform::runtime::Variant& v) {
    const double d = v.toNumber().value_or(0);
    return d == std::trunc(d) ? static_cast<int>(d) : 0;
}

// The "^"-delimited tokens of an English field and the field made of them again.
QString joinTokens(const QStringList& tokens) {
    // No tokens must give an empty field, not a lone pair of "^".
    return tokens.isEmpty() ? QString()
                            : QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QLatin1Char('^');
}

// Subfield 2 of a token starts after its second "$"; -1 when it has none.
qsizetype markPlace(const QString& token) {
    const qsizetype d1 = token.indexOf(QLatin1Char('$'));
    return d1 < 0 ? -1 : token.indexOf(QLatin1Char('$'), d1 + 1);
}

}  // namespace

void tell(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

std::optional<QString> refusedText(const QString& typed, const QString& fieldName) {
    if (typed.contains(QLatin1Char('*')) || typed.contains(QLatin1Char('#'))) {
        return fieldName + QStringLiteral("中不能含有“*”或“#”");
    }
    return std::nullopt;
}

QString fieldText(const QString& typed) {
    return lessons::safeRecordText(typed.simplified());
}

std::optional<double> typedSeconds(const QString& typed) {
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0) {
        return std::nullopt;
    }
    return value;
}

QString secondsText(double seconds) {
    // Three fixed decimals guarantee a point, so only decimal zeros are cut: 2.5 goes through
    // "2.500" to "2.5", and 10 through "10.000" to "10".
    return QString::number(std::round(seconds * 1000.0) / 1000.0, 'f', 3)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

std::optional<QString> refusedTimes(double start, double end, double soundLength) {
    if (start >= end) {
        return QStringLiteral("开始时间必须早于结束时间");
    }
    // The half millisecond allows for rounding to three decimals: with a sound of 9.9996 seconds,
    // an end of 10 still passes.
    if (soundLength > 0 && end > soundLength + 0.0005) {
        return QStringLiteral("时间不能超过课文录音的长度（%1秒）").arg(secondsText(soundLength));
    }
    return std::nullopt;
}

QString englishText(const QString& englishField) {
    QString text;
    for (const QString& token : lessons::wordTokens(englishField)) {
        // Tokens without "$" are blanks and punctuation and are taken as they stand.
        text += isWordToken(token) ? lessons::tokenSubfield(token, lessons::kTokenSurface) : token;
    }
    return text.simplified();
}

bool isWordToken(const QString& token) {
    return token.contains(QLatin1Char('$'));
}

QString wordForm(const QString& token) {
    const QString form = lessons::tokenSubfield(token, lessons::kTokenDictionaryForm);
    return (form.isEmpty() ? lessons::tokenSubfield(token, lessons::kTokenSurface) : form)
        .toLower();
}

bool isMarkedToken(const QString& token) {
    return isWordToken(token) && lessons::tokenSubfield(token, lessons::kTokenNewWordMark)
                                     .startsWith(dictionary::kNewWordMark);
}

QString englishFieldFor(const QString& typed, const QString& oldField) {
    // Only blanks may differ here; returning the old field keeps its tokens exactly.
    if (typed.simplified() == englishText(oldField)) {
        return oldField;
    }
    const QStringList fresh = lessons::wordTokens(selfBookEnglishField(typed));
    const QStringList old = lessons::wordTokens(oldField);
    QStringList tokens;
    qsizetype next = 0;  // old tokens before this one are used up
    for (const QString& token : fresh) {
        QString kept = token;
        if (isWordToken(token)) {
            const QString surface = lessons::tokenSubfield(token, lessons::kTokenSurface);
            for (qsizetype k = next; k < old.size(); ++k) {
                if (isWordToken(old[k]) &&
                    lessons::tokenSubfield(old[k], lessons::kTokenSurface) == surface) {
                    kept = old[k];
                    next = k + 1;
                    break;
                }
            }
        }
        tokens << kept;
    }
    return joinTokens(tokens);
}

// Both counters are added to, never reset, so the caller sets them to 0 and can sum over a whole
// lesson. A word found but not changed already has the wanted state; one not found is absent.
QString recordWithWordMarked(const QString& record, const QString& form, bool mark, int* changed,
                             int* found) {
    const QString english = lessons::recordField(record, lessons::kEnglishField);
    QStringList tokens = lessons::wordTokens(english);
    const QString wanted = form.toLower();
    for (QString& token : tokens) {
        if (!isWordToken(token) ||
            (wordForm(token) != wanted &&
             lessons::tokenSubfield(token, lessons::kTokenSurface).toLower() != wanted)) {
            continue;
        }
        ++*found;
        const qsizetype at = markPlace(token);
        if (at < 0) {
            continue;
        }
        if (mark && !isMarkedToken(token)) {
            // In "Tom$tom$$$$$" the second "$" is at index 7, so the mark goes in at 8 and the
            // number of "$" stays the same.
            token.insert(at + 1, dictionary::kNewWordMark);
            ++*changed;
        } else if (!mark && isMarkedToken(token)) {
            // isMarkedToken has confirmed that the subfield starts with the mark, so exactly its
            // length is cut and the rest stays.
            token.remove(at + 1, dictionary::kNewWordMark.size());
            ++*changed;
        }
    }
    const QString rebuilt = joinTokens(tokens);
    return rebuilt == english
               ? record
               : lessons::replaceRecordField(record, lessons::kEnglishField, rebuilt);
}

std::optional<OpenedSentence> currentSentence(Form1& main) {
    const int current = wholeOrZero(main.f);
    // The label is read only once the number is in range and the label is loaded; its caption
    // holds the whole record.
    if (main.EditedLessonBook().isEmpty() || current < 1 ||
        current > wholeOrZero(main.AllSenCount) || !main.BasicLabel.isLoaded(current)) {
        return std::nullopt;
    }
    return OpenedSentence{main.EditedLessonBook(), main.EditedLessonIndex(), current,
                          main.BasicLabel(current).caption()};
}

bool sameLesson(Form1& main, const QString& book, int lesson) {
    return !book.isEmpty() && main.EditedLessonBook() == book && main.EditedLessonIndex() == lesson;
}

// The whole record is compared, so even an added key mark makes this false.
bool stillCurrent(Form1& main, const OpenedSentence& opened) {
    return sameLesson(main, opened.book, opened.lesson) &&
           opened.sentence <= wholeOrZero(main.AllSenCount) &&
           main.BasicLabel.isLoaded(opened.sentence) &&
           main.BasicLabel(opened.sentence).caption() == opened.record;
}

// The first reason that applies shows its message and ends the checks, so the learner sees one at
// most.
bool refuseSentenceEdit(Form1& main) {
    if (main.CurrentBook.endsWith(QStringLiteral("点读版"))) {
        platform::forms::MsgBox(QStringLiteral("句子编辑功能只能在动画版中使用"),
                                platform::forms::vbOKOnly);
        return true;
    }
    if (!platform::runtime::equalsOrUnevaluable(main.ShowLessonMode, 0)) {
        tell(QStringLiteral("请切换回“显示全文”模式再编辑句子"));
        return true;
    }
    if (!currentSentence(main)) {
        tell(QStringLiteral("当前没有可以编辑的句子"));
        return true;
    }
    return false;
}

}  // namespace Didede::lessonedit
