#include "platform/files/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/files/file_changes.h"
#include "platform/files/paths.h"
#include "platform/files/text_codec.h"

namespace platform::files {

void interruptNextWritesForTesting(int count, int after) {
    internal::setWriteInterruptions(count, after);
}

namespace {

// Reads the whole file at real path `real` (empty: refused).
bool readRealBytes(const QString& real, QByteArray* bytes) {
    bytes->clear();
    if (real.isEmpty() || QFileInfo(real).isDir()) {
        return false;
    }
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        bytes->clear();
        return false;
    }
    return true;
}

// True when `text`, decoded from `bytes` as GB18030, is their text as written: no byte that is no
// GB18030 (each became U+FFFD) and no character cut off at the end.
bool readsCleanlyAsGb18030(QByteArrayView bytes, QStringView text) {
    if (text.contains(QChar(0xFFFD)) && encodeGb18030(text) != bytes) {
        return false;
    }
    // A character cut off at the end is dropped by the decoder rather than replaced.
    const qsizetype last = text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1;
    const QByteArray tail = encodeGb18030(text.right(last));
    return bytes.endsWith(QByteArrayView(tail));
}

}  // namespace

bool readBytes(const QString& path, QByteArray* bytes) {
    return readRealBytes(resolve(path), bytes);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
    return writeBytesAtRealPath(resolve(path), bytes);
}

bool writeBytesAtRealPath(const QString& real, const QByteArray& bytes) {
    if (real.isEmpty() || QFileInfo(real).isDir()) {
        return false;
    }
    // A file last read damaged is kept aside before this write replaces it.
    if (!internal::keepDamagedBeforeWrite(real)) {
        return false;
    }
    QSaveFile file(real);
    // Without direct-write fallback: a folder we cannot make a temporary file in fails rather
    // than writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (internal::takeWriteInterruption()) {
        file.write(bytes.first(bytes.size() / 2));
        file.cancelWriting();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    const bool written = file.commit();
    internal::noteFilesChanged();
    return written;
}

QString textOfBytes(const QByteArray& bytes, bool* damaged) {
    if (looksLikeRtf(bytes)) {
        return rtfToPlainText(bytes, damaged);
    }
    // An RTF document an editor saved in UTF-8 with its mark: the markup is no text. Its first
    // save keeps it aside, as every file read by a guess.
    const QByteArrayView afterMark =
        QByteArrayView(bytes).sliced(std::min<qsizetype>(3, bytes.size()));
    if (bytes.startsWith("\xEF\xBB\xBF") && looksLikeRtf(afterMark)) {
        QString text = rtfToPlainText(afterMark);
        if (damaged) {
            *damaged = true;
        }
        return text;
    }
    return plainTextOfBytes(bytes, damaged);
}

QString plainTextOfBytes(const QByteArray& bytes, bool* damaged) {
    if (damaged) {
        *damaged = false;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringConverter::Utf16);
        return decoder.decode(bytes);
    }
    QString text = decodeGb18030(bytes);
    const bool clean = readsCleanlyAsGb18030(bytes, text);
    if (isUtf8WithoutMark(bytes)) {
        // A text saved in UTF-8 by an editor. Chinese GB18030 text is well-formed UTF-8 only by
        // rare chance, and then reads as letters of other scripts: only a text that reads as
        // GB18030 cleanly and not as a learner's text in UTF-8 stays GB18030. Either way the file
        // was guessed at, so its first save keeps it aside.
        QString utf8 = QString::fromUtf8(bytes);
        if (!clean || isLikelyLearnerText(utf8)) {
            text = std::move(utf8);
        }
        if (damaged) {
            *damaged = true;
        }
        return text;
    }
    if (damaged) {
        *damaged = !clean;
    }
    return text;
}

bool readTextFileAtRealPath(const QString& real, QString* text) {
    text->clear();
    QByteArray bytes;
    if (!readRealBytes(real, &bytes)) {
        return false;
    }
    bool damaged = false;
    *text = textOfBytes(bytes, &damaged);
    internal::noteRead(real, damaged);
    return true;
}

bool readTextFile(const QString& path, QString* text) {
    return readTextFileAtRealPath(resolve(path), text);
}

bool readTextFile(const ResolvedFolder& folder, const QString& name, QString* text) {
    return readTextFileAtRealPath(folder.file(name), text);
}

bool keepDamagedOriginal(const QString& path) {
    const QString real = resolve(path);
    return !real.isEmpty() && internal::keepDamagedCopy(real);
}

bool writeTextFile(const QString& path, const QString& text) {
    return writeBytes(path, encodeGb18030(text));
}

bool writeRtfFile(const QString& path, const QString& text) {
    return writeBytes(path, plainTextToRtf(text));
}

bool readRichFile(const QString& path, QList<RichRun>* runs) {
    runs->clear();
    QByteArray bytes;
    if (!readBytes(path, &bytes)) {
        return false;
    }
    const QString real = resolve(path);
    if (looksLikeRtf(bytes)) {
        bool damaged = false;
        *runs = rtfToRuns(bytes, &damaged);
        internal::noteRead(real, damaged);
    } else {
        RichRun run;
        bool damaged = false;
        run.text = textOfBytes(bytes, &damaged);
        internal::noteRead(real, damaged);
        if (!run.text.isEmpty()) {
            runs->append(run);
        }
    }
    return true;
}

bool writeRichFile(const QString& path, const QList<RichRun>& runs) {
    return writeBytes(path, runsToRtf(runs));
}

}  // namespace platform::files
