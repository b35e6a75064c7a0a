// The inside of the word card: stb gives its text the full text's font size (the word in
// "Arial", the meaning at 0.74 of it) and its rows their tops, and lays the three editors over
// the labels they edit; nsk gives the part rows the level and class marks of the part word
// pressed, from the word-level lists of Form4.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

}  // namespace

// Works from top to bottom, each top built on the one above, so the order of the steps matters.
// bmr calls this after setting MeaningLength but before placing the characters; the part rows and
// the meaning's editor therefore follow the last character where it stands at the time of the
// call, and need another call once it has moved.
void Form1::stb() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    platform::forms::Label& word = card.WordEnglishTextLabel;
    const float fullText = AllWordTextLabel(0).fontSize();
    // The word's font goes in first, because its height decides the tops of everything below it.
    word.setFontSize(fullText);
    word.setFontName(QStringLiteral("Arial"));

    platform::forms::Image& more = card.WordMoreImage;
    // Centres the icon on the word, then lowers it by 15 × r. With the word at 100 and 400 high, a
    // 200 high icon gets 100 + 200 − 100 + 15 = 215 at a ratio of 1.
    more.setTop(word.top() + word.height() / 2 - more.height() / 2 + 15 * r);

    platform::forms::Label& pron = card.WordPronTextLabel;
    platform::forms::Label& open = card.Label1(89);
    platform::forms::Label& close = card.Label1(90);
    pron.setTop(word.top() + word.height() + 60 * r);
    open.setTop(pron.top() + 30 * r);
    close.setTop(pron.top() + 30 * r);
    // Opening bracket, phonetic and closing bracket form a chain from the word's left. A new
    // phonetic changes its width, so the closing bracket must be placed again afterwards.
    open.setLeft(word.left());
    pron.setLeft(open.left() + open.width());
    close.setLeft(pron.left() + pron.width());

    platform::forms::Label& anchor = card.Label5(0);
    // The template's top is the top of the whole meaning: bmr gives the first character the top of
    // Label5(0), and the others follow from it.
    anchor.setTop(pron.top() + pron.height() + (equalsOrUnevaluable(WinOrder, 0) ? 90 : 45) * r);

    // bmr reads the template's font size after calling stb and copies it to every character, so
    // this ratio sets the size of the visible meaning.
    anchor.setFontSize(fullText * 0.74f);
    card.WordChineseTextLabel.setFontSize(anchor.fontSize());
    for (int part : {153, 158, 161}) {
        card.Label1(part).setFontSize(word.fontSize());
    }
    for (int meaning : {157, 160, 163}) {
        card.Label1(meaning).setFontSize(anchor.fontSize());
    }

    // The part rows hang below the meaning's last character; before that label exists they keep
    // their places.
    const int n = static_cast<int>(MeaningLength.toVal());
    if (!card.Label5.isLoaded(n)) {
        return;
    }
    // The four arrays run in parallel: index k is one part row, whose sound icon is 34 + k and
    // star icon 61 + k. A changed label number must be changed in its array and in the sizing code
    // that names it.
    static constexpr int kWords[] = {153, 158, 161};
    static constexpr int kLines[] = {239, 262, 263};
    static constexpr int kProns[] = {156, 159, 162};
    static constexpr int kMeanings[] = {157, 160, 163};
    // Carries the bottom of the previous block down the loop. If the meaning ends at 1000, at a
    // ratio of 1 the first word stands at 1060 and its line at 1045; a 400 high word puts the
    // phonetic at 1475. All three rows are placed, shown or not.
    float above = bottomOf(card.Label5(n));
    for (int k = 0; k < 3; ++k) {
        platform::forms::Label& w = card.Label1(kWords[k]);
        w.setTop(above + 60 * r);
        platform::forms::Label& line = card.Label1(kLines[k]);
        line.setTop(w.top() - 15 * r);
        line.setWidth(card.width() - 360 * r);
        platform::forms::Image& sound = card.IconImage(34 + k);
        sound.setTop(w.top() + w.height() / 2 - sound.height() / 2 + 15 * r);
        card.IconImage(61 + k).setTop(sound.top() + 45 * r);
        platform::forms::Label& p = card.Label1(kProns[k]);
        p.setTop(w.top() + w.height() + 15 * r);
        platform::forms::Label& m = card.Label1(kMeanings[k]);
        m.setTop(p.top() + p.height() + 45 * r);
        above = bottomOf(m);
    }

    // The editors over the labels they edit.
    platform::forms::TextBox& wordBox = card.Text1(5);
    wordBox.setFontSize(word.fontSize());
    // The box covers the word's label exactly, so it must follow the word's font and position set
    // above.
    wordBox.move(word.left(), word.top(), word.width(), word.height());
    platform::forms::TextBox& pronBox = card.Text1(4);
    pronBox.setFontSize(pron.fontSize());
    pronBox.setHeight(pron.height());
    pronBox.setTop(pron.top());
    // This editor starts at the opening bracket, not at the phonetic, and its width is not set
    // here. Picture7(48) sits at its foot; LostFocus4 hides the two together.
    pronBox.setLeft(open.left());
    card.Picture7(48).setTop(pron.top() + pron.height());
    platform::forms::TextBox& meaningBox = card.Text1(6);
    meaningBox.setFontSize(anchor.fontSize());
    meaningBox.setLeft(card.Label5(1).left());
    meaningBox.setTop(anchor.top());
    // From the first character's top to the last one's bottom, so the box spans every line: two
    // lines of 300 twips give 600.
    meaningBox.setHeight(bottomOf(card.Label5(n)) - card.Label5(1).top());
    meaningBox.setWidth(card.width() - meaningBox.left() - 45 * r);
}

