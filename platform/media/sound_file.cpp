/*
 * Finds how long a sound file lasts and writes 16-bit PCM WAV files. soundFileDuration() looks at
 * the first 12 bytes: a RIFF/WAVE file has its chunks walked on disk, and other content is read
 * into memory and scanned for MPEG audio frames. Content that yields no length gives std::nullopt
 * rather than 0. wavHeader() builds the 44-byte header that writeWavFile() puts before the
 * samples, and it can also be called alone for a file whose size is filled in later.
 */
#include "platform/media/sound_file.h"

#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace platform::media {

namespace {

quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// Walks the chunks after the 12-byte RIFF header, each led by a four-letter name and a
// little-endian size. The length is the data size divided by the byte rate, so "fmt " has to come
// before "data". Running out of chunk heads ends the loop without an answer.
std::optional<double> wavDuration(QFile& file) {
    file.seek(12);
    quint32 byteRate = 0;
    while (true) {
        const QByteArray head = file.read(8);
        if (head.size() < 8) {
            return std::nullopt;
        }
        const quint32 size = le32(head.constData() + 4);
        if (head.startsWith("fmt ")) {
            const QByteArray fmt = file.read(16);
            if (fmt.size() < 16) {
                return std::nullopt;
            }
            byteRate = le32(fmt.constData() + 8);
            // Goes back over the 16 bytes read and skips the whole chunk, which may be longer.
            // Chunks are padded to an even length: a size of 17 takes 18 bytes.
            if (!file.seek(file.pos() - 16 + size + (size & 1))) {
                return std::nullopt;
            }
        } else if (head.startsWith("data")) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A recording stopped without its sizes patched says 0 or more than is there.
            const qint64 available = file.size() - file.pos();
            const qint64 bytes = (size == 0 || size > available) ? available : size;
            return static_cast<double>(bytes) / byteRate;
        } else if (!file.seek(file.pos() + size + (size & 1))) {
            return std::nullopt;
        }
    }
}

