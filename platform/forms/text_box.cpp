#include "platform/forms/text_box.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QTextBlock>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "platform/forms/document_text_p.h"
#include "platform/forms/fonts.h"
#include "platform/forms/phonetic_table.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::ClickKind;
using detail::Hooked;

TextBox::TextBox(Form* owner, QString name) : TextBoxBase(owner, std::move(name)) {
    c_.backColor = vbWindowBackground;
    c_.foreColor = vbWindowText;
}

QString TextBox::text() const {
    return read(s_.text);
}

void TextBox::setText(const QString& text) {
    if (!writable() || text == s_.text) {
        return;
    }
    s_.text = text;
    s_.selStart = 0;
    s_.selLength = 0;
    applyText();
    raiseChange();
}

QString TextBox::shownText() const {
    return s_.multiLine ? s_.text : displayText(s_.text, c_.font.name);
}

QString TextBox::storedAfterEdit(const QString& shown) const {
    if (s_.multiLine || !isPhoneticFont(c_.font.name)) {
        return shown;
    }
    const QString before = shownText();
    // Each stored character shows as one character, so the edit is the stretch between the
    // unchanged start and the unchanged end: those keep their stored letters byte for byte, and
    // what came in between (typed letters, or symbols pasted) goes in as the letters it shows.
    const qsizetype most = std::min(before.size(), shown.size());
    qsizetype head = 0;
    while (head < most && before.at(head) == shown.at(head)) {
        ++head;
    }
    qsizetype tail = 0;
    while (tail < most - head &&
           before.at(before.size() - 1 - tail) == shown.at(shown.size() - 1 - tail)) {
        ++tail;
    }
    QString middle = shown.mid(head, shown.size() - head - tail);
    for (QChar& ch : middle) {
        for (const auto& [stored, ipa] : kPhoneticTable) {
            if (ch.unicode() == ipa) {
                ch = QChar(stored);
                break;
            }
        }
    }
    return s_.text.left(head) + middle + s_.text.right(tail);
}

void TextBox::fontChanged() {
    // A box that turns phonetic (or back) shows its text anew, the caret kept.
    auto* line = qobject_cast<QLineEdit*>(widget_);
    if (!line || line->text() == shownText()) {
        return;
    }
    const int caret = line->cursorPosition();
    settingText_ = true;
    line->setText(shownText());
    line->setCursorPosition(caret);
    settingText_ = false;
}

void TextBox::applyText() {
    settingText_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setText(shownText());
        line->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        std::vector<int> soft;
        edit->setPlainText(detail::withSoftBreaks(detail::toDocumentText(s_.text), &soft));
        detail::markSoftBlocks(edit->document(), soft);
    }
    settingText_ = false;
}

void TextBox::syncFromWidget() {
    if (settingText_) {
        return;
    }
    if (qobject_cast<QLineEdit*>(widget_)) {
        userEdited();
        return;
    }
    auto* edit = qobject_cast<QPlainTextEdit*>(widget_);
    if (!edit) {
        return;
    }
    const QString now = detail::fromDocumentText(detail::documentPlain(edit->document()));
    if (now != s_.text) {
        s_.text = now;
        raiseChange();
    }
}

void TextBox::userEdited() {
    if (settingText_) {
        return;
    }
    auto* line = qobject_cast<QLineEdit*>(widget_);
    if (!line) {
        return;
    }
    const QString now = storedAfterEdit(line->text());
    // Typed letters show at once as the symbols they stand for, the caret where it was.
    const QString shown = displayText(now, c_.font.name);
    if (shown != line->text()) {
        const int caret = line->cursorPosition();
        settingText_ = true;
        line->setText(shown);
        line->setCursorPosition(caret);
        settingText_ = false;
    }
    // Every edit made by typing is a change, also one that leaves the text as it was (a character
    // typed over a selection holding the same character): a handler that judges each keystroke
    // sees each one.
    s_.text = now;
    raiseChange();
}

int TextBox::selStart() const {
    touch();
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        return detail::documentPosToText(detail::documentPlain(edit->document()),
                                         edit->textCursor().selectionStart());
    }
    return s_.selStart;
}

int TextBox::selLength() const {
    touch();
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        return static_cast<int>(line->selectedText().size());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QString plain = detail::documentPlain(edit->document());
        const QTextCursor c = edit->textCursor();
        return detail::documentPosToText(plain, c.selectionEnd()) -
               detail::documentPosToText(plain, c.selectionStart());
    }
    return s_.selLength;
}

QString TextBox::selText() const {
    const int start = selStart();
    return s_.text.mid(start, selLength());
}

