// A libmpv whose core has stalled for good, as mpv's does when an audio output hangs in its
// driver: every call that waits for the core (synchronous commands, property reads and writes,
// destroying the handle) blocks until the test lets it go; the asynchronous calls are taken and
// never answered; no event ever comes. It records how long each call of the thread that made the
// first handle (the UI thread) blocked, so that a test sees any wait of the UI thread on the core.
//
// Tests load it in place of libmpv with setMpvLibraryName() and read its record through the
// stalled_mpv_* functions (looked up with QLibrary).
#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable released;
    bool free = false;
    int stallMs = 5000;
    std::thread::id uiThread;
    bool haveUiThread = false;
    int uiWaits = 0;  // calls of the UI thread that waited for the core
    long longestUiWaitMs = 0;
    int asyncCalls = 0;
    int closesStarted = 0;
    int closesEnded = 0;
};

State& state() {
    static auto* s = new State;  // outlives the process's end: closes may still run then
    return *s;
}

// A call that needs the core: it waits until the stall is released (or gives up after the
// stall's length, so that a faulty test ends instead of hanging).
void waitForCore() {
    State& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    const bool ui = s.haveUiThread && std::this_thread::get_id() == s.uiThread;
    const auto began = std::chrono::steady_clock::now();
    s.released.wait_for(lock, std::chrono::milliseconds(s.stallMs), [&] { return s.free; });
    if (ui) {
        ++s.uiWaits;
        const long waited = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now() - began)
                                                  .count());
        s.longestUiWaitMs = std::max(s.longestUiWaitMs, waited);
    }
}

void tookAsync() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    ++state().asyncCalls;
}

struct Handle {
    mpv_event none{};
};

}  // namespace

extern "C" {

// The test's side.
__attribute__((visibility("default"))) void stalled_mpv_set_stall(int ms) {
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().stallMs = ms;
    state().free = false;
}
__attribute__((visibility("default"))) void stalled_mpv_release() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().free = true;
    state().released.notify_all();
}
__attribute__((visibility("default"))) int stalled_mpv_ui_waits() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    return state().uiWaits;
}
__attribute__((visibility("default"))) long stalled_mpv_longest_ui_wait_ms() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    return state().longestUiWaitMs;
}
__attribute__((visibility("default"))) int stalled_mpv_async_calls() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    return state().asyncCalls;
}
__attribute__((visibility("default"))) int stalled_mpv_closes_open() {
    const std::lock_guard<std::mutex> lock(state().mutex);
    return state().closesStarted - state().closesEnded;
}

// libmpv's client API, as far as the engine calls it.
unsigned long mpv_client_api_version(void) {
    return MPV_CLIENT_API_VERSION;
}
const char* mpv_error_string(int /*error*/) {
    return "stalled";
}
void mpv_free_node_contents(mpv_node* /*node*/) {}
mpv_handle* mpv_create(void) {
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        if (!state().haveUiThread) {
            state().uiThread = std::this_thread::get_id();
            state().haveUiThread = true;
        }
    }
    return reinterpret_cast<mpv_handle*>(new Handle);
}
int mpv_initialize(mpv_handle* /*ctx*/) {
    return 0;  // the core starts; it stalls later, in its audio output
}
void mpv_terminate_destroy(mpv_handle* ctx) {
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        ++state().closesStarted;
    }
    waitForCore();
    delete reinterpret_cast<Handle*>(ctx);
    const std::lock_guard<std::mutex> lock(state().mutex);
    ++state().closesEnded;
}
int mpv_set_option_string(mpv_handle* /*ctx*/, const char* /*name*/, const char* /*data*/) {
    return 0;
}
int mpv_command(mpv_handle* /*ctx*/, const char** /*args*/) {
    waitForCore();
    return MPV_ERROR_GENERIC;
}
int mpv_command_ret(mpv_handle* /*ctx*/, const char** /*args*/, mpv_node* result) {
    waitForCore();
    result->format = MPV_FORMAT_NONE;
    return MPV_ERROR_GENERIC;
}
int mpv_command_async(mpv_handle* /*ctx*/, uint64_t /*reply*/, const char** /*args*/) {
    tookAsync();
    return 0;
}
int mpv_set_property(mpv_handle* /*ctx*/, const char* /*name*/, mpv_format /*format*/,
                     void* /*data*/) {
    waitForCore();
    return MPV_ERROR_GENERIC;
}
int mpv_set_property_string(mpv_handle* /*ctx*/, const char* /*name*/, const char* /*data*/) {
    waitForCore();
    return MPV_ERROR_GENERIC;
}
int mpv_set_property_async(mpv_handle* /*ctx*/, uint64_t /*reply*/, const char* /*name*/,
                           mpv_format /*format*/, void* /*data*/) {
    tookAsync();
    return 0;
}
int mpv_get_property(mpv_handle* /*ctx*/, const char* /*name*/, mpv_format /*format*/,
                     void* /*data*/) {
    waitForCore();
    return MPV_ERROR_PROPERTY_UNAVAILABLE;
}
int mpv_get_property_async(mpv_handle* /*ctx*/, uint64_t /*reply*/, const char* /*name*/,
                           mpv_format /*format*/) {
    tookAsync();
    return 0;
}
int mpv_observe_property(mpv_handle* /*ctx*/, uint64_t /*reply*/, const char* /*name*/,
                         mpv_format /*format*/) {
    return 0;
}
mpv_event* mpv_wait_event(mpv_handle* ctx, double /*timeout*/) {
    auto* handle = reinterpret_cast<Handle*>(ctx);
    handle->none.event_id = MPV_EVENT_NONE;
    return &handle->none;
}
void mpv_set_wakeup_callback(mpv_handle* /*ctx*/, void (* /*cb*/)(void*), void* /*d*/) {}
int mpv_render_context_create(mpv_render_context** /*res*/, mpv_handle* /*mpv*/,
                              mpv_render_param* /*params*/) {
    return MPV_ERROR_UNSUPPORTED;
}
void mpv_render_context_set_update_callback(mpv_render_context* /*ctx*/,
                                            mpv_render_update_fn /*callback*/, void* /*d*/) {}
int mpv_render_context_render(mpv_render_context* /*ctx*/, mpv_render_param* /*params*/) {
    return MPV_ERROR_UNSUPPORTED;
}
void mpv_render_context_free(mpv_render_context* /*ctx*/) {}

}  // extern "C"
