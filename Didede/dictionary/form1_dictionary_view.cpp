// The word study panel's dictionary view RichTextBox5: the entry of a word read from its file
// "\Dic\<first character>\<word>.txt", cut to the word's block and rendered in place (headword,
// phonetic, parts of speech, meanings as bulleted paragraphs, examples and their translations in
// grey, the three section headings), or, for a word without a file, a short entry built from what
// the panel and the card show. Its header Picture7(62) shows and hides with it.
#include <algorithm>
#include <functional>
#include <optional>

#include "Didede/dictionary/dic_entry.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::rgb;
using platform::forms::RichTextBox;

// What no step formats.
const QString kDefaultFont = QStringLiteral("新宋体");
constexpr float kDefaultSize = 9;

const QString kArial = QStringLiteral("Arial");
const QString kYaHei = QStringLiteral("微软雅黑");

// A value's place in the view's text (0-based, as the box's selection counts).
struct Range {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype end() const { return start + length; }
};

void select(RichTextBox& box, qsizetype start, qsizetype length) {
    box.setSelStart(static_cast<int>(start));
    box.setSelLength(static_cast<int>(length));
}

// The value of the first element `name` at or after `from`; none when there is no opening tag or
// its closing text is missing (a damaged element ends its kind's pass).
std::optional<Range> nextValue(const QString& text, qsizetype from, const QString& opening,
                               const QString& closing) {
    const qsizetype open = text.indexOf(opening, from);
    if (open < 0) {
        return std::nullopt;
    }
    const qsizetype start = open + opening.size();
    const qsizetype close = text.indexOf(closing, start);
    if (close < 0) {
        return std::nullopt;
    }
    return Range{start, close - start};
}

// Formats the value of every element `name`, left to right.
void formatValues(RichTextBox& box, const QString& text, const char16_t* name,
                  const std::function<void(RichTextBox&)>& format) {
    const QString opening = dictionary::dicOpening(name);
    const QString closing = dictionary::dicClosing(name);
    qsizetype from = 0;
    while (const std::optional<Range> value = nextValue(text, from, opening, closing)) {
        select(box, value->start, value->length);
        format(box);
        from = value->end();
    }
}

// Removes every `tag` from the view, left to right, by selecting it and deleting the selection
// (the rest keeps its format); `text` follows the view. `after` runs at each removal's place.
void removeEvery(RichTextBox& box, QString& text, const QString& tag,
                 const std::function<void(RichTextBox&)>& after = {}) {
    qsizetype at = text.indexOf(tag);
    while (at >= 0) {
        select(box, at, tag.size());
        box.setSelText(QString());
        text.remove(at, tag.size());
        if (after) {
            after(box);
        }
        // Joining two stretches of text may make a tag that begins a little before the removal's
        // place.
        at = text.indexOf(tag, std::max<qsizetype>(0, at - tag.size() + 1));
    }
}

}  // namespace

void Form1::DesignDictionaryView() {
    // The header's line, over the right half of the header (SetCnTop sizes it with the entry).
    const design::Row line[] = {
        {.index = 70, .container = &Picture7(62), .place = design::Place{3000, 180, 3000, 15}},
    };
    design::applyDesign(IconImage, line);
    IconImage(70).setStretch(true);
    // The entry is read, not edited; a long one scrolls.
    RichTextBox5.setLocked(true);
    RichTextBox5.setScrollBars(2);
    // A release of any button in the entry returns to the page: a built-in copy menu would open
    // on the right press, take the release and stay.
    RichTextBox5.setContextMenuEnabled(false);
    RichTextBox5.onGotFocus([this] { RichTextBox5_GotFocus(); });
    RichTextBox5.onMouseMove([this](int Button, int Shift, float X, float Y) {
        RichTextBox5_MouseMove(Button, Shift, X, Y);
    });
    RichTextBox5.onMouseUp([this](int Button, int Shift, float X, float Y) {
        RichTextBox5_MouseUp(Button, Shift, X, Y);
    });
}

void Form1::FindDic() {
    const float r = DpiRatio;
    RichTextBox& view = RichTextBox5;
    // Hidden while it is filled.
    view.setVisible(false);
    Picture7(62).setVisible(false);
    platform::forms::Font font = view.font();
    font.name = kDefaultFont;
    font.size = kDefaultSize * r;
    font.bold = false;
    font.italic = false;
    view.setFont(font);
    view.setForeColor(rgb(0, 0, 0));
    // The word's file, cut to its block and rendered. A file that cannot be read shows the
    // built entry, never the previous word's.
    const QString word = CurrentDic.toText();
    const QString file = dictionary::dicEntryFile(word);
    const bool fromFile = !file.isEmpty() && platform::files::fileExists(file) &&
                          view.loadFile(platform::files::resolve(file));
    if (fromFile) {
        view.setText(dictionary::dicEntryBlock(view.text(), word));
        hts();
    } else {
        // The panel's own word and phonetic, the card's meaning.
        const QString shownWord = Label1(142).caption();
        const QString phonetic = Label1(143).caption();
        const QString meaning = wordPictureForm().WordChineseTextLabel.caption();
        view.setText(dictionary::builtDicEntry(shownWord, phonetic, meaning));
        const QString text = view.text();
        const auto firstOf = [&](const QString& fragment, const std::function<void()>& format) {
            const qsizetype at = fragment.isEmpty() ? -1 : text.indexOf(fragment);
            if (at >= 0) {
                select(view, at, fragment.size());
                format();
            }
        };
        firstOf(shownWord, [&] {
            view.setSelFontName(kArial);
            view.setSelBold(true);
            view.setSelBullet(true);
        });
        firstOf(phonetic, [&] {
            view.setSelFontName(QStringLiteral("pron"));
            view.setSelColor(rgb(128, 128, 128));
        });
        firstOf(meaning, [&] {
            view.setSelBold(true);
            view.setSelBullet(true);
        });
    }
    // Lines of Chinese would touch one another: the part of speech, a preliminary explanation in
    // brackets and a bulleted meaning stood as one block of ink.
    view.spaceLines(45 * r);
    // From its top; shown only in the browse view.
    select(view, 0, 0);
    if (form2().WordLate(0).isChecked()) {
        view.setVisible(true);
        Picture7(62).setVisible(true);
    }
}

