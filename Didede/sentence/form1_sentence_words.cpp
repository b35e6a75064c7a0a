// The sentence word layout: the current sentence as one label per token in sentence browse, the
// master layout, and its copies in every panel that works word by word. The dictation, recall,
// word-fill, ordering and reverse-dictation panels stand where sentence browse stands, so their
// copies take each label's geometry as it is; the voice panel and the subtitle row flow on their
// own. Each copy is dressed for its panel: words covered, blanked over their underlines or turned
// into ordering tiles, everything else shown as text.
//
// The arrays grow to the sentence's tokens as it is laid out, up to the arrays' last member; a
// sentence with more tokens than that has labels for the first tokens only. A member that does not
// exist is the arrays' inert stand-in, so a statement on it does nothing and the layout goes on.
//
// Sentence browse shows the labels whose rows end inside its frame ModeShape(3): the panel does not
// scroll, and the rows of a long sentence went on over the button bar and the hint row below the
// frame; each label shown is also weighed against every other label of the panel when it draws,
// so tens of thousands shown at once kept the window busy for a minute.
#include <algorithm>
#include <limits>

#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::Label;
using platform::forms::Line;
using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kArrowPointer = 1;
constexpr int kWordPointer = 99;  // the picture the template carries (a hand when it has none)
const int kBlack = platform::forms::rgb(0, 0, 0);

bool isAsciiLetter(QChar c) {
    const char16_t u = c.toLower().unicode();
    return u >= u'a' && u <= u'z';
}

// Shown text of a token: its surface text, before the first "$" (the whole token without one).
QStringView shownText(QStringView token) {
    const qsizetype dollar = token.indexOf(u'$');
    return dollar < 0 ? token : token.left(dollar);
}

// A word begins with a letter a-z or A-Z; punctuation, blanks, digits, quotes and Chinese do not.
bool isWord(QStringView shown) {
    return !shown.isEmpty() && isAsciiLetter(shown.front());
}

// Setters that leave a control alone when it holds the value already: the clearing step runs
// over every member of sixteen arrays, most of them hidden since the last sentence.
void hideIfShown(Control& c) {
    if (c.isVisible()) {
        c.setVisible(false);
    }
}

template <class T, class Get, class Set>
void setIfChanged(Control& c, const T& value, Get get, Set set) {
    if ((c.*get)() != value) {
        (c.*set)(value);
    }
}

// The bottom of sentence browse's frame, inside the panel, or none (every row fits) when the frame
// is not there.
float frameBottom(Form1& f) {
    if (!f.ModeShape.isLoaded(3)) {
        return std::numeric_limits<float>::max();
    }
    const Control& frame = f.ModeShape(3);
    return frame.top() + frame.height();
}

bool endsInFrame(const Control& word, float bottom) {
    return word.top() + word.height() <= bottom;
}

// Whether the current mode shows the markers under new words.
bool showsNewWordMarkers(const Form1& f) {
    return equalsOrUnevaluable(f.ShowKeyMode, 1) &&
           (equalsOrUnevaluable(f.ModeIndex, 2) || equalsOrUnevaluable(f.ModeIndex, 4) ||
            equalsOrUnevaluable(f.ModeIndex, 8) || equalsOrUnevaluable(f.ModeIndex, 9) ||
            equalsOrUnevaluable(f.ModeIndex, 10) || equalsOrUnevaluable(f.ModeIndex, 11));
}

// A horizontal line along the bottom edge of `word`.
void underline(Line& line, const Control& word) {
    const float bottom = word.top() + word.height();
    line.setX1(word.left());
    line.setY1(bottom);
    line.setX2(word.left() + word.width());
    line.setY2(bottom);
}

}  // namespace

