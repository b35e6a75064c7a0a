// Test fixture of sentence stepping, playing and the after-read timers: the modes fixture with a
// lesson of a chosen number of sentences open (sentence n runs from n.5 to n.9 seconds of a
// ten-second recording), and a recorder of the seeks the sentence player makes, each with the
// virtual time it was made at.
#pragma once

#include <QImage>

#include "Didede/menus/form2.h"
#include "Didede/modes/modes_fixture.h"

namespace Didede {

class SteppingTest : public ModesTest {
  protected:
    // Lesson 2 of the first grade book, `sentences` long, open on the chosen engine in `mode` and
    // lesson order, every read count 0, the engine's log empty.
    Form1& lessonOf(int sentences, int mode, bool backup = false) {
        writeAllCourses(2, sentences);
        Form1& f = opened();
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        clickNode(f, 3);
        EXPECT_EQ(f.LessonIndex.toVal(), 2);
        f.ModeIndex = mode;
        f.om = 1;  // lesson order (without a settings file the order is not set)
        f.CloseTimer();
        f.ReadTimer.setEnabled(false);
        media_.clearLog();
        seen_ = 0;
        start_ = clock_.elapsedMs();
        return f;
    }

    // A sorted order (om 2) whose items list the sentences in `order`; the first sentence of
    // the order shown.
    static void sortedOrder(Form1& f, const QList<int>& order) {
        f.List4.clear();
        for (int i = 0; i < order.size(); ++i) {
            f.List4.addItem(QStringLiteral("%1*%2").arg(QChar(u'a' + i)).arg(order[i]));
        }
        f.om = 2;
        f.f = order.isEmpty() ? 1 : order.first();
        f.ShowSentence();
    }

    // A page image for lesson `n` of the first grade book, a click-to-read course: the window's
    // size changes then fit the page to the window.
    void writeLessonPage(int n) {
        const QString folder = QStringLiteral("\\Image\\") + course(1) + QStringLiteral("\\0.9");
        makeFolder(folder);
        QImage image(QSize(810, 567), QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(
            platform::files::resolve(folder + QStringLiteral("\\无标题-%1.jpg").arg(n)), "JPG"));
    }

    // The seeks of the sentence player since the last look, each as "<ms since the lesson
    // opened> <start in seconds>", while the clock runs `ms` in 10 ms steps (seeks made before
    // the call carry the time of the call).
    QStringList seeksDuring(int ms) {
        QStringList seeks;
        const auto collect = [this, &seeks] {
            const QStringList lines = media_.log();
            for (; seen_ < lines.size(); ++seen_) {
                const QString& line = lines[seen_];
                const qsizetype at = line.indexOf(QStringLiteral(" seek "));
                if (at >= 0 && !line.contains(QStringLiteral("event"))) {
                    seeks << QStringLiteral("%1 %2")
                                 .arg(clock_.elapsedMs() - start_)
                                 .arg(line.mid(at + 6).section(QLatin1Char(' '), 0, 0));
                }
            }
        };
        collect();
        for (int t = 0; t < ms; t += 10) {
            clock_.advance(10);
            collect();
        }
        return seeks;
    }
    // The starts (in seconds) of the seeks while the clock runs `ms`, without their times.
    QStringList startsDuring(int ms) {
        QStringList starts;
        for (const QString& seek : seeksDuring(ms)) {
            starts << seek.section(QLatin1Char(' '), 1);
        }
        return starts;
    }

    // The four back and the four next buttons of the sentence panels.
    static QList<platform::forms::CommandButton*> backButtons(Form1& f) {
        return {&f.SenBackCommand, &f.WriteSenBackCommand, &f.WordBackCommand, &f.WriteCommand(1)};
    }
    static QList<platform::forms::CommandButton*> nextButtons(Form1& f) {
        return {&f.SenNextCommand, &f.WriteSenNextCommand, &f.WordNextCommand, &f.WriteCommand(2)};
    }
    static void expectEnabled(const QList<platform::forms::CommandButton*>& buttons, bool on) {
        for (platform::forms::CommandButton* b : buttons) {
            EXPECT_EQ(b->isEnabled(), on) << b->name().toStdString() << " " << b->index();
        }
    }

    qint64 start_ = 0;
    qsizetype seen_ = 0;
};

}  // namespace Didede