// Gives all three rows the same marks, since they describe one word, CurrentWordCut. It clears the
// old marks, looks up class and level, then places the tags and widens the card to fit. Marks are
// only switched off here, never on.
void Form1::nsk() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    Form4& lists = form4();
    const QString word = CurrentWordCut.toText();
    for (int k = 0; k < 3; ++k) {
        platform::forms::Image& star = card.IconImage(61 + k);
        // The lookups below write only on a hit, so without this reset a word found in no list
        // would keep the previous word's marks. The width of 15 makes an empty star take almost no
        // room before the tag.
        star.setPicture(QString());
        star.setVisible(false);
        star.setWidth(15);
        card.Label1(k).setCaption(QString());
    }

    // The class: the first list that holds the word.
    struct Class {
        const QString* list;
        const char16_t* tag;
    };
    // The order decides: a word held by both the first and the third list is marked "(初中)",
    // because the search stops at the first hit.
    const Class classes[] = {{&lists.WordSort1, u"(初中)"}, {&lists.WordSort2, u"(高中)"},
                             {&lists.WordSort3, u"(四级)"}, {&lists.WordSort4, u"(六级)"},
                             {&lists.WordSort5, u"(雅思)"}, {&lists.WordSort6, u"(托福)"},
                             {&lists.WordSort7, u"(GRE)"}};
    for (const Class& c : classes) {
        if (wordListHolds(*c.list, word)) {
            for (int k = 0; k < 3; ++k) {
                card.Label1(k).setCaption(QString::fromUtf16(c.tag));
            }
            break;
        }
    }

    // The star level: its text on all three rows, its picture on all three star icons.
    struct Level {
        const QString* list;
        const char16_t* text;
        const char16_t* picture;
    };
    // Highest level first, so a word standing in several lists gets its highest star level.
    const Level levels[] = {{&lists.WordLevel3, u"三星级单词", u"\\Bitmap\\word3.bmp"},
                            {&lists.WordLevel2, u"二星级单词", u"\\Bitmap\\word2.bmp"},
                            {&lists.WordLevel1, u"一星级单词", u"\\Bitmap\\word1.bmp"}};
    // Label7 counts from 1 while the card's rows count from 0, so Label7[k + 1] belongs to star
    // icon 61 + k.
    for (int k = 1; k <= 3; ++k) {
        Label7[k].clear();
    }
    for (const Level& l : levels) {
        if (wordListHolds(*l.list, word)) {
            for (int k = 1; k <= 3; ++k) {
                Label7[k] = QString::fromUtf16(l.text);
            }
            const QString picture = platform::files::resolve(QString::fromUtf16(l.picture));
            for (int k = 0; k < 3; ++k) {
                platform::forms::Image& star = card.IconImage(61 + k);
                star.setStretch(false);
                star.setPicture(picture);
            }
            break;
        }
    }

    for (int k = 0; k < 3; ++k) {
        const platform::forms::Image& star = card.IconImage(61 + k);
        platform::forms::PictureBox& tag = card.Picture7(k);
        // The tag is placed from the star's right edge, so this must come after the picture and
        // width of the star are set.
        tag.setLeft(star.left() + star.width() + 60 * r);
        tag.setTop(star.top() - 15 * r);
        // Label1(0) can stand for all three rows because they hold the same class text.
        tag.setWidth(card.Label1(0).width() + 15 * r);
        // Star and tag are hidden independently: a word may have a level without a class, or a
        // class without a level.
        if (Label7[k + 1].isEmpty()) {
            card.IconImage(61 + k).setVisible(false);
        }
        if (card.Label1(k).caption().isEmpty()) {
            tag.setVisible(false);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const platform::forms::PictureBox& tag = card.Picture7(k);
        // Only ever widens. A tag at 3000 that is 700 wide needs 3730 at a ratio of 1, so a card
        // of 3500 grows to that. Hidden tags count too.
        if (tag.left() + tag.width() + 30 * r > card.width()) {
            card.setWidth(tag.left() + tag.width() + 30 * r);
        }
    }
    // The width was set directly on the card, so its frame has to be brought along here.
    card.ModeShape(2).setWidth(card.width());
}

}  // namespace Didede