void Form1::DesignSentenceWordControls() {
    // Sentence browse's template: empty and sized to it, so its right edge, where the first row
    // begins, is the rows' left margin whatever the font; the first row on the design's text row.
    Label& words = SenWordLabel(0);
    words.setContainer(&SenModePicture);
    words.setFont({QStringLiteral("Arial"), 18});
    words.setCaption(QString());
    words.setAutoSize(true);
    words.setBackStyle(0);
    words.setForeColor(kBlack);
    words.setMousePointer(kWordPointer);
    words.move(390, 600);

    // The copies stand where sentence browse's labels stand and take their size from them.
    const std::pair<Label*, Control*> copies[] = {
        {&ClickWordLabel(0), &ClickWordModePicture},
        {&CurrentWordSenLabel(0), &CurrentWordModePicture},
        {&WriteWordLabel(0), &WriteWordModePicture},
        {&OrderLabel(0), &OrderModePicture},
        {&BackLabel(0), &BackModePicture}};
    for (const auto& [copy, panel] : copies) {
        copy->setContainer(panel);
        copy->setFont(words.font());
        copy->setForeColor(kBlack);
        copy->setBackColor(platform::forms::rgb(255, 255, 255));
        copy->setMousePointer(kWordPointer);
        copy->move(words.left(), words.top(), 0, words.height());
    }
    // Word fill and dictation show their text over the panel; recall, ordering and reverse
    // dictation paint their blocks.
    CurrentWordSenLabel(0).setBackStyle(0);
    WriteWordLabel(0).setBackStyle(0);

    // The ordering tiles: framed words, placed below the sentence for every sentence.
    Label& tile = ShowClickLabel(0);
    tile.setContainer(&OrderModePicture);
    tile.setFont(words.font());
    tile.setAutoSize(true);
    tile.setBorderStyle(1);
    tile.setForeColor(kBlack);
    tile.setBackColor(platform::forms::rgb(255, 255, 255));
    tile.setMousePointer(kWordPointer);
    tile.move(words.left(), 2400);

    // The voice panel's words, a smaller size under the spelling box.
    Label& voice = RecordWordLabel(0);
    voice.setContainer(&VoiceModePicture);
    voice.setFont({QStringLiteral("Arial"), 18 * 0.79f});
    voice.setCaption(QString());
    voice.setAutoSize(true);
    voice.setBackStyle(0);
    voice.setForeColor(kBlack);
    voice.setMousePointer(kWordPointer);
    voice.move(390, 2790);

    // The underlines of the copies.
    const std::pair<platform::forms::ControlArray<Line>*, Control*> lines[] = {
        {&ClickWordLine, &ClickWordModePicture},
        {&CurrentWordSenLine, &CurrentWordModePicture},
        {&WriteWordLine, &WriteWordModePicture},
        {&OrderLine, &OrderModePicture},
        {&BackLine, &BackModePicture}};
    for (const auto& [array, panel] : lines) {
        (*array)(0).setContainer(panel);
        (*array)(0).setBorderColor(kBlack);
    }

    // The new-word marker: a small mark on the window itself, over the panels.
    platform::forms::PictureBox& marker = KeyWordPicture(0);
    marker.move(0, 0, 90, 90);
    marker.setBorderStyle(0);
    marker.setPicture(QStringLiteral(":/Didede/key_word_mark.xpm"));

    // The icon the sentence layout places right after the last word (the key-sentence mark of
    // sentence browse; the study-count strip follows it).
    const design::Row icons[] = {{.index = 28,
                                  .container = &SenModePicture,
                                  .place = design::Place{0, 0, 240, 240},
                                  .visibility = design::Visibility::Hidden}};
    design::applyDesign(IconImage, icons);
}

