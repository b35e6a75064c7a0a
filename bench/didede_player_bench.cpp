// How exactly Didede's sentence player stops at a sentence's end second, on libmpv with the null
// audio output, for each of its two engines: the window's own road (VoiceSetPosition, VoicePlay,
// ReadTimer on, and ReadTimer's ticks until it pauses the player), 20 spans per engine. Beside
// them, measured in the same run on the same generated tone: the bare 10 ms watcher of
// media_bench (an engine polled by a plain 10 ms timer) and mpv's own end of span.
//
// Figures are milliseconds past the end second once paused: p50, p95 and max. Goal: p95 at most
// 10 ms per engine and at most 1.25 times the bare watcher's p95.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "bench/didede_course.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/runtime/clock.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/scripted_dialogs.h"

using platform::media::Engine;

namespace {

constexpr int kRate = 44100;
constexpr int kSeconds = 40;
const int kSpans = bench::runsOr1(20);

// Half-second tones and silences, as in media_bench.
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
        std::printf("  %-50s p50 %7.2f   p95 %7.2f   max %7.2f   (n=%zu)\n", name, at(0.5),
                    at(0.95), at(1.0), values.size());
    }
};

struct Span {
    double start;
    double end;
};

std::vector<Span> spans() {
    std::vector<Span> result;
    for (int i = 0; i < kSpans; ++i) {
        const double start = 1.0 + i * 1.7 + 0.013 * i;
        result.push_back({start, start + 0.6 + 0.037 * (i % 5)});
    }
    return result;
}

// A program folder whose first lesson has the tone as its recording.
bool writeProgramFolder(const QString& folder) {
    return bench::makeCourseFolder(
               folder,
               {Didede::lessons::joinRecords({QStringLiteral("^Hello$hello$$$$$^#你好#1#30#")})},
               {QStringLiteral("\\Sound\\") + bench::firstCourse()}) &&
           platform::media::writeWavFile(bench::lessonSound(), tonesAndSilences(kSeconds), kRate,
                                         1);
}

// The window's road for one engine: every span played and stopped by ReadTimer.
Figures windowRoad(Didede::Form1& f, bool backup) {
    Figures overshoot;
    f.Option3.setValue(backup);
    f.Option4.setValue(!backup);
    f.VoiceSet();
    f.VoiceOpen();
    const auto position = [&]() -> double {
        f.VoiceGetPosition();
        return backup ? f.GetCurrentPosition.toVal() / 1000.0 : f.GetCurrentPosition.toVal();
    };
    platform::testing::pumpUntil([&] { return f.VoiceGetPosition() && position() >= 0; }, 5000);
    f.ModeIndex = 5;  // no after-read step: one play per span
    for (const Span& span : spans()) {
        if (backup) {
            f.S1 = std::round(span.start * 1000);
            f.S2 = std::round(span.end * 1000);
        } else {
            f.S1 = QString::number(span.start);
            f.S2 = QString::number(span.end);
        }
        f.CurrentReadCount = 0;
        f.VoiceSetPosition();
        if (!backup) {
            platform::testing::pumpUntil([&] { return std::abs(position() - span.start) < 0.0005; },
                                         2000);
        }
        f.VoicePlay();
        f.ReadTimer.setEnabled(true);
        f.CloseTimer();
        double stopped = NAN;
        platform::testing::pumpUntil(
            [&] {
                if (f.ReadTimer.enabled()) {
                    return false;
                }
                stopped = position();
                return true;
            },
            20000, 1);
        overshoot.add((stopped - span.end) * 1000.0);
    }
    f.VoicePause();
    return overshoot;
}

// The bare watcher of media_bench and mpv's own end of span, on an engine of their own.
bool bareFigures(const QString& wav, Figures* watcher, Figures* mpvEnd) {
    std::unique_ptr<Engine> engine = Engine::create();
    if (!engine) {
        return false;
    }
    bool opened = false;
    int ends = 0;
    QObject::connect(engine.get(), &Engine::opened, [&] { opened = true; });
    QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
    engine->open(wav, true);
    if (!platform::testing::pumpUntil([&] { return opened; }, 20000)) {
        return false;
    }
    auto& clock = platform::runtime::Clock::current();
    for (const Span& span : spans()) {
        engine->setEnd(-1);
        engine->seek(span.start, true);
        platform::testing::pumpUntil(
            [&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        engine->play();
        bool halted = false;
        std::function<void()> watch = [&] {
            if (engine->position() > span.end) {
                engine->pause();
                halted = true;
                return;
            }
            clock.schedule(10, watch);
        };
        clock.schedule(10, watch);
        platform::testing::pumpUntil([&] { return halted; }, 20000, 1);
        watcher->add((engine->position() - span.end) * 1000.0);

        const int endsBefore = ends;
        engine->seek(span.start, true);
        platform::testing::pumpUntil(
            [&] { return std::abs(engine->position() - span.start) < 0.0005; }, 2000);
        engine->setEnd(span.end);
        engine->play();
        platform::testing::pumpUntil([&] { return ends > endsBefore; }, 20000, 1);
        mpvEnd->add((engine->position() - span.end) * 1000.0);
        engine->setEnd(-1);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    platform::media::prepareProcessForMedia();
    platform::media::setNullOutput(true);

    // The window's message boxes (the first-start note) answer at once, as their OK would.
    platform::testing::ScriptedDialogs dialogs;
    QTemporaryDir dir;
    if (!writeProgramFolder(dir.path())) {
        std::fprintf(stderr, "cannot write the program folder\n");
        return 1;
    }
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();  // the start-up opens the lesson and its recording
    if (!Didede::videoForm().WindowsMediaPlayer1().isCreated()) {
        std::printf("libmpv is not installed: nothing to measure\n");
        return 0;
    }
    const Figures defaultEngine = windowRoad(f, false);
    const Figures backupEngine = windowRoad(f, true);
    Figures bare;
    Figures mpvEnd;
    const QString wav = platform::files::resolve(QStringLiteral("\\Sound\\") +
                                                 bench::firstCourse() + QStringLiteral("\\1.mp3"));
    if (!bareFigures(wav, &bare, &mpvEnd)) {
        std::fprintf(stderr, "the bare engine could not play the tone\n");
        return 1;
    }

    std::printf(
        "Didede sentence end, libmpv, null audio output, %d spans per engine (ms past the "
        "end second, paused)\n",
        kSpans);
    defaultEngine.print("window's road, default engine (media player)");
    backupEngine.print("window's road, backup engine (MCI)");
    bare.print("baseline: bare 10 ms watcher (media_bench)");
    mpvEnd.print("baseline: mpv's own end of span");
    const double limit = std::min(10.0, 1.25 * bare.at(0.95));
    for (const auto& [name, figures] :
         {std::pair{"default", &defaultEngine}, std::pair{"backup", &backupEngine}}) {
        std::printf("goal %s engine p95 <= 10 ms and <= 1.25 x bare p95 (%.2f ms): %s\n", name,
                    limit, figures->at(0.95) <= limit ? "met" : "NOT met");
    }
    platform::forms::Forms::reset();
    return 0;
}
