/*
 * Forwards calls to one engine made in the constructor and folds the engine's states into the
 * three numbers callers read. The engine's end-of-file event sets atEnd_, which makes the next
 * play() rewind first; opening, stopping, seeking and playing clear it again. The video surface is
 * made on demand and held through a QPointer, because a host that becomes its parent may destroy
 * it.
 */
#include "platform/media/media_player.h"

#include <algorithm>

namespace platform::media {

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent), engine_(Engine::create()) {
    if (!engine_) {
        return;
    }
    engine_->setVolume(volume_);
    engine_->setRate(rate_);
    connect(engine_.get(), &Engine::stateChanged, this, &MediaPlayer::onEngineState);
    connect(engine_.get(), &Engine::endOfFile, this, [this] {
        // An end that a later play has already overtaken is stale.
        if (engine_->state() != PlayState::Playing) {
            atEnd_ = true;
        }
    });
}

// The engine lets go of the surface before the surface can be deleted. A surface with a parent is
// left alone, since Qt's parent deletes it.
MediaPlayer::~MediaPlayer() {
    if (engine_) {
        engine_->setVideoSurface(nullptr);
    }
    if (surface_ && surface_->parent() == nullptr) {
        delete surface_.data();  // never given to a host
    }
}

void MediaPlayer::setUrl(const QString& url) {
    // Stored before the engine check, so url() returns the text even when there is no engine.
    url_ = url;
    if (!engine_) {
        return;
    }
    atEnd_ = false;
    if (url.isEmpty()) {
        engine_->close();
        return;
    }
    // The second argument asks for a paused open, hence the negation.
    engine_->open(url, !autoStart_);
}

void MediaPlayer::play() {
    if (!engine_) {
        return;
    }
    // After a stop or the end of the file the player starts again from the beginning.
    if (atEnd_ || engine_->state() == PlayState::Stopped) {
        engine_->seek(0, true);
    }
    atEnd_ = false;
    engine_->play();
}

void MediaPlayer::pause() {
    if (engine_) {
        engine_->pause();
    }
}

void MediaPlayer::stop() {
    if (!engine_ || engine_->state() == PlayState::Closed) {
        return;
    }
    engine_->stop();
    engine_->seek(0, true);
    atEnd_ = false;
}

double MediaPlayer::currentPosition() const {
    return engine_ ? engine_->position() : 0;
}

void MediaPlayer::setCurrentPosition(double seconds) {
    if (!engine_) {
        return;
    }
    atEnd_ = false;
    engine_->seek(seconds, true);
}

double MediaPlayer::duration() const {
    return engine_ ? engine_->duration() : 0;
}

void MediaPlayer::setRate(double rate) {
    // Zero and negative rates are ignored and the earlier rate stays in force.
    if (rate <= 0) {
        return;
    }
    rate_ = rate;
    if (engine_) {
        engine_->setRate(rate);
    }
}

void MediaPlayer::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
    if (engine_) {
        engine_->setVolume(volume_);
    }
}

int MediaPlayer::playState() const {
    if (!engine_) {
        return Stopped;
    }
    switch (engine_->state()) {
        case PlayState::Playing:
            return Playing;
        case PlayState::Paused:
            return Paused;
        default:
            return Stopped;
    }
}

VideoSurface* MediaPlayer::videoSurface() {
    // Also true after a host has destroyed the surface, in which case a new one is made and handed
    // to the engine.
    if (!surface_) {
        surface_ = new VideoSurface();
        if (engine_) {
            engine_->setVideoSurface(surface_);
        }
    }
    return surface_;
}

void MediaPlayer::setVideoScaling(VideoScaling scaling) {
    if (engine_) {
        engine_->setVideoScaling(scaling);
    }
}

void MediaPlayer::setOverlay(const QImage& picture, QPoint screenAt) {
    if (!engine_) {
        return;
    }
    // Without a surface there is nothing to map against, and the screen coordinates are passed on
    // unchanged.
    const QPoint at = surface_ ? surface_->mapFromGlobal(screenAt) : screenAt;
    engine_->setOverlay(picture, at.x(), at.y());
}

bool MediaPlayer::fullScreen() const {
    return surface_ && surface_->isFullScreen();
}

void MediaPlayer::setFullScreen(bool on) {
    // Leaving full screen must not create a surface just to switch it off.
    if (!surface_ && !on) {
        return;
    }
    videoSurface()->setFullScreen(on);
}

// Different engine states can map to the same number, for example Closed and Stopped, and such a
// change emits nothing. The new value is stored before the signal, so a handler that causes
// another change is compared with the current state.
void MediaPlayer::onEngineState(PlayState state) {
    int mapped = Stopped;
    if (state == PlayState::Playing) {
        mapped = Playing;
    } else if (state == PlayState::Paused) {
        mapped = Paused;
    }
    if (mapped == reportedState_) {
        return;
    }
    reportedState_ = mapped;
    emit playStateChanged(mapped);
}

}  // namespace platform::media
