#include "lumeno/shell/damaged_files.h"

#include "platform/files/paths.h"

namespace lumeno {

bool KeepDamagedOriginal(const QString& programPath) {
    const QString copy = programPath + QStringLiteral(".damaged");
    if (platform::files::fileExists(copy)) {
        return true;
    }
    return platform::files::fileExists(programPath) && platform::files::copyFile(programPath, copy);
}

}  // namespace lumeno
