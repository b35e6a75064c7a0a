#include "sample/speech.h"

#include "sample/tool_runner.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

namespace sample {

namespace {

// A slightly slow, clear voice for learners.
constexpr int kWordsPerMinute = 140;

QString voiceName(Voice voice) {
    return voice == Voice::British ? QStringLiteral("en-gb") : QStringLiteral("en-us");
}

QStringList espeakArguments(const SpeechRequest& request, const QString& output) {
    return {QStringLiteral("-v"), voiceName(request.voice),
            QStringLiteral("-s"), QString::number(kWordsPerMinute),
            QStringLiteral("-w"), output,
            QStringLiteral("--"), request.text};
}

}  // namespace

SpeechCache::SpeechCache(QString folder, QString espeakProgram)
    : folder_(std::move(folder)), espeak_(std::move(espeakProgram)) {}

QString SpeechCache::clipPath(const SpeechRequest& request) const {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(espeakArguments(request, {}).join(QChar(0)).toUtf8());
    return QDir(folder_).filePath(voiceName(request.voice) + QLatin1Char('-') +
                                  QString::fromLatin1(hash.result().toHex()) +
                                  QStringLiteral(".wav"));
}

bool SpeechCache::synthesise(const std::vector<SpeechRequest>& requests, int jobs,
                             QString* error) const {
    if (!QDir().mkpath(folder_)) {
        *error = QStringLiteral("cannot make the speech cache %1").arg(folder_);
        return false;
    }
    // espeak-ng writes to a temporary name; only a finished clip is renamed into the cache.
    std::vector<ToolCommand> commands;
    std::vector<std::pair<QString, QString>> renames;
    QSet<QString> planned;
    for (const auto& request : requests) {
        const QString target = clipPath(request);
        if (QFile::exists(target) || planned.contains(target)) {
            continue;
        }
        planned.insert(target);
        // The process id keeps two runs that share the cache (a build and a test) apart.
        const QString partial =
            QStringLiteral("%1.%2.part.wav").arg(target).arg(QCoreApplication::applicationPid());
        commands.push_back({espeak_, espeakArguments(request, partial),
                            QStringLiteral("speaking \"%1\"").arg(request.text)});
        renames.emplace_back(partial, target);
    }
    if (!runTools(commands, jobs, error)) {
        return false;
    }
    for (const auto& [partial, target] : renames) {
        // Another run may have stored the same clip meanwhile; either copy will do.
        if (!QFile::rename(partial, target) && !QFile::exists(target)) {
            *error = QStringLiteral("cannot store the clip %1").arg(target);
            return false;
        }
        QFile::remove(partial);
    }
    return true;
}

}  // namespace sample
