// Spoken clips of the sample content, made by espeak-ng one sentence or word at a time and kept
// in a cache folder, so that a rebuild synthesises only what is new.
#pragma once

#include <QString>
#include <vector>

namespace sample {

// The two recordings of the content.
enum class Voice { British, American };

// One clip to speak.
struct SpeechRequest {
    Voice voice = Voice::British;
    QString text;
};

// A cache folder of spoken clips (16-bit mono WAV, named by a hash of voice, settings and text).
class SpeechCache {
  public:
    SpeechCache(QString folder, QString espeakProgram);

    // Where the clip of `request` lies once synthesised.
    QString clipPath(const SpeechRequest& request) const;
    // Speaks every request whose clip is not in the cache yet, `jobs` at a time. False, with the
    // reason in `error`, when a clip could not be made.
    bool synthesise(const std::vector<SpeechRequest>& requests, int jobs, QString* error) const;

  private:
    QString folder_;
    QString espeak_;
};

}  // namespace sample
