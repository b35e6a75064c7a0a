// Fuzz target: lumeno's per-user settings file set.ini as the main window reads and writes it:
// the 79 values read from whatever the file holds, each unusable one replaced by the master's,
// written back (every key, nothing else) and read again: every value the same and usable, nothing
// replaced at the next start.
#include <QStringList>

#include "fuzz/round_trip.h"
#include "lumeno/shell/settings_ini.h"
#include "platform/files/profile.h"

using namespace lumeno;
using platform::files::profile_text::value;

namespace {

QStringList valuesOf(const QString& text) {
    QStringList values;
    for (const SettingsKey& key : settingsKeys()) {
        bool found = false;
        values << value(text, QString::fromUtf8(key.section), QString::fromUtf8(key.key), &found)
                      .left(kMaxSettingBytes);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::readFile(data, size);
    const QStringList master = valuesOf(masterSettingsText());
    bool replaced = false;
    const QStringList read = usableSettings(valuesOf(text), master, &replaced);
    qsizetype i = 0;
    for (const SettingsKey& key : settingsKeys()) {
        fuzz::check(isUsableSetting(key, read[i]), "a value the program runs with is usable");
        ++i;
    }
    // Written as the exit writes it: every key, nothing else.
    const QString saved = settingsText(read);
    fuzz::check(isWellFormedSettingsText(saved), "the file saved holds only the keys");
    if (!fuzz::storable(saved)) {
        return 0;
    }
    bool again = true;
    const QStringList back = usableSettings(valuesOf(fuzz::plainRoundTrip(saved)), master, &again);
    fuzz::check(!again, "the saved file reads whole");
    fuzz::check(back == read, "the saved values read back");
    return 0;
}
