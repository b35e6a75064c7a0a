// The sentence orders' keys and their sorting: one order item per sentence (a key, "*", the
// sentence number), kept in the order of the user's collation, letter case ignored and digits
// compared as characters. The difficulty score of a sentence weighs each word by the vocabulary
// class of its dictionary form and adds a bonus for the lesson's new words.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace Didede::textviews {

// 0 to 9 with "00" in front, 10 to 99 with "0", 100 and up as they are.
QString threeDigits(int value);

// The key of a sentence of English `english` in the orders 2 (alphabetical), 3 (length rising)
// and 4 (length falling); the length counts the text without leading and trailing blanks.
QString orderKey(int order, const QString& english);

// The item of the sorted list: the key, "*", the sentence number.
QString orderItem(const QString& key, int sentence);

// The sentence number of an item: the number after its first "*" (0 when there is none).
int itemSentence(const QString& item);

// Sorts the items by the user's collation (Qt's for the user's locale, case-insensitive, numbers
// not read as numbers); items the collation finds equal keep code-unit order.
void sortOrderItems(QStringList& items);

// The difficulty scores of one lesson. `lessonText` is the lesson as loaded (its word tokens
// between "^" marks, a word holding "$"-separated surface form, lemma and the new-word mark);
// `classLists` are the seven vocabulary class lists ("$"-delimited). The first occurrence of a
// lemma in the lesson decides its class and whether it is new.
class DifficultyScorer {
  public:
    DifficultyScorer(const QString& lessonText, const std::array<QString, 7>& classLists);
    struct Scored {
        int score;     // 0 to 100
        QString text;  // the surface forms of the tokens, punctuation whole
    };
    // The score and text of a record (its English is the text before the first "#").
    Scored score(const QString& record) const;

  private:
    struct Entry {
        int weight;
        bool isNew;
    };
    QHash<QString, Entry> catalogue_;
};

}  // namespace Didede::textviews
