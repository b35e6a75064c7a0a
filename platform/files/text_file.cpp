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

// True when `bytes` hold non-ASCII text that is well-formed UTF-8: a file written in UTF-8
// without its mark. Chinese GB18030 text almost never is (its second bytes are mostly not
// UTF-8's continuation bytes), and the first such pair ends the scan.
bool looksLikeUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = p + bytes.size();
    bool multiByte = false;
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
        } else {
            return false;
        }
        if (end - p < length) {
            return false;
        }
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                return false;
            }
        }
        // Overlong forms and surrogates are no UTF-8 either.
        if ((b == 0xE0 && p[1] < 0xA0) || (b == 0xED && p[1] >= 0xA0) ||
            (b == 0xF0 && p[1] < 0x90) || (b == 0xF4 && p[1] >= 0x90)) {
            return false;
        }
        multiByte = true;
        p += length;
    }
    return multiByte;
}

// True when `text`, decoded from `bytes` as GB18030, is their text as written: no byte that is no
// GB18030 (each became U+FFFD), and not a UTF-8 text read in the wrong encoding. A save that
// replaces such a file keeps the original aside first.
bool readsCleanlyAsGb18030(QByteArrayView bytes, QStringView text) {
    if (text.contains(QChar(0xFFFD)) && encodeGb18030(text) != bytes) {
        return false;
    }
    // A character cut off at the end is dropped by the decoder rather than replaced.
    const qsizetype last = text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1;
    const QByteArray tail = encodeGb18030(text.right(last));
    if (!bytes.endsWith(QByteArrayView(tail))) {
        return false;
    }
    return !looksLikeUtf8(bytes);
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
    if (looksLikeRtf(bytes)) {
        return rtfToPlainText(bytes, damaged);
    }
    QString text = decodeGb18030(bytes);
    if (damaged) {
        *damaged = !readsCleanlyAsGb18030(bytes, text);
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
