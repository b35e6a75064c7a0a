// A libmpv whose core has stalled for good, as mpv's does when an audio output hangs in its
// driver: every call that waits for the core (synchronous commands, property reads and writes,
// destroying the handle) blocks until the test lets it go; the asynchronous calls are taken, and
// neither they are answered nor does any event come unless the test plays the core (below). It
// records how long each call of the thread that made the first handle (the UI thread) blocked, so
// that a test sees any wait of the UI thread on the core.
//
// Tests load it in place of libmpv with setMpvLibraryName() and read its record through the
// stalled_mpv_* functions (looked up with QLibrary).
//
// A test may also play the core's part by hand: it reads the asynchronous requests the engine made
// (each with its reply number) and makes the events a real core would send, in the order it
// chooses, so that an order a real core gives only now and then is played every time.
#include <mpv/client.h>
#include <mpv/render.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    // The asynchronous requests not yet answered by the test, each as its reply number and its
    // text ("loadfile <file> replace", "get eof-reached", "observe duration", ...).
    std::vector<std::pair<uint64_t, std::string>> requests;
    struct Handle* last = nullptr;  // the handle made last (the engine under test)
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

void tookAsync(uint64_t reply, std::string what) {
    const std::lock_guard<std::mutex> lock(state().mutex);
    ++state().asyncCalls;
    state().requests.emplace_back(reply, std::move(what));
}

// An event the test made, with what its data points to.
struct Event {
    mpv_event event{};
    mpv_event_property property{};
    mpv_event_command command{};
    mpv_event_start_file start{};
    std::string name;
    double number = 0;
    int flag = 0;
};

struct Handle {
    mpv_event none{};
    std::deque<Event> queue;
    Event current;  // the event last given out: valid until the next wait
    void (*wakeup)(void*) = nullptr;
    void* wakeupData = nullptr;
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
// The reply number of the newest unanswered request whose text starts with `prefix`, taken off the
// list when `take` is set; 0 when there is none.
__attribute__((visibility("default"))) uint64_t stalled_mpv_request(const char* prefix, int take) {
    const std::lock_guard<std::mutex> lock(state().mutex);
    auto& requests = state().requests;
    for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
        if (it->second.rfind(prefix, 0) == 0) {
            const uint64_t reply = it->first;
            if (take != 0) {
                requests.erase(std::next(it).base());
            }
            return reply;
        }
    }
    return 0;
}
// Queues an event of the core for the newest handle and wakes its owner, as the core does. A
// property's value is read in its format (flag or double); other formats carry none.
__attribute__((visibility("default"))) void stalled_mpv_send(int id, uint64_t reply, int error,
                                                             const char* name, int format,
                                                             double value) {
    void (*wakeup)(void*) = nullptr;
    void* wakeupData = nullptr;
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        Handle* handle = state().last;
        if (handle == nullptr) {
            return;
        }
        Event event;
        event.event.event_id = static_cast<mpv_event_id>(id);
        event.event.reply_userdata = reply;
        event.event.error = error;
        event.name = name != nullptr ? name : "";
        event.property.format = static_cast<mpv_format>(format);
        event.number = value;
        event.flag = value != 0 ? 1 : 0;
        handle->queue.push_back(std::move(event));
        wakeup = handle->wakeup;
        wakeupData = handle->wakeupData;
    }
    if (wakeup != nullptr) {
        wakeup(wakeupData);
    }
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
    auto* handle = new Handle;
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().last = handle;
    state().requests.clear();
    return reinterpret_cast<mpv_handle*>(handle);
}
int mpv_initialize(mpv_handle* /*ctx*/) {
    return 0;  // the core starts; it stalls later, in its audio output
}
void mpv_terminate_destroy(mpv_handle* ctx) {
    {
        const std::lock_guard<std::mutex> lock(state().mutex);
        ++state().closesStarted;
        if (state().last == reinterpret_cast<Handle*>(ctx)) {
            state().last = nullptr;
        }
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
int mpv_command_async(mpv_handle* /*ctx*/, uint64_t reply, const char** args) {
    std::string what;
    for (const char** arg = args; *arg != nullptr; ++arg) {
        what += (what.empty() ? "" : " ") + std::string(*arg);
    }
    tookAsync(reply, what);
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
int mpv_set_property_async(mpv_handle* /*ctx*/, uint64_t reply, const char* name,
                           mpv_format /*format*/, void* /*data*/) {
    tookAsync(reply, std::string("set ") + name);
    return 0;
}
int mpv_get_property(mpv_handle* /*ctx*/, const char* /*name*/, mpv_format /*format*/,
                     void* /*data*/) {
    waitForCore();
    return MPV_ERROR_PROPERTY_UNAVAILABLE;
}
int mpv_get_property_async(mpv_handle* /*ctx*/, uint64_t reply, const char* name,
                           mpv_format /*format*/) {
    tookAsync(reply, std::string("get ") + name);
    return 0;
}
int mpv_observe_property(mpv_handle* /*ctx*/, uint64_t reply, const char* name,
                         mpv_format /*format*/) {
    // Kept with the requests (never taken) so that a test finds the reply number of the changes.
    const std::lock_guard<std::mutex> lock(state().mutex);
    state().requests.emplace_back(reply, std::string("observe ") + name);
    return 0;
}
mpv_event* mpv_wait_event(mpv_handle* ctx, double /*timeout*/) {
    auto* handle = reinterpret_cast<Handle*>(ctx);
    const std::lock_guard<std::mutex> lock(state().mutex);
    if (handle->queue.empty()) {
        handle->none.event_id = MPV_EVENT_NONE;
        return &handle->none;
    }
    handle->current = std::move(handle->queue.front());
    handle->queue.pop_front();
    Event& event = handle->current;
    switch (event.event.event_id) {
        case MPV_EVENT_GET_PROPERTY_REPLY:
        case MPV_EVENT_PROPERTY_CHANGE:
            event.property.name = event.name.c_str();
            if (event.property.format == MPV_FORMAT_FLAG) {
                event.property.data = &event.flag;
            } else if (event.property.format == MPV_FORMAT_DOUBLE) {
                event.property.data = &event.number;
            } else {
                event.property.format = MPV_FORMAT_NONE;
                event.property.data = nullptr;
            }
            event.event.data = &event.property;
            break;
        case MPV_EVENT_COMMAND_REPLY:
            event.command.result.format = MPV_FORMAT_NONE;
            event.event.data = &event.command;
            break;
        case MPV_EVENT_START_FILE:
            event.start.playlist_entry_id = static_cast<int64_t>(event.number);
            event.event.data = &event.start;
            break;
        default:
            event.event.data = nullptr;
            break;
    }
    return &event.event;
}
void mpv_set_wakeup_callback(mpv_handle* ctx, void (*cb)(void*), void* d) {
    auto* handle = reinterpret_cast<Handle*>(ctx);
    const std::lock_guard<std::mutex> lock(state().mutex);
    handle->wakeup = cb;
    handle->wakeupData = d;
}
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
