// Small facts about sound files without playing them: the duration of a WAV or MP3 file read from
// its headers, and a writer for 16-bit PCM WAV files (the recorder, tests and sample tools).
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::media {

// Duration in seconds of a WAV (from its format and data chunks) or MP3 (summing its frame
// headers; an Xing/Info frame count is used when present) file. nullopt when the file is missing
// or not such a sound.
std::optional<double> soundFileDuration(const QString& path);

// Writes `pcm` (16-bit little-endian samples, interleaved) as a WAV file, replacing `path`
// through a temporary file. False when it cannot be written.
bool writeWavFile(const QString& path, const QByteArray& pcm, int sampleRate, int channels);

// The 44-byte header of a 16-bit PCM WAV file holding `dataBytes` bytes of samples.
QByteArray wavHeader(qint64 dataBytes, int sampleRate, int channels);

}  // namespace platform::media
