#include "lumeno/shell/mmedia.h"

#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace lumeno {

namespace {

using platform::runtime::uCase;

// "1073741824": the child-window style bit of a video shown inside a window.
const QString kChildStyle = QStringLiteral("1073741824");

}  // namespace

Mmedia::Mmedia(Sender sender) : sender_(std::move(sender)) {
    if (!sender_) {
        sender_ = [](const QString& command, QString* returned) {
            return platform::media::mciSendString(command, returned);
        };
    }
}

Mmedia::~Mmedia() {
    mmClose();
}

void Mmedia::send(const QString& command) {
    sender_(command, nullptr);
}

QString Mmedia::query(const QString& what) {
    QString returned;
    sender_(QStringLiteral("Status ") + sAliasName + QLatin1Char(' ') + what, &returned);
    // The text up to its first NUL, as a fixed buffer returned it.
    const qsizetype nul = returned.indexOf(QChar(0));
    return nul < 0 ? returned : returned.left(nul);
}

void Mmedia::mmOpen(const QString& sTheFile, qint32 hWnd) {
    if (!sAliasName.isEmpty()) {
        mmClose();
    }
    if (!platform::files::fileExists(sTheFile)) {
        sFileName = QStringLiteral("文件") + sTheFile + QStringLiteral(" 不存在！");
        return;
    }
    // The object keeps the path it was given, which is also the alias; the open command names
    // the file by its real path, as the multimedia system finds it.
    const QString path = platform::files::resolve(sTheFile);
    sFileName = sTheFile;
    sAliasName = sTheFile;

    const QString ending = uCase(platform::runtime::right(sTheFile, 3));
    QString type;
    if (ending == QLatin1String("WAV")) {
        type = QStringLiteral("Waveaudio");
    } else if (ending == QLatin1String("AVI")) {
        type = QStringLiteral("AviVideo");
    } else if (ending == QLatin1String("MID")) {
        type = QStringLiteral("Sequencer");
    } else {
        return;  // not a type this wrapper opens; the alias is kept, nothing is open
    }
    if (type == QLatin1String("AviVideo") && hWnd > 0) {
        send(QStringLiteral("open ") + path + QStringLiteral(" ALIAS ") + sAliasName +
             QStringLiteral(" TYPE AVIVideo parent ") + QString::number(hWnd) +
             QStringLiteral(" style ") + kChildStyle);
    } else {
        send(QStringLiteral("Open ") + path + QStringLiteral(" ALIAS ") + sAliasName +
             QStringLiteral(" TYPE ") + type);
    }
}

void Mmedia::mmClose() {
    if (sAliasName.isEmpty()) {
        return;
    }
    send(QStringLiteral("Close ") + sAliasName);
    sAliasName.clear();
    sFileName.clear();
}

void Mmedia::mmPause() {
    if (sAliasName.isEmpty()) {
        return;
    }
    if (Status() != QLatin1String("paused")) {
        send(QStringLiteral("Pause ") + sAliasName);
    } else {
        mmPlay();
    }
}

void Mmedia::mmPlay() {
    if (sAliasName.isEmpty()) {
        return;
    }
    if (Length() == Position()) {
        mmSeek(0);
    }
    send(QStringLiteral("Play ") + sAliasName + (bWaitFlag ? QStringLiteral(" wait") : QString()));
}

void Mmedia::mmStop() {
    if (sAliasName.isEmpty()) {
        return;
    }
    send(QStringLiteral("Stop ") + sAliasName);
    mmSeek(0);
}

void Mmedia::mmSeek(float nPosition) {
    // Sent whether or not a file is open; "." is the decimal point whatever the locale.
    send(QStringLiteral("Seek ") + sAliasName + QStringLiteral(" to ") +
         platform::runtime::singleText(nPosition));
}

void Mmedia::mmRestart() {
    if (sAliasName.isEmpty()) {
        return;
    }
    mmSeek(0);
    mmPlay();
}

float Mmedia::Length() {
    if (sAliasName.isEmpty()) {
        return 0;
    }
    return static_cast<float>(platform::runtime::val(query(QStringLiteral("length"))));
}

float Mmedia::Position() {
    if (sAliasName.isEmpty()) {
        return 0;
    }
    return static_cast<float>(platform::runtime::val(query(QStringLiteral("position"))));
}

QString Mmedia::Status() {
    if (sAliasName.isEmpty()) {
        return QString();
    }
    return query(QStringLiteral("mode"));
}

}  // namespace lumeno
