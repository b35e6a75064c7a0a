/*
 * Implements the concrete form controls on top of Qt widgets. A control keeps its properties in
 * its own stored state, which can be read and set whether or not a widget exists; setters check
 * writable(), change that state and then mirror it to the widget if there is one. createWidget
 * builds the Qt widget and connects its signals, and applyAll then pushes the stored state into
 * it, so applyAll relies on widget_ being set. User input runs the other way, through handlers
 * such as syncFromWidget, userToggle and userSelected, which update the state before raising
 * Change or Click. saveDesign and restoreDesign keep and bring back a snapshot of the state, and
 * copyFrom takes it from another control of the same type.
 */
#include "platform/forms/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <algorithm>
#include <cmath>

#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

using detail::ClickKind;
using detail::Hooked;

namespace {

// Copies the derived state when `other` is of the same type.
template <class T, class S>
void copyState(S& to, const Control& other, S T::*member) {
    // A failed cast leaves the target untouched, so copying from a different kind of control
    // transfers nothing beyond what the base copyFrom handles.
    if (auto* same = dynamic_cast<const T*>(&other)) {
        to = same->*member;
    }
}

// Backs both Label and Image, which is why both reach their widget through a QLabel cast.
class LabelWidget : public Hooked<QLabel> {
  public:
    using Hooked<QLabel>::Hooked;
};

// Qt calls nextCheckState on a click. With the empty override the tick changes only when CheckBox
// calls setCheckState, so the widget cannot run ahead of the stored value.
class CheckWidget : public Hooked<QCheckBox> {
  public:
    using Hooked<QCheckBox>::Hooked;

  protected:
    // The control decides the value; the button itself never toggles.
    void nextCheckState() override {}
};

class RadioWidget : public Hooked<QRadioButton> {
  public:
    using Hooked<QRadioButton>::Hooked;

  protected:
    // As with CheckWidget, a click alone does not move the dot. OptionButton calls setChecked
    // itself, after it has cleared the other buttons of the group.
    void nextCheckState() override {}
};

// A frame that paints a pixmap over itself. PictureBox::fitPicture assigns the pixmap and then has
// to call update(), because setting the field does not repaint.
class PictureWidget : public Hooked<QFrame> {
  public:
    using Hooked<QFrame>::Hooked;
    QPixmap picture;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (!picture.isNull()) {
            QPainter p(this);
            // Drawn unscaled from the top-left corner and after the frame, so a large picture is
            // cut off at the widget's edge and covers the border where they overlap.
            p.drawPixmap(0, 0, picture);
        }
    }
};

// Paints from the Shape's current state each time instead of caching it, so a property change
// needs nothing more than a repaint.
class ShapeWidget : public Hooked<QWidget> {
  public:
    ShapeWidget(Shape* shape, QWidget* parent) : Hooked<QWidget>(shape, parent), shape_(shape) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        const Shape::State& s = shape_->state();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // A stored width of zero or less still draws a one-pixel outline.
        p.setPen(QPen(toQColor(s.borderColor), std::max(1, s.borderWidth)));
        // Fill style 0 fills with fillColor. With any other fill style, back style 1 fills with
        // the widget's window colour, and otherwise the interior stays transparent.
        if (s.fillStyle == 0) {
            p.setBrush(toQColor(s.fillColor));
        } else if (s.backStyle == 1) {
            p.setBrush(palette().color(QPalette::Window));
        } else {
            p.setBrush(Qt::NoBrush);
        }
        // The pen is centred on the outline, so the rectangle is inset by half the pen to keep the
        // stroke inside the widget. The extra pixel on the right and bottom is there because Qt
        // draws a QRect outline one pixel beyond its width and height. A 100x50 widget with a
        // width of 4 gives half = 2 and a 95x45 rectangle at (2, 2).
        const int half = std::max(1, s.borderWidth) / 2;
        QRect r = rect().adjusted(half, half, -half - 1, -half - 1);
        // Shapes 1, 3 and 5 are the equal-sided variants: they use the largest square that fits,
        // centred. The 95x45 rectangle at (2, 2) becomes a 45x45 square at (27, 2).
        if (s.shape == 1 || s.shape == 3 || s.shape == 5) {
            const int side = std::min(r.width(), r.height());
            r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
        }
        // 2 and 3 draw an ellipse or circle, 4 and 5 a rounded rectangle whose radius is a sixth
        // of the shorter side (45 gives 7.5). Everything else, including 0, 1 and unknown values,
        // falls back to a plain rectangle.
        switch (s.shape) {
            case 2:
            case 3:
                p.drawEllipse(r);
                break;
            case 4:
            case 5:
                p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6.0,
                                  std::min(r.width(), r.height()) / 6.0);
                break;
            default:
                p.drawRect(r);
                break;
        }
    }

  private:
    // Not owned. It is dereferenced on each paint, so the Shape must stay alive for as long as
    // this widget can paint.
    Shape* shape_;
};

// Draws one straight segment inside a box that Line::placeWidget computes. It derives from plain
// QWidget instead of Hooked, so it has none of the click hooks the other widgets use.
class LineWidget : public QWidget {
  public:
    LineWidget(Line* line, QWidget* parent) : QWidget(parent), line_(line) {
        // The box around a diagonal line is mostly empty, so mouse events pass through to whatever
        // lies beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // End points in pixels relative to this widget's own top-left corner, not to the form.
    // Line::placeWidget sets them together with the geometry.
    QPointF from, to;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(
            QPen(toQColor(line_->state().borderColor), std::max(1, line_->state().borderWidth)));
        p.drawLine(from, to);
    }

  private:
    Line* line_;
};

}  // namespace

// ---- Label ----

QString Label::caption() const {
    touch();
    return s_.caption;
}

// The caption is stored first because measure() and applyText() both read it from the state.
void Label::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        measure();
        applyText();
    }
}

bool Label::autoSize() const {
    touch();
    return s_.autoSize;
}

// Switching this off keeps the last measured size, since measure() then returns at once.
void Label::setAutoSize(bool on) {
    if (writable()) {
        s_.autoSize = on;
        measure();
    }
}

bool Label::wordWrap() const {
    touch();
    return s_.wordWrap;
}

