/*
 * Checks an address or a path first, then hands the request to whichever Desktop is installed, so
 * the same checks run before the Qt service and before a recorder. A refused request returns false
 * without asking the service. The installed service is one shared raw pointer that this code
 * doesn't own.
 */
#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace platform::shell {

namespace {
Desktop* g_current = nullptr;
}

Desktop& Desktop::current() {
    static QtDesktop qt;
    // With nothing installed the static Qt service answers, so callers get a usable reference
    // without any setup.
    return g_current ? *g_current : qt;
}

void Desktop::setCurrent(Desktop* desktop) {
    g_current = desktop;
}

bool QtDesktop::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

bool QtDesktop::startDetached(const QString& program, const QString& workingFolder) {
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(workingFolder);
    return process.startDetached();
}

RecordingDesktop::RecordingDesktop() {
    Desktop::setCurrent(this);
}

RecordingDesktop::~RecordingDesktop() {
    // Clears the pointer so that current() can't return a destroyed recorder; a recorder installed
    // earlier isn't put back.
    Desktop::setCurrent(nullptr);
}

bool RecordingDesktop::openUrl(const QUrl& url) {
    openedUrls.append(url);
    return result;
}

bool RecordingDesktop::startDetached(const QString& program, const QString& workingFolder) {
    startedPrograms.append(program);
    return result;
}

QString webAddress(const QString& base, const QString& part) {
    return base + QString::fromLatin1(QUrl::toPercentEncoding(part));
}

bool openWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        return false;
    }
    return Desktop::current().openUrl(url);
}

bool openDocument(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return false;
    }
    return Desktop::current().openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool startProgram(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        return false;
    }
    // The second argument is the folder holding the file: "/a/b/tool" starts in "/a/b".
    return Desktop::current().startDetached(info.absoluteFilePath(), info.absolutePath());
}

}  // namespace platform::shell
