// The word card's geometry: the meaning one character per label wrapped at MeaningWrapWidth
// (bmr); the card's width and height around its rows (first sizing, phrase sizing, word-form line
// sizing); the second pass one tick after the card is on screen (Timer25(33)); and the placement
// 10 pixels right of and below the pointer, pushed back inside the screen. Lengths are twips; a
// constant × r follows DpiRatio, the others stand as they are.
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

float rightOf(const platform::forms::Control& c) {
    return c.left() + c.width();
}

float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// The card's size and its frame, which always takes it.
void setCardWidth(WordPictureForm& card, float width) {
    card.setWidth(width);
    card.ModeShape(2).setWidth(card.width());
}

void setCardHeight(WordPictureForm& card, float height) {
    card.setHeight(height);
    card.ModeShape(2).setHeight(card.height());
}

bool isPhrase(const QString& headword) {
    return headword.contains(QLatin1Char(' ')) || headword.contains(QLatin1Char('-'));
}

}  // namespace

void Form1::bmr() {
    WordPictureForm& card = wordPictureForm();
    const QString meaning = card.WordChineseTextLabel.caption();
    const int n = static_cast<int>(meaning.size());
    MeaningLength = n;
    stb();
    platform::forms::Label& templ = card.Label5(0);
    const float size = templ.fontSize();
    const int loaded = card.Label5.ubound();
    for (int i = 1; i <= loaded; ++i) {
        card.Label5(i).setVisible(false);
        card.Label5(i).setFontSize(size);
    }
    for (int i = loaded + 1; i <= n; ++i) {
        platform::forms::Label& added = card.Label5.load(i);
        added.setFontSize(size);
        added.setVisible(true);
    }
    const float wrap = static_cast<float>(MeaningWrapWidth.toVal());
    for (int i = 1; i <= n; ++i) {
        platform::forms::Label& c = card.Label5(i);
        const platform::forms::Label& before = card.Label5(i - 1);
        c.setFontSize(size);
        c.setCaption(meaning.mid(i - 1, 1));
        c.setLeft(i == 1 ? card.WordEnglishTextLabel.left() + 30 : rightOf(before));
        c.setTop(before.top());
        c.setVisible(true);
        // A character that would pass the limit starts the next line at the first one's left.
        if (c.left() + c.width() > wrap) {
            c.setTop(before.top() + before.height());
            c.setLeft(card.Label5(1).left());
        }
    }
}

void Form1::WordCardFirstSizing() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    setCardWidth(card, 25 * card.Label5(0).width() * r);
    card.WordMoreImage.setLeft(rightOf(card.WordEnglishTextLabel) + 30 * r);
    card.Picture1.setLeft((equalsOrUnevaluable(WinOrder, 1) ? 45 : 15) * r);
    platform::forms::Image& stars = card.IconImage(60);
    stars.setLeft(rightOf(card.WordMoreImage) + 30 * r);
    card.Picture7(64).setLeft(stars.isVisible() ? rightOf(stars) + 30 * r
                                                : rightOf(stars) - 30 * r);
    stars.setTop(card.WordMoreImage.top() + 45 * r);
    card.Picture7(64).setTop(stars.top() - 15 * r);
    platform::forms::Image& area = card.IconImage(25);
    area.setWidth(rightOf(card.WordMoreImage) + 60 * r - area.left());
    area.setHeight(card.WordEnglishTextLabel.height());
    card.Label1(90).setLeft(rightOf(card.WordPronTextLabel) + 30 * r);
    if (card.width() - 90 * r < rightOf(card.WordMoreImage)) {
        setCardWidth(card, rightOf(card.WordMoreImage) + 115 * r);
    }
    const float margin = (equalsOrUnevaluable(WinOrder, 0) ? 120 : 75) * r;
    setCardHeight(card, bottomOf(card.Label5(static_cast<int>(MeaningLength.toVal()))) + margin);
}

void Form1::WordCardRowIcons(int row) {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    static constexpr int kWords[] = {153, 158, 161};
    platform::forms::Image& sound = card.IconImage(33 + row);
    sound.setLeft(rightOf(card.Label1(kWords[row - 1])) + 45 * r);
    card.IconImage(60 + row).setLeft(rightOf(sound) + 30 * r);
}

void Form1::WordCardPhraseHeight(int rows) {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    setCardHeight(card, bottomOf(card.Label1(rows >= 3 ? 163 : 160)) + 127 * r);
}

void Form1::WordCardPhraseSizing(int rows) {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    WordCardPhraseHeight(rows);
    card.Label1(239).setVisible(true);
    card.Label1(262).setVisible(true);
    card.Label1(263).setVisible(rows >= 3);
    // The phrase's own meaning runs on one line while the main window is wide enough.
    MeaningWrapWidth = width();
    bmr();
    const float room = 270 * r;
    for (float edge : {rightOf(card.WordMoreImage),
                       rightOf(card.Label5(static_cast<int>(MeaningLength.toVal())))}) {
        if (card.width() - room < edge) {
            setCardWidth(card, edge + room);
        }
    }
    for (int meaning : {157, 160, 163}) {
        const float w = card.Label1(meaning).width();
        if (card.width() - room < w) {
            setCardWidth(card, w + room);
        }
    }
}

