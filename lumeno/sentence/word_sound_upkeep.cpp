#include "lumeno/sentence/word_sound_upkeep.h"

#include "lumeno/shell/word_sound_name.h"
#include "platform/files/paths.h"

namespace lumeno {

QString KeyedWordSoundName(const QString& word) {
    // A fresh key at every call: the routine is given its own copy.
    return Module1::WordSoundName(word, Module1::kWordSoundKey)
        .replace(QLatin1Char('|'), QLatin1Char('@'));
}

QString WordSoundWavPath(const QString& tree, const QString& initialOf, const QString& name) {
    const QString folder = initialOf.left(1);
    const QString file = name + QStringLiteral(".wav");
    if (name.isEmpty() || !platform::files::isSafeComponent(folder) ||
        !platform::files::isSafeComponent(file)) {
        return QString();
    }
    return QLatin1Char('\\') + tree + QLatin1Char('\\') + folder + QLatin1Char('\\') + file;
}

bool FillMissingWordSound(const QString& initialOf, const QString& name) {
    const QString target = WordSoundWavPath(QStringLiteral("words"), initialOf, name);
    const QString spare = WordSoundWavPath(QStringLiteral("wordsd"), initialOf, name);
    if (target.isEmpty() || platform::files::fileExists(target) ||
        platform::files::folderExists(target)) {
        return false;
    }
    // The platform's copy is atomic: a copy that fails leaves no partial file behind.
    return platform::files::copyFile(spare, target);
}

}  // namespace lumeno
