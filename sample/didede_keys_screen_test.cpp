// Didede's main window on a copy of the sample folder, as a learner sees what the keyboard and the
// A-B button change: Page Down steps sentence browse, the A-B button's captions and its hint
// bubble show whole where a click reaches them, and the timing panel's start and end labels can
// be pressed.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
namespace actions = platform::testing;
using platform::forms::Control;

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

// The control's centre in the window's client area, in twips.
QPointF centreOf(const Control& c) {
    QPointF at(c.left() + c.width() / 2, c.top() + c.height() / 2);
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

class SampleDidedeKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }

    // The window started in sentence browse and shown, its deferred start pass run.
    Didede::Form1& started() {
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        EXPECT_GT(values.size(), 3);
        values[2] = QStringLiteral("2");
        EXPECT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
        Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
        f.show();
        clock.advance(2000);
        return f;
    }

    // Shown whole, its text drawn, and a press at its centre reaches it.
    static void expectReachable(Didede::Form1& f, Control& c) {
        actions::paintNow();
        const QString name = actions::controlName(c);
        EXPECT_EQ(actions::notFullyVisible(c), QString()) << name.toStdString();
        EXPECT_TRUE(actions::inkIn(c)) << name.toStdString();
        const QPointF at = centreOf(c);
        EXPECT_EQ(actions::topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())),
                  &c)
            << name.toStdString();
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleDidedeKeys, PageDownStepsSentenceBrowse) {
    Didede::Form1& f = started();
    ASSERT_EQ(f.ModeIndex.toVal(), 2);
    f.f = 1;
    f.ShowSentence();
    actions::pressKey(f, platform::forms::vbKeyPageDown);
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), f.EnglishTextLabel(2).caption());
}

TEST_F(SampleDidedeKeys, TheABButtonsCaptionsAndHintShowWhole) {
    Didede::Form1& f = started();
    ASSERT_EQ(f.ModeIndex.toVal(), 2);
    actions::click(f.SenPlayCommand);
    ASSERT_TRUE(f.ABReadCommand.isEnabled());
    expectReachable(f, f.ABReadCommand);

    actions::hover(f.ABReadCommand);
    // The bubble stands in the sentence panel, beside the button it explains.
    EXPECT_EQ(f.Picture7(39).container(), &f.SenModePicture);
    EXPECT_EQ(f.ABReadCommand.caption(), QStringLiteral("开始点"));
    expectReachable(f, f.ABReadCommand);
    expectReachable(f, f.Label1(84));

    for (const char* caption : {"结束点", "A-B复读", "A-B复读"}) {
        SCOPED_TRACE(caption);
        clock.advance(100);
        actions::click(f.ABReadCommand);
        EXPECT_EQ(f.ABReadCommand.caption(), QString::fromUtf8(caption));
        expectReachable(f, f.ABReadCommand);
        expectReachable(f, f.Label1(84));
    }
}

TEST_F(SampleDidedeKeys, TheTimingPanelsStartAndEndLabelsCanBePressed) {
    Didede::Form1& f = started();
    f.Picture7(20).setVisible(true);
    f.Picture7(20).zOrder(0);
    for (int label : {124, 123}) {
        expectReachable(f, f.Label1(label));
    }
    expectReachable(f, f.Text1(0));
    expectReachable(f, f.Text1(1));
}

}  // namespace
