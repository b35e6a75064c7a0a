// What the sentence browse tests that run with the main window share: the default user on a
// lesson of the shell tests ("Hello, Tom☆. <b>-<l>" from 1.5 to 3 s and "Good morning." from 3 to
// 5.5 s in the British recording), the chosen engine, the simulated media engine on the virtual
// clock, and the sentence browse window registered as the program does.
#pragma once

#include "lumeno/sentence/form1.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/profile.h"
#include "platform/media/real_player.h"

namespace lumeno::testing {

inline const QString kBrowseSection = QStringLiteral("课文浏览");

class SentencePlayTest : public StudyShellTest {
  protected:
    // Starts on lesson `lesson` of book `book` with engine `engine` ("1" media player, "3" MCI,
    // "2" RealAudio), the British recording, and the sentence browse window registered.
    Form6& startOn(int book, int lesson, const char* engine = "1") {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QString::number(book));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QString::number(lesson));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(book, lesson));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addLesson(book, lesson);
        addRecording(QStringLiteral("\\sound\\%1\\%2.mp3").arg(book).arg(lesson));
        Form6& main = start();
        RegisterSentenceBrowse();
        return main;
    }
    void setBrowse(const char* key, const char* value) {
        setSetting(kBrowseSection, QString::fromUtf8(key), QString::fromUtf8(value));
    }
    QString storedBrowse(const char* key) const {
        return platform::files::readProfileString(settingsPath(kDefaultUserName), kBrowseSection,
                                                  QString::fromUtf8(key));
    }
};

}  // namespace lumeno::testing
