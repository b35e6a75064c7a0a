// The mini play bar's look: background and text colour from the shared colour dialog, the English
// and the Chinese font from the shared font dialog (written at once into the main window's
// settings labels, the sentence laid out again in them), the defaults, and the translucency.
// A cancelled dialog changes nothing.
#include "lumeno/minibar/form3.h"
#include "lumeno/shell/form17.h"
#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

constexpr int kDefaultText = 16777215;  // white
constexpr int kDefaultBack = 12615808;  // red 128, green 128, blue 192
constexpr int kTranslucent = 182;
constexpr int kOpaque = 255;

// The font dialog's flags: the screen's fonts, a Help button, no effects section.
constexpr int kFontFlags = 5;

// Gives `label` the size read back from `sizeText` and the name `name`; a size that reads as no
// positive number or an empty name leaves that part as it is.
void applyStoredFont(platform::forms::Label& label, const QString& sizeText, const QString& name) {
    const float size = static_cast<float>(platform::runtime::val(sizeText));
    if (size > 0) {
        label.setFontSize(size);
    }
    if (!name.isEmpty()) {
        label.setFontName(name);
    }
}

}  // namespace

void Form3::ApplyTranslucency() {
    // The bar is layered in both states: without the mark it is drawn fully opaque.
    setOpacity(AR16.isChecked() ? kTranslucent : kOpaque);
}

void Form3::AR13_Click() {
    // The dialog opens on the bar's colour, the one it changes.
    CommonDialog& dialog = form17().CommonDialog1;
    dialog.Color = backColor();
    if (!dialog.ShowColor()) {
        return;
    }
    setBackColor(dialog.Color);
}

void Form3::AR12_Click() {
    CommonDialog& dialog = form17().CommonDialog1;
    dialog.Color = Label1(0).foreColor();
    if (!dialog.ShowColor()) {
        return;
    }
    Label1(0).setForeColor(dialog.Color);
    Label4.setForeColor(dialog.Color);
    for (const int index : Label1.indexes()) {
        Label1(index).setForeColor(Label1(0).foreColor());
    }
}

void Form3::EnglishFont_Click() {
    Form6& main = form6();
    CommonDialog& dialog = form17().CommonDialog1;
    // The dialog opens on the English font.
    dialog.FontSize = Label1(0).fontSize();
    dialog.FontName = Label1(0).fontName();
    dialog.Flags = kFontFlags;
    if (!dialog.ShowFont()) {
        return;
    }
    // Stored at once.
    main.Label11(7).setCaption(platform::runtime::singleText(dialog.FontSize));
    main.Label11(9).setCaption(dialog.FontName);
    // The template and the "|" probe take it.
    applyStoredFont(Label1(0), main.Label11(7).caption(), main.Label11(9).caption());
    Label8.setFont(Label1(0).font());
    RelayoutAfterFontChange(false);
}

void Form3::ChineseFont_Click() {
    Form6& main = form6();
    CommonDialog& dialog = form17().CommonDialog1;
    dialog.FontSize = Label4.fontSize();
    dialog.FontName = Label4.fontName();
    dialog.Flags = kFontFlags;
    if (!dialog.ShowFont()) {
        return;
    }
    main.Label11(8).setCaption(platform::runtime::singleText(dialog.FontSize));
    main.Label11(10).setCaption(dialog.FontName);
    applyStoredFont(Label4, main.Label11(8).caption(), main.Label11(10).caption());
    // A wrapped Chinese line is sized by one line of the font it is drawn in.
    Label9.setFont(Label4.font());
    RelayoutAfterFontChange(false);
}

void Form3::ResetFont_Click() {
    Form6& main = form6();
    // Colours.
    Label1(0).setForeColor(kDefaultText);
    Label4.setForeColor(kDefaultText);
    setBackColor(kDefaultBack);
    // Fonts, stored at once.
    main.Label11(7).setCaption(QStringLiteral("14.25"));
    main.Label11(9).setCaption(QStringLiteral("Times New Roman"));
    applyStoredFont(Label1(0), main.Label11(7).caption(), main.Label11(9).caption());
    main.Label11(8).setCaption(QStringLiteral("10.5"));
    main.Label11(10).setCaption(QStringLiteral("新宋体"));
    applyStoredFont(Label4, main.Label11(8).caption(), main.Label11(10).caption());
    // The probes follow.
    Label8.setFont(Label1(0).font());
    Label9.setFont(Label4.font());
    // The words take the template's colour too; the translucency stays.
    RelayoutAfterFontChange(true);
}

void Form3::AR16_Click() {
    AR16.setChecked(!AR16.isChecked());
    ApplyTranslucency();
}

void Form3::RelayoutAfterFontChange(bool recolour) {
    // No label is made or removed and no text changes; each takes the template's font and is
    // placed again after the one before it. The Chinese line keeps its text and its wrap.
    for (int i = 1; i <= LabelIndex; ++i) {
        Label& label = Label1(i);
        label.setFontSize(Label1(0).fontSize());
        label.setFontName(Label1(0).fontName());
        if (recolour) {
            label.setForeColor(Label1(0).foreColor());
        }
        PlaceWordLabel(i, false);
    }
    FitWindow(true);
}

}  // namespace lumeno
