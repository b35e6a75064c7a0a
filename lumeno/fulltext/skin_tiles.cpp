#include "lumeno/fulltext/skin_tiles.h"

namespace lumeno {

namespace {

// Arrays stop at the 16-bit index limit.
constexpr int kMaxMember = 32767;

// A copy lies beneath every other picture of the window: the corners and the designed pieces of
// the other edges stand over the tiles of an edge that reach into them.
void underEverything(platform::forms::Image& tile) {
    tile.zOrder(1);
}

}  // namespace

void TileSkinAcross(platform::forms::ControlArray<platform::forms::Image>& edge, float limit,
                    float dpiFactor) {
    if (edge.count() != 1) {
        return;
    }
    const float overlap = 60 * dpiFactor;
    int i = 0;
    do {
        ++i;
        platform::forms::Image& tile = edge.load(i);
        tile.setLeft(edge(i - 1).left() + edge(i - 1).width() - overlap);
        tile.setVisible(true);
        underEverything(tile);
    } while (edge(i).left() <= limit && i < kMaxMember);
}

void TileSkinDown(platform::forms::ControlArray<platform::forms::Image>& edge, float limit,
                  float windowHeight, float dpiFactor) {
    if (edge.count() != 1) {
        return;
    }
    const float overlap = 60 * dpiFactor;
    int i = 0;
    do {
        ++i;
        platform::forms::Image& tile = edge.load(i);
        tile.setTop(edge(i - 1).top() + edge(i - 1).height() - overlap);
        tile.setVisible(true);
        underEverything(tile);
    } while (edge(i).top() + edge(i).height() <= limit && i < kMaxMember);
    // The last tile sits against the bottom corner. Moved there, it would leave a strip of the
    // bare window between itself and the tile before it where the window is a little taller
    // than a whole number of tiles; a further copy takes that place instead.
    const float bottomTop = windowHeight - 400 * dpiFactor - edge(i).height();
    if (bottomTop > edge(i - 1).top() + edge(i - 1).height() && i < kMaxMember) {
        ++i;
        platform::forms::Image& tile = edge.load(i);
        tile.setVisible(true);
        underEverything(tile);
    }
    edge(i).setTop(bottomTop);
}

}  // namespace lumeno