void Label::setWordWrap(bool on) {
    if (writable()) {
        s_.wordWrap = on;
        // qobject_cast gives null when there is no widget, so a setter can run before the widget
        // is created. The stored value reaches the widget later through applyAll.
        if (auto* w = qobject_cast<QLabel*>(widget_)) {
            w->setWordWrap(on);
        }
        measure();
    }
}

int Label::alignment() const {
    touch();
    return s_.alignment;
}

void Label::setAlignment(int alignment) {
    if (writable()) {
        s_.alignment = alignment;
        applyText();
    }
}

int Label::backStyle() const {
    touch();
    return s_.backStyle;
}

void Label::setBackStyle(int style) {
    if (writable()) {
        s_.backStyle = style;
        if (widget_) {
            widget_->setAutoFillBackground(style != 0);
        }
    }
}

int Label::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void Label::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        if (auto* w = qobject_cast<QLabel*>(widget_)) {
            w->setFrameShape(style ? QFrame::Box : QFrame::NoFrame);
        }
    }
}

// Recomputes the control's size from its caption and font when autosizing. With word wrap the
// width is an input and only the height changes; without it both follow from the text. Pixel sizes
// are rounded up before conversion to twips so that a fractional last column or row is not cut
// off.
void Label::measure() {
    if (!s_.autoSize || inert_) {
        return;
    }
    const QFontMetricsF fm(toQFont(c_.font));
    const QString text = displayText(s_.caption, c_.font.name);
    if (s_.wordWrap) {
        // Kept at one pixel or more, so a control with no width still gives the text layout a
        // usable box.
        const int widthPx = std::max(1, twipsToPixels(c_.width));
        // The very tall box leaves the height unconstrained, so the result depends on the wrap
        // width alone.
        const QRectF r = fm.boundingRect(QRectF(0, 0, widthPx, 1e6), Qt::TextWordWrap, text);
        // The lower bound of one font height keeps an empty caption from collapsing the label to
        // nothing.
        c_.height = pixelsToTwips(std::ceil(std::max(r.height(), fm.height())));
    } else {
        double widest = 0;
        // Text without a line break counts as one line, so an empty caption gets zero width but
        // still one line of height. Three lines at a spacing of 15.2 pixels give 45.6, rounded up
        // to 46.
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines) {
            widest = std::max(widest, fm.horizontalAdvance(line));
        }
        c_.width = pixelsToTwips(std::ceil(widest));
        c_.height = pixelsToTwips(std::ceil(fm.lineSpacing() * lines.size()));
    }
    applyGeometry();
}

// Only the wrapped layout depends on the control's width, so it is the only case that has to be
// measured again after a resize.
void Label::geometryChanged() {
    if (s_.autoSize && s_.wordWrap) {
        measure();
    }
}

void Label::fontChanged() {
    measure();
    applyText();
}

// Marks the text as out of date and pushes it at once only if the label is visible. For a hidden
// label the flag stays set, so repeated caption changes cost no widget work until syncToWidget
// runs.
void Label::applyText() {
    textPending_ = true;
    if (widget_ && c_.visible) {
        syncToWidget();
    }
}

// Delivers pending caption and alignment. Extra calls are cheap because the flag is cleared on the
// first one, and without a widget the flag stays set so the text is not lost.
void Label::syncToWidget() const {
    auto* w = qobject_cast<QLabel*>(widget_.data());
    if (!w || !textPending_) {
        return;
    }
    textPending_ = false;
    w->setText(displayText(s_.caption, c_.font.name));
    Qt::Alignment align = Qt::AlignTop;
    // 1 aligns right and 2 centres; any other value aligns left. The text sits at the top in all
    // cases.
    align |= s_.alignment == 1   ? Qt::AlignRight
             : s_.alignment == 2 ? Qt::AlignHCenter
                                 : Qt::AlignLeft;
    w->setAlignment(align);
}

QWidget* Label::createWidget(QWidget* parent) {
    auto* w = new LabelWidget(this, parent);
    // Without this QLabel guesses the format, and a caption containing markup would be rendered as
    // rich text instead of shown literally.
    w->setTextFormat(Qt::PlainText);
    return w;
}

// Word wrap and border are pushed only when set, because a new QLabel starts unwrapped and
// unframed. The static_cast assumes that createWidget produced the current widget.
void Label::applyAll() {
    auto* w = static_cast<QLabel*>(widget_.data());
    if (s_.wordWrap) {
        w->setWordWrap(true);
    }
    if (s_.borderStyle) {
        w->setFrameShape(QFrame::Box);
    }
    w->setAutoFillBackground(s_.backStyle != 0);
    measure();
    applyText();
    Control::applyAll();
}

void Label::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &Label::s_);
}
void Label::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
// At this level only the stored state goes back; nothing here updates an existing widget.
void Label::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- CommandButton ----

QString CommandButton::caption() const {
    touch();
    return s_.caption;
}

void CommandButton::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (auto* w = qobject_cast<QPushButton*>(widget_)) {
            w->setText(caption);
        }
    }
}

QString CommandButton::picture() const {
    touch();
    return s_.picture;
}

void CommandButton::setPicture(const QString& path) {
    if (writable()) {
        s_.picture = path;
        if (auto* w = qobject_cast<QPushButton*>(widget_)) {
            // An empty path removes the icon.
            w->setIcon(path.isEmpty() ? QIcon() : QIcon(path));
        }
    }
}

// Raises the same Click as a user press, and does nothing if the control is not writable.
void CommandButton::click() {
    if (writable()) {
        raiseClick();
    }
}

QWidget* CommandButton::createWidget(QWidget* parent) {
    auto* w = new Hooked<QPushButton>(this, parent);
    w->setFocusPolicy(Qt::StrongFocus);
    // Space or Enter on a focused button clicks it; mouse clicks raise Click themselves.
    QObject::connect(w, &QPushButton::clicked, w, [this, w] {
        // Qt also emits clicked during a mouse release, and Click is raised elsewhere in that
        // case, so without the inMouseRelease check one mouse click would count twice. A widget
        // that no longer has a control raises nothing.
        if (!w->inMouseRelease && w->control()) {
            raiseClick();
        }
    });
    return w;
}

