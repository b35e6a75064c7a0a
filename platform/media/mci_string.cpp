/*
 * Runs text commands such as "open", "play" and "status" on MciDevice objects that the session
 * owns and finds by alias. tokenize() splits the text, then send() handles open, which adds a
 * device, and for the other verbs looks up the alias and sets properties and a command word on the
 * device. Each verb checks its words before it changes a device, so a misspelt command leaves the
 * device as it was. Failures come back as an MciResult, and only status writes a text to the
 * caller's string.
 */
#include "platform/media/mci_string.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <optional>

#include "platform/media/mci_device.h"

namespace platform::media {

namespace {

// Splits a command into words; a word may be "quoted" to hold blanks. nullopt when a quote is
// not closed.
std::optional<QStringList> tokenize(const QString& command) {
    // The command open "my song.wav" alias a gives four words: open, my song.wav, alias, a. A
    // quote counts only at the start of a word, and "" gives an empty word. A blank command gives
    // an empty list, not nullopt.
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = command.size();
    while (i < n) {
        while (i < n && command[i].isSpace()) {
            ++i;
        }
        if (i >= n) {
            break;
        }
        if (command[i] == QLatin1Char('"')) {
            const qsizetype close = command.indexOf(QLatin1Char('"'), i + 1);
            if (close < 0) {
                return std::nullopt;
            }
            words.append(command.mid(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        const qsizetype start = i;
        while (i < n && !command[i].isSpace()) {
            ++i;
        }
        words.append(command.mid(start, i - start));
    }
    return words;
}

bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

QString aliasKey(const QString& alias) {
    return alias.toCaseFolded();
}

// Fractions are cut off, so "1500.9" gives 1500; negative values and text that is no number give
// nullopt.
std::optional<qint64> number(const QString& word) {
    bool ok = false;
    const double value = word.toDouble(&ok);  // always "." as decimal point
    if (!ok || value < 0) {
        return std::nullopt;
    }
    return static_cast<qint64>(value);
}

QString modeText(MciDevice::Mode mode) {
    switch (mode) {
        case MciDevice::Playing:
            return QStringLiteral("playing");
        case MciDevice::Paused:
            return QStringLiteral("paused");
        case MciDevice::Stopped:
            return QStringLiteral("stopped");
        case MciDevice::Recording:
            return QStringLiteral("recording");
        case MciDevice::Seeking:
            return QStringLiteral("seeking");
        case MciDevice::Open:
            return QStringLiteral("open");
        case MciDevice::NotOpen:
            break;
    }
    // Reached for NotOpen, which is also the mode after the engine failed to open the file.
    return QStringLiteral("not ready");
}

// The device type of a file by its extension.
QString typeByExtension(const QString& file) {
    // Only the last suffix counts, in any case: "Song.MID" is a sequencer file. A name without a
    // suffix falls through to mpegvideo.
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("wav")) {
        return QStringLiteral("waveaudio");
    }
    if (suffix == QLatin1String("mid") || suffix == QLatin1String("rmi")) {
        return QStringLiteral("sequencer");
    }
    if (suffix == QLatin1String("avi")) {
        return QStringLiteral("avivideo");
    }
    return QStringLiteral("mpegvideo");
}

}  // namespace

MciCommandSession::MciCommandSession(QObject* parent) : QObject(parent) {}

MciCommandSession::~MciCommandSession() = default;

MciCommandSession& MciCommandSession::global() {
    // The application owns the session and destroys it. The QPointer then reads null, so a later
    // call makes a new session instead of using a dead one.
    static QPointer<MciCommandSession> session;
    if (!session) {
        session = new MciCommandSession(QCoreApplication::instance());
    }
    return *session;
}

MciResult mciSendString(const QString& command, QString* returned) {
    return MciCommandSession::global().send(command, returned);
}

MciResult MciCommandSession::send(const QString& command, QString* returned) {
    if (returned != nullptr) {
        // Cleared before any check, so a failed command never leaves an older answer behind.
        returned->clear();
    }
    const std::optional<QStringList> parsed = tokenize(command);
    if (!parsed) {
        return MciResult::MissingArgument;
    }
    const QStringList& w = *parsed;
    if (w.isEmpty()) {
        return MciResult::UnknownCommand;
    }
    const QString& verb = w[0];

    if (is(verb, "open")) {
        if (w.size() < 2) {
            return MciResult::MissingArgument;
        }
        const QString file = w[1];
        QString type;
        // Without an alias word the file name as given is the alias, so "open a.wav" is followed
        // by "play a.wav".
        QString alias = file;
        // These four keywords take the next word as their value, and the ++i below steps over it.
        // In "open a.wav type waveaudio alias x", index 2 takes word 3 and index 4 takes word 5.
        // Values of parent and style must be numbers but are otherwise ignored.
        for (qsizetype i = 2; i < w.size(); ++i) {
            if (is(w[i], "type") || is(w[i], "alias") || is(w[i], "parent") || is(w[i], "style")) {
                if (i + 1 >= w.size()) {
                    return MciResult::MissingArgument;
                }
                if (is(w[i], "type")) {
                    type = w[i + 1].toLower();
                } else if (is(w[i], "alias")) {
                    alias = w[i + 1];
                } else if (!number(w[i + 1])) {
                    return MciResult::MissingArgument;
                }
                ++i;
            } else if (!is(w[i], "wait") && !is(w[i], "notify") && !is(w[i], "shareable")) {
                return MciResult::UnknownKeyword;
            }
        }
        if (type.isEmpty()) {
            type = typeByExtension(file);
        }
        // All four types are accepted, but only waveaudio changes how the device is opened; the
        // rest become a plain player.
        if (type != QLatin1String("waveaudio") && type != QLatin1String("mpegvideo") &&
            type != QLatin1String("avivideo") && type != QLatin1String("sequencer")) {
            return MciResult::UnknownKeyword;
        }
        // Checked before a device is made, because storing under a used alias would destroy the
        // device already there.
        if (devices_.count(aliasKey(alias)) != 0) {
            return MciResult::AliasInUse;
        }
        if (!QFileInfo(file).isFile()) {
            return MciResult::FileNotFound;
        }
        // Held locally until the open succeeds, so a refused device is destroyed on return and
        // never gets an alias. A file the engine rejects later still returns Ok here; status mode
        // then reads "not ready".
        auto device = std::make_unique<MciDevice>();
        device->setFileName(file);
        device->setDeviceType(type == QLatin1String("waveaudio") ? QStringLiteral("WaveAudio")
                                                                 : QString());
        device->setCommand(QStringLiteral("open"));
        if (device->error() != MciDevice::NoError) {
            return device->error() == MciDevice::FileNotFound ? MciResult::FileNotFound
                                                              : MciResult::DeviceFailed;
        }
        // The key is case-folded, so "Song" and "SONG" name the same device.
        devices_[aliasKey(alias)] = std::move(device);
        return MciResult::Ok;
    }

    const bool known = is(verb, "close") || is(verb, "play") || is(verb, "pause") ||
                       is(verb, "resume") || is(verb, "stop") || is(verb, "seek") ||
                       is(verb, "status") || is(verb, "set");
    // Tested before the word count: an unknown verb alone is UnknownCommand, while "play" alone is
    // MissingArgument.
    if (!known) {
        return MciResult::UnknownCommand;
    }
    if (w.size() < 2) {
        return MciResult::MissingArgument;
    }
    // Handled before the lookup, so "all" means every device even if one has that alias.
    if (is(verb, "close") && is(w[1], "all")) {
        devices_.clear();
        return MciResult::Ok;
    }
    const auto found = devices_.find(aliasKey(w[1]));
    if (found == devices_.end()) {
        return MciResult::UnknownAlias;
    }
    MciDevice& device = *found->second;

    if (is(verb, "close")) {
        for (qsizetype i = 2; i < w.size(); ++i) {
            if (!is(w[i], "wait") && !is(w[i], "notify")) {
                return MciResult::UnknownKeyword;
            }
        }
        // Destroys the device, whose destructor closes it. The reference taken above is dead from
        // here on, so nothing may use it after this.
        devices_.erase(found);
        return MciResult::Ok;
    }
    if (is(verb, "play")) {
        // Collected in locals first: in "play x from 1000 to oops" the bad value returns before
        // the device receives the 1000, which would otherwise wait for its next play. The words
        // wait, notify and repeat are accepted but not passed on.
        std::optional<qint64> from;
        std::optional<qint64> to;
        for (qsizetype i = 2; i < w.size(); ++i) {
            if (is(w[i], "from") || is(w[i], "to")) {
                const std::optional<qint64> value =
                    i + 1 < w.size() ? number(w[i + 1]) : std::nullopt;
                if (!value) {
                    return MciResult::MissingArgument;
                }
                (is(w[i], "from") ? from : to) = value;
                ++i;
            } else if (!is(w[i], "wait") && !is(w[i], "notify") && !is(w[i], "repeat")) {
                return MciResult::UnknownKeyword;
            }
        }
        // Only values given are set, since the device treats an unset From as "go on from here"
        // and an unset To as "play to the end".
        if (from) {
            device.setFrom(*from);
        }
        if (to) {
            device.setTo(*to);
        }
        device.setCommand(QStringLiteral("play"));
        return device.error() == MciDevice::NoError ? MciResult::Ok : MciResult::DeviceFailed;
    }
    if (is(verb, "pause") || is(verb, "resume") || is(verb, "stop")) {
        for (qsizetype i = 2; i < w.size(); ++i) {
            if (!is(w[i], "wait") && !is(w[i], "notify")) {
                return MciResult::UnknownKeyword;
            }
        }
        if (is(verb, "resume")) {
            // Resuming is a play without From, which continues at the kept position. In any other
            // mode it does nothing and still returns Ok.
            if (device.mode() == MciDevice::Paused) {
                device.setCommand(QStringLiteral("play"));
            }
        } else {
            device.setCommand(is(verb, "pause") ? QStringLiteral("pause") : QStringLiteral("stop"));
        }
        return MciResult::Ok;
    }
    if (is(verb, "seek")) {
        if (w.size() < 4 || !is(w[2], "to")) {
            return MciResult::MissingArgument;
        }
        qint64 target = 0;
        if (is(w[3], "end")) {
            // The length as known now, which is 0 until the engine knows the duration.
            target = device.length();
        } else if (!is(w[3], "start")) {
            const std::optional<qint64> value = number(w[3]);
            if (!value) {
                return MciResult::MissingArgument;
            }
            target = *value;
        }
        // Trailing words are checked before setTo(), because a To left behind by a refused seek
        // would cut short the next play.
        for (qsizetype i = 4; i < w.size(); ++i) {
            if (!is(w[i], "wait") && !is(w[i], "notify")) {
                return MciResult::UnknownKeyword;
            }
        }
        device.setTo(target);
        device.setCommand(QStringLiteral("seek"));
        return MciResult::Ok;
    }
    if (is(verb, "set")) {
        // Positions are already in milliseconds, so the one accepted format needs nothing stored.
        if (w.size() == 5 && is(w[2], "time") && is(w[3], "format") &&
            (is(w[4], "milliseconds") || is(w[4], "ms"))) {
            return MciResult::Ok;
        }
        return MciResult::UnknownKeyword;
    }
    // status
    if (w.size() < 3) {
        return MciResult::MissingArgument;
    }
    QString text;
    // Lengths and positions are returned as whole milliseconds: a clip of 12.5 s answers "12500".
    // Words after the third are ignored.
    if (is(w[2], "length")) {
        text = QString::number(device.length());
    } else if (is(w[2], "position")) {
        text = QString::number(device.position());
    } else if (is(w[2], "mode")) {
        text = modeText(device.mode());
    } else if (is(w[2], "ready")) {
        text =
            device.mode() == MciDevice::NotOpen ? QStringLiteral("false") : QStringLiteral("true");
    } else {
        return MciResult::UnknownKeyword;
    }
    // The caller may pass no string; the command is still checked in full.
    if (returned != nullptr) {
        *returned = text;
    }
    return MciResult::Ok;
}

}  // namespace platform::media
