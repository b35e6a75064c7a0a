// A lesson's sound made from one spoken clip per sentence: the clips joined with short silences,
// and each sentence's start and end second in the joined sound, exact to the millisecond.
#pragma once

#include "sample/sound_files.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace sample {

// Where a sentence lies in its lesson sound, in whole milliseconds: the start at or before its
// first sample, the end at or after its last; both inside the sound.
struct SentenceSpan {
    qint64 startMs = 0;
    qint64 endMs = 0;
};

// A lesson sound and the span of each sentence in it, in sentence order.
struct LessonSound {
    Pcm pcm;
    std::vector<SentenceSpan> spans;
};

// Silence before the first sentence, between two sentences and after the last, in milliseconds.
inline constexpr int kLeadSilenceMs = 400;
inline constexpr int kGapSilenceMs = 700;
inline constexpr int kTailSilenceMs = 600;

// The clip cut to its voiced part (a short margin kept on each side).
Pcm trimmedClip(const Pcm& clip);

// Joins the clips (WAV files, one per sentence, all at one sample rate), each trimmed to its voiced
// part. False, with the reason in `error`, when a clip cannot be read or the rates differ.
bool assembleLessonSound(const QStringList& clipPaths, LessonSound* out, QString* error);

// A time in milliseconds as seconds in its shortest decimal text, "." as the decimal point:
// 1500 gives "1.5", 7000 gives "7", 12345 gives "12.345".
QString secondsText(qint64 ms);

}  // namespace sample
