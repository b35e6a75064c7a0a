// Didede's word re-flow after a relayout: SenWordWrap on a sentence of 60 words with the panels
// alternately 9000 and 6000 twips wide, beside as many setGeometry calls on shown plain QLabels
// (a label each, two rectangles alternating) as the re-flow made geometry writes through the forms
// layer, measured in the same run. Goal: the re-flow at most twice the plain geometry calls.
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <vector>

#include "Didede/state/form1.h"
#include "bench/median_ms.h"
#include "bench/offscreen.h"
#include "platform/files/paths.h"
#include "platform/forms/geometry_writes.h"

namespace {

constexpr int kWords = 60;

// Needs a live QApplication and is meant for one call per run, since a second would load the form
// and its array members again. The folder is static because the form goes on using it after the
// return.
Didede::Form1& sentenceForm() {
    static QTemporaryDir dir;
    platform::files::setProgramFolder(dir.path());
    platform::files::makeFolder(QStringLiteral("\\SETTING"));
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();
    f.show();
    using Labels = platform::forms::ControlArray<platform::forms::Label>;
    for (Labels* words : {&f.SenWordLabel, &f.RecordWordLabel, &f.ClickWordLabel, &f.WriteWordLabel,
                          &f.CurrentWordSenLabel, &f.OrderLabel, &f.BackLabel, &f.ShowClickLabel}) {
        // Widths cycle through 300 to 460 twips: word 7 gets 300 + 40 * 2 = 380. The sixty add up
        // to 22,800, more than either panel width, so one line cannot hold them.
        for (int i = 1; i <= kWords; ++i) {
            words->load(i);
            (*words)(i).setCaption(i % 7 == 0 ? QStringLiteral("end.") : QStringLiteral("word"));
            (*words)(i).move(0, 0, 300 + 40 * (i % 5), 240);
            (*words)(i).setVisible(true);
        }
    }
    for (auto* lines :
         {&f.ClickWordLine, &f.WriteWordLine, &f.CurrentWordSenLine, &f.OrderLine, &f.BackLine}) {
        for (int i = 1; i <= kWords; ++i) {
            lines->load(i);
            (*lines)(i).setVisible(true);
        }
    }
    f.SenWordCount = kWords;
    f.ModeIndex = 2;
    f.WriteWordIndex = 1;
    f.CueWordIndex = 1;
    return f;
}

// Flips the width before using it, so the first call wraps at 9000, the second at 6000, and no
// call repeats the width of the one before.
void wrapAtNextWidth(Didede::Form1& f) {
    static bool wide = false;
    wide = !wide;
    for (platform::forms::PictureBox* panel :
         {&f.SenModePicture, &f.VoiceModePicture, &f.OrderModePicture}) {
        panel->setWidth(wide ? 9000 : 6000);
    }
    f.SenWordWrap();
    // Delivers the events the re-flow queued, so their cost falls inside the timed call.
    QCoreApplication::sendPostedEvents();
}

}  // namespace

int main(int argc, char** argv) {
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    Didede::Form1& f = sentenceForm();
    // Moves the words off their common starting point at 0, 0 first, so the count below covers a
    // change from one wrapped layout to another.
    wrapAtNextWidth(f);
    const quint64 before = platform::forms::geometryWrites();
    wrapAtNextWidth(f);
    const quint64 writes = platform::forms::geometryWrites() - before;
    const double wrap = bench::medianMs(50, [&] { wrapAtNextWidth(f); });

    QWidget host;
    host.resize(1280, 1024);
    // Declared after host, so the labels are destroyed first and each detaches itself before its
    // parent goes.
    std::vector<std::unique_ptr<QLabel>> labels;
    for (quint64 i = 0; i < writes; ++i) {
        labels.push_back(std::make_unique<QLabel>(QStringLiteral("word"), &host));
    }
    // Shown after the labels exist, because showing a parent shows the children it already has,
    // while later ones would stay hidden.
    host.show();
    quint64 round = 0;
    const double plain = bench::medianMs(50, [&] {
        // Odd rounds use the first rectangle and even rounds the second; Qt returns early from
        // setGeometry when nothing changes.
        ++round;
        for (quint64 i = 0; i < writes; ++i) {
            labels[i]->setGeometry(round % 2 == 1 ? QRect(10, 10, 100, 20)
                                                  : QRect(20, 30, 140, 24));
        }
        QCoreApplication::sendPostedEvents();
    });
    std::printf(
        "word re-flow of a %d-word sentence: %.3f ms (%llu geometry writes); as many plain "
        "setGeometry calls, a label each: %.3f ms; ratio %.2f (goal <= 2)\n",
        kWords, wrap, static_cast<unsigned long long>(writes), plain, plain > 0 ? wrap / plain : 0);
    platform::forms::Forms::reset();
    return 0;
}