void Form1::SetSenWords() {
    const float r = DpiRatio;
    auto& subtitles = form15().Label1;

    // The English field; its tokens are the texts between successive "^" from the opening "^"
    // on, so there are as many as "^" after its first character. The arrays grow to them.
    const QString english = [this] {
        const QString record = BasicLabel(static_cast<int>(f.toVal())).caption();
        const qsizetype hash = record.indexOf(QLatin1Char('#'));
        return hash < 0 ? record : record.left(hash);
    }();
    const int lastLabel = SentenceWordLimit();
    const auto tokens =
        QStringView(english).mid(std::min<qsizetype>(1, english.size())).count(u'^');
    GrowSentenceWordArrays(static_cast<int>(std::min<qsizetype>(tokens, lastLabel)));

    // The previous sentence cleared: every member above the templates hidden, sentence
    // browse's labels back to the template's colour and size with the arrow.
    const int last = SenWordLabel.ubound();
    const int templateColor = SenWordLabel(0).foreColor();
    const float templateSize = SenWordLabel(0).fontSize();
    for (int k = 1; k <= last; ++k) {
        Label& word = SenWordLabel(k);
        hideIfShown(word);
        setIfChanged(word, templateColor, &Control::foreColor, &Control::setForeColor);
        setIfChanged(word, kArrowPointer, &Control::mousePointer, &Control::setMousePointer);
        setIfChanged(word, templateSize, &Control::fontSize, &Control::setFontSize);
        for (Control* c : std::initializer_list<Control*>{
                 &KeyWordPicture(k), &RecordWordLabel(k), &ClickWordLabel(k), &ClickWordLine(k),
                 &WriteWordLabel(k), &WriteWordLine(k), &subtitles(k), &CurrentWordSenLabel(k),
                 &CurrentWordSenLine(k), &OrderLabel(k), &OrderLine(k), &BackLabel(k), &BackLine(k),
                 &ShowClickLabel(k)}) {
            hideIfShown(*c);
        }
    }

    // Values every token reads.
    const bool markerMode = showsNewWordMarkers(*this);
    const float bottom = frameBottom(*this);
    const float markerGap = equalsOrUnevaluable(ModeIndex, 11) ? 0 : 15 * r;
    const int newWordColor = static_cast<int>(WordColor.toVal());
    const int cover = Label1(220).backColor();
    const int textBack = AllWordTextPicture.backColor();
    const float margin = SenModePicture.width() - 300 * r;
    const float voiceMargin = VoiceModePicture.width() - 500 * r;

    // The tokens: the texts between successive "^" of the English field, from the opening
    // "^" on; the walk ends at the closing "^", or where no "^" follows (text after the last "^"
    // is no token), or at the arrays' last member.
    int i = 0;
    int m = 0;
    qsizetype p = 0;  // 0-based place of the "^" before the token
    for (;;) {
        const qsizetype q = english.indexOf(QLatin1Char('^'), p + 1);
        if (q < 0 || i == lastLabel) {
            break;
        }
        ++i;
        const QStringView token = QStringView(english).mid(p + 1, q - p - 1);

        // The caption; a new word in the new-word colour.
        Label& word = SenWordLabel(i);
        const Label& previous = SenWordLabel(i - 1);
        const QStringView shown = shownText(token);
        const bool newWord = shown.size() != token.size() && token.contains(u'◆');
        if (newWord) {
            word.setForeColor(newWordColor);
        }
        word.setCaption(shown.toString());

        // After the previous label on its row; a label that passes the margin and ends
        // in a letter starts the next row. Shown when its row ends inside the frame, with its
        // marker where the mode shows markers.
        word.move(previous.left() + previous.width(), previous.top());
        const QString caption = word.caption();
        if (word.left() + word.width() > margin && !caption.isEmpty() &&
            isAsciiLetter(caption.back())) {
            word.move(SenWordLabel(1).left(), previous.top() + previous.height() + 60 * r);
        }
        const bool inFrame = endsInFrame(word, bottom);
        word.setVisible(inFrame);
        if (newWord && markerMode && inFrame) {
            KeyWordPicture(i).setVisible(true);
        }
        word.zOrder(0);

        // The marker under the label's middle, on the window.
        platform::forms::PictureBox& marker = KeyWordPicture(i);
        marker.move(SenModePicture.left() + word.left() + word.width() / 2 - 45 * r,
                    SenModePicture.top() + word.top() + word.height() + markerGap);
        marker.setBackColor(textBack);
        marker.zOrder(0);

        // The copies at the label's place in their panels.
        const float left = word.left();
        const float top = word.top();
        const float width = word.width();
        const float height = word.height();
        const float size = word.fontSize();
        for (Label* copy : {&ClickWordLabel(i), &CurrentWordSenLabel(i), &WriteWordLabel(i),
                            &OrderLabel(i), &BackLabel(i)}) {
            copy->setCaption(caption);
            setIfChanged(*copy, size, &Control::fontSize, &Control::setFontSize);
            copy->move(left, top, width, height);
            copy->setVisible(true);
            copy->zOrder(0);
        }
        // The subtitle row: one row after the previous subtitle label, shown by the video mode.
        Label& subtitle = subtitles(i);
        const Label& previousSubtitle = subtitles(i - 1);
        subtitle.setCaption(caption);
        subtitle.move(previousSubtitle.left() + previousSubtitle.width(), previousSubtitle.top());
        subtitle.zOrder(0);
        // The voice panel's own flow, wrapped by the same rule at its own margin, no row gap.
        Label& voice = RecordWordLabel(i);
        const Label& previousVoice = RecordWordLabel(i - 1);
        voice.setCaption(caption);
        voice.move(previousVoice.left() + previousVoice.width(), previousVoice.top());
        if (voice.left() + voice.width() > voiceMargin && !caption.isEmpty() &&
            isAsciiLetter(caption.back())) {
            voice.move(RecordWordLabel(1).left(), previousVoice.top() + previousVoice.height());
        }
        voice.setVisible(true);
        voice.zOrder(0);
        voice.setForeColor(word.foreColor());
        // The underlines of the copies, along the bottom of the recall copy; recall's in the
        // cover colour.
        const Label& recall = ClickWordLabel(i);
        for (Line* line : {&ClickWordLine(i), &WriteWordLine(i), &CurrentWordSenLine(i),
                           &OrderLine(i), &BackLine(i)}) {
            underline(*line, recall);
        }
        ClickWordLine(i).setBorderColor(cover);

        // Dressed by the token's kind.
        const bool aWord = isWord(shown);
        const int pointer = aWord ? kWordPointer : kArrowPointer;
        word.setMousePointer(pointer);
        voice.setMousePointer(pointer);
        CurrentWordSenLabel(i).setMousePointer(pointer);
        Label& click = ClickWordLabel(i);
        Label& write = WriteWordLabel(i);
        Label& order = OrderLabel(i);
        Label& back = BackLabel(i);
        click.setMousePointer(pointer);
        write.setMousePointer(pointer);
        order.setMousePointer(pointer);
        back.setMousePointer(pointer);
        if (aWord) {
            click.setForeColor(cover);
            click.setBackColor(cover);
            write.setForeColor(textBack);
            order.setVisible(false);
            back.setForeColor(cover);
            back.setBackColor(cover);
            ++m;
            ShowClickLabel(m).setCaption(order.caption());
        } else {
            click.setForeColor(kBlack);
            click.setBackColor(textBack);
            write.setForeColor(kBlack);
            order.setBackColor(textBack);
            back.setForeColor(kBlack);
            back.setBackColor(textBack);
        }
        ClickWordLine(i).setVisible(aWord);
        WriteWordLine(i).setVisible(aWord);
        OrderLine(i).setVisible(aWord);
        for (Line* line : {&ClickWordLine(i), &WriteWordLine(i), &CurrentWordSenLine(i),
                           &OrderLine(i), &BackLine(i)}) {
            line->zOrder(0);
        }

        p = q;
        if (q == english.size() - 1) {
            break;
        }
    }

    // After the walk, from the last token (the templates when there is none).
    const int n = i;
    SenWordCount = n;
    const Label& lastOrder = OrderLabel(n);
    ShowClickLabel(0).setTop(lastOrder.top() + lastOrder.height() + 140 * r);
    const Label& lastWord = SenWordLabel(n);
    Picture7(42).setTop(-800);
    Picture7(42).setLeft(lastWord.left() + lastWord.width() + 30 * r);
    platform::forms::Image& icon = IconImage(28);
    icon.setLeft(Picture7(42).left());
    icon.setTop(lastWord.top() + lastWord.height() / 2 - icon.height() / 2 - 15);
    int words = 0;
    const int lastSlot = OrderLabel.ubound();
    for (int k = 1; k <= lastSlot; ++k) {
        if (WriteWordLine(k).isVisible()) {
            ++words;
        }
    }
    TestWordCount = words;
    SubtitleLineWidth =
        static_cast<double>(subtitles(n).left() + subtitles(n).width() - subtitles(1).left());
    ShowClickSet();
    WordCuePicture.zOrder(0);
}

void Form1::ShowSenWordsInFrame() {
    const int n = std::min(static_cast<int>(SenWordCount.toVal()), SenWordLabel.ubound());
    const float bottom = frameBottom(*this);
    const bool markerMode = showsNewWordMarkers(*this);
    const int newWordColor = static_cast<int>(WordColor.toVal());
    for (int i = 1; i <= n; ++i) {
        Label& word = SenWordLabel(i);
        const bool inFrame = endsInFrame(word, bottom);
        if (word.isVisible() == inFrame) {
            continue;
        }
        word.setVisible(inFrame);
        KeyWordPicture(i).setVisible(inFrame && markerMode && word.foreColor() == newWordColor);
    }
}

}  // namespace Didede
