#include "lumeno/fulltext/skin_tiles.h"

namespace lumeno {

namespace {

// Arrays stop at the 16-bit index limit.
constexpr int kMaxMember = 32767;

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
    } while (edge(i).top() + edge(i).height() <= limit && i < kMaxMember);
    // The last tile sits against the bottom corner.
    edge(i).setTop(windowHeight - 400 * dpiFactor - edge(i).height());
}

}  // namespace lumeno
