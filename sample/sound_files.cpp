#include "sample/sound_files.h"

#include <QFile>
#include <QSaveFile>
#include <QSysInfo>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace sample {

namespace {

quint32 le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

quint16 le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}

quint32 be32(const unsigned char* p) {
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

void putLe32(QByteArray* out, quint32 v) {
    for (int i = 0; i < 4; ++i) {
        out->append(char((v >> (8 * i)) & 0xff));
    }
}

void putLe16(QByteArray* out, quint16 v) {
    out->append(char(v & 0xff));
    out->append(char(v >> 8));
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
            break;
        }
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
    const qsizetype frames = layout.dataBytes / frameBytes;
    out->sampleRate = layout.sampleRate;
    out->samples.resize(size_t(frames));
    const char* data = bytes.constData() + layout.dataOffset;
    if (layout.channels == 1 && QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        std::memcpy(out->samples.data(), data, size_t(frames) * 2);
        return true;
    }
    for (qsizetype i = 0; i < frames; ++i) {
        out->samples[size_t(i)] = qint16(le16(data + i * frameBytes));
    }
    return true;
}

bool writeWav(const QString& path, const Pcm& pcm) {
    const quint32 dataBytes = quint32(pcm.samples.size() * 2);
    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    putLe32(&out, 36 + dataBytes);
    out.append("WAVEfmt ");
    putLe32(&out, 16);
    putLe16(&out, 1);  // PCM
    putLe16(&out, 1);  // mono
    putLe32(&out, quint32(pcm.sampleRate));
    putLe32(&out, quint32(pcm.sampleRate * 2));
    putLe16(&out, 2);
    putLe16(&out, 16);
    out.append("data");
    putLe32(&out, dataBytes);
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        out.append(reinterpret_cast<const char*>(pcm.samples.data()), qsizetype(dataBytes));
    } else {
        for (qint16 s : pcm.samples) {
            putLe16(&out, quint16(s));
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(out);
    return file.commit();
}

Pcm trimSilence(const Pcm& pcm, int threshold, int marginSamples) {
    const auto loud = [threshold](qint16 s) { return std::abs(int(s)) >= threshold; };
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
    if (first == pcm.samples.end()) {
        return pcm;
    }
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

double wavDuration(const QString& path) {
    const QByteArray bytes = readAll(path);
    WavLayout layout;
    if (!parseWav(bytes, &layout) || layout.bitsPerSample <= 0) {
        return -1;
    }
    const qsizetype frameBytes = qsizetype(layout.channels) * layout.bitsPerSample / 8;
    return frameBytes > 0 ? double(layout.dataBytes / frameBytes) / layout.sampleRate : -1;
}

namespace {

// One MPEG audio layer III frame header.
struct Mp3Frame {
    int version = 0;  // 1 = MPEG-1, 2 = MPEG-2, 25 = MPEG-2.5
    int sampleRate = 0;
    int samplesPerFrame = 0;
    int bytes = 0;
    bool mono = false;
};

bool parseFrame(const unsigned char* p, Mp3Frame* f) {
    if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0) {
        return false;
    }
    const int versionBits = (p[1] >> 3) & 3;
    const int layerBits = (p[1] >> 1) & 3;
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    if (versionBits == 1 || layerBits != 1 || bitrateIndex == 0 || bitrateIndex == 15 ||
        rateIndex == 3) {
        return false;
    }
    static const int kbpsV1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static const int kbpsV2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static const int ratesV1[] = {44100, 48000, 32000};
    f->version = versionBits == 3 ? 1 : versionBits == 2 ? 2 : 25;
    const int divisor = f->version == 1 ? 1 : f->version == 2 ? 2 : 4;
    f->sampleRate = ratesV1[rateIndex] / divisor;
    f->samplesPerFrame = f->version == 1 ? 1152 : 576;
    const int kbps = f->version == 1 ? kbpsV1[bitrateIndex] : kbpsV2[bitrateIndex];
    const int padding = (p[2] >> 1) & 1;
    f->bytes = (f->samplesPerFrame / 8) * kbps * 1000 / f->sampleRate + padding;
    f->mono = (p[3] >> 6) == 3;
    return f->bytes > 4;
}

}  // namespace

double mp3Duration(const QString& path) {
    const QByteArray bytes = readAll(path);
    const auto* d = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype pos = 0;
    if (n >= 10 && bytes.startsWith("ID3")) {
        pos = 10 + ((qsizetype(d[6]) << 21) | (d[7] << 14) | (d[8] << 7) | d[9]);
    }
    Mp3Frame first;
    while (pos + 4 <= n && !parseFrame(d + pos, &first)) {
        ++pos;
    }
    if (pos + 4 > n) {
        return -1;
    }
    // The info tag sits in the first frame, after the side information.
    const int sideInfo = first.version == 1 ? (first.mono ? 17 : 32) : (first.mono ? 9 : 17);
    const qsizetype tag = pos + 4 + sideInfo;
    if (tag + 12 <= n && (bytes.mid(tag, 4) == "Xing" || bytes.mid(tag, 4) == "Info")) {
        const quint32 flags = be32(d + tag + 4);
        if (flags & 1) {
            const qint64 frames = be32(d + tag + 8);
            qsizetype lame = tag + 8 + 4 + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                             ((flags & 8) ? 4 : 0);
            qint64 delay = 0;
            qint64 padding = 0;
            if (lame + 24 <= n && bytes.mid(lame, 4) == "LAME") {
                const unsigned char* g = d + lame + 21;
                delay = (g[0] << 4) | (g[1] >> 4);
                padding = ((g[1] & 0x0f) << 8) | g[2];
            }
            const qint64 samples = frames * first.samplesPerFrame - delay - padding;
            return double(std::max<qint64>(0, samples)) / first.sampleRate;
        }
    }
    // No usable tag: count the frames.
    qint64 frames = 0;
    Mp3Frame frame;
    while (pos + 4 <= n && parseFrame(d + pos, &frame)) {
        ++frames;
        pos += frame.bytes;
    }
    return double(frames * first.samplesPerFrame) / first.sampleRate;
}

}  // namespace sample
