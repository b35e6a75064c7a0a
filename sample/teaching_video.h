// The sample videos: a few seconds of drawn frames with a tone or a given sound, encoded through
// libavformat/libavcodec as RealVideo 2 and AC-3 in the RealMedia container (".rm", lumeno's
// teaching videos) or as Windows Media Video 8 and Audio 2 in ASF (".wmv", Didede's cartoons).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include <QtGlobal>

namespace sample {

// The container and codecs of a video file.
enum class VideoForm { RealMedia, WindowsMedia };

// What the video shows and how long it lasts.
struct TeachingVideo {
    QString title;    // drawn on every frame
    int seconds = 3;  // length (with a sound: at least the sound's)
    int width = 320;  // picture size in pixels
    int height = 240;
    int framesPerSecond = 25;
    VideoForm form = VideoForm::RealMedia;
    // The sound to carry (16-bit mono at `soundRate`); empty: a tone.
    std::vector<qint16> sound;
    int soundRate = 0;
    // Captions drawn under the title while their span plays (in ms), one per span.
    QStringList captions;
    std::vector<std::pair<qint64, qint64>> captionSpans;
};

// Writes `video` to the real path `path` (through a temporary file beside it, renamed into
// place). Needs a QGuiApplication (the frames are drawn with QPainter). False, with the reason in
// `error`, when an encoder or the container is missing or a write fails.
bool writeTeachingVideo(const QString& path, const TeachingVideo& video, QString* error);

}  // namespace sample
