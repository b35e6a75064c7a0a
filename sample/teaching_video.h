// The sample teaching video: a few seconds of drawn frames with a tone, encoded through
// libavformat/libavcodec as RealVideo 2 and AC-3 in the RealMedia container (".rm"), the form
// the programs' teaching videos take.
#pragma once

#include <QString>

namespace sample {

// What the video shows and how long it lasts.
struct TeachingVideo {
    QString title;    // drawn on every frame
    int seconds = 3;  // length
    int width = 320;  // picture size in pixels
    int height = 240;
    int framesPerSecond = 25;
};

// Writes `video` to the real path `path` (through a temporary file beside it, renamed into
// place). Needs a QGuiApplication (the frames are drawn with QPainter). False, with the reason in
// `error`, when an encoder or the container is missing or a write fails.
bool writeTeachingVideo(const QString& path, const TeachingVideo& video, QString* error);

}  // namespace sample