void CommandButton::applyAll() {
    auto* w = static_cast<QPushButton*>(widget_.data());
    w->setText(s_.caption);
    if (!s_.picture.isEmpty()) {
        w->setIcon(QIcon(s_.picture));
    }
    Control::applyAll();
}

void CommandButton::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &CommandButton::s_);
}
void CommandButton::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void CommandButton::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- TextBox ----

TextBox::TextBox(Form* owner, QString name) : Control(owner, std::move(name)) {
    // Text boxes use the window colours. This replaces whatever colours the base constructor left
    // in the state.
    c_.backColor = vbWindowBackground;
    c_.foreColor = vbWindowText;
}

QString TextBox::text() const {
    touch();
    return s_.text;
}

// Setting the same text is a no-op: no Change is raised and the selection stays as it was. New
// text moves the caret to the start, and Change comes last so that a handler already sees the new
// text in both state and widget.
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

// Pushes the stored text into whichever widget is in use. The settingText_ flag is needed because
// QPlainTextEdit emits textChanged for setPlainText too, which would lead back into syncFromWidget
// and could raise a second Change.
void TextBox::applyText() {
    settingText_ = true;
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setText(s_.text);
        line->setCursorPosition(0);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        edit->setPlainText(detail::toDocumentText(s_.text));
    }
    settingText_ = false;
}

// Takes over what the user typed. Comparing with the stored text first means a signal that leaves
// the text as it was raises no Change.
void TextBox::syncFromWidget() {
    if (settingText_) {
        return;
    }
    QString now;
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        now = line->text();
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        now = detail::fromDocumentText(edit->toPlainText());
    } else {
        return;
    }
    if (now != s_.text) {
        s_.text = now;
        raiseChange();
    }
}

// Asks the widget first, because the user can move the caret without the stored selection being
// updated. The stored value serves only while there is no widget.
int TextBox::selStart() const {
    touch();
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        // QLineEdit reports a selection start of -1 when nothing is selected, so the caret
        // position is used then.
        return line->hasSelectedText() ? line->selectionStart() : line->cursorPosition();
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        return detail::documentPosToText(edit->toPlainText(), edit->textCursor().selectionStart());
    }
    return s_.selStart;
}

int TextBox::selLength() const {
    touch();
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        return static_cast<int>(line->selectedText().size());
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QString plain = edit->toPlainText();
        const QTextCursor c = edit->textCursor();
        // Each end is converted separately and then subtracted, so the length is counted in
        // characters of the stored text, not in document positions.
        return detail::documentPosToText(plain, c.selectionEnd()) -
               detail::documentPosToText(plain, c.selectionStart());
    }
    return s_.selLength;
}

QString TextBox::selText() const {
    const int start = selStart();
    return s_.text.mid(start, selLength());
}

// Moves the caret and drops any selection. The position is clamped to the text: with five
// characters, 9 becomes 5 and -3 becomes 0.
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
        c.setPosition(detail::textPosToDocument(edit->toPlainText(), s_.selStart));
        edit->setTextCursor(c);
    }
}

void TextBox::setSelLength(int length) {
    if (!writable()) {
        return;
    }
    // Refreshes the stored start from the widget, since the user may have moved the caret after
    // the last assignment.
    s_.selStart = selStart();
    // The selection cannot run past the end: with ten characters and a start of 4, a requested
    // length of 20 becomes 6.
    s_.selLength = std::clamp(length, 0, static_cast<int>(s_.text.size()) - s_.selStart);
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        line->setSelection(s_.selStart, s_.selLength);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        const QString plain = edit->toPlainText();
        QTextCursor c = edit->textCursor();
        // The first setPosition places both anchor and caret; the second, with KeepAnchor, moves
        // the caret alone and so creates the selection.
        c.setPosition(detail::textPosToDocument(plain, s_.selStart));
        c.setPosition(detail::textPosToDocument(plain, s_.selStart + s_.selLength),
                      QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    }
}

// Replaces the selected text, or inserts at the caret when nothing is selected, and leaves the
// caret after the new text. With "hello world", start 6 and length 5, inserting "Qt" gives "hello
// Qt" and a caret at 8.
void TextBox::setSelText(const QString& text) {
    if (!writable()) {
        return;
    }
    // Start and length are read before setText, which resets the selection to the beginning
    // whenever the text changes.
    const int start = selStart();
    const int length = selLength();
    QString next = s_.text;
    next.replace(start, length, text);
    setText(next);
    setSelStart(start + static_cast<int>(text.size()));
}

QString TextBox::passwordChar() const {
    touch();
    return s_.passwordChar;
}

void TextBox::setPasswordChar(const QString& ch) {
    if (writable()) {
        // Only the first character is kept. On the widget it acts as a switch: any character turns
        // on Qt's password echo, which draws its own mask symbol.
        s_.passwordChar = ch.left(1);
        if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            line->setEchoMode(s_.passwordChar.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
        }
    }
}

bool TextBox::multiLine() const {
    touch();
    return s_.multiLine;
}

// Changes the stored flag only. createWidget reads it to choose the widget class, so an existing
// widget keeps its kind.
void TextBox::setMultiLine(bool on) {
    if (writable()) {
        s_.multiLine = on;
    }
}

int TextBox::scrollBars() const {
    touch();
    return s_.scrollBars;
}

// A bit mask: 1 shows the horizontal bar, 2 the vertical one, 3 both. The horizontal bit also
// turns line wrapping off, so a value of 2 gives a vertical bar with text wrapped to the widget's
// width.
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
    touch();
    return s_.locked;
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

int TextBox::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void TextBox::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            line->setFrame(style != 0);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
            edit->setFrameShape(style ? QFrame::StyledPanel : QFrame::NoFrame);
        }
    }
}

int TextBox::maxLength() const {
    touch();
    return s_.maxLength;
}

// Zero means no explicit limit, and negative values become zero. The line edit then gets 32767,
// which is Qt's default maximum.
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

// Draws line edits without a text cursor (a line edit has no cursor-width setting of its own).
class NoCaretStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TextCursorWidth) {
            return 0;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

// The flag is stored so that applyAll can hide the caret again on a newly created widget.
void TextBox::hideCaret() {
    if (writable()) {
        s_.caretHidden = true;
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
            edit->setCursorWidth(0);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
            auto* style = new NoCaretStyle;
            // QWidget::setStyle does not take ownership, so the style is parented to the line edit
            // and destroyed along with it.
            style->setParent(line);
            line->setStyle(style);
        }
    }
}

