#include "platform/media/mpv_library.h"

#include <QLibrary>
#include <QStringList>
#include <QtDebug>
#include <map>
#include <memory>

namespace platform::media {

namespace {

// The soname's number is the client API's major version (libmpv.so.2 serves API 2.x).
constexpr int kMajorVersion = static_cast<int>(MPV_CLIENT_API_VERSION >> 16);

QString& libraryName() {
    static QString name;
    return name;
}

// Every library name tried, with its table (nullptr: not usable). Tables and libraries are never
// freed, not even at exit: engines made from a table call through it until they are destroyed,
// and an engine held by an object of static storage is destroyed after the statics of this file.
std::map<QString, std::unique_ptr<MpvApi>>& loaded() {
    static auto* tables = new std::map<QString, std::unique_ptr<MpvApi>>();
    return *tables;
}

template <typename Function>
void resolve(QLibrary& library, const char* symbol, Function& slot, QStringList& missing) {
    slot = reinterpret_cast<Function>(library.resolve(symbol));
    if (slot == nullptr) {
        missing << QString::fromLatin1(symbol);
    }
}

std::unique_ptr<MpvApi> load(const QString& name) {
    // Only the program's own choice of name reaches QLibrary; nothing read from data or the
    // environment chooses which code is loaded.
    QLibrary library =
        name.isEmpty() ? QLibrary(QStringLiteral("mpv"), kMajorVersion) : QLibrary(name);
    if (!library.load()) {
        qWarning().noquote() << "No sound: libmpv could not be loaded:" << library.errorString();
        return nullptr;
    }
    auto api = std::make_unique<MpvApi>();
    QStringList missing;
    resolve(library, "mpv_client_api_version", api->clientApiVersion, missing);
    resolve(library, "mpv_error_string", api->errorString, missing);
    resolve(library, "mpv_free_node_contents", api->freeNodeContents, missing);
    resolve(library, "mpv_create", api->create, missing);
    resolve(library, "mpv_initialize", api->initialize, missing);
    resolve(library, "mpv_terminate_destroy", api->terminateDestroy, missing);
    resolve(library, "mpv_set_option_string", api->setOptionString, missing);
    resolve(library, "mpv_command", api->command, missing);
    resolve(library, "mpv_command_ret", api->commandRet, missing);
    resolve(library, "mpv_command_async", api->commandAsync, missing);
    resolve(library, "mpv_set_property", api->setProperty, missing);
    resolve(library, "mpv_set_property_string", api->setPropertyString, missing);
    resolve(library, "mpv_set_property_async", api->setPropertyAsync, missing);
    resolve(library, "mpv_get_property", api->getProperty, missing);
    resolve(library, "mpv_get_property_async", api->getPropertyAsync, missing);
    resolve(library, "mpv_observe_property", api->observeProperty, missing);
    resolve(library, "mpv_wait_event", api->waitEvent, missing);
    resolve(library, "mpv_set_wakeup_callback", api->setWakeupCallback, missing);
    resolve(library, "mpv_render_context_create", api->renderContextCreate, missing);
    resolve(library, "mpv_render_context_set_update_callback", api->renderContextSetUpdateCallback,
            missing);
    resolve(library, "mpv_render_context_render", api->renderContextRender, missing);
    resolve(library, "mpv_render_context_free", api->renderContextFree, missing);
    if (!missing.isEmpty()) {
        qWarning().noquote() << "No sound:" << library.fileName() << "lacks"
                             << missing.join(QStringLiteral(", "));
        return nullptr;
    }
    // The structures the engine reads (nodes, events) are laid out as this major version has
    // them; a library of another major version could lay them out differently.
    const unsigned long version = api->clientApiVersion();
    if ((version >> 16) != (MPV_CLIENT_API_VERSION >> 16)) {
        qWarning().noquote() << "No sound:" << library.fileName() << "has client API"
                             << (version >> 16) << "instead of" << kMajorVersion;
        return nullptr;
    }
    return api;
}

}  // namespace

const MpvApi* mpvApi() {
    const QString name = libraryName();
    auto found = loaded().find(name);
    if (found == loaded().end()) {
        found = loaded().emplace(name, load(name)).first;
    }
    return found->second.get();
}

void setMpvLibraryName(const QString& name) {
    libraryName() = name;
}

}  // namespace platform::media
