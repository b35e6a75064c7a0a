// Design tables of the main window's shared control arrays (Label1, Picture7, IconImage, Text1 …):
// each part of the window that owns members of such an array lists them in one table, one row per
// member in index order, and makes them with applyDesign. Every member has exactly one row in the
// whole window (the window runtime refuses a second design of a member); a row says where the
// member lies and what it shows, and code after the table sets what a row has no column for.
//
// A row's values are set in one fixed order, the order the designs always used: container,
// caption, font, auto-size and transparency, place, tool tip, visibility. A member that sizes
// itself to its caption takes its caption first and then only its left and top.
#pragma once

#include <optional>
#include <span>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

namespace Didede::design {

// Where a member lies in its container, in twips; a width below 0 keeps the member's size.
struct Place {
    float left = 0;
    float top = 0;
    float width = -1;
    float height = -1;
};

enum class Visibility : signed char { Keep, Hidden, Shown };

struct Row {
    int index = 0;
    // The panel that holds the member; nullptr: the window itself.
    platform::forms::Control* container = nullptr;
    std::optional<Place> place{};
    // Labels, buttons and frames; nullptr keeps the caption.
    const char16_t* caption = nullptr;
    std::optional<platform::forms::Font> font{};
    // Labels: sized to the caption.
    bool autoSize = false;
    // Labels: the container shows through.
    bool transparent = false;
    const char16_t* toolTip = nullptr;
    Visibility visibility = Visibility::Keep;
};

// Makes each row's member of `array` and gives it the row's values.
template <class T>
void applyDesign(platform::forms::ControlArray<T>& array, std::span<const Row> rows) {
    for (const Row& row : rows) {
        T& member = array.add(row.index);
        if (row.container) {
            member.setContainer(row.container);
        }
        if constexpr (requires { member.setCaption(QString()); }) {
            if (row.caption) {
                member.setCaption(QString::fromUtf16(row.caption));
            }
        }
        if (row.font) {
            member.setFont(*row.font);
        }
        if constexpr (requires { member.setAutoSize(true); }) {
            if (row.autoSize) {
                member.setAutoSize(true);
            }
        }
        if constexpr (requires { member.setBackStyle(0); }) {
            if (row.transparent) {
                member.setBackStyle(0);
            }
        }
        if (row.place) {
            const Place& p = *row.place;
            if (p.width < 0) {
                member.move(p.left, p.top);
            } else {
                member.move(p.left, p.top, p.width, p.height);
            }
        }
        if (row.toolTip) {
            member.setToolTipText(QString::fromUtf16(row.toolTip));
        }
        if (row.visibility != Visibility::Keep) {
            member.setVisible(row.visibility == Visibility::Shown);
        }
    }
}

template <class T, size_t N>
void applyDesign(platform::forms::ControlArray<T>& array, const Row (&rows)[N]) {
    applyDesign(array, std::span<const Row>(rows, N));
}

}  // namespace Didede::design
