// The sentence orders' keys, their sorting and the difficulty scores.
#include "Didede/textviews/sentence_order.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "platform/forms/list_boxes.h"

namespace Didede::textviews {

// Padding lets keys compared as characters follow the numbers: 9 becomes "009" and sorts before
// "010", whereas a bare "9" would sort after "10".
QString threeDigits(int value) {
    if (value >= 0 && value < 10) {
        return QStringLiteral("00") + QString::number(value);
    }
    if (value >= 10 && value < 100) {
        return QStringLiteral("0") + QString::number(value);
    }
    return QString::number(value);
}

QString orderKey(int order, const QString& english) {
    const int length = static_cast<int>(english.trimmed().size());
    switch (order) {
        case 3:
            return QLatin1Char('[') + threeDigits(length) + QLatin1Char(']') + english;
        case 4:
            // Subtracting from 1000 makes an ascending sort put longer sentences first: length 4
            // gives 996 and length 2 gives 998. Lengths 1 to 1000 keep the number at three digits.
            return QLatin1Char('[') + threeDigits(1000 - length) + QLatin1Char(']') + english;
        default:
            return english;
    }
}

QString orderItem(const QString& key, int sentence) {
    return key + QLatin1Char('*') + QString::number(sentence);
}

int itemSentence(const QString& item) {
    const qsizetype star = item.indexOf(QLatin1Char('*'));
    if (star < 0) {
        return 0;
    }
    // The leading number after the star, as the list's readers take it.
    const QString rest = item.mid(star + 1);
    qsizetype end = 0;
    // isDigit also accepts decimal digits of other scripts, so the range check stops at the first
    // character that is not an ASCII digit: "12ab" gives 12 and "b*12" gives 0.
    while (end < rest.size() && rest.at(end).isDigit() && rest.at(end).unicode() < 128) {
        ++end;
    }
    return end == 0 ? 0 : rest.left(end).toInt();
}

void sortOrderItems(QStringList& items) {
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    collator.setIgnorePunctuation(false);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(items.size()));
    for (const QString& item : items) {
        // Folding first gives items that differ only in letter case the same key. Each key is
        // built once here, so the sort only compares finished keys.
        keys.push_back(collator.sortKey(item.toCaseFolded()));
    }
    std::vector<int> order(static_cast<size_t>(items.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]);
        if (c != 0) {
            return c < 0;
        }
        // Equal keys fall back to the unfolded items. The comparator reads items by index, so the
        // list must stay unchanged until the sort has ended.
        return platform::forms::ListControl::sortKeyLess(items.at(a), items.at(b));
    });
    QStringList sorted;
    sorted.reserve(items.size());
    for (int i : order) {
        sorted.append(items.at(i));
    }
    items = std::move(sorted);
}

namespace {

// The tokens of an English field: the pieces between one "^" and the next, up to the last "^".
QStringList tokensOf(const QString& english) {
    const qsizetype first = english.indexOf(QLatin1Char('^'));
    const qsizetype last = english.lastIndexOf(QLatin1Char('^'));
    if (first < 0 || last <= first) {
        return {};
    }
    // Adjacent marks yield an empty piece, so "^^" gives one empty token. In a whole lesson the
    // text between two records also comes out as a piece.
    return english.mid(first + 1, last - first - 1).split(QLatin1Char('^'));
}

// The dictionary form of a word token: between its first and second "$".
QString lemmaOf(const QString& token) {
    const qsizetype first = token.indexOf(QLatin1Char('$'));
    const qsizetype second = token.indexOf(QLatin1Char('$'), first + 1);
    return second < 0 ? token.mid(first + 1) : token.mid(first + 1, second - first - 1);
}

// Indexed by the position of the class list, so the order here must match the order of classLists.
constexpr int kWeights[7] = {1, 2, 3, 3, 4, 4, 4};
constexpr int kOtherWeight = 1;
constexpr int kNewWordBonus = 10;

}  // namespace

DifficultyScorer::DifficultyScorer(const QString& lessonText,
                                   const std::array<QString, 7>& classLists) {
    for (const QString& piece : tokensOf(lessonText)) {
        // Drops punctuation, blanks and the text between records, none of which is a word without
        // a "$".
        if (!piece.contains(QLatin1Char('$'))) {
            continue;
        }
        const QString lemma = lemmaOf(piece);
        // The lookup is case-sensitive, so "Capital" and "capital" get separate entries although
        // the class lists are searched without regard to case.
        if (catalogue_.contains(lemma)) {
            continue;
        }
        int weight = kOtherWeight;
        // The delimiters on both sides keep "am" from matching inside "$exam$".
        const QString needle = QLatin1Char('$') + lemma + QLatin1Char('$');
        for (size_t i = 0; i < classLists.size(); ++i) {
            if (classLists[i].contains(needle, Qt::CaseInsensitive)) {
                weight = kWeights[i];
                break;
            }
        }
        catalogue_.insert(lemma, Entry{weight, piece.contains(QStringLiteral("◆"))});
    }
}

DifficultyScorer::Scored DifficultyScorer::score(const QString& record) const {
    const qsizetype hash = record.indexOf(QLatin1Char('#'));
    const QString english = hash < 0 ? record : record.left(hash);
    Scored result{0, QString()};
    for (const QString& token : tokensOf(english)) {
        const qsizetype dollar = token.indexOf(QLatin1Char('$'));
        if (dollar < 0) {
            result.text += token;
            continue;
        }
        const auto entry = catalogue_.constFind(lemmaOf(token));
        if (entry != catalogue_.constEnd()) {
            result.score += entry->weight + (entry->isNew ? kNewWordBonus : 0);
        } else {
            // A word the lesson does not hold weighs the same as one in no class list, and gets no
            // bonus.
            result.score += kOtherWeight;
        }
        result.text += token.left(dollar);
    }
    // The cap keeps 100 minus the score from going negative, so it still fits a three-digit key.
    result.score = std::min(result.score, 100);
    return result;
}

}  // namespace Didede::textviews
