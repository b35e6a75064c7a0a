// Timer: the window timer control on the current Clock (platform/runtime/clock.h).
//
// Interval in ms (0–65535; 0 never fires), Enabled, and the Timer event. Setting the interval or
// switching Enabled on restarts the countdown; switching it on when already on changes nothing.
// A timer runs only while its window is loaded (a timer without a window runs whenever enabled).
// With the real clock timers keep firing while a modal message box or menu is open, since Qt runs
// timers in nested event loops.
#pragma once

#include "platform/forms/control.h"

namespace platform::forms {

class Timer : public Control {
  public:
    explicit Timer(Form* owner = nullptr, QString name = {});
    ~Timer() override;
    QString typeName() const override { return QStringLiteral("Timer"); }

    int interval() const;
    // Sets the interval in ms and restarts the countdown.
    void setInterval(int ms);
    bool enabled() const;
    // Switching on (from off) starts the countdown; switching off stops it.
    void setEnabled(bool on);
    // The Timer event.
    void onTimer(Handler handler);

    void copyFrom(const Control& other) override;
    void saveDesign() override;
    void restoreDesign() override;
    // Platform internals: the window loaded or unloaded.
    void windowLoaded();
    void windowUnloaded();

  protected:
    // A timer has no widget; being placed on a loaded window starts its countdown.
    QWidget* createWidget(QWidget* parent) override;

  private:
    void restart();
    void stop();
    void fire(int generation);
    int interval_ = 0, designInterval_ = 0;
    bool enabled_ = true, designEnabled_ = true;
    int pendingId_ = 0;
    int generation_ = 0;
};

}  // namespace platform::forms
