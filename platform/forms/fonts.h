// Fonts by the names the programs use: substitution of the Chinese and Windows font names by the
// installed free fonts, the phonetic fonts drawn through the IPA table of phonetic_table.h, and the
// list of installed font names.
//
// "新宋体", "宋体" and "仿宋" map to AR PL UMing (a Ming face with SimSun's one-em line, so
// captions fit their design boxes), with its Latin letters taken from a companion face built into
// the program whose l, I and 1 differ and whose line and widths are UMing's; else Noto Serif CJK;
// "微软雅黑" maps to Noto Sans CJK but is not listed as installed (fonts.cpp says why); "Arial"
// maps to Liberation Sans and "Times New Roman" to Liberation Serif when present. "pron" and
// "Kingsoft Phonetic Plain" are drawn in a font with IPA glyphs after each character is mapped
// through the table.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/forms/control.h"

namespace platform::forms {

// Installs the font substitutions into Qt (done once, automatically, by toQFont).
void installFontSubstitutions();
// The Qt font for a control font (substitutions installed, size in points).
QFont toQFont(const Font& font);
// The installed family that draws `font`'s Chinese text, as a font list names it: for the Song
// faces UMing, not the Latin companion face listed before it.
QString drawingFamily(const QFont& font);
// True for the phonetic font names whose text goes through the IPA table.
bool isPhoneticFont(const QString& fontName);
// `text` with each stored phonetic character replaced by its IPA symbol.
QString phoneticToIpa(const QString& text);
// The text a control shows for `text` in font `fontName` (mapped for phonetic fonts).
QString displayText(const QString& text, const QString& fontName);
// Installed font family names, plus the program font names that map to an installed font (so a
// program that looks for "微软雅黑" finds it when Noto CJK is there).
QStringList installedFontNames();

// While it lives, installedFontNames() gives `names` instead of the screen's list (a test's font
// list with or without a font); the list before it comes back when it ends.
class FontListOverride {
  public:
    explicit FontListOverride(QStringList names);
    ~FontListOverride();
    FontListOverride(const FontListOverride&) = delete;
    FontListOverride& operator=(const FontListOverride&) = delete;

  private:
    std::optional<QStringList> previous_;
};

}  // namespace platform::forms
