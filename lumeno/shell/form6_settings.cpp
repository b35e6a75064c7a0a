// The settings store of the main window: the 79 keys of the user's SettingsIni mirrored by hidden
// labels, read when the window loads and written back by the exit.
#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"

namespace lumeno {

namespace {

// The three Chinese font-name keys that take "微软雅黑" on the very first start.
bool isFirstStartFontKey(const SettingsKey& key) {
    return (key.label == SettingsLabel::Label8 && key.index == 12) ||
           (key.label == SettingsLabel::Label10 && key.index == 11) ||
           (key.label == SettingsLabel::Label11 && key.index == 10);
}

}  // namespace

QString Form6::GetFromINI(const QString& AppName, const QString& KeyName, const QString& filename) {
    return platform::files::readProfileString(filename, AppName, KeyName, QString(),
                                              kMaxSettingBytes + 1);
}

platform::forms::Label& Form6::SettingsLabelOf(const SettingsKey& key) {
    switch (key.label) {
        case SettingsLabel::Label7:
            return Label7(key.index);
        case SettingsLabel::Label8:
            return Label8(key.index);
        case SettingsLabel::Label9:
            return Label9(key.index);
        case SettingsLabel::Label10:
            return Label10(key.index);
        case SettingsLabel::Label11:
            return Label11(key.index);
        case SettingsLabel::Label12:
            return Label12(key.index);
        case SettingsLabel::Label14:
            return Label14(key.index);
        case SettingsLabel::Label18:
            return Label18(key.index);
        case SettingsLabel::pu:
            return pu;
        case SettingsLabel::soption:
            return soption;
        case SettingsLabel::ppr:
            return ppr;
        case SettingsLabel::wpl:
            return wpl;
        case SettingsLabel::ctl:
            break;
    }
    return ctl;
}

void Form6::ReadAllSettings() {
    IniPath = platform::files::programFolder() + settingsPath(form4().Combo1.text());
    const QString masterPath = platform::files::programFolder() + kMasterSettingsFile;
    // Tested once: the marker is written later in the load.
    const bool firstStart = !platform::files::fileExists(QStringLiteral("\\User\\1.dat"));
    QStringList read;
    QStringList master;
    for (const SettingsKey& key : settingsKeys()) {
        const QString section = QString::fromUtf8(key.section);
        const QString name = QString::fromUtf8(key.key);
        read << GetFromINI(section, name, IniPath);
        master << GetFromINI(section, name, masterPath);
        if (isFirstStartFontKey(key) && firstStart && WinOrder.toVal() == 1) {
            read.last() = QStringLiteral("微软雅黑");
        }
    }
    // A file cut off inside its last value: what is left of that value is no value.
    const QString path = settingsPath(form4().Combo1.text());
    QString found;
    const bool readable = platform::files::fileExists(path) && common::readTextFile(path, &found);
    if (const int cut = cutSettingIndex(found); cut >= 0) {
        read[cut].clear();
    }
    // A value that is missing, no number where one is needed or out of every window's range (a
    // damaged or edited file) would open an empty lesson or a window no one can use, and be
    // written back as it is: it takes the value a new user starts with, and the exit writes that.
    bool replaced = false;
    const QStringList values = usableSettings(read, master, &replaced);
    qsizetype i = 0;
    for (const SettingsKey& key : settingsKeys()) {
        SettingsLabelOf(key).setCaption(values.value(i++));
    }
    // The file as found is kept before the exit rewrites it: a value replaced, or anything in it
    // that is no key of the file (the exit writes the keys alone).
    if (platform::files::fileExists(path) &&
        (replaced || !readable || !isWellFormedSettingsText(found))) {
        KeepDamagedOriginal(path);
    }
}

bool Form6::WriteAllSettings() {
    Label7(0).setCaption(CurrentBook.toText());
    Label7(1).setCaption(CurrentLesson.toText());
    Label7(2).setCaption(Label1.caption());
    // The whole file is written once, every key and nothing else, so an exit never leaves a file
    // with only some of the keys written, nor keeps what a damaged file held besides them.
    QStringList values;
    for (const SettingsKey& key : settingsKeys()) {
        values << SettingsLabelOf(key).caption();
    }
    return writeSettingsFile(settingsPath(form4().Combo1.text()), values);
}

}  // namespace lumeno
