/*
 * Plays the recording of a word through the player chosen by the main window's option buttons. The
 * path is built from the two words and resolved to a file; an empty path or no chosen option plays
 * nothing.
 */
#include "lumeno/drills/word_sound.h"

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"

namespace lumeno::drills {

QString WordSoundPath(const QString& lookupWord, const QString& soundWord) {
    return WordCardSoundPath(lookupWord, soundWord);
}

void PlayWordSound(const QString& lookupWord, const QString& soundWord) {
    const QString path = WordSoundPath(lookupWord, soundWord);
    if (path.isEmpty()) {
        return;
    }
    const QString file = platform::files::resolve(path);
    Form6& main = form6();
    if (main.Option2.value()) {
        platform::media::RealPlayer& player = form16().RealAudio2();
        player.setSource(file);
        player.doPlay();
    } else if (main.Option1.value()) {
        form14().WindowsMediaPlayer2().setUrl(file);
    } else if (main.Option5.value()) {
        platform::media::MciDevice& player = main.MMControl2;
        // The device may still hold the last word's file, so it is closed first; the new name is
        // used by the next open.
        player.setCommand(QStringLiteral("close"));
        player.setFileName(file);
        player.setCommand(QStringLiteral("open"));
        player.setCommand(QStringLiteral("play"));
    }
}

}  // namespace lumeno::drills
