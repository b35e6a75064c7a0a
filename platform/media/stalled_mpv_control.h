// The test's side of the stalled libmpv (stalled_mpv.cpp): load it in place of libmpv, set how long
// a wait for its core lasts, release the waits, and read how often and how long the UI thread
// waited for the core (the watchdog of the tests that no step of a learner ever does).
#pragma once

#include <QLibrary>
#include <cstdint>

#include "platform/media/engine.h"
#include "platform/media/mpv_library.h"

namespace platform::media::testing {

class StalledMpv {
  public:
    // Makes engines of the stalled library at `path` until the object goes.
    explicit StalledMpv(const QString& path) : library_(path) {
        setMpvLibraryName(path);
        installed_ = mpvApi() != nullptr && library_.load();
        Engine::setFactory({});
        if (installed_) {
            setStall(1000);
        }
    }
    ~StalledMpv() {
        if (installed_) {
            release();
        }
        finishEngineCloses(10000);
        setMpvLibraryName(QString());
    }
    StalledMpv(const StalledMpv&) = delete;
    StalledMpv& operator=(const StalledMpv&) = delete;

    bool installed() const { return installed_; }
    // Every wait for the core lasts up to `ms` (a second by default: past any watchdog, short
    // enough that a faulty engine fails a test rather than hanging it).
    void setStall(int ms) { get<void (*)(int)>("stalled_mpv_set_stall")(ms); }
    // Lets every wait end (the core goes on).
    void release() { get<void (*)()>("stalled_mpv_release")(); }
    // Calls of the UI thread that waited for the core, and the longest such wait.
    int uiWaits() { return get<int (*)()>("stalled_mpv_ui_waits")(); }
    long longestUiWaitMs() { return get<long (*)()>("stalled_mpv_longest_ui_wait_ms")(); }
    // Asynchronous requests taken (never answered).
    int asyncCalls() { return get<int (*)()>("stalled_mpv_async_calls")(); }
    // Handles whose destruction waits for the core.
    int closesOpen() { return get<int (*)()>("stalled_mpv_closes_open")(); }

    // Playing the core's part. The reply number of the newest unanswered request of the engine
    // made last whose text starts with `prefix` ("loadfile", "seek", "get eof-reached", "observe
    // duration"), taken off the list when `take`; 0 when it made none.
    quint64 request(const char* prefix, bool take = true) {
        return get<uint64_t (*)(const char*, int)>("stalled_mpv_request")(prefix, take ? 1 : 0);
    }
    // Sends an event of the core to that engine: a property's value in its format (flag or
    // double), a started file's playlist entry as `value`.
    void send(mpv_event_id id, quint64 reply = 0, int error = 0, const char* name = nullptr,
              mpv_format format = MPV_FORMAT_NONE, double value = 0) {
        get<void (*)(int, uint64_t, int, const char*, int, double)>("stalled_mpv_send")(
            id, reply, error, name, format, value);
    }

  private:
    template <typename F>
    F get(const char* name) {
        return reinterpret_cast<F>(library_.resolve(name));
    }
    QLibrary library_;
    bool installed_ = false;
};

}  // namespace platform::media::testing
