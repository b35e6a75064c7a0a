// How the start-up's restoring steps take a value of the settings file (private to this folder).
//
// A value is taken in one of three ways: as a number (its leading number, blanks, tabs and line
// feeds ignored, "." the decimal point; 0 when the text holds none; never fails), as text
// (unchanged), or as a truth value ("True"/"False" or a number; any other text, the empty one
// included, cannot be converted). A value the file does not deliver (no file, or too few values)
// is nothing in every form, and the step leaves its target as it was.
#pragma once

#include <QString>
#include <optional>

#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/menu.h"
#include "platform/runtime/numbers.h"

namespace Didede::startup {

// True when the system has a font named `name` (letter case aside), as the font menus list them.
bool systemHasFont(const QString& name);

// Value k as a number; nothing when it is not delivered.
inline std::optional<double> numberValue(const Form1& form, int k) {
    if (const auto v = form.SetFileValue(k)) {
        return platform::runtime::val(*v);
    }
    return std::nullopt;
}

// Value k as a truth value; nothing when it is not delivered or cannot be converted.
inline std::optional<bool> truthValue(const Form1& form, int k) {
    if (const auto v = form.SetFileValue(k)) {
        return platform::runtime::Variant(*v).toFlag();
    }
    return std::nullopt;
}

// Sets `target` to value k as a number when the value is delivered. An empty value is what a
// variable that was never set writes: it leaves the target unset too, so that a start and an exit
// without a change write the same file again.
inline void takeNumber(const Form1& form, int k, platform::runtime::Variant& target) {
    if (const auto v = form.SetFileValue(k); v && !v->isEmpty()) {
        target = platform::runtime::val(*v);
    }
}

// Sets `target` to value k as text when the value is delivered.
inline void takeText(const Form1& form, int k, platform::runtime::Variant& target) {
    if (const auto v = form.SetFileValue(k)) {
        target = *v;
    }
}

// Value k as a font size: a number of points the font menus offer (up to 72; the design sizes
// lie within). Nothing otherwise: the control keeps its design size, which the exit then writes
// back, so a size that would make the text vanish does not last.
inline std::optional<float> fontSizeValue(const Form1& form, int k) {
    constexpr float kSmallest = 1.0f;
    constexpr float kLargest = 72.0f;
    if (const auto v = form.SetFileValue(k)) {
        if (const auto points = platform::runtime::cSng(*v);
            points && *points >= kSmallest && *points <= kLargest) {
            return points;
        }
    }
    return std::nullopt;
}

// Ticks or unticks `item` by value k as a truth value; a value that is not delivered or cannot be
// converted leaves the tick as it was.
inline void tickFromValue(const Form1& form, int k, platform::forms::Menu& item) {
    if (const auto on = truthValue(form, k)) {
        item.setChecked(*on);
    }
}

// Shows the picture file `programPath` in `image` when the file exists; a missing file keeps the
// picture the image has.
template <typename ImageControl>
void showPictureFile(ImageControl& image, const QString& programPath) {
    if (common::fileExists(programPath)) {
        image.setPicture(platform::files::resolve(programPath));
    }
}

// A whole number held by `v` (rounded half to even, as an index is), when it holds a number or a
// text that reads as one.
inline std::optional<int> indexOf(const platform::runtime::Variant& v) {
    const auto n = v.toNumber();
    if (!n) {
        return std::nullopt;
    }
    const auto i = platform::runtime::cInt(*n);
    if (!i) {
        return std::nullopt;
    }
    return static_cast<int>(*i);
}

}  // namespace Didede::startup
