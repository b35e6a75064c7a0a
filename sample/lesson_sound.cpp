/*
 * Joins spoken clips into one sound while recording where each lands. Positions are counted in
 * samples of the growing sound and turned into milliseconds only for the spans, so rounding never
 * adds up from sentence to sentence.
 */
#include "sample/lesson_sound.h"

namespace sample {

namespace {

// Below this magnitude a sample counts as silence; espeak-ng's pauses are digital silence.
constexpr int kSilenceThreshold = 200;
constexpr int kClipMarginMs = 30;

int samplesOf(int ms, int rate) {
    // Widened to 64 bits before multiplying, and rounded down: 30 ms at 22050 Hz is 661 samples.
    return int(qint64(ms) * rate / 1000);
}

}  // namespace

Pcm trimmedClip(const Pcm& clip) {
    return trimSilence(clip, kSilenceThreshold, samplesOf(kClipMarginMs, clip.sampleRate));
}

// On failure `out` keeps the clips joined so far, so use it only after true.
bool assembleLessonSound(const QStringList& clipPaths, LessonSound* out, QString* error) {
    out->spans.clear();
    out->pcm = Pcm{};
    // Zero means no clip has been read yet; the first clip sets the rate for all.
    int rate = 0;
    for (const QString& path : clipPaths) {
        Pcm clip;
        if (!readWav(path, &clip)) {
            *error = QStringLiteral("cannot read the clip %1").arg(path);
            return false;
        }
        if (rate == 0) {
            rate = clip.sampleRate;
            out->pcm.sampleRate = rate;
            appendSilence(&out->pcm, samplesOf(kLeadSilenceMs, rate));
        } else if (clip.sampleRate != rate) {
            *error = QStringLiteral("the clip %1 has another sample rate").arg(path);
            return false;
        } else {
            appendSilence(&out->pcm, samplesOf(kGapSilenceMs, rate));
        }
        const Pcm voiced = trimmedClip(clip);
        // At 22050 Hz the first clip starts at sample 8820, 400 ms. If it has 10000 samples it
        // ends at 18820, or 853.5 ms, stored as 854.
        const qint64 first = qint64(out->pcm.samples.size());
        out->pcm.samples.insert(out->pcm.samples.end(), voiced.samples.begin(),
                                voiced.samples.end());
        const qint64 last = qint64(out->pcm.samples.size());
        // Start rounded down and end rounded up: the span never cuts into the sentence, and the
        // silence around it leaves room for the rounding.
        out->spans.push_back({first * 1000 / rate, (last * 1000 + rate - 1) / rate});
    }
    // An empty list of clips succeeds with no samples and no spans.
    if (rate != 0) {
        appendSilence(&out->pcm, samplesOf(kTailSilenceMs, rate));
    }
    return true;
}

QString secondsText(qint64 ms) {
    QString text = QString::number(ms / 1000);
    const qint64 fraction = ms % 1000;
    if (fraction != 0) {
        // Padding to three digits keeps the place value: 1050 gives "050", then "05", so "1.05"
        // and not "1.5".
        QString digits = QStringLiteral("%1").arg(fraction, 3, 10, QLatin1Char('0'));
        while (digits.endsWith(QLatin1Char('0'))) {
            digits.chop(1);
        }
        text += QLatin1Char('.') + digits;
    }
    return text;
}

}  // namespace sample
