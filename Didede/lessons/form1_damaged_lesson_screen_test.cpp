// What the learner sees when the lesson the program starts on is damaged: the main window opens
// with the empty lesson, and the message that names the copy kept of the file stands over the
// window (as every other message of the program does), not at the screen's corner.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/lessons/lesson_record.h"
#include "platform/files/rtf.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"

namespace Didede {
namespace {

// One message box as the learner saw it, and the main window under it.
struct SeenBox {
    QString text;
    QRect box;
    QRect window;
    bool buttonsInside = true;
};

class DamagedLessonScreen : public CatalogueTest {
  protected:
    void TearDown() override {
        CatalogueTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }

    // The first course's first lesson (the one a first start opens) as `found`.
    void layLesson(const QByteArray& found) {
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024),
                                                      QRect(0, 0, 1280, 1024));
        writeAllCourses(2, 3);
        QFile file(platform::files::resolve(lessons::lessonFilePath(course(1), 1)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(found);
    }

    // The start as the program makes it, with real message boxes: each one open is read and
    // closed with its button.
    QList<SeenBox> startAndSee() {
        platform::forms::Dialogs::setCurrent(nullptr);
        Form1& f = made();
        QList<SeenBox> seen;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                return;
            }
            SeenBox s{box->text(), box->frameGeometry(), f.widget()->frameGeometry()};
            for (QAbstractButton* button : box->buttons()) {
                s.buttonsInside =
                    s.buttonsInside &&
                    box->rect().contains(QRect(button->mapTo(box, QPoint(0, 0)), button->size())) &&
                    button->isVisible();
            }
            seen << s;
            box->buttons().first()->click();
        });
        watch.start();
        // The window loads (opening the lesson), then shows.
        f.show();
        EXPECT_TRUE(seen.isEmpty()) << "no message before the window is shown";
        EXPECT_TRUE(f.isVisible());
        // The start pass, once the window is shown.
        clock_.advance(100);
        watch.stop();
        platform::forms::Dialogs::setCurrent(&dialogs);
        return seen;
    }
};

// Over the window: inside it, centred on it, on the screen, its button drawn in full.
void expectOverTheWindow(const SeenBox& message) {
    EXPECT_TRUE(message.window.contains(message.box))
        << "box at " << message.box.x() << "," << message.box.y() << " " << message.box.width()
        << "x" << message.box.height() << ", window at " << message.window.x() << ","
        << message.window.y() << " " << message.window.width() << "x" << message.window.height();
    // Centred on it as a dialog over its owner is, within the frame Qt allows for and the width
    // the box takes once shown.
    const QPoint off = message.box.center() - message.window.center();
    EXPECT_LE(std::abs(off.x()), 50) << off.x();
    EXPECT_LE(std::abs(off.y()), 50) << off.y();
    EXPECT_TRUE(QRect(0, 0, 1280, 1024).contains(message.box));
    EXPECT_TRUE(message.buttonsInside) << "its button drawn in full";
}

TEST_F(DamagedLessonScreen, TheMessageOfADamagedStartLessonStandsOverTheShownWindow) {
    // The lesson a first start opens holds bytes no lesson holds.
    const QString path = lessons::lessonFilePath(course(1), 1);
    static const char kBytes[] = "\x9f\x00\xff\x81\x05\xfe\x30 no lesson \x8f\x01";
    const QByteArray damaged(kBytes, sizeof kBytes - 1);
    layLesson(damaged);
    const QList<SeenBox> seen = startAndSee();
    Form1& f = made();

    ASSERT_FALSE(seen.isEmpty());
    const SeenBox& message = seen.first();
    EXPECT_TRUE(message.text.startsWith(u"这一课的文件已损坏")) << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(platform::files::resolve(path) + QStringLiteral(".damaged")));
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), damaged) << "the file as found";
    EXPECT_EQ(f.AllSenCount.toVal(), 0) << "the empty lesson";
    expectOverTheWindow(message);
    // The first start's usage note follows it, centred over the window in the same way.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(seen[1].text.startsWith(u"使用说明"));
    EXPECT_TRUE(seen[1].window.contains(seen[1].box));
    const QPoint off = message.box.center() - message.window.center();
    EXPECT_LE((seen[1].box.center() - seen[1].window.center() - off).manhattanLength(), 2);
}

// A lesson that lost part of a sentence (an escape of its Chinese broken by a stray "}") opens
// with every sentence, and the message naming the copy stands over the window in full.
TEST_F(DamagedLessonScreen, TheMessageOfALessonThatLostTextStandsOverTheShownWindow) {
    const QString path = lessons::lessonFilePath(course(1), 1);
    QByteArray damaged = platform::files::plainTextToRtf(
        QStringLiteral(u"*^Hi$hi$$$$$^#打招呼明天见#1.5#1.9#*^Bye$bye$$$$$^#再见#2.5#2.9#*"));
    // Inside the escape of "呼" (\'ba\'f4), between its hex digits.
    damaged.insert(damaged.indexOf("\\'ba\\'f4") + 3, '}');
    layLesson(damaged);
    const QList<SeenBox> seen = startAndSee();
    Form1& f = made();

    ASSERT_FALSE(seen.isEmpty());
    const SeenBox& message = seen.first();
    EXPECT_TRUE(message.text.startsWith(u"这一课的文件已损坏，有的句子读不全"))
        << message.text.toStdString();
    EXPECT_TRUE(message.text.contains(platform::files::resolve(path) + QStringLiteral(".damaged")));
    EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), damaged) << "the file as found";
    EXPECT_EQ(f.AllSenCount.toVal(), 2) << "every sentence opens";
    const QStringList records = lessons::splitRecords(f.LessonData.toText());
    ASSERT_EQ(records.size(), 2);
    // Only the broken character is lost: the reader is in step again at the next whole escape.
    EXPECT_EQ(lessons::recordField(records[0], lessons::kChineseField),
              QStringLiteral(u"打招明天见"));
    EXPECT_EQ(lessons::recordField(records[1], lessons::kChineseField), QStringLiteral(u"再见"));
    expectOverTheWindow(message);
}

}  // namespace
}  // namespace Didede