// MPEG audio frame header: bit rate (kbit/s) and sample rate tables.
constexpr int kBitRates[2][3][16] = {
    // MPEG-1: layer I, II, III
    {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
     {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
     {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
    // MPEG-2 and 2.5: layer I, II, III
    {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
     {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}},
};
// Indexed by the raw version bits, hence the zero row for the reserved value; parseFrame() rejects
// that value before it divides by a rate.
constexpr int kSampleRates[4][3] = {
    {11025, 12000, 8000},   // MPEG-2.5
    {0, 0, 0},              // reserved
    {22050, 24000, 16000},  // MPEG-2
    {44100, 48000, 32000},  // MPEG-1
};

struct Frame {
    int bytes = 0;
    int samples = 0;
    int sampleRate = 0;
};

// Decodes a frame header; the caller provides at least 4 readable bytes. FF FB 90 gives version 3,
// layer III, 128 kbit/s, 44100 Hz and no padding: 1152 samples in 144 * 128000 / 44100 = 417
// bytes.
std::optional<Frame> parseFrame(const unsigned char* h) {
    if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
        return std::nullopt;
    }
    const int version = (h[1] >> 3) & 3;  // 0 = 2.5, 2 = 2, 3 = 1
    const int layerBits = (h[1] >> 1) & 3;
    const int bitIndex = (h[2] >> 4) & 15;
    const int rateIndex = (h[2] >> 2) & 3;
    const int padding = (h[2] >> 1) & 1;
    // These checks also guard the lookups below: layer bits 0 and rate index 3 would index outside
    // the tables, and bit rate indexes 0 and 15 have no usable rate.
    if (version == 1 || layerBits == 0 || bitIndex == 0 || bitIndex == 15 || rateIndex == 3) {
        return std::nullopt;
    }
    const int layer = 4 - layerBits;  // 1, 2 or 3
    const bool mpeg1 = version == 3;
    const int bitRate = kBitRates[mpeg1 ? 0 : 1][layer - 1][bitIndex] * 1000;
    const int sampleRate = kSampleRates[version][rateIndex];
    Frame frame;
    frame.sampleRate = sampleRate;
    if (layer == 1) {
        frame.samples = 384;
        frame.bytes = (12 * bitRate / sampleRate + padding) * 4;
    } else {
        frame.samples = (layer == 3 && !mpeg1) ? 576 : 1152;
        frame.bytes = frame.samples / 8 * bitRate / sampleRate + padding;
    }
    if (frame.bytes < 4) {
        return std::nullopt;
    }
    return frame;
}

// Adds up the length of each frame, so a changing bit rate is handled, unless the first frame
// states the frame count.
std::optional<double> mp3Duration(const QByteArray& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qint64 size = data.size();
    qint64 pos = 0;
    // Skip an ID3v2 tag.
    if (size >= 10 && data.startsWith("ID3")) {
        // The tag size holds 7 bits per byte: 00 00 01 00 means 128, so the scan starts at 138. A
        // tag said to be longer than the file leaves nothing to scan.
        pos = 10 + ((bytes[6] & 0x7F) << 21 | (bytes[7] & 0x7F) << 14 | (bytes[8] & 0x7F) << 7 |
                    (bytes[9] & 0x7F));
        if ((bytes[5] & 0x10) != 0) {
            pos += 10;  // footer
        }
    }
    double seconds = 0;
    int frames = 0;
    bool first = true;
    while (pos + 4 <= size) {
        const std::optional<Frame> frame = parseFrame(bytes + pos);
        if (!frame) {
            // Once a frame has been found, unreadable data within the last 4096 bytes ends the
            // scan; earlier gaps are searched byte by byte for the next frame.
            if (frames > 0 && size - pos < 4096) {
                break;  // trailing tag or junk
            }
            ++pos;  // resynchronise
            continue;
        }
        if (first) {
            first = false;
            // A Xing/Info frame gives the frame count of the whole file.
            const QByteArray head = data.mid(pos, std::min<qint64>(frame->bytes, 200));
            for (const char* tag : {"Xing", "Info"}) {
                const qsizetype at = head.indexOf(tag);
                // After the tag come 4 flag bytes, whose lowest bit says a count is present, then
                // the big-endian count. A count of 40 at 1152 samples and 44100 Hz gives about
                // 1.045 s; a count of 0 falls back to adding up frames.
                if (at >= 0 && at + 12 <= head.size() && (head[at + 7] & 1) != 0) {
                    const quint32 count = qFromBigEndian<quint32>(head.constData() + at + 8);
                    if (count > 0) {
                        return static_cast<double>(count) * frame->samples / frame->sampleRate;
                    }
                }
            }
        }
        seconds += static_cast<double>(frame->samples) / frame->sampleRate;
        ++frames;
        pos += frame->bytes;
    }
    if (frames == 0) {
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

std::optional<double> soundFileDuration(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Peeking leaves the position at 0, so readAll() below still gets the whole file.
    const QByteArray head = file.peek(12);
    if (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") {
        return wavDuration(file);
    }
    constexpr qint64 kLargest = 512LL * 1024 * 1024;
    if (file.size() > kLargest) {
        return std::nullopt;
    }
    return mp3Duration(file.readAll());
}

QByteArray wavHeader(qint64 dataBytes, int sampleRate, int channels) {
    QByteArray header(44, '\0');
    char* p = header.data();
    // The cap keeps 36 + data within 32 bits. The 36 is the header without its first 8 bytes,
    // which the RIFF size leaves out.
    const quint32 data = static_cast<quint32>(std::min<qint64>(dataBytes, 0xFFFFFFFFLL - 36));
    std::memcpy(p, "RIFF", 4);
    qToLittleEndian<quint32>(36 + data, p + 4);
    std::memcpy(p + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, p + 16);
    qToLittleEndian<quint16>(1, p + 20);  // PCM
    qToLittleEndian<quint16>(static_cast<quint16>(channels), p + 22);
    qToLittleEndian<quint32>(static_cast<quint32>(sampleRate), p + 24);
    qToLittleEndian<quint32>(static_cast<quint32>(sampleRate * channels * 2), p + 28);
    qToLittleEndian<quint16>(static_cast<quint16>(channels * 2), p + 32);
    qToLittleEndian<quint16>(16, p + 34);
    std::memcpy(p + 36, "data", 4);
    qToLittleEndian<quint32>(data, p + 40);
    return header;
}

bool writeWavFile(const QString& path, const QByteArray& pcm, int sampleRate, int channels) {
    if (sampleRate <= 0 || channels <= 0) {
        return false;
    }
    // QSaveFile replaces the target only on commit(), so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    if (file.write(wavHeader(pcm.size(), sampleRate, channels)) != 44 ||
        file.write(pcm) != pcm.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace platform::media
