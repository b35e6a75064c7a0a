#include "lumeno/shell/window_helpers.h"

#include "common/dpi.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/controls.h"

namespace lumeno {

namespace {

using platform::forms::Control;

const QString kYaHei = QStringLiteral("微软雅黑");

}  // namespace

float ScaleWindowForDpi(platform::forms::Form& window, const DpiScaling& how) {
    return ScaleWindowForDpi(window, static_cast<float>(common::screenDpiFactor()), how);
}

float ScaleWindowForDpi(platform::forms::Form& window, float f, const DpiScaling& how) {
    if (f <= 0 || f == 1.0f) {
        return 1.0f;
    }
    window.setLeft(window.left() * f);
    window.setWidth(window.width() * f);
    window.setTop(window.top() * f);
    window.setHeight(window.height() * f);
    window.setFontSize(window.fontSize() * f);
    for (Control* c : window.controls()) {
        c->setLeft(c->left() * f);
        c->setWidth(c->width() * f);
        c->setTop(c->top() * f);
        c->setHeight(c->height() * f);
        // Buttons repaint by themselves on Qt once their font changes, so the caption and
        // enabled-state nudges are not needed. The main window's rich-text boxes keep their size.
        const QString name = c->name();
        if (how.richTextBoxesAsButtons || !name.startsWith(QStringLiteral("RichTextBox"))) {
            c->setFontSize(c->fontSize() * f);
        }
        if (name.startsWith(QStringLiteral("Line"))) {
            if (auto* line = dynamic_cast<platform::forms::Line*>(c)) {
                line->setX1(line->x1() * f);
                line->setX2(line->x2() * f);
                line->setY1(line->y1() * f);
                line->setY2(line->y2() * f);
            }
        }
        if (name.startsWith(QStringLiteral("Image"))) {
            // Off again at the end: the image takes its picture's size at its new place.
            if (auto* image = dynamic_cast<platform::forms::Image*>(c)) {
                image->setStretch(true);
                image->setStretch(false);
            }
        }
    }
    if (how.showWhenScaled) {
        window.show();
    }
    return f;
}

void SetUiFont(platform::forms::Form& window, float f, const QList<const Control*>& skip) {
    if (!platform::forms::Forms::exists<Form6>() || form6().WinOrder.toVal() != 1) {
        return;
    }
    for (Control* c : window.controls()) {
        const QString type = c->typeName();
        if (type == QStringLiteral("Command")) {
            c->setFontName(kYaHei);
        } else if (type == QStringLiteral("OptionButton") || type == QStringLiteral("Frame")) {
            c->setFontName(kYaHei);
            c->setTop(c->top() - 15 * f);
        } else if (type == QStringLiteral("CheckBox") || type == QStringLiteral("TextBox")) {
            if (c->fontName() == QStringLiteral("新宋体")) {
                c->setFontName(kYaHei);
            }
        } else if (type == QStringLiteral("Label") && !skip.contains(c)) {
            c->setFontName(kYaHei);
            c->setTop(c->top() - 45 * f);
        }
    }
}

void DragWindow(platform::forms::Form& window) {
    window.dragWindow();
}

void DragWindow(platform::forms::Control& panel) {
    panel.dragWithMouse();
}

namespace {

// An opening bracket or quote: it belongs to what follows, so no line ends in it.
bool opens(QChar c) {
    return c.category() == QChar::Punctuation_Open ||
           c.category() == QChar::Punctuation_InitialQuote;
}

// A closing bracket or quote, or a mark that ends a phrase ("，", "。", ","): it belongs to what
// goes before, so no line starts with it.
bool closes(QChar c) {
    static const QString kNoStart = QStringLiteral("，。、；：？！…,.;:?!");
    return c.category() == QChar::Punctuation_Close ||
           c.category() == QChar::Punctuation_FinalQuote || kNoStart.contains(c);
}

// Whether a line may break between `before` and `after` at all.
bool mayBreakBetween(QChar before, QChar after) {
    return !opens(before) && !closes(after);
}

// Whether `before` and `after` are two letters or digits of one Latin word ("stu|dy"), where a
// line that must break somewhere inside a piece should not.
bool insideLatinWord(QChar before, QChar after) {
    const auto latin = [](QChar c) {
        return c.isDigit() || (c.isLetter() && c.script() == QChar::Script_Latin);
    };
    return latin(before) && latin(after);
}

// Whether a line breaks there by choice, keeping words whole: after a blank or a punctuation
// mark, and before an opening bracket.
bool wordBreakBetween(QChar before, QChar after) {
    return mayBreakBetween(before, after) && (before.isSpace() || before.isPunct() || opens(after));
}

}  // namespace

void LayOutCharacterLabels(platform::forms::ControlArray<platform::forms::Label>& characters,
                           const QString& text, float lineRight) {
    using platform::forms::Label;
    const int n = int(text.size());
    for (const int k : characters.indexes()) {
        if (k > n) {
            characters(k).setVisible(false);
        }
    }
    for (int k = 1; k <= n; ++k) {
        Label& character = characters.isLoaded(k) ? characters(k) : characters.load(k);
        character.setCaption(text.mid(k - 1, 1));
        character.setVisible(true);
    }
    // Character k of the label array is text.at(k - 1).
    const auto at = [&text](int k) { return text.at(k - 1); };
    const Label& first = characters(0);
    const float lineLeft = first.left() + first.width();
    float x = lineLeft;
    float top = first.top();
    int lineStart = 1;  // the first character of the line being filled
    const auto newLine = [&](int from) {
        top += characters(from - 1).height();
        x = lineLeft;
        lineStart = from;
    };
    int k = 1;
    while (k <= n) {
        // The piece up to the next place a line breaks by choice; its closing blanks may stand
        // past the line's end, where they show nothing.
        int end = k;
        while (end < n && !wordBreakBetween(at(end), at(end + 1))) {
            ++end;
        }
        int inked = end;
        while (inked > k && at(inked).isSpace()) {
            --inked;
        }
        float width = 0;
        for (int i = k; i <= inked; ++i) {
            width += characters(i).width();
        }
        if (x > lineLeft && x + width > lineRight && lineLeft + width <= lineRight) {
            // It fits a line of its own: the next line, not cut.
            newLine(k);
        }
        for (int i = k; i <= end; ++i) {
            Label& character = characters(i);
            if (x > lineLeft && x + character.width() > lineRight && i <= inked) {
                // A piece longer than a line breaks where the line is full, but never after an
                // opening bracket or before a closing mark, and not inside a Latin word where
                // the line has another place (between two Chinese characters, say): the
                // characters that would stand alone there go down with it.
                const auto lastBreak = [&](auto allowed) {
                    int from = i;
                    while (from > lineStart + 1 && !allowed(at(from - 1), at(from))) {
                        --from;
                    }
                    return allowed(at(from - 1), at(from)) ? from : 0;
                };
                int from = lastBreak([](QChar before, QChar after) {
                    return mayBreakBetween(before, after) && !insideLatinWord(before, after);
                });
                if (from == 0) {
                    from = lastBreak(mayBreakBetween);
                }
                if (from == 0) {
                    from = i;  // a whole line without a place to break: cut where it is full
                }
                newLine(from);
                for (int m = from; m < i; ++m) {
                    characters(m).move(x, top);
                    x += characters(m).width();
                }
            }
            character.move(x, top);
            x += character.width();
        }
        k = end + 1;
    }
}

}  // namespace lumeno