void TextBox::setSelStart(int start) {
    if (!writable()) {
        return;
    }
    s_.selStart = std::clamp(start, 0, static_cast<int>(s_.text.size()));
    s_.selLength = 0;
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setCursorPosition(s_.selStart);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        QTextCursor c = edit->textCursor();
        c.setPosition(
            detail::textPosToDocument(detail::documentPlain(edit->document()), s_.selStart));
        edit->setTextCursor(c);
    }
}

void TextBox::setSelLength(int length) {
    if (!writable()) {
        return;
    }
    s_.selStart = selStart();
    s_.selLength = std::clamp(length, 0, static_cast<int>(s_.text.size()) - s_.selStart);
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setSelection(s_.selStart, s_.selLength);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QString plain = detail::documentPlain(edit->document());
        QTextCursor c = edit->textCursor();
        c.setPosition(detail::textPosToDocument(plain, s_.selStart));
        c.setPosition(detail::textPosToDocument(plain, s_.selStart + s_.selLength),
                      QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
}

void TextBox::setSelText(const QString& text) {
    if (!writable()) {
        return;
    }
    const int start = selStart();
    const int length = selLength();
    QString next = s_.text;
    next.replace(start, length, text);
    setText(next);
    setSelStart(start + static_cast<int>(text.size()));
}

QString TextBox::passwordChar() const {
    return read(s_.passwordChar);
}

namespace {
void applyEditStyle(QLineEdit* line, bool caretHidden, const QString& passwordChar);
}  // namespace

void TextBox::setPasswordChar(const QString& ch) {
    if (writable()) {
        s_.passwordChar = ch.left(1);
        if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            if (!s_.passwordChar.isEmpty()) {
                applyEditStyle(line, s_.caretHidden, s_.passwordChar);
            }
            line->setEchoMode(s_.passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        }
    }
}

bool TextBox::multiLine() const {
    return read(s_.multiLine);
}

void TextBox::setMultiLine(bool on) {
    if (writable()) {
        s_.multiLine = on;
    }
}

int TextBox::scrollBars() const {
    return read(s_.scrollBars);
}

void TextBox::setScrollBars(int bars) {
    if (writable()) {
        s_.scrollBars = bars;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
            edit->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
            edit->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn
                                                        : Qt::ScrollBarAlwaysOff);
            edit->setLineWrapMode((bars & 1) ? QPlainTextEdit::NoWrap
                                             : QPlainTextEdit::WidgetWidth);
        }
    }
}

bool TextBox::locked() const {
    return read(s_.locked);
}

void TextBox::setLocked(bool on) {
    if (writable()) {
        s_.locked = on;
        if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            line->setReadOnly(on);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
            edit->setReadOnly(on);
        }
    }
}

void TextBox::borderStyleChanged() {
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setFrame(s_.borderStyle != 0);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        edit->setFrameShape(s_.borderStyle ? QFrame::StyledPanel : QFrame::NoFrame);
    }
}

int TextBox::maxLength() const {
    return read(s_.maxLength);
}

void TextBox::setMaxLength(int length) {
    if (writable()) {
        s_.maxLength = std::max(0, length);
        if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            line->setMaxLength(s_.maxLength > 0 ? s_.maxLength : 32767);
        }
    }
}

void TextBox::setContextMenuEnabled(bool on) {
    if (writable()) {
        s_.contextMenu = on;
        if (widget_) {
            widget_->setContextMenuPolicy(on ? Qt::DefaultContextMenu : Qt::NoContextMenu);
        }
    }
}

namespace {

// The look a line edit cannot be given through its own settings: no text cursor (it has no
// cursor-width setting) and the password character of the box (the style's is a large disc,
// drawn edge to edge in the Song face, where the box asks for "*").
class EditStyle : public QProxyStyle {
  public:
    bool caretHidden = false;
    QChar passwordChar;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth && caretHidden) {
            return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_LineEdit_PasswordCharacter && !passwordChar.isNull()) {
            return passwordChar.unicode();
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Gives `line` its own style with what the box asks for; a line edit takes a new password
// character only from a style set afresh.
void applyEditStyle(QLineEdit* line, bool caretHidden, const QString& passwordChar) {
    auto* old = dynamic_cast<EditStyle*>(line->style());
    auto* style = new EditStyle;
    style->caretHidden = caretHidden;
    style->passwordChar = passwordChar.isEmpty() ? QChar() : passwordChar.at(0);
    style->setParent(line);
    line->setStyle(style);
    delete old;
}

}  // namespace

void TextBox::hideCaret() {
    if (writable()) {
        s_.caretHidden = true;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
            edit->setCursorWidth(0);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            applyEditStyle(line, true, s_.passwordChar);
        }
    }
}

void TextBox::setInnerMargin(float twips) {
    if (writable()) {
        s_.innerMarginPx = std::max(0, twipsToPixels(twips));
        applyInnerMargin();
    }
}

void TextBox::applyInnerMargin() {
    const int m = s_.innerMarginPx;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        edit->document()->setDocumentMargin(m);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setTextMargins(m, 0, m, 0);
    }
}

