#include "platform/forms/launch_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace platform::forms {

namespace {

class FirstWindowProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && widget->isWindow() && !(widget->windowType() == Qt::Popup) &&
                !(widget->windowType() == Qt::ToolTip)) {
                done_ = true;
                const QByteArray title = widget->windowTitle().toUtf8();
                std::printf("first window shown: %s\n", title.constData());
                std::fflush(stdout);
                // End once the show has been processed, without the exit path's saves: a probe
                // run must leave the program folder exactly as it found it.
                QTimer::singleShot(0, qApp, [] { std::_Exit(0); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

}  // namespace

void installLaunchProbe() {
    if (qEnvironmentVariable("FORMS_QUIT_AFTER_FIRST_WINDOW") != QLatin1String("1"))
        return;
    qApp->installEventFilter(new FirstWindowProbe(qApp));
}

}  // namespace platform::forms
