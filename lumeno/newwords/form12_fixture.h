// What the new-word browse tests share: the default user on lesson 1 of book 1 with a lesson of
// new words put in its place, a small dictionary, word sounds of chosen sizes, the chosen engine,
// the simulated media engine on the virtual clock, and the window registered as the program does
// it, before the login.
#pragma once

#include <QFile>

#include "lumeno/newwords/form12.h"
#include "lumeno/newwords/new_word_browse.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/study_windows.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

inline const QString kWordSection = QStringLiteral("生词浏览");

// "I am a new☆ student☆ here." (1.5–3 s British) and "I get☆ up☆ at seven." (3–5.5 s).
inline QString newWordLesson() {
    return QStringLiteral(
        "*I am a new☆ student☆ here.#我是这里的新学生。#000##1.5#3#1.25#2.75"
        "*I get☆ up☆ at seven.#我七点起床。#000##3#5.5#2.75#5*");
}

inline QString newWordDictionary() {
    return QStringLiteral(
        "$new[nju:]adj. 新的$student['stju:dnt]n. 学生$get[get]v. 得到$up[ʌp]adv. 向上"
        "$get up[get ʌp]起床$");
}

class NewWordTest : public StudyShellTest {
  protected:
    void SetUp() override {
        StudyShellTest::SetUp();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768),
                                                      QRect(0, 0, 1024, 738));
    }
    void TearDown() override {
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        StudyShellTest::TearDown();
    }
    // Starts with engine `engine` ("1" media player, "3" MCI, "2" RealAudio), the British
    // recording and the given settings of the window (word readings, word pause, sentence
    // readings, sentence pause, position, delayed meaning, play mode).
    Form6& startWith(const QStringList& settings, const char* engine = "1") {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QStringLiteral("1"));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QStringLiteral("1"));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(1, 1));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        const char* keys[] = {"单词朗读次数", "单词间隔时间", "句子朗读次数", "句子间隔时间",
                              "单词位置",     "词义缓出",     "播放模式"};
        for (int i = 0; i < settings.size() && i < 7; ++i) {
            setSetting(kWordSection, QString::fromUtf8(keys[i]), settings[i]);
        }
        addLesson(1, 1);
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
        RegisterNewWordBrowse();
        Form6& main = start();
        main.kewen = newWordLesson();
        main.ciku = newWordDictionary();
        return main;
    }
    // Opens the window as the learner does, with the main window's button "生词".
    Form12& open() {
        platform::testing::click(form6().Command12);
        return form12();
    }
    // A word sound of `bytes` bytes for `word`.
    void addWordSound(const QString& word, qint64 bytes) {
        const QString path =
            QStringLiteral("\\words\\") + word.left(1) + u'\\' + word + QStringLiteral(".wav");
        platform::files::makeFolder(QStringLiteral("\\words\\") + word.left(1));
        QFile file(platform::files::resolve(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, '\0'));
    }
    // The engine commands that opened a word sound so far.
    int wordOpenings() const {
        int n = 0;
        for (const QString& line : media.log()) {
            n +=
                line.contains(QStringLiteral(" open ")) && line.contains(QStringLiteral("/words/"));
        }
        return n;
    }
    // Advances the virtual clock by `ms` in steps of 10 ms.
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            clock.advance(10);
        }
    }
};

}  // namespace lumeno::testing
