// What the word card tests share: sentence browse opened on a one-sentence lesson with a
// dictionary of the test's own, the engine chosen, and the learner's presses and releases on the
// sentence's labels.
#pragma once

#include "lumeno/sentence/form1_fixture.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

class WordCardTest : public SentencePlayTest {
  protected:
    // Opens sentence browse (a fresh run of the program) on a lesson of the one sentence
    // `english` with the dictionary text `dictionary` in "\dkl.ocb": in browse or recall mode,
    // with new words shown in colour 255 or not, on engine `engine` ("1" media player, "3" MCI,
    // "2" RealAudio).
    Form1& openOn(const QString& english, const QString& dictionary, const char* engine = "1",
                  bool browse = true, bool newWordsShown = true) {
        platform::forms::Forms::reset();
        setBrowse("英文", browse ? "True" : "False");
        setBrowse("中文", "True");
        setBrowse("注释", newWordsShown ? "True" : "False");
        setBrowse("关键词颜色", "255");
        setBrowse("自动播放", "False");
        setBrowse("朗读次数", "1");
        setBrowse("句子", "1");
        writeRtf(QStringLiteral("\\dkl.ocb"), dictionary);
        Form6& main = startOn(1, 1, engine);
        main.kewen = QStringLiteral("*") + english + QStringLiteral("#中文#000# #1.5#3#1.5#3*");
        platform::testing::click(main.Command1);
        media.clearLog();
        return form1();
    }
    Form1& openOn(const char* english, const char* dictionary, const char* engine = "1",
                  bool browse = true, bool newWordsShown = true) {
        return openOn(QString::fromUtf8(english), QString::fromUtf8(dictionary), engine, browse,
                      newWordsShown);
    }

    // The index of the `nth` label of the sentence with caption `caption` (0 when none).
    static int labelOf(Form1& w, const QString& caption, int nth = 1) {
        for (const int i : w.Label1.indexes()) {
            if (i > 0 && w.Label1(i).caption() == caption && --nth == 0) {
                return i;
            }
        }
        return 0;
    }
    static int labelOf(Form1& w, const char* caption, int nth = 1) {
        return labelOf(w, QString::fromUtf8(caption), nth);
    }
    // A press and release of `button` on label `index`.
    static void release(Form1& w, int index, int button = 1) {
        platform::testing::click(w.Label1(index), button);
    }
    // A press alone.
    static void press(Form1& w, int index) { w.Label1_MouseDown(index, 1, 0, 0, 0); }
    // A release with Ctrl held (the window saw Ctrl go down), then Ctrl let go.
    static void ctrlRelease(Form1& w, int index, int button = 1) {
        int ctrl = 17;
        w.Form_KeyDown(ctrl, 2);
        release(w, index, button);
        w.Form_KeyUp(ctrl, 0);
    }
    // The meaning as the card shows it: the shown characters in order.
    static QString meaningShown(Form1& w) {
        QString text;
        for (const int k : w.WordChineseLabel.indexes()) {
            if (k > 0 && w.WordChineseLabel(k).isVisible()) {
                text += w.WordChineseLabel(k).caption();
            }
        }
        return text;
    }
    // The bottom of the last meaning character shown.
    static float lastCharacterBottom(Form1& w) {
        float bottom = 0;
        for (const int k : w.WordChineseLabel.indexes()) {
            if (k > 0 && w.WordChineseLabel(k).isVisible()) {
                bottom = w.WordChineseLabel(k).top() + w.WordChineseLabel(k).height();
            }
        }
        return bottom;
    }
    // The English of the lesson's one sentence as the lesson text holds it now.
    static QString english() { return LessonText(form6().kewen).sentence(1).english; }
    // How often a sound whose file name ends in `name` was opened by any engine.
    int opens(const QString& name) const {
        int plays = 0;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("/") + name + QLatin1Char('"'))) {
                ++plays;
            }
        }
        return plays;
    }
};

}  // namespace lumeno::testing
