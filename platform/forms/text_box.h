// TextBox: a text box, single or multi-line.
//
// Its Change runs synchronously when code sets its text to a different one (and may re-enter), and
// after every edit typed into a single-line box, even one that leaves the text as it was (a
// character typed over the same selected character); KeyPress receives the character by reference
// and 0 swallows it. Multi-line boxes give their text with CR LF line ends, and selection positions
// count CR LF as two characters. A single-line box in a phonetic font ("pron") shows each stored
// letter as its IPA symbol while text() keeps the stored letters: what the learner types goes in as
// typed and shows as the symbol it stands for.
#pragma once

#include <QString>

#include "platform/forms/control_properties.h"

namespace platform::forms {

class TextBox;

struct TextBoxState {
    QString text, passwordChar;
    int selStart = 0, selLength = 0, scrollBars = 0, borderStyle = 1, maxLength = 0,
        innerMarginPx = 0;
    bool multiLine = false, locked = false, contextMenu = true, caretHidden = false,
         keepsFocusOnTab = false;
};
using TextBoxBase = ControlOf<TextBox, TextBoxState, BorderStyle>;

// BorderStyle 0 none, 1 fixed single (the default).
class TextBox : public TextBoxBase {
  public:
    explicit TextBox(Form* owner = nullptr, QString name = {});
    QString typeName() const override { return QStringLiteral("TextBox"); }

    // The text; setting it runs Change at once when it differs (Change may set it again).
    QString text() const;
    void setText(const QString& text);
    // Selection: start (0-based), length and the selected text (setting replaces the selection).
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    // The character shown instead of each typed one ("" = plain).
    QString passwordChar() const;
    void setPasswordChar(const QString& ch);
    // Multi-line box (design-time: set before the window loads).
    bool multiLine() const;
    void setMultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const;
    void setScrollBars(int bars);
    // Locked: the user cannot change the text.
    bool locked() const;
    void setLocked(bool on);
    // Most characters the user may type (0 = no limit).
    int maxLength() const;
    void setMaxLength(int length);
    // A box that keeps the focus when Tab (or Shift+Tab) is pressed in it, the key changing
    // nothing else (a multi-line box types no tab either): for the one box of an exercise, where
    // typing must never leave it.
    void setKeepsFocusOnTab(bool on);
    // Suppresses the right-click context menu.
    void setContextMenuEnabled(bool on);
    // Hides the text cursor.
    void hideCaret();
    // Room in twips between the box's frame and its text on every side (0, the default, lays the
    // text against the frame): for a box of running text, such as a note, that reads better
    // kept off its border.
    void setInnerMargin(float twips);
    // The 0-based character index nearest to x, y (twips in the box).
    int charIndexAt(float x, float y) const;
    // The height in twips a multi-line box needs to show all its lines at its present width and
    // font (each paragraph wrapped as the box wraps it, at least one line, its frame included):
    // for a box that grows with its text instead of covering the space under it.
    float textHeight() const;

    void syncFromWidget() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void borderStyleChanged() override;
    void fontChanged() override;

  private:
    void applyText();
    void applyInnerMargin();
    // The text the widget shows for the stored text (IPA symbols in a phonetic font).
    QString shownText() const;
    // The stored text for what a single-line widget shows now, after an edit of shownText().
    QString storedAfterEdit(const QString& shown) const;
    void userEdited();
    bool settingText_ = false;
};

}  // namespace platform::forms
