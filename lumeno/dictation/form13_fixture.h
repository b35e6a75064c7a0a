// What the dictation test's tests share: the default user on book 1 lessons 1 and 3 (five
// sentences each, two seconds apart in both recordings), a dictionary and a phrase list in the
// form the program ships them, the interface sounds, the chosen engine, the simulated media
// engine on the virtual clock, and the dictation test registered as the program does.
#pragma once

#include <QDir>

#include "lumeno/dictation/dictation_test.h"
#include "lumeno/dictation/form13.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/media/real_player.h"
#include "platform/media/sound_file.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

inline const QString kDictationSection = QStringLiteral("听写测试");

// A lesson text of `sentences`, sentence k from 2k − 1 to 2k + 1 seconds in both recordings.
inline QString dictationLesson(const QStringList& sentences, const QStringList& chinese = {}) {
    QString text = QStringLiteral("*");
    for (int i = 0; i < sentences.size(); ++i) {
        const QString start = QString::number(2 * i + 1);
        const QString end = QString::number(2 * i + 3);
        text += sentences[i] + u'#' + chinese.value(i, QStringLiteral("中文")) +
                QStringLiteral("#000# #") + start + u'#' + end + u'#' + start + u'#' + end + u'*';
    }
    return text;
}

inline const QStringList kLesson1 = {
    QStringLiteral("Hello, my name is Anna."), QStringLiteral("I am a new☆ student☆ here."),
    QStringLiteral("What is your name?"), QStringLiteral("My name is Tom."),
    QStringLiteral("Nice to meet☆ you, Tom.")};
inline const QStringList kLesson3 = {
    QStringLiteral("Is this your bag☆?"), QStringLiteral("No, it is not my bag."),
    QStringLiteral("My bag is red☆."), QStringLiteral("This bag is blue☆."),
    QStringLiteral("Thank☆ you very much.")};

class DictationTest : public StudyShellTest {
  protected:
    void SetUp() override {
        StudyShellTest::SetUp();
        QDir().mkpath(real(QStringLiteral("\\soundeffect")));
        for (const char* name :
             {"type.wav", "wordright.wav", "wordwrong.wav", "sendone.wav", "Sen100.wav"}) {
            ASSERT_TRUE(platform::media::writeWavFile(
                real(QStringLiteral("\\soundeffect\\") + QLatin1String(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
        writeRtf(QStringLiteral("\\dkl.ocb"),
                 QStringLiteral("$hello[həˈləʊ]int. 你好$my[maɪ]pron. 我的$name[neɪm]n. 名字$"
                                "is[ɪz]v. 是$Anna[ˈænə]n. 安娜$thank you[θæŋk juː]谢谢你$"));
        writeRtf(QStringLiteral("\\ab.scc"), QStringLiteral("$get up$thank you$"));
        setDictation("朗读次数", "0");
        setDictation("间隔时间", "0");
        setDictation("句子", "1");
        setDictation("显示中文", "1");
        setDictation("进步曲线", "0");
    }

    void setDictation(const char* key, const char* value) {
        setSetting(kDictationSection, QString::fromUtf8(key), QString::fromUtf8(value));
    }

    // Puts lesson `lesson` of book 1 in place (user copy and master) with its recordings.
    void putLesson(int lesson, const QString& text) {
        writeRtf(lessonMasterPath(1, lesson), text);
        writeRtf(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QString::number(lesson)),
                 text);
        addRecording(QStringLiteral("\\sound\\1\\%1.mp3").arg(lesson));
        addRecording(QStringLiteral("\\sound\\第1册\\I-0%1.mp3").arg(lesson));
    }

    // Starts on book 1 lesson `lesson` with engine `engine` ("1" media player, "3" MCI, "2"
    // RealAudio) and the British recording; the dictation test is registered, not yet open.
    Form6& startOn(int lesson = 1, const char* engine = "1", const QString& text = QString()) {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("课程"), QStringLiteral("书本"), QStringLiteral("1"));
        setSetting(QStringLiteral("课程"), QStringLiteral("课文"), QString::number(lesson));
        setSetting(QStringLiteral("课程"), QStringLiteral("名称"), lessonTitle(1, lesson));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        putLesson(1, lesson == 1 && !text.isEmpty() ? text : dictationLesson(kLesson1));
        putLesson(3, lesson == 3 && !text.isEmpty() ? text : dictationLesson(kLesson3));
        Form6& main = start();
        RegisterDictationTest();
        return main;
    }

    // Opens the dictation test from the main window.
    Form13& open(int lesson = 1, const char* engine = "1", const QString& text = QString()) {
        Form6& main = startOn(lesson, engine, text);
        platform::testing::click(main.Command13);
        media.clearLog();
        return form13();
    }

    // The interface sounds played since the log was cleared, by file name.
    QStringList interfaceSounds() const {
        QStringList names;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("soundeffect"))) {
                const qsizetype slash = line.lastIndexOf(u'/');
                names.append(line.mid(slash + 1).section(u'"', 0, 0));
            }
        }
        return names;
    }

    // Field 3 of sentence `k` of the lesson in memory.
    static QString scoreField(int k) { return LessonText(form6().kewen).sentence(k).scores; }
};

}  // namespace lumeno::testing