// Maps a point given in twips, relative to the widget, to a character index in the stored text.
// Returns 0 when there is no widget.
int TextBox::charIndexAt(float x, float y) const {
    touch();
    const QPoint at(twipsToPixels(x), twipsToPixels(y));
    if (auto* line = qobject_cast<QLineEdit*>(widget_)) {
        return line->cursorPositionAt(at);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget_)) {
        return detail::documentPosToText(edit->toPlainText(),
                                         edit->cursorForPosition(at).position());
    }
    return 0;
}

// The multiLine flag picks the widget class, and the two report edits differently.
// QPlainTextEdit's textChanged fires for changes made by code as well, which settingText_ filters
// out, while QLineEdit's textEdited fires for user edits only.
QWidget* TextBox::createWidget(QWidget* parent) {
    if (s_.multiLine) {
        auto* w = new Hooked<QPlainTextEdit>(this, parent);
        w->clickKind = ClickKind::Plain;
        QObject::connect(w, &QPlainTextEdit::textChanged, w, [this] { syncFromWidget(); });
        return w;
    }
    auto* w = new Hooked<QLineEdit>(this, parent);
    QObject::connect(w, &QLineEdit::textEdited, w, [this] { syncFromWidget(); });
    return w;
}

// Reuses the property setters to bring a new widget in line with the state, skipping values that a
// new widget already matches.
void TextBox::applyAll() {
    applyText();
    if (!s_.passwordChar.isEmpty()) {
        setPasswordChar(s_.passwordChar);
    }
    // Applied even for 0, because a new QPlainTextEdit shows its scroll bars as needed while 0
    // means always off.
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
    Control::applyAll();
}

void TextBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &TextBox::s_);
}
void TextBox::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void TextBox::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- CheckBox ----

QString CheckBox::caption() const {
    touch();
    return s_.caption;
}

void CheckBox::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (auto* w = qobject_cast<QCheckBox*>(widget_)) {
            w->setText(caption);
        }
    }
}

int CheckBox::value() const {
    touch();
    return s_.value;
}

// 0 is unchecked, 1 checked and 2 greyed; values outside are clamped, so 5 becomes 2. A real
// change raises Click even when code made it, while assigning the current value does nothing.
void CheckBox::setValue(int value) {
    if (!writable()) {
        return;
    }
    value = std::clamp(value, 0, 2);
    if (value == s_.value) {
        return;
    }
    s_.value = value;
    if (auto* w = qobject_cast<QCheckBox*>(widget_)) {
        w->setCheckState(value == 0   ? Qt::Unchecked
                         : value == 1 ? Qt::Checked
                                      : Qt::PartiallyChecked);
    }
    raiseClick();
}

// A user click turns 1 into 0, and both 0 and 2 into 1, so clicking does not lead to the greyed
// state.
void CheckBox::userToggle() {
    setValue(s_.value == 1 ? 0 : 1);
}

int CheckBox::alignment() const {
    touch();
    return s_.alignment;
}

void CheckBox::setAlignment(int alignment) {
    if (writable()) {
        s_.alignment = alignment;
        if (widget_) {
            // A right-to-left layout puts the box to the right of its caption.
            widget_->setLayoutDirection(alignment ? Qt::RightToLeft : Qt::LeftToRight);
        }
    }
}

QWidget* CheckBox::createWidget(QWidget* parent) {
    auto* w = new CheckWidget(this, parent);
    w->setTristate(true);
    w->clickKind = ClickKind::Toggle;
    // CheckWidget ignores Qt's own toggling, so this callback is what turns a user's click into a
    // new value.
    w->onToggle = [this] { userToggle(); };
    return w;
}

void CheckBox::applyAll() {
    auto* w = static_cast<QCheckBox*>(widget_.data());
    w->setText(s_.caption);
    // Set directly instead of through setValue, which would return early because the stored value
    // is unchanged.
    w->setCheckState(s_.value == 0   ? Qt::Unchecked
                     : s_.value == 1 ? Qt::Checked
                                     : Qt::PartiallyChecked);
    if (s_.alignment) {
        w->setLayoutDirection(Qt::RightToLeft);
    }
    Control::applyAll();
}

void CheckBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &CheckBox::s_);
}
void CheckBox::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void CheckBox::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- OptionButton ----

QString OptionButton::caption() const {
    touch();
    return s_.caption;
}

void OptionButton::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (auto* w = qobject_cast<QRadioButton*>(widget_)) {
            w->setText(caption);
        }
    }
}

bool OptionButton::value() const {
    touch();
    return s_.value;
}

// Switching off clears just this button and raises no event. Switching on clears the rest of the
// group and raises Click, even if the button was already on.
void OptionButton::setValue(bool on) {
    if (!writable()) {
        return;
    }
    if (!on) {
        s_.value = false;
        if (auto* w = qobject_cast<QRadioButton*>(widget_)) {
            w->setChecked(false);
        }
        return;
    }
    // The others are cleared first, so a Click handler finds this button as the only selected one
    // in its group.
    clearSiblings();
    s_.value = true;
    if (auto* w = qobject_cast<QRadioButton*>(widget_)) {
        w->setChecked(true);
    }
    raiseClick();
}

void OptionButton::userSelect() {
    setValue(true);
}

// A group is the set of option buttons with the same container on the same owner. Siblings are
// changed directly rather than through setValue, so losing the selection raises no event for them.
// Without an owner there is no group to clear.
void OptionButton::clearSiblings() {
    if (!owner_) {
        return;
    }
    for (Control* c : owner_->controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && other->container_ == container_ && other->s_.value) {
            other->s_.value = false;
            if (auto* w = qobject_cast<QRadioButton*>(other->widget_)) {
                w->setChecked(false);
            }
        }
    }
}

