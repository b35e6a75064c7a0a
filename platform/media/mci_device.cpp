/*
 * Turns command words into calls on one playback engine and, for wave devices, a recorder.
 * setCommand() clears the last error and picks a do...() step, which reports a refusal through
 * error_. mode_ is the device's own record and changes within the command, while the engine's end
 * and failure events arrive on a later clock turn and are checked against it. From and To wait in
 * from_ and to_ until a command consumes them. The engine outlives close, so one device can open
 * file after file.
 */
#include "platform/media/mci_device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>

#include "platform/media/recorder.h"
#include "platform/runtime/numbers.h"

namespace platform::media {

namespace {

qint64 toMs(double seconds) {
    return platform::runtime::wholeMilliseconds(seconds);
}

}  // namespace

MciDevice::MciDevice(QObject* parent) : QObject(parent) {}

// Closing first also deletes the temporary recording. The surface is deleted here only while it
// has no parent, since a parent deletes its own children.
MciDevice::~MciDevice() {
    doClose();
    if (surface_ && surface_->parent() == nullptr) {
        delete surface_.data();
    }
}

void MciDevice::setCommand(const QString& command) {
    command_ = command;
    // Cleared before the dispatch so that error() speaks of this command alone.
    error_ = NoError;
    const QString word = command.trimmed().toLower();
    if (word == QLatin1String("open")) {
        doOpen();
    } else if (word == QLatin1String("close")) {
        doClose();
    } else if (word == QLatin1String("play")) {
        doPlay();
    } else if (word == QLatin1String("pause")) {
        doPause();
    } else if (word == QLatin1String("stop")) {
        doStop();
    } else if (word == QLatin1String("seek")) {
        doSeek();
    } else if (word == QLatin1String("record")) {
        doRecord();
    } else if (word == QLatin1String("prev") || word == QLatin1String("next") ||
               word == QLatin1String("back") || word == QLatin1String("step") ||
               word == QLatin1String("eject") || word == QLatin1String("save") ||
               word == QLatin1String("sound")) {
        // Accepted; nothing in the programs relies on them.
    } else {
        error_ = UnknownCommand;
    }
    wait_ = false;  // Wait applies to one command only
}

void MciDevice::setMode(Mode mode) {
    mode_ = mode;
}

// Opening an open device closes it first, which also forgets From, To and any recording.
void MciDevice::doOpen() {
    if (mode_ != NotOpen) {
        doClose();
    }
    waveAudio_ = deviceType_.compare(QLatin1String("WaveAudio"), Qt::CaseInsensitive) == 0;
    // Only a wave device may open without a file, because it can record its own.
    if (fileName_.isEmpty() && !waveAudio_) {
        error_ = FileNotFound;
        return;
    }
    if (!fileName_.isEmpty() && !QFileInfo(fileName_).isFile()) {
        error_ = FileNotFound;
        return;
    }
    if (!engine_) {
        engine_ = Engine::create();
        if (!engine_) {
            error_ = CannotCreate;
            return;
        }
        // Connected only when the engine is made. Connecting at each open would run the handlers
        // several times for one event.
        connect(engine_.get(), &Engine::endOfFile, this, &MciDevice::onEngineEnd);
        connect(engine_.get(), &Engine::failed, this, [this] {
            // The failure comes after open has already reported Stopped. A device closed
            // meanwhile, or one now recording, must keep its mode.
            if (mode_ != NotOpen && mode_ != Recording) {
                notifyPending_ = false;
                setMode(NotOpen);
            }
        });
        if (surface_) {
            engine_->setVideoSurface(surface_);
        }
        if (!overlay_.isNull()) {
            engine_->setOverlay(overlay_, overlayX_, overlayY_);
        }
    }
    openFile_ = fileName_;
    if (!openFile_.isEmpty()) {
        // The engine may still hold the end point of an earlier play; -1 removes it.
        engine_->setEnd(-1);
        engine_->open(openFile_, true);
    }
    setMode(Stopped);
}

// Also runs from the destructor and before a reopen, so it must work in any mode, with or without
// an engine or recorder.
void MciDevice::doClose() {
    notifyPending_ = false;
    if (recorder_) {
        recorder_->stop();
        recorder_.reset();
    }
    if (!recording_.isEmpty()) {
        if (engine_ && engine_->file() == recording_) {
            engine_->close();
        }
        QFile::remove(recording_);  // the recording lives only while the device is open
        recording_.clear();
    }
    if (engine_) {
        engine_->close();
    }
    openFile_.clear();
    from_.reset();
    to_.reset();
    setMode(NotOpen);
}

void MciDevice::doPlay() {
    if (mode_ == NotOpen || !engine_) {
        error_ = NotOpenError;
        return;
    }
    if (mode_ == Recording) {
        doStop();
    }
    // A wave device plays its latest recording, if it has one.
    if (!recording_.isEmpty() && engine_->file() != recording_) {
        // Reopened only when the engine holds another file, so playing a paused recording goes on
        // from its position.
        engine_->open(recording_, true);
    } else if (engine_->state() == PlayState::Closed) {
        if (openFile_.isEmpty()) {
            error_ = NotOpenError;
            return;
        }
        engine_->open(openFile_, true);
    }
    // Without From the play continues at the current position. Seeking right after open() is
    // allowed: the engine applies it once the file is ready.
    if (from_) {
        engine_->seek(static_cast<double>(*from_) / 1000.0, true);
    }
    // From 1500 and To 4000 seek to 1.5 s and end at 4.0 s. Without To, -1 lifts the end left by
    // the play before.
    engine_->setEnd(to_ ? static_cast<double>(*to_) / 1000.0 : -1.0);
    from_.reset();
    to_.reset();
    notifyPending_ = notify_;  // a play in progress is superseded silently
    engine_->play();
    setMode(Playing);
}

// A pause during recording ends the recording and leaves the device Stopped, not Paused.
void MciDevice::doPause() {
    if (mode_ == NotOpen || !engine_) {
        error_ = NotOpenError;
        return;
    }
    if (mode_ == Recording) {
        doStop();
        return;
    }
    engine_->pause();
    setMode(Paused);
}

void MciDevice::doStop() {
    if (mode_ == NotOpen) {
        error_ = NotOpenError;
        return;
    }
    notifyPending_ = false;
    if (mode_ == Recording && recorder_) {
        recorder_->stop();
    }
    if (engine_) {
        engine_->stop();
    }
    setMode(Stopped);
}

// The target is To, or the start when To is unset: 2500 seeks to 2.5 s. From is dropped unused.
void MciDevice::doSeek() {
    if (mode_ == NotOpen || !engine_) {
        error_ = NotOpenError;
        return;
    }
    notifyPending_ = false;
    engine_->stop();
    engine_->seek(static_cast<double>(to_.value_or(0)) / 1000.0, true);
    from_.reset();
    to_.reset();
    setMode(Stopped);
}

void MciDevice::doRecord() {
    if (mode_ == NotOpen || !waveAudio_) {
        error_ = NotOpenError;
        return;
    }
    if (engine_) {
        engine_->stop();
    }
    notifyPending_ = false;
    if (recording_.isEmpty()) {
        // Serves only to reserve a unique name. Auto-removal is off because the object dies at the
        // end of this block while the file must stay until doClose() removes it.
        QTemporaryFile file(QDir::temp().filePath(QStringLiteral("mci-recording-XXXXXX.wav")));
        file.setAutoRemove(false);
        if (!file.open()) {
            error_ = NoInputDevice;
            return;
        }
        recording_ = file.fileName();
    }
    if (!recorder_) {
        recorder_ = std::make_unique<Recorder>();
    }
    if (engine_ && engine_->file() == recording_) {
        engine_->close();  // the file is about to be rewritten
    }
    from_.reset();
    to_.reset();
    if (!recorder_->start(recording_)) {
        error_ = NoInputDevice;
        QFile::remove(recording_);
        recording_.clear();
        return;
    }
    setMode(Recording);
}

// Runs a clock turn after the end itself, so a stop, pause or new play may have come between.
void MciDevice::onEngineEnd() {
    // An end that a later play has already overtaken is stale.
    if (!engine_ || engine_->state() == PlayState::Playing || mode_ != Playing) {
        return;
    }
    setMode(Stopped);
    if (notifyPending_) {
        // Mode and flag are settled before the signal, so a handler that starts another notified
        // play does not have its new flag wiped.
        notifyPending_ = false;
        emit done(Successful);
    }
}

qint64 MciDevice::position() const {
    if (mode_ == NotOpen) {
        return 0;
    }
    if (mode_ == Recording && recorder_) {
        return recorder_->recordedMs();
    }
    return engine_ ? toMs(engine_->position()) : 0;
}

qint64 MciDevice::length() const {
    if (mode_ == NotOpen) {
        return 0;
    }
    if (mode_ == Recording && recorder_) {
        return recorder_->recordedMs();
    }
    return engine_ ? toMs(engine_->duration()) : 0;
}

VideoSurface* MciDevice::displaySurface() {
    if (!surface_) {
        // Made without a parent, so the caller can place it in a window. If that window destroys
        // it, the QPointer turns null and the next call makes another.
        surface_ = new VideoSurface();
        if (engine_) {
            engine_->setVideoSurface(surface_);
        }
    }
    return surface_;
}

void MciDevice::setOverlay(const QImage& picture, QPoint screenAt) {
    // With the surface's corner at screen (100, 50), the point (130, 70) becomes (30, 20). It is
    // computed once, so moving the surface later does not change it.
    const QPoint at = surface_ ? surface_->mapFromGlobal(screenAt) : screenAt;
    overlay_ = picture;
    overlayX_ = at.x();
    overlayY_ = at.y();
    const int x = overlayX_;
    const int y = overlayY_;
    if (engine_) {
        engine_->setOverlay(picture, x, y);
    }
}

}  // namespace platform::media
