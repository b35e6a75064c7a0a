// The parts of the two scrolled text views and the thumb rule they share: the covered text's and
// the full text's canvas in its viewport, with the drawn scroll bar beside it.
#pragma once

#include <cmath>

#include "Didede/state/form1.h"

namespace Didede::textviews {

// The parts of one scrolled view.
struct ScrolledView {
    platform::forms::PictureBox& viewport;
    platform::forms::PictureBox& canvas;
    platform::forms::Image& thumb;
    platform::forms::CommandButton& up;
    platform::forms::CommandButton& down;
};

// The covered text of mode 3 and the full text of mode 1.
inline ScrolledView coveredTextView(Form1& f) {
    return {f.TextPicture, f.MainPicture, f.MoveImage, f.UpCommand, f.DownCommand};
}
inline ScrolledView fullTextView(Form1& f) {
    return {f.AllWordTextPicture, f.AllWordMainPicture, f.AllWordMoveImage, f.AllWordUpCommand,
            f.AllWordDownCommand};
}

// The thumb between the two buttons at the whole percent the canvas is scrolled (only called
// while the canvas is taller than its viewport).
inline void placeThumb(const ScrolledView& v, float r) {
    const double range = v.canvas.height() - v.viewport.height();
    const double percent = std::floor(100 * -v.canvas.top() / range);
    const double track = v.down.top() - v.up.top() - v.thumb.height() - 255 * r;
    v.thumb.setTop(static_cast<float>(percent * track / 100 + 255 * r));
}

}  // namespace Didede::textviews