int TextBox::charIndexAt(float x, float y) const {
    touch();
    const QPoint at(twipsToPixels(x), twipsToPixels(y));
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        return line->cursorPositionAt(at);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        return detail::documentPosToText(detail::documentPlain(edit->document()),
                                         edit->cursorForPosition(at).position());
    }
    return 0;
}

float TextBox::textHeight() const {
    touch();
    const QFontMetricsF fm(toQFont(c_.font));
    // The frame a box with a border draws on each side (the document has no margin of its own).
    const int frame = (s_.borderStyle != 0 ? 2 : 0) + s_.innerMarginPx;
    const bool wraps = !(s_.scrollBars & 1);
    const int widthPx =
        std::max(1, twipsToPixels(c_.width) - 2 * frame - ((s_.scrollBars & 2) ? 16 : 0));
    const double line = std::max(fm.lineSpacing(), fm.height());
    int lines = 0;
    QString text = s_.text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty() || !wraps) {
            ++lines;
            continue;
        }
        const QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e6), Qt::TextWordWrap, paragraph);
        lines += std::max(1, static_cast<int>(std::lround(r.height() / fm.lineSpacing())));
    }
    return pixelsToTwips(std::ceil(line * lines) + 2 * frame);
}

namespace {

// The box's widget: Tab moves the focus on (or, in a multi-line box, types a tab) unless the box
// keeps the focus, when the key does nothing at all.
template <class Edit>
class TabKeeping : public Hooked<Edit> {
  public:
    using Hooked<Edit>::Hooked;
    bool keepsFocusOnTab = false;

  protected:
    bool event(QEvent* e) override {
        if (keepsFocusOnTab && e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                e->accept();
                return true;
            }
        }
        return Hooked<Edit>::event(e);
    }
    void focusOutEvent(QFocusEvent* e) override {
        if constexpr (std::is_same_v<Edit, QLineEdit>) {
            // The selection stays while the keyboard is elsewhere (Qt's line edit drops it
            // unless a popup or another window took the keyboard): a size change of the window
            // or a click on another control must not lose what a check selected, which the next
            // letters typed replace.
            const int start = this->selectionStart();
            const int length = this->selectionLength();
            const bool caretAtStart = this->cursorPosition() == start;
            Hooked<Edit>::focusOutEvent(e);
            if (start >= 0 && length > 0 && !this->hasSelectedText()) {
                if (caretAtStart) {
                    this->setSelection(start + length, -length);
                } else {
                    this->setSelection(start, length);
                }
            }
            return;
        }
        Hooked<Edit>::focusOutEvent(e);
    }
};
using LineEdit = TabKeeping<QLineEdit>;
using PlainEdit = TabKeeping<QPlainTextEdit>;

}  // namespace

void TextBox::setKeepsFocusOnTab(bool on) {
    if (writable()) {
        s_.keepsFocusOnTab = on;
        if (auto* line = dynamic_cast<LineEdit*>(widget_)) {
            line->keepsFocusOnTab = on;
        } else if (auto* edit = dynamic_cast<PlainEdit*>(widget_)) {
            edit->keepsFocusOnTab = on;
        }
    }
}

QWidget* TextBox::createWidget(QWidget* parent) {
    if (s_.multiLine) {
        auto* w = new PlainEdit(this, parent);
        w->keepsFocusOnTab = s_.keepsFocusOnTab;
        w->clickKind = ClickKind::Plain;
        // An edit box lays its first line at its top edge and its text from its left edge; the
        // document's own margin (4 pixels on every side) would push a box one line high, made
        // to cover a label of that line, down until it cuts the line in half.
        w->document()->setDocumentMargin(0);
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] { syncFromWidget(); });
        return w;
    }
    auto* w = new LineEdit(this, parent);
    w->keepsFocusOnTab = s_.keepsFocusOnTab;
    // A single-line box taller than its line keeps the line at its top edge, where the caret of a
    // box made to take a whole paragraph is expected, not in its middle.
    w->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { userEdited(); });
    return w;
}

void TextBox::applyAll() {
    applyText();
    if (!s_.passwordChar.isEmpty()) {
        setPasswordChar(s_.passwordChar);
    }
    if (s_.multiLine) {
        setScrollBars(s_.scrollBars);
    }
    if (s_.locked) {
        setLocked(true);
    }
    if (s_.borderStyle != 1) {
        setBorderStyle(s_.borderStyle);
    }
    if (s_.maxLength) {
        setMaxLength(s_.maxLength);
    }
    if (!s_.contextMenu) {
        widget_->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (s_.caretHidden) {
        hideCaret();
    }
    if (s_.innerMarginPx != 0) {
        applyInnerMargin();
    }
    Control::applyAll();
}

}  // namespace platform::forms