void Form1::WordCardWordFormSizing() {
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    platform::forms::PictureBox& line = card.Picture7(47);
    card.Label1(168).setLeft(rightOf(card.Label1(169)));
    card.Label1(170).setLeft(rightOf(card.Label1(168)));
    card.IconImage(2).setLeft(card.Label1(170).left());
    line.setWidth(rightOf(card.Label1(170)));
    if (line.left() + line.width() + 45 * r > card.width()) {
        setCardWidth(card, line.left() + line.width() + 45 * r);
        MeaningWrapWidth = line.width();
        bmr();
    }
    line.setTop(bottomOf(card.Label5(static_cast<int>(MeaningLength.toVal()))) + 60 * r);
    // The line holds its texts with room under them: the Latin face of the form runs taller than
    // the line's designed height, and the card's frame follows the line's foot. Ending the card,
    // the line keeps as much room above the frame as a meaning's last row does (first sizing):
    // with less, its small Latin text sits on the frame and reads as cut.
    float texts = 0;
    for (int i : {4, 169, 168}) {
        texts = std::max(texts, bottomOf(card.Label1(i)));
    }
    const float margin = (equalsOrUnevaluable(WinOrder, 0) ? 120 : 75) * r;
    line.setHeight(std::max(255 * r, texts + margin - 30 * r));
    setCardHeight(card, bottomOf(line) + 30 * r);
}

void Form1::PlaceWordCard() {
    using platform::forms::Screen;
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    const QPointF pointer = Screen::pointerPosition();
    const float x = static_cast<float>(pointer.x()) / Screen::twipsPerPixelX();
    const float y = static_cast<float>(pointer.y()) / Screen::twipsPerPixelY();
    const float W = Screen::width();
    const float H = Screen::height();
    float left = x * 15 * r + 150 * r;
    if (left + card.width() > W) {
        left = W - card.width();
    }
    float top = y * 15 * r + 150 * r;
    if (form2().AllScreen.caption() == QStringLiteral("全屏播放")) {
        const float taskbar = platform::forms::GetTaskbarHeight() * 15 * r;
        if (top + card.height() > H - taskbar) {
            top = H - taskbar - card.height();
        }
    } else if (top + card.height() > H) {
        top = H - card.height();
    }
    card.move(left, top);
}

void Form1::KeepWordCardOffScoreStrip() {
    // The two dictations open a word's card under the typing box, where the test's score strip
    // may stand: the strip's counts and bar stay in sight, the card goes on under the strip.
    const platform::forms::PictureBox& strip = Picture7(27);
    if (!strip.isVisible()) {
        return;
    }
    float left = strip.left() + this->left();
    float top = strip.top() + this->top();
    for (const platform::forms::Control* p = strip.container(); p; p = p->container()) {
        left += p->left();
        top += p->top();
    }
    WordPictureForm& card = wordPictureForm();
    const bool across = card.left() < left + strip.width() && left < card.left() + card.width();
    const bool down = card.top() < top + strip.height() && top < card.top() + card.height();
    if (across && down) {
        card.setTop(top + strip.height() + 30 * DpiRatio);
    }
}

void Form1::WordCardSecondPass() {
    Timer25(33).setEnabled(false);
    const float r = DpiRatio;
    WordPictureForm& card = wordPictureForm();
    const bool yaHei = !equalsOrUnevaluable(WinOrder, 0);
    const bool phrase = isPhrase(card.WordEnglishTextLabel.caption());
    auto last = [&]() -> platform::forms::Label& {
        return card.Label5(static_cast<int>(MeaningLength.toVal()));
    };
    // Before any character label exists the meaning counts as one line.
    auto severalLines = [&] {
        return card.Label5.isLoaded(1) && last().top() > card.Label5(1).top();
    };
    platform::forms::PictureBox& line = card.Picture7(47);

    // The level row (star picture and class badge) must fit on the card.
    const platform::forms::Image& stars = card.IconImage(60);
    const float R = stars.left() + stars.width() + 120 * r + card.Picture7(64).width();
    if (R > card.width()) {
        setCardWidth(card, R);
        MeaningWrapWidth = card.width() - 90 * r;
        bmr();
        if (line.isVisible()) {
            line.setTop(bottomOf(last()) + 60 * r);
            setCardHeight(card, bottomOf(line) + 30 * r);
        } else if (severalLines()) {
            setCardHeight(card, bottomOf(last()) + (yaHei ? 75 : 120) * r);
        } else if (!phrase) {
            // A single word with a one-line meaning: the phonetic and the meaning move down.
            platform::forms::Label& pron = card.WordPronTextLabel;
            pron.setTop(pron.top() + 30 * r);
            card.Label1(89).setTop(pron.top() + 30 * r);
            card.Label1(90).setTop(pron.top() + 30 * r);
            card.Label1(89).setLeft(card.WordEnglishTextLabel.left());
            for (int i : card.Label5.indexes()) {
                card.Label5(i).setTop(card.Label5(i).top() + 45);
            }
            setCardHeight(card, bottomOf(last()) + (yaHei ? 132 : 180) * r);
            card.Text1(4).setTop(pron.top());
            card.Text1(6).setTop(card.Label5(1).top());
        }
    }

    // The study-count strip, for a new word of the lesson only.
    platform::forms::PictureBox& strip = card.Picture1;
    if (!bmf.toText().isEmpty()) {
        strip.setVisible(true);
        float correction = 0;
        if (phrase) {
            correction = 30 * r;
        } else if (!line.isVisible()) {
            correction = severalLines() ? -60 * r : -90 * r;
        }
        setCardHeight(card, card.height() + strip.height() + correction);
        strip.setTop(card.height() - strip.height() - 30 * r);
        strip.setWidth(card.width() - 60 * r);
    } else {
        strip.setVisible(false);
    }

    // A strip that lands exactly 45 × r above the meaning's last character moves clear of it.
    const platform::forms::Label& m =
        card.Label5(static_cast<int>(card.WordChineseTextLabel.caption().size()));
    const float gap = strip.top() - (m.top() + m.height());
    if (gap == static_cast<float>(-45 * r)) {
        strip.setTop(strip.top() + 57 * r);
        setCardHeight(card, card.height() + 57 * r);
    }
}

}  // namespace Didede
