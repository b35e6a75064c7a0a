/*
 * Passes each request to open or start something through one function, which gives it to an
 * installed action when there is one, and otherwise to a detached process or Qt's desktop
 * services.
 */
#include "lumeno/shell/desktop.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace lumeno::desktop {

namespace {

Action& installed() {
    static Action action;
    return action;
}

bool run(const QString& verb, const QString& target) {
    if (installed()) {
        return installed()(verb, target);
    }
    if (verb == QLatin1String("start")) {
        // The program starts with its own folder as working directory, so relative file names it
        // uses resolve there.
        const QFileInfo file(target);
        return QProcess::startDetached(target, {}, file.absolutePath());
    }
    const QUrl url = verb == QLatin1String("url") ? QUrl(target) : QUrl::fromLocalFile(target);
    return QDesktopServices::openUrl(url);
}

}  // namespace

bool openDocument(const QString& realPath) {
    return run(QStringLiteral("open"), realPath);
}

bool openUrl(const QString& url) {
    return run(QStringLiteral("url"), url);
}

bool startProgram(const QString& realPath) {
    return run(QStringLiteral("start"), realPath);
}

void setAction(Action action) {
    installed() = std::move(action);
}

}  // namespace lumeno::desktop
