// What the mini play bar tests share: the default user on a lesson of the shell tests ("Hello,
// Tom☆. <b>-<l>" from 1.5 to 3 s and "Good morning." from 3 to 5.5 s in the British recording),
// the chosen engine, the simulated media engine on the virtual clock, a screen of 1024 × 768
// pixels, and the bar registered as the program does it, before the login.
#pragma once

#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/mini_play_bar.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/profile.h"
#include "platform/forms/screen.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

inline const QString kBarSection = QStringLiteral("小窗口");

class MiniBarTest : public StudyShellTest {
  protected:
    // The bar is laid out on a known screen of 1024 × 768 pixels.
    void SetUp() override {
        StudyShellTest::SetUp();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768),
                                                      QRect(0, 0, 1024, 738));
    }
    void TearDown() override {
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        StudyShellTest::TearDown();
    }
    // Starts on lesson `lesson` of book `book` with engine `engine` ("1" media player, "3" MCI,
    // "2" RealAudio) and the British recording; the bar is registered before the login.
    Form6& startOn(int book, int lesson, const char* engine = "1") {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QString::number(book));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QString::number(lesson));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(book, lesson));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addLesson(book, lesson);
        addRecording(QStringLiteral("\\sound\\%1\\%2.mp3").arg(book).arg(lesson));
        RegisterMiniPlayBar();
        return start();
    }
    // Opens the bar as the learner does, with the main window's button "迷你".
    Form3& openBar() {
        platform::testing::click(form6().Command8);
        return form3();
    }
    // Opens the bar on `lessonText` put in place of the current lesson.
    Form3& openBarOn(const QString& lessonText) {
        form6().kewen = lessonText;
        return openBar();
    }
    void setBar(const char* key, const char* value) {
        setSetting(kBarSection, QString::fromUtf8(key), QString::fromUtf8(value));
    }
    QString storedBar(const char* key) const {
        return platform::files::readProfileString(settingsPath(kDefaultUserName), kBarSection,
                                                  QString::fromUtf8(key));
    }
    // Picks the item named `name` from the bar's pop-up menu, opened by a right press on it.
    void pick(Form3& bar, const char* name) {
        dialogs.queueMenuPick(QString::fromUtf8(name));
        bar.raiseMouseDown(platform::forms::vbRightButton, 0, 60, 60);
    }
    // Advances the virtual clock by `ms` in steps of 10 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            clock.advance(10);
        }
    }
    static float screenWidth() { return platform::forms::Screen::width(); }
    // The screen share where words wrap, as the bar computes it.
    static float wrapLimit() { return static_cast<float>(0.96 * double(screenWidth())); }
};

// A lesson text of the given records, each "English#Chinese#000##start#end#start#end".
inline QString lessonOf(const QStringList& records) {
    return u'*' + records.join(u'*') + u'*';
}

}  // namespace lumeno::testing
