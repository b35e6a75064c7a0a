/*
 * Turns WAV files into arrays of 16-bit samples and back, and edits silence in those arrays.
 * Reading loads the whole file, walks its chunks to find the format and the sample block, and only
 * then decodes the block into the caller's Pcm. Writing lays the samples out as little-endian
 * bytes and hands them to the platform writer. Trimming and padding work in memory and touch no
 * file.
 */
#include "sample/sound_files.h"

#include "platform/media/sound_file.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace sample {

namespace {

// Built byte by byte, so neither the alignment of `p` nor the machine's byte order matters: 44 AC
// 00 00 (hex) gives 44100. The caller makes sure that four bytes are there.
quint32 le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

// The format and data chunks of a WAV file.
struct WavLayout {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = -1;
    qsizetype dataBytes = 0;
};

bool parseWav(const QByteArray& bytes, WavLayout* out) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        return false;
    }
    qsizetype pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        // A writer that streamed the file may leave a size that runs past the end: clamp it.
        qsizetype size = le32(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        size = std::min(size, bytes.size() - body);
        if (id == "fmt " && size >= 16) {
            const char* f = bytes.constData() + body;
            if (le16(f) != 1) {
                return false;  // not PCM
            }
            out->channels = le16(f + 2);
            out->sampleRate = int(le32(f + 4));
            out->bitsPerSample = le16(f + 14);
            haveFormat = true;
        } else if (id == "data") {
            out->dataOffset = body;
            out->dataBytes = size;
            // The walk ends at the sample block, so a format chunk that comes after it is not seen
            // and the file is refused.
            break;
        }
        // Chunks start at even offsets: a 5-byte body at offset 20 puts the next header at 26, not
        // 25.
        pos = body + size + (size & 1);
    }
    return haveFormat && out->dataOffset >= 0 && out->channels > 0 && out->sampleRate > 0;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

}  // namespace

bool readWav(const QString& path, Pcm* out) {
    const QByteArray bytes = readAll(path);
    WavLayout layout;
    if (!parseWav(bytes, &layout) || layout.bitsPerSample != 16) {
        return false;
    }
    const qsizetype frameBytes = 2 * layout.channels;
    // The division drops an incomplete frame at the end: 4003 bytes of stereo make 1000 frames.
    const qsizetype frames = layout.dataBytes / frameBytes;
    out->sampleRate = layout.sampleRate;
    out->samples.resize(size_t(frames));
    const char* data = bytes.constData() + layout.dataOffset;
    if (layout.channels == 1) {
        // The whole block at once (a plain copy on a little-endian machine): the generator reads
        // thousands of clips.
        qFromLittleEndian<qint16>(data, frames, out->samples.data());
        return true;
    }
    for (qsizetype i = 0; i < frames; ++i) {
        out->samples[size_t(i)] = qint16(le16(data + i * frameBytes));
    }
    return true;
}

bool writeWav(const QString& path, const Pcm& pcm) {
    QByteArray bytes(qsizetype(pcm.samples.size()) * 2, Qt::Uninitialized);
    qToLittleEndian<qint16>(pcm.samples.data(), qsizetype(pcm.samples.size()), bytes.data());
    return platform::media::writeWavFile(path, bytes, pcm.sampleRate, 1);
}

Pcm trimSilence(const Pcm& pcm, int threshold, int marginSamples) {
    // The magnitude is taken as an int, because that of -32768 does not fit in a qint16.
    const auto loud = [threshold](qint16 s) { return std::abs(int(s)) >= threshold; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    if (first == pcm.samples.end()) {
        return pcm;
    }
    // base() of the reverse iterator points one past the last loud sample, which makes it an
    // exclusive end. With 10 samples, loud from 3 to 6, and a margin of 2, the range kept is 1 up
    // to but not including 9.
    const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud).base();
    const qsizetype begin = std::max<qsizetype>(0, (first - pcm.samples.begin()) - marginSamples);
    const qsizetype end = std::min<qsizetype>(qsizetype(pcm.samples.size()),
                                              (last - pcm.samples.begin()) + marginSamples);
    Pcm out;
    out.sampleRate = pcm.sampleRate;
    out.samples.assign(pcm.samples.begin() + begin, pcm.samples.begin() + end);
    return out;
}

void appendSilence(Pcm* pcm, int count) {
    pcm->samples.insert(pcm->samples.end(), size_t(std::max(0, count)), qint16(0));
}

}  // namespace sample
