// Sound data of the sample generator: 16-bit PCM WAV files read and written whole, silence
// trimming, and the playing time of an MP3 file as a gapless decoder (libmpv, lame --decode)
// reports it.
//
// The lesson sound is assembled as PCM so that every sentence's start and end sample is known
// exactly; the MP3 encoding keeps those positions because lame records its encoder delay and
// padding in the file's info tag, which gapless decoders honour.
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
// Writes a mono 16-bit PCM WAV file (atomically). False when it cannot be written.
bool writeWav(const QString& path, const Pcm& pcm);
// The samples between the first and the last whose magnitude reaches `threshold`, widened by
// `marginSamples` on each side (clamped to the clip). A silent clip stays as it is.
Pcm trimSilence(const Pcm& pcm, int threshold, int marginSamples);
// `count` samples of silence.
void appendSilence(Pcm* pcm, int count);

// The playing time in seconds of a WAV file, from its header; -1 when it cannot be read.
double wavDuration(const QString& path);
// The playing time in seconds of an MP3 file written by lame: the frame count of its info tag
// times the samples per frame, less the encoder delay and padding the tag records. Without an
// info tag the frames are counted and nothing is subtracted. -1 when it is no MP3 file.
double mp3Duration(const QString& path);

}  // namespace sample
