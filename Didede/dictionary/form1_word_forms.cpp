// The word-form search of the word card: a phrase part without an entry of its own is taken for
// an inflected form, and the stems its ending allows are tried in WordData until one has an
// entry, whose word (in the entry's own letter case), phonetic and meaning the part then shows.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_forms.h"
#include "Didede/state/form1.h"
#include "common/headwords.h"

namespace Didede {

void Form1::wb() {
    const int pos = dictionary::findWordDataEntry(WordData, InflectBase.toText());
    WordDataPos = pos;
    if (pos == 0) {
        return;
    }
    const QString entry = dictionary::wordDataEntryAt(WordData, pos);
    WordMid = entry;
    const common::EntryParts parts = common::SplitEntry(QStringView(entry).mid(1));
    InflectBase = parts.headword;
    InflectPron = parts.phonetic.value_or(QString());
    InflectMeaning = parts.meaning;
}

void Form1::FindWinWord() {
    const QString word = InflectWord.toText();
    WordDataPos = 0;
    for (const QString& candidate : dictionary::baseFormCandidates(word)) {
        InflectBase = candidate;
        wb();
        if (WordDataPos.toVal() > 0) {
            return;
        }
    }
    WordDataPos = 0;
    InflectBase = word;
}

}  // namespace Didede
