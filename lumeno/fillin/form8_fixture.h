// What the fill-in drill's tests share: the default user on book 1 lessons 1 and 3 as the sample
// content has them (five sentences each, two seconds apart in both recordings), a dictionary and
// a phrase list in the form the program ships them, the interface sounds and the two sounds of
// the Windows folder, the check pictures, the simulated media engine on the virtual clock, and
// the fill-in drill registered as the program does.
#pragma once

#include <QDir>

#include "lumeno/dictation/form13_fixture.h"
#include "lumeno/fillin/fill_in_drill.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/media/sound_file.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

inline const QString kFillInSection = QStringLiteral("听写练习");

class FillInTest : public DictationTest {
  protected:
    void SetUp() override {
        DictationTest::SetUp();
        QDir().mkpath(real(QStringLiteral("\\Windows\\media")));
        QDir().mkpath(real(QStringLiteral("\\Bitmap")));
        for (const char* name : {"\\Windows\\media\\type.wav", "\\Windows\\media\\wright.wav",
                                 "\\soundeffect\\sen100.wav", "\\words\\n\\name.wav"}) {
            QDir().mkpath(QFileInfo(real(QString::fromUtf8(name))).path());
            ASSERT_TRUE(platform::media::writeWavFile(real(QString::fromUtf8(name)),
                                                      QByteArray(2 * 441, '\0'), 22050, 1));
        }
        for (const char* name : {"checked.bmp", "unchecked.bmp"}) {
            QImage image(20, 20, QImage::Format_RGB32);
            image.fill(Qt::white);
            ASSERT_TRUE(
                image.save(real(QStringLiteral("\\Bitmap\\") + QLatin1String(name)), "BMP"));
        }
        // No automatic next lesson unless a test ticks it.
        setSetting(QStringLiteral("发音方式"), QStringLiteral("自动跳转下一课"),
                   QStringLiteral("0"));
        setFillIn("朗读次数", "0");
        setFillIn("间隔时间", "0");
        setFillIn("显示中文", "1");
        setFillIn("只听写关键词", "0");
        setFillIn("听写模式", "1");
        setFillIn("句子", "1");
        for (const char* key : {"词长", "解释", "音标", "读音", "字母", "单词", "整句"}) {
            setFillIn(key, "False");
        }
    }

    void setFillIn(const char* key, const char* value) {
        setSetting(kFillInSection, QString::fromUtf8(key), QString::fromUtf8(value));
    }

    // Starts on book 1 lesson `lesson` (its text `text` when given) with the fill-in drill
    // registered, not yet open.
    Form6& startFillIn(int lesson = 1, const char* engine = "1", const QString& text = QString()) {
        Form6& main = startOn(lesson, engine, text);
        RegisterFillInDrill();
        return main;
    }

    // Opens the fill-in drill from the main window ("填空").
    Form8& openFillIn(int lesson = 1, const char* engine = "1", const QString& text = QString()) {
        Form6& main = startFillIn(lesson, engine, text);
        platform::testing::click(main.Command4);
        media.clearLog();
        return form8();
    }

    // The sounds opened since the log was cleared whose path holds `part`.
    int opened(const QString& part) const {
        int n = 0;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(part, Qt::CaseInsensitive)) {
                ++n;
            }
        }
        return n;
    }
};

// The cells of the sentence shown, by text, and which of them are blanks.
inline QStringList cellTexts(const Form8& w) {
    QStringList texts;
    for (const int i : w.Label1.indexes()) {
        if (i > 0) {
            texts.append(w.Label1(i).caption());
        }
    }
    return texts;
}

inline QStringList blankTexts(const Form8& w) {
    QStringList texts;
    for (const int i : w.Label1.indexes()) {
        if (i > 0 && w.Label1(i).foreColor() == w.Label1(0).backColor()) {
            texts.append(w.Label1(i).caption());
        }
    }
    return texts;
}

}  // namespace lumeno::testing