void Form1::hts() {
    const float r = DpiRatio;
    RichTextBox& view = RichTextBox5;
    // The text steps on the block as a document holds it (one line feed a line end).
    QString block = view.text();
    block.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    view.setText(dictionary::dicEntryText(block));
    QString text = view.text();
    const bool yaHei = platform::runtime::isEqual(WinOrder, 1).value_or(false);
    const int black = rgb(0, 0, 0);

    // Each example sentence with the first translation from the same place on.
    {
        const QString exampleOpening = dictionary::dicOpening(dictionary::kDicExample);
        const QString exampleClosing = dictionary::dicClosing(dictionary::kDicExample);
        const QString translationOpening = dictionary::dicOpening(dictionary::kDicTranslation);
        const QString translationClosing = dictionary::dicClosing(dictionary::kDicTranslation);
        qsizetype from = 0;
        while (text.indexOf(exampleOpening, from) >= 0) {
            // An example cut short stays plain; the translation after it is still formatted.
            const std::optional<Range> example =
                nextValue(text, from, exampleOpening, exampleClosing);
            if (example) {
                select(view, example->start, example->length);
                view.setSelColor(rgb(99, 99, 99));
                view.setSelFontName(kArial);
                view.setSelFontSize(10.5f * r);
            }
            // An example without its own translation takes the next one in the text.
            const qsizetype opening = text.indexOf(translationOpening, from);
            if (opening < 0) {
                if (!example) {
                    break;
                }
                from = example->end();
                continue;
            }
            const qsizetype start = opening + translationOpening.size();
            const qsizetype closing = text.indexOf(translationClosing, start);
            if (closing < 0) {
                break;  // a damaged translation ends the pass
            }
            select(view, start, closing - start);
            view.setSelColor(rgb(99, 99, 99));
            view.setSelFontSize(10.5f * r);
            if (yaHei) {
                view.setSelFontName(kYaHei);
            }
            from = closing;
        }
    }
    // Meanings, headword, phonetic, parts of speech, preliminary explanations.
    formatValues(view, text, dictionary::kDicMeaning, [&](RichTextBox& box) {
        box.setSelBold(true);
        if (yaHei) {
            box.setSelFontName(kYaHei);
            box.setSelFontSize(10.5f * r);
        } else {
            box.setSelFontSize(9 * r);
        }
        box.setSelColor(black);
    });
    formatValues(view, text, dictionary::kDicHeadword, [&](RichTextBox& box) {
        box.setSelBold(true);
        box.setSelFontName(kArial);
        box.setSelBullet(true);
        box.setSelFontSize(10.5f * r);
        box.setSelColor(black);
    });
    formatValues(view, text, dictionary::kDicPhonetic, [&](RichTextBox& box) {
        box.setSelFontName(QStringLiteral("Kingsoft Phonetic Plain"));
        box.setSelFontSize(9 * r);
        box.setSelColor(black);
    });
    formatValues(view, text, dictionary::kDicPartOfSpeech, [&](RichTextBox& box) {
        box.setSelItalic(true);
        box.setSelFontSize(9 * r);
        box.setSelColor(black);
    });
    formatValues(view, text, dictionary::kDicPreliminary, [&](RichTextBox& box) {
        box.setSelBold(true);
        box.setSelFontSize(9 * r);
        box.setSelColor(black);
    });
    // The section headings stay as visible tags.
    for (const char16_t* heading : dictionary::kDicSections) {
        const QString tag = QString::fromUtf16(heading);
        for (qsizetype at = text.indexOf(tag); at >= 0; at = text.indexOf(tag, at + tag.size())) {
            select(view, at, tag.size());
            view.setSelFontSize(9 * r);
            view.setSelFontName(QStringLiteral("仿宋"));
            view.setSelItalic(true);
            view.setSelBold(true);
            view.setSelColor(rgb(60, 60, 60));
        }
    }

    // The tags around the values go; what they held keeps its format.
    const auto removeAround = [&](const char16_t* name,
                                  const std::function<void(RichTextBox&)>& after = {}) {
        removeEvery(view, text, dictionary::dicOpening(name), after);
        removeEvery(view, text, dictionary::dicClosing(name));
    };
    removeAround(dictionary::kDicHeadword);
    removeAround(dictionary::kDicPartOfSpeech);
    removeAround(dictionary::kDicMeaning, [](RichTextBox& box) { box.setSelBullet(true); });
    // The phonetic keeps one "[" and one "]" of its tags, outside its font.
    {
        const QString opening = dictionary::dicOpening(dictionary::kDicPhonetic);
        const QString closing = dictionary::dicClosing(dictionary::kDicPhonetic);
        removeEvery(view, text, opening.chopped(1));
        removeEvery(view, text, closing.mid(1));
    }
    removeAround(dictionary::kDicExample);
    removeAround(dictionary::kDicTranslation);
    removeAround(dictionary::kDicPreliminary);
}

void Form1::LookChinese() {
    CurrentWord = WordLemma;
    FindCurrentWord();
    WordPictureSet();
    ShowWordPicture();
    SetWordButtons();
}

}  // namespace Didede
