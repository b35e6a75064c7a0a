// RichTextBox: formatted text with selection formatting, and the file reader and writer of both
// programs (most rich-text boxes are hidden and only load, hold and save text).
//
// The text lives with the control, so it can be loaded, formatted and saved while its window is
// not loaded, or in a box that belongs to no window at all. Plain text set while the box is hidden
// is kept as a string (text, selection, SelText, LoadFile and SaveFile work on it) and goes into
// the control's document only when the box shows, its widget is asked for, or the selection is
// formatted: hidden boxes that hold large files never lay out their text. Files are read and
// written by real path through a replaceable codec (setRichTextCodec); the built-in one reads RTF
// or plain GB18030 text and writes either, atomically (platform/files). Text given a phonetic font
// ("Kingsoft Phonetic Plain", "pron") shows as IPA symbols (phonetic_table.h) while text() and the
// saved file keep the stored letters.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/control.h"

class QTextDocument;
class QTextCharFormat;

namespace platform::forms {

// File types of LoadFile/SaveFile.
enum RichTextFileType : int {
    rtfRTF = 0,
    rtfText = 1,
};

// How rich-text boxes read and write files.
struct RichTextCodec {
    // The plain text of the file at `path` (RTF or plain), nullopt when it cannot be read.
    std::function<std::optional<QString>(const QString& path)> load;
    // Writes `text` to `path` as RTF (`asRtf`) or plain text; false when it could not be written.
    std::function<bool(const QString& path, const QString& text, bool asRtf)> save;
};

// Installs the codec every rich-text box uses (a codec with empty functions restores the built-in
// RTF/plain one).
void setRichTextCodec(RichTextCodec codec);
// The codec in force.
const RichTextCodec& richTextCodec();

class RichTextBox : public Control {
  public:
    explicit RichTextBox(Form* owner = nullptr, QString name = {});
    ~RichTextBox() override;
    QString typeName() const override { return QStringLiteral("RichTextBox"); }

    // Plain text; setting it clears the formatting and runs Change when it differs.
    QString text() const;
    void setText(const QString& text);
    // Replaces the text with the file's (RTF or plain); returns false and keeps the text when the
    // file cannot be read. Runs Change.
    bool loadFile(const QString& path, int fileType = rtfRTF);
    // Saves the text as RTF (default) or plain text; false when it could not be written.
    bool saveFile(const QString& path, int fileType = rtfRTF) const;

    // Selection (0-based start, length) and its text; setting SelText replaces the selection.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);
    // Formatting of the selection (reads give the format at the selection's start).
    int selColor() const;
    void setSelColor(int color);
    bool selBold() const;
    void setSelBold(bool on);
    bool selItalic() const;
    void setSelItalic(bool on);
    bool selUnderline() const;
    void setSelUnderline(bool on);
    QString selFontName() const;
    void setSelFontName(const QString& name);
    float selFontSize() const;
    void setSelFontSize(float points);
    bool selBullet() const;
    void setSelBullet(bool on);
    // Puts `twips` of room under every line of the text as it stands: the Chinese faces' lines are
    // one em high and their characters fill them, so lines of them touch without it.
    void spaceLines(float twips);

    bool locked() const;
    void setLocked(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int scrollBars() const;
    void setScrollBars(int bars);
    void hideCaret();
    // Off: a right click (or the menu key) opens no built-in edit menu of the box, and the press
    // and release reach its MouseDown and MouseUp as any button's do.
    void setContextMenuEnabled(bool on);
    // A flat box draws no frame and lays its text from its very edges (no document margin): a box
    // made to stand over a label of the same size shows the label's lines uncut.
    bool flat() const;
    void setFlat(bool on);
    // The 0-based character index nearest to x, y (twips in the box).
    int charIndexAt(float x, float y) const;

    void syncFromWidget() override;
    void beforeWidgetDestroyed() override;
    // True while the text is kept as a plain string, not yet in the document (for tests).
    bool holdsPlainText() const { return held_; }
    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;

  protected:
    QWidget* createWidget(QWidget* parent) override;
    void applyAll() override;
    void syncToWidget() const override;

  private:
    // Keeps `plain` (document form, "\n" line ends) as the whole unformatted text; it goes into
    // the document at once only when the box is shown. `asIs`: `plain` is known to hold none of
    // the marks the document turns into breaks.
    void hold(QString plain, bool asIs = false);
    // Moves held text into the document (and the selection into the widget, if any).
    void materialize() const;
    // Text positions (CR LF counts two) from and to positions in the held string.
    int heldTextPos(int heldPos) const;
    int heldStringPos(int textPos) const;
    void select(int start, int length);
    // The text with phonetic-font characters as stored (the document shows them as IPA).
    QString storedPlain() const;
    // Shows the characters of document range [docStart, docEnd) as their font wants them.
    void showPhonetics(int docStart, int docEnd);
    void mergeFormat(const std::function<void(QTextCharFormat&)>& change);
    QTextCharFormat formatAtSelection() const;
    std::unique_ptr<QTextDocument> doc_;
    int selStart_ = 0, selLength_ = 0;
    bool locked_ = false, caretHidden_ = false, flat_ = false, contextMenu_ = true;
    int scrollBars_ = 0;
    QString designText_;
    QString lastText_;
    mutable bool settingText_ = false;
    // While held_, the text is heldText_ without formatting and the document is empty.
    mutable bool held_ = true;
    mutable QString heldText_;
    // The document's stored text as last worked out, until the document next changes: every
    // change notice runs it and a change handler usually reads it again at once.
    mutable QString plainCache_;
    mutable bool plainCacheValid_ = false;
    mutable QString textCache_;
    mutable bool textCacheValid_ = false;
};

}  // namespace platform::forms
