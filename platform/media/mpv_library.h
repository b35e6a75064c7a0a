// libmpv, loaded when the first engine is made rather than when the program starts. libmpv brings
// some two hundred shared libraries with it; a program that links it waits for all of them to be
// loaded and relocated before its first window can show, and that window plays nothing.
//
// The client-API functions the engine calls are looked up once into one table. A library that is
// missing, of another major API version than the headers the program was built with, or without
// any one of the functions gives no table: no engine is made, and the players take the quiet
// "could not be created" road they already have. The table, and the library under it, stay for
// the rest of the process. libmpv's headers give the types and constants only.
#pragma once

#include <mpv/client.h>
#include <mpv/render_gl.h>

#include <QString>

namespace platform::media {

// The functions of libmpv the engine calls, typed by libmpv's own declarations.
struct MpvApi {
    decltype(&::mpv_client_api_version) clientApiVersion = nullptr;
    decltype(&::mpv_error_string) errorString = nullptr;
    decltype(&::mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&::mpv_set_option_string) setOptionString = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_ret) commandRet = nullptr;
    decltype(&::mpv_command_async) commandAsync = nullptr;
    decltype(&::mpv_set_property) setProperty = nullptr;
    decltype(&::mpv_set_property_string) setPropertyString = nullptr;
    decltype(&::mpv_set_property_async) setPropertyAsync = nullptr;
    decltype(&::mpv_get_property) getProperty = nullptr;
    decltype(&::mpv_get_property_async) getPropertyAsync = nullptr;
    decltype(&::mpv_observe_property) observeProperty = nullptr;
    decltype(&::mpv_wait_event) waitEvent = nullptr;
    decltype(&::mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&::mpv_render_context_create) renderContextCreate = nullptr;
    decltype(&::mpv_render_context_set_update_callback) renderContextSetUpdateCallback = nullptr;
    decltype(&::mpv_render_context_render) renderContextRender = nullptr;
    decltype(&::mpv_render_context_free) renderContextFree = nullptr;
};

// The table of the loaded library, loading it on the first call; nullptr when libmpv cannot be
// used (the reason is written once to the log). Later calls return the same answer at once.
// Call from the UI thread, where engines are made.
const MpvApi* mpvApi();

// The library mpvApi() loads: a file name or path for QLibrary, or empty for the libmpv of the
// major API version the program was built with (the default). Tests use it to see what a missing
// library does; a name once loaded (or failed) keeps its answer.
void setMpvLibraryName(const QString& name);

}  // namespace platform::media
