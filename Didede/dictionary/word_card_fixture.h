// Test fixture of the word card: the word lesson of the dictionary fixture replaced by a lesson of
// inflected forms and phrases. Sentence 1 "She goes and went ." (goes and went of go), sentence 2
// "The children like books ." (the of the, children of child, books of book, new), sentence 3
// "I look after the look-up table ." (a two-word and a hyphenated phrase token), sentence 4
// "bigger biggest looking played tested ." (forms of their stems).
#pragma once

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form4.h"

namespace Didede {

class WordCardTest : public WordTest {
  public:
    static QStringList cardLesson() {
        return {
            sentence({token(u"She"_s, u"she"_s), token(u"goes"_s, u"go"_s),
                      token(u"and"_s, u"and"_s), token(u"went"_s, u"go"_s), u"."_s},
                     1),
            sentence({token(u"The"_s, u"the"_s), token(u"children"_s, u"child"_s),
                      token(u"like"_s, u"like"_s), token(u"books"_s, u"book"_s, true), u"."_s},
                     2),
            sentence(
                {token(u"I"_s, u"i"_s), token(u"look after"_s, u"look after"_s),
                 token(u"the"_s, u"the"_s), token(u"look-up table"_s, u"look-up table"_s), u"."_s},
                3),
            sentence({token(u"bigger"_s, u"big"_s), token(u"biggest"_s, u"big"_s),
                      token(u"looking"_s, u"look"_s), token(u"played"_s, u"play"_s),
                      token(u"tested"_s, u"test"_s), u"."_s},
                     4),
        };
    }

  protected:
    // The window on the card lesson, with an empty word dictionary and no card laid out.
    Form1& onCards() {
        Form1& f = onWords(cardLesson());
        forgetStartWord(f);
        f.LastCardWord = QString();
        return f;
    }
    // What a word click does: sentence n current, word `click` chosen and looked up, the card
    // laid out for it.
    static WordPictureForm& clickWord(Form1& f, int n, int click) {
        if (f.f.toVal() != n) {
            f.f = n;
            f.ShowSentence();
        }
        f.ClickWordIndex = click;
        f.GetWord();
        f.CurrentWord = f.WordLemma;
        f.FindCurrentWord();
        f.WordPictureSet();
        return wordPictureForm();
    }
    // The card laid out for `headword` with `meaning`, as if it had been clicked in the form
    // `written` (sentence word 1 of the current sentence).
    static WordPictureForm& cardFor(Form1& f, const QString& headword, const QString& written,
                                    const QString& meaning) {
        WordPictureForm& card = wordPictureForm();
        f.LastCardWord = QString();
        card.WordEnglishTextLabel.setCaption(headword);
        card.WordChineseTextLabel.setCaption(meaning);
        f.SenWordLabel(1).setCaption(written);
        f.CurrentWriteIndex = 1;
        f.MeaningWrapWidth = 24 * card.Label5(0).width() * f.DpiRatio;
        f.bmr();
        f.WordPictureSet();
        return card;
    }
    static QStringList rows(WordPictureForm& card) {
        QStringList out;
        for (int i : {153, 156, 157, 158, 159, 160, 161, 162, 163}) {
            out << card.Label1(i).caption();
        }
        return out;
    }
};

}  // namespace Didede
