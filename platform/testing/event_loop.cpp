/*
 * Turns Qt's event loop until a condition holds, and builds a sine tone in memory as samples.
 */
#include "platform/testing/event_loop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace platform::testing {

bool pumpUntil(const std::function<bool()>& done, int limitMs, int sliceMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing any events.
    while (!done()) {
        if (timer.elapsed() > limitMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
    }
    return true;
}

QByteArray sinePcm(int seconds, int rate, int amplitude) {
    // Two bytes a sample: one second at 22050 Hz takes 44100 bytes.
    QByteArray pcm(seconds * rate * 2, '\0');
    auto* out = reinterpret_cast<qint16*>(pcm.data());
    for (int i = 0; i < seconds * rate; ++i) {
        const double value = amplitude * std::sin(2 * std::numbers::pi * 440.0 * i / rate);
        out[i] = qToLittleEndian<qint16>(static_cast<qint16>(value));
    }
    return pcm;
}

}  // namespace platform::testing