QWidget* OptionButton::createWidget(QWidget* parent) {
    auto* w = new RadioWidget(this, parent);
    // Qt's automatic grouping works by parent widget and refuses to uncheck the selected button,
    // which would conflict with clearSiblings.
    w->setAutoExclusive(false);
    w->clickKind = ClickKind::Toggle;
    w->onToggle = [this] { userSelect(); };
    return w;
}

void OptionButton::applyAll() {
    auto* w = static_cast<QRadioButton*>(widget_.data());
    w->setText(s_.caption);
    w->setChecked(s_.value);
    Control::applyAll();
}

void OptionButton::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &OptionButton::s_);
    // A copy starts unselected, so it does not bring a second selected button into the group of
    // its source.
    s_.value = false;
}
void OptionButton::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void OptionButton::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- ListControl ----

bool ListControl::sortKeyLess(const QString& a, const QString& b) {
    // Order for sorted lists: letters A to Z are compared without case, a text that is a prefix of
    // another comes first, and raw character order breaks the remaining ties. So "apple" precedes
    // "Banana" and "car" precedes "Cart". Characters outside A to Z are compared by their code
    // unit as they are.
    const int n = static_cast<int>(std::min(a.size(), b.size()));
    auto fold = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'A' && u <= u'Z') ? static_cast<char16_t>(u + 32) : u;
    };
    for (int i = 0; i < n; ++i) {
        const char16_t x = fold(a.at(i));
        const char16_t y = fold(b.at(i));
        if (x != y) {
            return x < y;
        }
    }
    if (a.size() != b.size()) {
        return a.size() < b.size();
    }
    // Reached only when the texts differ in case at most. "Abc" then sorts before "abc", which
    // gives differently cased texts a fixed order.
    return a < b;
}

// In a sorted list the index argument is ignored. Otherwise an index from 0 to the item count
// inserts there, and any other value appends.
void ListControl::addItem(const QString& item, int index) {
    if (!writable()) {
        return;
    }
    int at = static_cast<int>(l_.items.size());
    if (l_.sorted) {
        // The binary search relies on the items already being in sortKeyLess order, and places a
        // new item after equal ones. Adding "banana" to "apple", "Cherry" gives position 1.
        at = static_cast<int>(
            std::upper_bound(l_.items.begin(), l_.items.end(), item, &ListControl::sortKeyLess) -
            l_.items.begin());
    } else if (index >= 0 && index <= at) {
        at = index;
    }
    l_.items.insert(at, item);
    // items and data are parallel lists, so an insertion or removal in one must be matched in the
    // other. New items start with data 0.
    l_.data.insert(at, 0);
    // Keeps the same item selected: inserting at 1 while item 2 is selected moves the index to 3.
    // With no selection the index is -1, which is below any position and stays put.
    if (l_.listIndex >= at) {
        ++l_.listIndex;
    }
    rebuildWidget();
}

// An index out of range is ignored. Removing the selected item leaves nothing selected, and
// removing an earlier one shifts the index down so that it still refers to the same item; neither
// raises Click.
void ListControl::removeItem(int index) {
    if (!writable() || index < 0 || index >= l_.items.size()) {
        return;
    }
    l_.items.removeAt(index);
    l_.data.removeAt(index);
    if (l_.listIndex == index) {
        l_.listIndex = -1;
    } else if (l_.listIndex > index) {
        --l_.listIndex;
    }
    rebuildWidget();
}

void ListControl::clear() {
    if (!writable()) {
        return;
    }
    l_.items.clear();
    l_.data.clear();
    l_.listIndex = -1;
    rebuildWidget();
}

int ListControl::listCount() const {
    touch();
    return static_cast<int>(l_.items.size());
}

QString ListControl::list(int index) const {
    touch();
    // QList::value returns an empty string for an index out of range instead of failing.
    return l_.items.value(index);
}

void ListControl::setList(int index, const QString& item) {
    if (writable() && index >= 0 && index < l_.items.size()) {
        l_.items[index] = item;
        rebuildWidget();
    }
}

int ListControl::listIndex() const {
    touch();
    return l_.listIndex;
}

// Accepts -1 to clear the selection and ignores other values out of range. Unlike userSelected, it
// raises Click even when the index does not change.
void ListControl::setListIndex(int index) {
    if (!writable() || index < -1 || index >= l_.items.size()) {
        return;
    }
    l_.listIndex = index;
    applySelection();
    raiseClick();
}

// Called by widget signals, when the widget already shows the new row, so only the state has to
// follow. Choosing the current row again raises no Click.
void ListControl::userSelected(int index) {
    if (index == l_.listIndex || index < -1 || index >= l_.items.size()) {
        return;
    }
    l_.listIndex = index;
    raiseClick();
}

int ListControl::itemData(int index) const {
    touch();
    return l_.data.value(index);
}

void ListControl::setItemData(int index, int data) {
    if (writable() && index >= 0 && index < l_.data.size()) {
        l_.data[index] = data;
    }
}

bool ListControl::sorted() const {
    touch();
    return l_.sorted;
}

// Only sets the flag that addItem consults; items already in the list keep their order.
void ListControl::setSorted(bool on) {
    if (writable()) {
        l_.sorted = on;
    }
}

void ListControl::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(l_, other, &ListControl::l_);
}
void ListControl::saveDesign() {
    Control::saveDesign();
    designL_ = l_;
}
void ListControl::restoreDesign() {
    Control::restoreDesign();
    l_ = designL_;
}

// ---- ComboBox ----

QString ComboBox::text() const {
    touch();
    return s_.text;
}

void ComboBox::setText(const QString& text) {
    if (!writable()) {
        return;
    }
    const bool changed = text != s_.text;
    s_.text = text;
    if (auto* w = qobject_cast<QComboBox*>(widget_)) {
        // Keeps setEditText from coming back through editTextChanged, so Change is raised in one
        // place, below.
        QSignalBlocker block(w);
        if (w->isEditable()) {
            w->setEditText(text);
        }
    }
    if (changed) {
        raiseChange();
    }
}

int ComboBox::style() const {
    touch();
    return s_.style;
}

// Style 2 is a pure drop-down list; any other value lets the user type into the field.
void ComboBox::setStyle(int style) {
    if (writable()) {
        s_.style = style;
        if (auto* w = qobject_cast<QComboBox*>(widget_)) {
            w->setEditable(style != 2);
        }
    }
}

