// What the full-text browse tests share: the default user logged in with a lesson in kewen and
// the settings of section "全文模式" in the main window's Label10(0)–Label10(12), the window
// registered as the program does, and "全文" to open it.
#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>

#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "platform/media/real_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

// A lesson of `count` sentences; sentence k is "Sentence number k is here." with the Chinese
// "第k句。", no note, and times k*10 .. k*10+2.
inline QString lessonOf(int count) {
    QString text = QStringLiteral("*");
    for (int k = 1; k <= count; ++k) {
        text += QStringLiteral("Sentence number %1 is here.#第%1句。#000# #%2#%3#%2#%3*")
                    .arg(k)
                    .arg(k * 10)
                    .arg(k * 10 + 2);
    }
    return text;
}

class FullTextTest : public StudyShellTest {
  protected:
    // The stored settings in Label10 order: layout, reads, pause, Chinese, continuous play, new
    // words shown, new-word colour, maximised, English size and font, Chinese size and font,
    // numbers.
    QStringList settings = {QStringLiteral("2"),     QStringLiteral("1"),
                            QStringLiteral("0"),     QStringLiteral("1"),
                            QStringLiteral("False"), QStringLiteral("1"),
                            QStringLiteral("255"),   QStringLiteral("False"),
                            QStringLiteral("14.25"), QStringLiteral("Times New Roman"),
                            QStringLiteral("10.5"),  QStringLiteral("新宋体"),
                            QStringLiteral("True")};

    // Logs in with `lesson` as the current lesson and the settings above.
    Form6& begin(const QString& lesson) {
        writeBitmaps();
        start();
        RegisterFullTextBrowse();
        return useLesson(lesson);
    }
    // The next case of a table that shares one logged-in program (begin() made it and the case
    // before closed its window): `lesson` as the current lesson and the settings above, put into
    // the main window as begin() puts them after the login.
    Form6& useLesson(const QString& lesson) {
        Form6& main = form6();
        main.kewen = lesson;
        for (int i = 0; i <= 12; ++i) {
            main.Label10(i).setCaption(settings[i]);
        }
        form18().WinMax.setChecked(settings[7] == QStringLiteral("True"));
        form18().ClickMax.setChecked(settings[7] == QStringLiteral("True"));
        return main;
    }
    // The same with the lesson's recording (book 1, lesson 1, 60 s) open in engine `engine`
    // ("1" media player, "3" MCI, "2" RealAudio) and the British voice, and the dictionary text
    // `dictionary` in "\dkl.ocb".
    Form6& beginOn(const QString& lesson, const char* engine, const QString& dictionary = {}) {
        platform::media::RealPlayer::setAvailable(true);
        setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QString::fromUtf8(engine));
        setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("1"));
        addRecording(QStringLiteral("\\sound\\1\\1.mp3"));
        if (!dictionary.isEmpty()) {
            writeRtf(QStringLiteral("\\dkl.ocb"), dictionary);
        }
        return begin(lesson);
    }
    // The window's four bitmaps, each a small picture of its own colour.
    void writeBitmaps() {
        QDir().mkpath(real(QStringLiteral("\\bitmap")));
        const char* names[] = {"check_0.bmp", "check_1.bmp", "option_0.bmp", "option_1.bmp"};
        int shade = 40;
        for (const char* name : names) {
            QImage image(16, 16, QImage::Format_RGB32);
            image.fill(QColor(shade, shade, shade));
            image.save(real(QStringLiteral("\\bitmap\\") + QString::fromUtf8(name)), "BMP");
            shade += 50;
        }
    }
    // Opens the window with the main window's "全文".
    Form2& open() {
        platform::testing::click(form6().Command5);
        return form2();
    }
    // The captions of Label1(1) … Label1(n) with "☆" after each new word, as the unload joins
    // them.
    static QStringList runs(Form2& window, int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i) {
            out << window.Label1(i).caption();
        }
        return out;
    }
};

}  // namespace lumeno::testing
