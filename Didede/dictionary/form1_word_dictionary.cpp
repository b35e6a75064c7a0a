// The user word dictionary WordData: FindCurrentWord fills the word card from the entry of the
// current word, adding an entry with the meaning "暂无解释" for a word without one, and in the word
// panel and the word fill counts one study of the word; SaveWordData rewrites "\SETTING\lib.dll"
// whole after every change; the start reads it back (form1_studydata.cpp), so no save drops an
// entry.
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "common/headwords.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::FindCurrentWord() {
    const float r = DpiRatio;
    const QString word = CurrentWord.toText();
    // The same word again (several views answer one click): the card keeps what it shows.
    if (word != LastLookupWord.toText()) {
        WordPictureForm& card = wordPictureForm();
        if (!bmf.toText().isEmpty()) {
            Picture7(47).setVisible(true);
            Picture7(48).setVisible(true);
        } else {
            Picture7(47).setVisible(false);
            Picture7(48).setVisible(false);
            Picture7(58).setVisible(false);
            form26().Picture7(58).setVisible(false);
        }
        const int at = dictionary::findWordDataEntry(WordData, word);
        if (at > 0) {
            WordMid = dictionary::wordDataEntryAt(WordData, at);
            const common::EntryParts parts = common::SplitEntry(WordMid.toText().mid(1));
            card.WordEnglishTextLabel.setCaption(parts.headword);
            if (parts.phonetic) {
                card.WordPronTextLabel.setCaption(*parts.phonetic);
            }
            card.WordChineseTextLabel.setCaption(parts.meaning);
            MeaningWrapWidth = 24 * card.Label5(0).width() * r;
            bmr();
            card.Text1(6).setText(card.WordChineseTextLabel.caption());
        } else {
            card.WordEnglishTextLabel.setCaption(word);
            platform::forms::Label& heading = card.WordEnglishTextLabel;
            card.WordMoreImage.setLeft(heading.left() + heading.width() + 30 * r);
            card.Picture1.setLeft((equalsOrUnevaluable(WinOrder, 1) ? 45 : 15) * r);
            card.IconImage(60).setLeft(card.WordMoreImage.left() + card.WordMoreImage.width() +
                                       30 * r);
            card.Picture7(64).setLeft(card.IconImage(60).left() + card.IconImage(60).width() +
                                      30 * r);
            card.IconImage(60).setTop(card.WordMoreImage.top() + 45 * r);
            card.IconImage(25).setWidth(card.WordMoreImage.left() + card.WordMoreImage.width() +
                                        60 * r - card.IconImage(25).left());
            card.IconImage(25).setHeight(heading.height());
            card.WordPronTextLabel.setCaption(QString());
            card.Label1(90).setLeft(card.WordPronTextLabel.left() + card.WordPronTextLabel.width() +
                                    30 * r);
            dictionary::appendWordDataEntry(&WordData, word);
            SaveWordData();
            card.WordChineseTextLabel.setCaption(dictionary::kNoMeaning);
            card.Text1(6).setText(dictionary::kNoMeaning);
            MeaningWrapWidth = 24 * card.Label5(0).width() * r;
            bmr();
            WordSoundStop();
        }
    }
    LastLookupWord = CurrentWord;
    if (equalsOrUnevaluable(ModeIndex, 6) || equalsOrUnevaluable(ModeIndex, 9)) {
        WordStudyAdd();
    }
}

void Form1::SaveWordData() {
    // A save that fails is not reported: the text keeps the change and the next save writes it.
    dictionary::saveWordDataFile(WordData);
}

}  // namespace Didede