void ComboBox::syncFromWidget() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (w && w->isEditable() && w->currentText() != s_.text) {
        s_.text = w->currentText();
        raiseChange();
    }
}

// Refills the widget from the stored items. Signals are blocked because clearing and filling would
// otherwise reach syncFromWidget and overwrite the stored text.
void ComboBox::rebuildWidget() {
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (!w) {
        return;
    }
    QSignalBlocker block(w);
    w->clear();
    w->addItems(l_.items);
    w->setCurrentIndex(l_.listIndex);
    if (w->isEditable()) {
        // Must follow setCurrentIndex, which puts the selected item's text, or nothing for -1,
        // into the edit field. This brings back text the user typed that matches no item.
        w->setEditText(s_.text);
    }
}

// Selecting an item also makes its caption the combo's text, while -1 leaves the text alone. No
// Change is raised here; setListIndex raises Click afterwards.
void ComboBox::applySelection() {
    if (l_.listIndex >= 0) {
        s_.text = l_.items.value(l_.listIndex);
    }
    auto* w = qobject_cast<QComboBox*>(widget_);
    if (!w) {
        return;
    }
    QSignalBlocker block(w);
    w->setCurrentIndex(l_.listIndex);
    if (w->isEditable()) {
        w->setEditText(s_.text);
    }
}

QWidget* ComboBox::createWidget(QWidget* parent) {
    auto* w = new Hooked<QComboBox>(this, parent);
    w->clickKind = ClickKind::None;
    // activated is emitted for user choices only, not for changes made by code. The text is stored
    // before userSelected raises Click, so a handler reads the new text.
    QObject::connect(w, &QComboBox::activated, w, [this](int index) {
        s_.text = l_.items.value(index);
        userSelected(index);
    });
    QObject::connect(w, &QComboBox::editTextChanged, w, [this] { syncFromWidget(); });
    return w;
}

void ComboBox::applyAll() {
    auto* w = static_cast<QComboBox*>(widget_.data());
    // Has to come before rebuildWidget, which fills the edit field only if the combo is already
    // editable.
    w->setEditable(s_.style != 2);
    rebuildWidget();
    Control::applyAll();
}

// Goes through ListControl instead of straight to Control, so the items, their data and the
// selection are included; saveDesign and restoreDesign do the same.
void ComboBox::copyFrom(const Control& other) {
    ListControl::copyFrom(other);
    copyState(s_, other, &ComboBox::s_);
}
void ComboBox::saveDesign() {
    ListControl::saveDesign();
    design_ = s_;
}
void ComboBox::restoreDesign() {
    ListControl::restoreDesign();
    s_ = design_;
}

// ---- ListBox ----

QString ListBox::text() const {
    touch();
    // Derived from the selection, so it is empty while nothing is selected.
    return l_.items.value(l_.listIndex);
}

void ListBox::rebuildWidget() {
    auto* w = qobject_cast<QListWidget*>(widget_);
    if (!w) {
        return;
    }
    // Without this, clear() would report a row change to -1, and userSelected would drop the
    // stored selection and raise Click.
    QSignalBlocker block(w);
    w->clear();
    w->addItems(l_.items);
    w->setCurrentRow(l_.listIndex);
}

void ListBox::applySelection() {
    auto* w = qobject_cast<QListWidget*>(widget_);
    if (!w) {
        return;
    }
    QSignalBlocker block(w);
    w->setCurrentRow(l_.listIndex);
    // With no current row, any highlight still on an item is removed explicitly.
    if (l_.listIndex < 0) {
        w->clearSelection();
    }
}

QWidget* ListBox::createWidget(QWidget* parent) {
    auto* w = new Hooked<QListWidget>(this, parent);
    w->clickKind = ClickKind::None;
    // Fires for mouse and keyboard alike. Changes made by this class are blocked in rebuildWidget
    // and applySelection, so what arrives here counts as the user's.
    QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int row) { userSelected(row); });
    return w;
}

void ListBox::applyAll() {
    rebuildWidget();
    Control::applyAll();
}

// ---- Frame ----

QString Frame::caption() const {
    touch();
    return s_.caption;
}

void Frame::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
        if (auto* w = qobject_cast<QGroupBox*>(widget_)) {
            w->setTitle(caption);
        }
    }
}

int Frame::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void Frame::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        if (auto* w = qobject_cast<QGroupBox*>(widget_)) {
            w->setFlat(style == 0);
        }
    }
}

QWidget* Frame::createWidget(QWidget* parent) {
    return new Hooked<QGroupBox>(this, parent);
}

void Frame::applyAll() {
    auto* w = static_cast<QGroupBox*>(widget_.data());
    w->setTitle(s_.caption);
    w->setFlat(s_.borderStyle == 0);
    w->setAutoFillBackground(true);
    Control::applyAll();
}

void Frame::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &Frame::s_);
}
void Frame::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void Frame::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- PictureBox ----

QString PictureBox::picture() const {
    touch();
    return s_.picture;
}

void PictureBox::setPicture(const QString& path) {
    if (!writable()) {
        return;
    }
    s_.picture = path;
    // A path that does not load as a picture is stored as empty, so picture() then returns an
    // empty string and the previous picture is gone too.
    if (!path.isEmpty() && QPixmap(path).isNull()) {
        s_.picture.clear();
    }
    fitPicture();
}

// Loads the picture from its path and hands it to the widget; the state keeps only the path. With
// autosize on, the control takes the picture's pixel size, but without a picture it keeps the size
// it has.
void PictureBox::fitPicture() {
    QPixmap pix = s_.picture.isEmpty() ? QPixmap() : QPixmap(s_.picture);
    if (s_.autoSize && !pix.isNull()) {
        c_.width = pixelsToTwips(pix.width());
        c_.height = pixelsToTwips(pix.height());
        applyGeometry();
    }
    // PictureWidget declares no Qt meta-object of its own, so qobject_cast cannot identify it and
    // a C++ dynamic_cast is used.
    if (auto* w = dynamic_cast<PictureWidget*>(widget_.data())) {
        w->picture = pix;
        w->update();
    }
}

int PictureBox::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void PictureBox::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        if (auto* w = qobject_cast<QFrame*>(widget_)) {
            w->setFrameStyle(style ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        }
    }
}

