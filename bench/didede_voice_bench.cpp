// Didede's sentence engine on libmpv (null audio output): the position read that the
// end-of-sentence watcher makes every 10 ms while a sentence plays (VoiceGetPosition, which finds
// the engine in use afresh at each call), beside a bare position read of the same media player
// measured in the same run. Goal: the engine's read takes at most 1% of the watcher's 10 ms
// period (100 us), so the watcher never waits on it; the bare read shows what the engine adds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "bench/didede_course.h"
#include "bench/offscreen.h"
#include "bench/smoke.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/scripted_dialogs.h"

namespace {

// The main window on a program folder whose first lesson has a 30-second recording, playing it
// from its first second.
Didede::Form1& playingForm() {
    static QTemporaryDir dir;
    static Didede::Form1* form = [] {
        bench::makeCourseFolder(
            dir.path(),
            {Didede::lessons::joinRecords({QStringLiteral("^Hello$hello$$$$$^#你好#1#25#")})},
            {QStringLiteral("\\Sound\\") + bench::firstCourse()});
        platform::media::writeWavFile(bench::lessonSound(), platform::testing::sinePcm(30), 22050,
                                      1);
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.load();  // the start-up opens the lesson and its recording
        platform::testing::pumpUntil(
            [] { return Didede::videoForm().WindowsMediaPlayer1().duration() > 0; }, 10000);
        f.S1 = 1;
        f.VoiceSetPosition();
        f.VoicePlay();
        return &f;
    }();
    return *form;
}

void BM_VoiceGetPosition(benchmark::State& state) {
    Didede::Form1& f = playingForm();
    for (auto _ : state) {
        f.VoiceGetPosition();
        benchmark::DoNotOptimize(f.GetCurrentPosition.toVal());
    }
}
BENCHMARK(BM_VoiceGetPosition)->Unit(benchmark::kMicrosecond);

void BM_BarePositionRead(benchmark::State& state) {
    playingForm();
    platform::media::MediaPlayer& player = Didede::videoForm().WindowsMediaPlayer1();
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.currentPosition());
    }
}
BENCHMARK(BM_BarePositionRead)->Unit(benchmark::kMicrosecond);

// The median time per call of `runs` batches of 1,000 calls of `step`, in microseconds.
template <class Step>
double medianUs(int runs, Step step) {
    runs = bench::runsOr1(runs);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < 1000; ++k) {
            step();
        }
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    platform::media::prepareProcessForMedia();
    platform::media::setNullOutput(true);
    // The window's message boxes (the first-start note) answer at once, as their OK would.
    platform::testing::ScriptedDialogs dialogs;
    Didede::Form1& f = playingForm();
    if (!Didede::videoForm().WindowsMediaPlayer1().isCreated()) {
        std::printf("libmpv is not installed: nothing to measure\n");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // The two figures side by side, from the same run.
    platform::media::MediaPlayer& player = Didede::videoForm().WindowsMediaPlayer1();
    double sink = 0;
    const double engine = medianUs(15, [&] {
        f.VoiceGetPosition();
        sink += f.GetCurrentPosition.toVal();
    });
    const double bare = medianUs(15, [&] { sink += player.currentPosition(); });
    std::printf(
        "position read while a sentence plays: VoiceGetPosition %.2f us; bare player read %.2f "
        "us; ratio %.2f; share of the 10 ms watcher period %.3f%% (goal <= 1%%)%s\n",
        engine, bare, engine / bare, engine / 100.0, sink < 0 ? " " : "");

    benchmark::Shutdown();
    f.VoicePause();
    platform::forms::Forms::reset();
    return 0;
}
