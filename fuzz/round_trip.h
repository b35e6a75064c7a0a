// What the format fuzz targets share: the file bytes read as the programs read a data file, the
// text written back as they write it, and the failure that stops the fuzzer.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "platform/files/rtf.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

namespace fuzz {

// The text a program reads from a file of these bytes (RTF or plain, as the file reader does).
inline QString readFile(const uint8_t* data, size_t size) {
    return platform::files::textOfBytes(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// Line ends as a save stores them: a lone CR or LF is a paragraph end, written as CR LF.
inline QString savedLineEnds(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return text;
}

// True when a save stores `text` as it is: GB18030 holds it (no unpaired surrogate) and its line
// ends are CR LF. Other texts are first made so (savedLineEnds) or skipped. So is a text whose
// GB18030 bytes happen to be well-formed UTF-8 of Chinese text, which a plain read takes for a
// file an editor saved in UTF-8 (and keeps aside): a rare coincidence of codes, no round trip.
inline bool storable(const QString& text) {
    const QByteArray bytes = platform::files::encodeGb18030(text);
    return platform::files::decodeGb18030(bytes) == text &&
           (!platform::files::isUtf8WithoutMark(bytes) ||
            platform::files::plainTextOfBytes(bytes) == text);
}

// `text` as a save stores it: its line ends as CR LF, and what GB18030 cannot hold (an unpaired
// surrogate) as the encoder replaces it. The one form in which a save gives back what it wrote.
inline QString storedForm(const QString& text) {
    return platform::files::decodeGb18030(platform::files::encodeGb18030(savedLineEnds(text)));
}

// The text as read back after the program saved `text` as an RTF document.
inline QString rtfRoundTrip(const QString& text) {
    return platform::files::textOfBytes(platform::files::plainTextToRtf(text));
}

// The text as read back after the program saved `text` as plain GB18030 text.
inline QString plainRoundTrip(const QString& text) {
    return platform::files::textOfBytes(platform::files::encodeGb18030(text));
}

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "round trip broken: %s\n", what);
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) {
        fail(what);
    }
}

}  // namespace fuzz
