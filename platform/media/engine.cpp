#include "platform/media/engine.h"

#include <clocale>

#include "platform/media/mpv_engine.h"
#include "platform/runtime/clock.h"

namespace platform::media {

namespace {

Engine::Factory& installedFactory() {
    static Engine::Factory factory;
    return factory;
}

int& generation() {
    static int value = 0;
    return value;
}

bool& nullOutputFlag() {
    static bool on = qEnvironmentVariableIntValue("MEDIA_NULL_OUTPUT") == 1;
    return on;
}

}  // namespace

Engine::~Engine() = default;

void Engine::setOverlay(const QImage&, int, int) {}

std::unique_ptr<Engine> Engine::create() {
    if (installedFactory()) {
        return installedFactory()();
    }
    return MpvEngine::create();
}

void Engine::setFactory(Factory factory) {
    installedFactory() = std::move(factory);
    ++generation();
}

int Engine::factoryGeneration() {
    return generation();
}

void Engine::postStateChanged(PlayState state) {
    post([this, state] { emit stateChanged(state); });
}

void Engine::postEndOfFile() {
    post([this] { emit endOfFile(); });
}

void Engine::postOpened() {
    post([this] { emit opened(); });
}

void Engine::postFailed(const QString& reason) {
    post([this, reason] { emit failed(reason); });
}

void Engine::post(std::function<void()> deliver) {
    pending_.push_back(std::move(deliver));
    if (flushScheduled_) {
        return;
    }
    flushScheduled_ = true;
    QPointer<Engine> self(this);
    runtime::Clock::current().schedule(0, [self] {
        if (self) {
            self->flush();
        }
    });
}

void Engine::flush() {
    flushScheduled_ = false;
    // Deliver only what was queued before this turn; events a handler causes wait for the next
    // turn, as they would with a real control.
    std::deque<std::function<void()>> batch;
    batch.swap(pending_);
    QPointer<Engine> self(this);
    while (!batch.empty()) {
        auto deliver = std::move(batch.front());
        batch.pop_front();
        deliver();
        if (!self) {
            return;  // a handler destroyed the engine
        }
    }
}

void prepareProcessForMedia() {
    // libmpv parses and prints numbers with the C library and refuses to start unless LC_NUMERIC
    // is "C"; QApplication's constructor has set it from the environment, so put it back.
    std::setlocale(LC_NUMERIC, "C");
}

void setNullOutput(bool on) {
    nullOutputFlag() = on;
}

bool nullOutput() {
    return nullOutputFlag();
}

}  // namespace platform::media
