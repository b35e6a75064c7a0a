/*
 * Puts a stored size and name on a label, each judged by itself, so an unusable size does not keep
 * the name from being applied.
 */
#include "lumeno/fulltext/page_fonts.h"

#include <optional>

#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

void ApplyStoredPageFont(platform::forms::Label& label, int sizeIndex, int nameIndex) {
    Form6& main = form6();
    // "big" gives no value and "0" fails the second test.
    if (const std::optional<float> size =
            platform::runtime::cSng(main.Label10(sizeIndex).caption());
        size && *size > 0) {
        label.setFontSize(*size);
    }
    if (!main.Label10(nameIndex).caption().isEmpty()) {
        label.setFontName(main.Label10(nameIndex).caption());
    }
}

}  // namespace lumeno