bool PictureBox::autoSize() const {
    touch();
    return s_.autoSize;
}

void PictureBox::setAutoSize(bool on) {
    if (writable()) {
        s_.autoSize = on;
        fitPicture();
    }
}

QWidget* PictureBox::createWidget(QWidget* parent) {
    auto* w = new PictureWidget(this, parent);
    // Takes focus on a click but is skipped by the Tab key.
    w->setFocusPolicy(Qt::ClickFocus);
    return w;
}

void PictureBox::applyAll() {
    auto* w = static_cast<QFrame*>(widget_.data());
    w->setFrameStyle(s_.borderStyle ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    w->setAutoFillBackground(true);
    fitPicture();
    Control::applyAll();
}

void PictureBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &PictureBox::s_);
}
void PictureBox::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void PictureBox::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- Image ----

QString Image::picture() const {
    touch();
    return s_.picture;
}

void Image::setPicture(const QString& path) {
    if (!writable()) {
        return;
    }
    s_.picture = path;
    // As in PictureBox, a file that cannot be loaded leaves the control with no picture and an
    // empty path.
    if (!path.isEmpty() && QPixmap(path).isNull()) {
        s_.picture.clear();
    }
    fitPicture();
}

bool Image::stretch() const {
    touch();
    return s_.stretch;
}

void Image::setStretch(bool on) {
    if (writable()) {
        s_.stretch = on;
        fitPicture();
    }
}

int Image::borderStyle() const {
    touch();
    return s_.borderStyle;
}

void Image::setBorderStyle(int style) {
    if (writable()) {
        s_.borderStyle = style;
        if (auto* w = qobject_cast<QLabel*>(widget_)) {
            w->setFrameShape(style ? QFrame::Box : QFrame::NoFrame);
        }
    }
}

// Without stretch the control is resized to the picture; with stretch the control keeps its size
// and the label scales the picture to fill it. An empty picture leaves the size alone and clears
// the label.
void Image::fitPicture() {
    QPixmap pix = s_.picture.isEmpty() ? QPixmap() : QPixmap(s_.picture);
    if (!s_.stretch && !pix.isNull()) {
        c_.width = pixelsToTwips(pix.width());
        c_.height = pixelsToTwips(pix.height());
        applyGeometry();
    }
    if (auto* w = qobject_cast<QLabel*>(widget_)) {
        w->setScaledContents(s_.stretch);
        w->setPixmap(pix);
    }
}

QWidget* Image::createWidget(QWidget* parent) {
    return new LabelWidget(this, parent);
}

void Image::applyAll() {
    if (s_.borderStyle) {
        static_cast<QLabel*>(widget_.data())->setFrameShape(QFrame::Box);
    }
    fitPicture();
    Control::applyAll();
}

void Image::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &Image::s_);
}
void Image::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void Image::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- Shape ----

int Shape::shape() const {
    return read(s_.shape);
}
// The value is stored unchecked here; ShapeWidget draws values it does not know as a rectangle.
void Shape::setShape(int value) {
    writeAndRepaint(s_.shape, value);
}
int Shape::fillColor() const {
    return read(s_.fillColor);
}
void Shape::setFillColor(int value) {
    writeAndRepaint(s_.fillColor, value);
}
int Shape::fillStyle() const {
    return read(s_.fillStyle);
}
void Shape::setFillStyle(int value) {
    writeAndRepaint(s_.fillStyle, value);
}
int Shape::borderColor() const {
    return read(s_.borderColor);
}
void Shape::setBorderColor(int value) {
    writeAndRepaint(s_.borderColor, value);
}
int Shape::borderWidth() const {
    return read(s_.borderWidth);
}
void Shape::setBorderWidth(int value) {
    writeAndRepaint(s_.borderWidth, value);
}
int Shape::backStyle() const {
    return read(s_.backStyle);
}
void Shape::setBackStyle(int value) {
    writeAndRepaint(s_.backStyle, value);
}

QWidget* Shape::createWidget(QWidget* parent) {
    return new ShapeWidget(this, parent);
}

void Shape::applyAll() {
    Control::applyAll();
}

void Shape::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &Shape::s_);
}
void Shape::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void Shape::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- Line ----

float Line::x1() const {
    return read(s_.x1);
}
// The two end points are the source of truth for a Line. Its left, top, width and height are
// derived from them, so changing a coordinate has to go through placeWidget.
void Line::setX1(float twips) {
    if (writable()) {
        s_.x1 = twips;
        placeWidget();
    }
}
float Line::y1() const {
    return read(s_.y1);
}
void Line::setY1(float twips) {
    if (writable()) {
        s_.y1 = twips;
        placeWidget();
    }
}
float Line::x2() const {
    return read(s_.x2);
}
void Line::setX2(float twips) {
    if (writable()) {
        s_.x2 = twips;
        placeWidget();
    }
}
float Line::y2() const {
    return read(s_.y2);
}
void Line::setY2(float twips) {
    if (writable()) {
        s_.y2 = twips;
        placeWidget();
    }
}

int Line::borderColor() const {
    touch();
    return s_.borderColor;
}

void Line::setBorderColor(int color) {
    if (writable()) {
        s_.borderColor = color;
        // Colour does not affect the bounding box, so a repaint is enough, unlike setBorderWidth,
        // which has to place the widget again.
        if (widget_) {
            widget_->update();
        }
    }
}

int Line::borderWidth() const {
    touch();
    return s_.borderWidth;
}

void Line::setBorderWidth(int pixels) {
    if (writable()) {
        s_.borderWidth = pixels;
        placeWidget();
    }
}

