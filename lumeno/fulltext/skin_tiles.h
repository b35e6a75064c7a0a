// The skin of a borderless study window drawn over the whole screen: its edge pieces are tiled
// along the longer edges, each copy overlapping the one before by 60 twips times the window's
// DPI factor, as the full-text and the translation windows do in their maximised layout. Every
// copy lies beneath the window's other pictures, so that the corners stand whole over the edges.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"

namespace lumeno {

// Adds copies of piece 0 of a horizontal edge (shown, left to right) until a copy's left lies
// beyond `limit`. Runs only while the edge holds its designed piece alone.
void TileSkinAcross(platform::forms::ControlArray<platform::forms::Image>& edge, float limit,
                    float dpiFactor);
// Adds copies of piece 0 of a vertical edge (shown, top to bottom) until a copy's bottom lies
// below `limit`; the last copy then sits 400 twips above `windowHeight` (one more copy is added
// there when moving the last would part it from the one before). Runs only while the edge holds
// its designed piece alone.
void TileSkinDown(platform::forms::ControlArray<platform::forms::Image>& edge, float limit,
                  float windowHeight, float dpiFactor);

}  // namespace lumeno
