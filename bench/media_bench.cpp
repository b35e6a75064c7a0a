// How exactly a sentence stops at its end second with the libmpv engine (null audio output).
//
// For 20 sentence spans of a generated sound it measures, in one run:
//   - the program's way: play from the start second and let a 10 ms watcher on the real clock
//     pause the player once the position is past the end second; how far past the end the
//     player stands after the pause, as the engine answers at once, and as mpv itself reports
//     once the pause has settled (the engine sends its commands without waiting for mpv);
//   - the synchronous watcher (how the engine worked before it stopped waiting for mpv): the same
//     10 ms watcher, reading mpv's position and pausing it with calls that wait for mpv's core;
//   - the baseline: mpv's own end of span (the engine's setEnd(), mpv's "end" property); how far
//     from the end second playback stopped;
//   - the time from "play" to the position first moving.
// Figures are milliseconds: p50, p95 and max. Goal: the watcher's p95 overshoot at most 10 ms.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/smoke.h"
#include "platform/media/engine.h"
#include "platform/media/mpv_engine.h"
#include "platform/media/mpv_library.h"
#include "platform/media/sound_file.h"
#include "platform/runtime/clock.h"

using platform::media::Engine;
using platform::media::PlayState;

namespace {

constexpr int kRate = 44100;
const int kSpans = bench::runsOr1(20);

QByteArray tonesAndSilences(int seconds) {
    QByteArray pcm(static_cast<qsizetype>(seconds) * kRate * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < seconds * kRate; ++i) {
        const bool tone = (i / (kRate / 2)) % 2 == 0;
        const double t = static_cast<double>(i) / kRate;
        out[i] = qToLittleEndian<qint16>(
            tone ? static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * t)) : 0);
    }
    return pcm;
}

bool pumpUntil(const std::function<bool()>& done, int limitMs = 20000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

struct Figures {
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double at(double q) const {
        std::vector<double> v = values;
        std::sort(v.begin(), v.end());
        if (v.empty()) {
            return NAN;
        }
        const size_t i = std::min(v.size() - 1, static_cast<size_t>(std::ceil(q * v.size()) - 1));
        return v[i];
    }
    void print(const char* name) const {
        std::printf("  %-46s p50 %7.2f   p95 %7.2f   max %7.2f   (n=%zu)\n", name, at(0.5),
                    at(0.95), at(1.0), values.size());
    }
};

struct Span {
    double start;
    double end;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    platform::media::prepareProcessForMedia();
    platform::media::setNullOutput(true);

    QTemporaryDir dir;
    const QString wav = dir.filePath("tones.wav");
    if (!platform::media::writeWavFile(wav, tonesAndSilences(40), kRate, 1)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(wav));
        return 1;
    }
    std::unique_ptr<Engine> engine = Engine::create();
    if (!engine) {
        std::fprintf(stderr, "libmpv engine could not be created\n");
        return 1;
    }
    bool opened = false;
    int ends = 0;
    QObject::connect(engine.get(), &Engine::opened, [&] { opened = true; });
    QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
    engine->open(wav, true);
    if (!pumpUntil([&] { return opened; })) {
        std::fprintf(stderr, "file did not open\n");
        return 1;
    }

    std::vector<Span> spans;
    for (int i = 0; i < kSpans; ++i) {
        const double start = 1.0 + i * 1.7 + 0.013 * i;
        spans.push_back({start, start + 0.6 + 0.037 * (i % 5)});
    }

    // mpv's own position, read straight from its core (the bench may wait for it).
    auto* mpv = dynamic_cast<platform::media::MpvEngine*>(engine.get());
    const auto mpvPosition = [&] {
        double at = NAN;
        platform::media::mpvApi()->getProperty(mpv->handle(), "audio-pts", MPV_FORMAT_DOUBLE, &at);
        return at;
    };
    const auto setPause = [&](bool on) {
        int flag = on ? 1 : 0;
        platform::media::mpvApi()->setProperty(mpv->handle(), "pause", MPV_FORMAT_FLAG, &flag);
    };
    Figures watcherOvershoot;
    Figures settledOvershoot;
    Figures syncOvershoot;
    Figures watcherDetect;
    Figures startLatency;
    Figures pollGap;
    Figures mpvEndError;
    auto& clock = platform::runtime::Clock::current();

    for (const Span& span : spans) {
        // The program's watcher.
        engine->setEnd(-1);
        engine->seek(span.start, true);
        pumpUntil([&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        engine->play();
        bool halted = false;
        double detected = 0;
        QElapsedTimer sinceTick;
        sinceTick.start();
        std::function<void()> watch = [&] {
            pollGap.add(static_cast<double>(sinceTick.nsecsElapsed()) / 1e6);
            sinceTick.start();
            const double at = engine->position();
            if (at > span.end) {
                engine->pause();
                detected = at;
                halted = true;
                return;
            }
            clock.schedule(10, watch);
        };
        clock.schedule(10, watch);
        pumpUntil([&] { return halted; });
        watcherDetect.add((detected - span.end) * 1000.0);
        watcherOvershoot.add((engine->position() - span.end) * 1000.0);
        {
            QElapsedTimer settle;
            settle.start();
            pumpUntil([&] { return settle.elapsed() >= 150; });
            settledOvershoot.add((mpvPosition() - span.end) * 1000.0);
        }

        // The synchronous watcher, as before.
        engine->seek(span.start, true);
        pumpUntil([&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        {
            bool stopped = false;
            setPause(false);
            std::function<void()> watchSync = [&] {
                if (mpvPosition() > span.end) {
                    setPause(true);
                    stopped = true;
                    return;
                }
                clock.schedule(10, watchSync);
            };
            clock.schedule(10, watchSync);
            pumpUntil([&] { return stopped; });
            QElapsedTimer settle;
            settle.start();
            pumpUntil([&] { return settle.elapsed() >= 150; });
            syncOvershoot.add((mpvPosition() - span.end) * 1000.0);
        }

        // Start latency: poll as fast as the event loop turns.
        engine->seek(span.start, true);
        pumpUntil([&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        QElapsedTimer sincePlay;
        sincePlay.start();
        engine->play();
        pumpUntil([&] { return engine->position() > span.start + 1e-4; });
        startLatency.add(static_cast<double>(sincePlay.nsecsElapsed()) / 1e6);
        engine->pause();

        // Baseline: mpv's own end of span.
        const int endsBefore = ends;
        engine->seek(span.start, true);
        pumpUntil([&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        engine->setEnd(span.end);
        engine->play();
        pumpUntil([&] { return ends > endsBefore; });
        mpvEndError.add((engine->position() - span.end) * 1000.0);
        engine->setEnd(-1);
    }

    std::printf("Sentence end with the libmpv engine, null audio output, %d spans (ms)\n", kSpans);
    watcherOvershoot.print("10 ms watcher: position past the end, paused");
    settledOvershoot.print("10 ms watcher: mpv's position once paused");
    syncOvershoot.print("before: synchronous watcher, mpv's position");
    watcherDetect.print("10 ms watcher: position past the end, seen");
    mpvEndError.print("baseline, mpv's own end: position - end");
    startLatency.print("play to first position change");
    pollGap.print("time between watcher polls (10 ms timer)");
    const double p95 = std::max(watcherOvershoot.at(0.95), settledOvershoot.at(0.95));
    std::printf("goal p95 overshoot <= 10 ms: %s\n", p95 <= 10.0 ? "met" : "NOT met");
    return 0;
}
