#include "platform/media/interface_sound.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>

#include "platform/media/engine.h"

namespace platform::media {

InterfaceSound::InterfaceSound(QObject* parent) : QObject(parent) {}

InterfaceSound::~InterfaceSound() = default;

void InterfaceSound::play(const QString& wavPath) {
    if (!QFileInfo(wavPath).isFile()) {
        stop();  // a new sound cuts the old one even when it cannot play itself
        return;
    }
    if (engineGeneration_ != Engine::factoryGeneration()) {
        // Engines are made another way now (the shared player outlives whoever installed the
        // old factory): drop the old engine and try again.
        engine_.reset();
        engineTried_ = false;
        engineGeneration_ = Engine::factoryGeneration();
    }
    if (!engine_ && !engineTried_) {
        engineTried_ = true;
        engine_ = Engine::create();
    }
    if (engine_) {
        engine_->open(wavPath, false);
    }
}

void InterfaceSound::stop() {
    if (engine_) {
        engine_->close();
    }
}

InterfaceSound& InterfaceSound::shared() {
    static QPointer<InterfaceSound> sound;
    if (!sound) {
        sound = new InterfaceSound(QCoreApplication::instance());
    }
    return *sound;
}

}  // namespace platform::media
