#include "lumeno/shell/damaged_files.h"

#include "platform/files/text_file.h"

namespace lumeno {

bool KeepDamagedOriginal(const QString& programPath) {
    return platform::files::keepDamagedOriginal(programPath);
}

}  // namespace lumeno
