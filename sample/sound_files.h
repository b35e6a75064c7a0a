// Sound data of the sample generator: 16-bit PCM WAV files read whole (espeak-ng's clips) and
// written through the platform's WAV writer, and silence trimming.
//
// The lesson sound is assembled as PCM so that every sentence's start and end sample is known
// exactly; the MP3 encoding keeps those positions because lame records its encoder delay and
// padding in the file's info tag, which gapless decoders (libmpv, lame --decode) honour.
#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace sample {

// Mono 16-bit PCM at one sample rate.
struct Pcm {
    int sampleRate = 22050;
    std::vector<qint16> samples;

    // The playing time in seconds.
    double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

// Reads a PCM WAV file (16-bit; of several channels the first is kept). False when the file is
// missing or not 16-bit PCM.
bool readWav(const QString& path, Pcm* out);
// Writes a mono 16-bit PCM WAV file (atomically, platform/media's writer). False when it cannot
// be written.
bool writeWav(const QString& path, const Pcm& pcm);
// The samples between the first and the last whose magnitude reaches `threshold`, widened by
// `marginSamples` on each side (clamped to the clip). A silent clip stays as it is.
Pcm trimSilence(const Pcm& pcm, int threshold, int marginSamples);
// `count` samples of silence.
void appendSilence(Pcm* pcm, int count);

}  // namespace sample