// Derives the control's box and the widget-relative end points from the stored twips. For ends
// (300, 100) and (100, 400) with a pad of 15, the box starts at (85, 85) and measures 230 by 330.
// The ends then lie at (215, 15) and (15, 315) inside it, before division into pixels. The pad
// also gives horizontal and vertical lines a box with some thickness.
void Line::placeWidget() {
    // The line's box is the bounding box of its ends, widened by the pen.
    const float pad = pixelsToTwips(std::max(1, s_.borderWidth));
    c_.left = std::min(s_.x1, s_.x2) - pad;
    c_.top = std::min(s_.y1, s_.y2) - pad;
    c_.width = std::abs(s_.x2 - s_.x1) + 2 * pad;
    c_.height = std::abs(s_.y2 - s_.y1) + 2 * pad;
    applyGeometry();
    if (auto* w = dynamic_cast<LineWidget*>(widget_.data())) {
        w->from = QPointF((s_.x1 - c_.left) / twipsPerPixel(), (s_.y1 - c_.top) / twipsPerPixel());
        w->to = QPointF((s_.x2 - c_.left) / twipsPerPixel(), (s_.y2 - c_.top) / twipsPerPixel());
        // Needed even when the geometry stays the same: swapping y1 and y2 flips the slope inside
        // an identical box.
        w->update();
    }
}

QWidget* Line::createWidget(QWidget* parent) {
    return new LineWidget(this, parent);
}

void Line::applyAll() {
    Control::applyAll();
    // Runs last so that the geometry computed from the end points is the one that remains.
    placeWidget();
}

void Line::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &Line::s_);
}
void Line::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void Line::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- HScrollBar ----

namespace {

// Sets one scroll-bar property and mirrors it to the widget without raising Change.
void setScrollField(int& field, int value, QWidget* widget, void (QAbstractSlider::*apply)(int)) {
    field = value;
    if (auto* w = qobject_cast<QScrollBar*>(widget)) {
        // Narrowing the range can make Qt adjust the slider's value and emit valueChanged, which
        // would reach syncFromWidget and raise Change.
        QSignalBlocker block(w);
        (w->*apply)(value);
    }
}

}  // namespace

int HScrollBar::min() const {
    return read(s_.min);
}
void HScrollBar::setMin(int value) {
    if (writable()) {
        setScrollField(s_.min, value, widget_, &QAbstractSlider::setMinimum);
    }
}
int HScrollBar::max() const {
    return read(s_.max);
}
void HScrollBar::setMax(int value) {
    if (writable()) {
        setScrollField(s_.max, value, widget_, &QAbstractSlider::setMaximum);
    }
}
int HScrollBar::smallChange() const {
    return read(s_.smallChange);
}
void HScrollBar::setSmallChange(int value) {
    if (writable()) {
        setScrollField(s_.smallChange, value, widget_, &QAbstractSlider::setSingleStep);
    }
}
int HScrollBar::largeChange() const {
    return read(s_.largeChange);
}
void HScrollBar::setLargeChange(int value) {
    if (writable()) {
        setScrollField(s_.largeChange, value, widget_, &QAbstractSlider::setPageStep);
    }
}

int HScrollBar::value() const {
    touch();
    return s_.value;
}

// Returns false if the control is not writable or the value is out of range, and true otherwise,
// even when nothing changed. Change is raised only for a new value.
bool HScrollBar::setValue(int value) {
    if (!writable()) {
        return false;
    }
    // min may be larger than max, so the limits are ordered first: with min 100 and max 0, 50 is
    // accepted and 101 rejected.
    const int lo = std::min(s_.min, s_.max);
    const int hi = std::max(s_.min, s_.max);
    if (value < lo || value > hi) {
        return false;
    }
    if (value != s_.value) {
        s_.value = value;
        if (auto* w = qobject_cast<QScrollBar*>(widget_)) {
            QSignalBlocker block(w);
            w->setValue(value);
        }
        raiseChange();
    }
    return true;
}

// Called for moves made by the user; setValue blocks the signal and raises Change itself, so one
// change is not reported twice.
void HScrollBar::syncFromWidget() {
    if (auto* w = qobject_cast<QScrollBar*>(widget_)) {
        if (w->value() != s_.value) {
            s_.value = w->value();
            raiseChange();
        }
    }
}

QWidget* HScrollBar::createWidget(QWidget* parent) {
    auto* w = new Hooked<QScrollBar>(this, Qt::Horizontal, parent);
    w->clickKind = ClickKind::None;
    QObject::connect(w, &QScrollBar::valueChanged, w, [this] { syncFromWidget(); });
    return w;
}

void HScrollBar::applyAll() {
    auto* w = static_cast<QScrollBar*>(widget_.data());
    // Setting up the widget must not count as a change, and without the blocker range or value
    // updates could raise Change.
    QSignalBlocker block(w);
    // Given a maximum below the minimum, Qt would shrink the range to a single value, so the
    // limits are ordered. The range must also be set before the value, because Qt clamps a value
    // to the range in force at that moment.
    w->setRange(std::min(s_.min, s_.max), std::max(s_.min, s_.max));
    w->setSingleStep(s_.smallChange);
    w->setPageStep(s_.largeChange);
    w->setValue(s_.value);
    Control::applyAll();
}

void HScrollBar::copyFrom(const Control& other) {
    Control::copyFrom(other);
    copyState(s_, other, &HScrollBar::s_);
}
void HScrollBar::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}
void HScrollBar::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

// ---- ProgressBar ----

int ProgressBar::value() const {
    touch();
    return value_;
}

void ProgressBar::setValue(int value) {
    if (writable()) {
        // Limited to the range that createWidget gives the widget: 140 becomes 100 and -5 becomes
        // 0.
        value_ = std::clamp(value, 0, 100);
        if (auto* w = qobject_cast<QProgressBar*>(widget_)) {
            w->setValue(value_);
        }
    }
}

QWidget* ProgressBar::createWidget(QWidget* parent) {
    auto* w = new Hooked<QProgressBar>(this, parent);
    w->setRange(0, 100);
    w->setTextVisible(false);
    return w;
}

void ProgressBar::applyAll() {
    static_cast<QProgressBar*>(widget_.data())->setValue(value_);
    Control::applyAll();
}

void ProgressBar::copyFrom(const Control& other) {
    Control::copyFrom(other);
    // Plays the role of copyState for the single integer this control stores; another type of
    // control leaves the value as it is.
    if (auto* same = dynamic_cast<const ProgressBar*>(&other)) {
        value_ = same->value_;
    }
}
void ProgressBar::saveDesign() {
    Control::saveDesign();
    designValue_ = value_;
}
void ProgressBar::restoreDesign() {
    Control::restoreDesign();
    value_ = designValue_;
}

}  // namespace platform::forms
