// Listen-and-choose, recall's sub-mode "2": the heard sentence's Chinese among four options. For
// every sentence the options are cleared and stacked in one of four orders (the right one is
// always Label8(1), only its place changes), and 100 ms later the other three take the Chinese of
// the sentences next to it in the option list, which is sorted by the length of the Chinese. A
// click judges the option once per pass: the result goes into field 15 of the record and the lesson
// file, the panel's counts follow, and the last sentence of the pass scores the lesson, opens the
// score window and, in an exam, hands on to ordering. The restart strips every result.
#include <algorithm>
#include <cmath>

#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/quizzes/recall_words.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

constexpr int kResultField = 15;
const QString kUntested = QStringLiteral(u"（未测试）");
const QString kRight = QStringLiteral(u"（正确）");
const QString kWrong = QStringLiteral(u"（错误）");

// Which option stands at each place, top to bottom, for the draw r = 1 to 4: the right answer
// Label8(1) lands at place r.
constexpr int kOrders[4][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}, {3, 4, 1, 2}, {2, 3, 4, 1}};

// A lesson score at least three characters wide: "007", "085", "100".
QString threeDigits(long long n) {
    QString text = QString::number(n);
    if (text.size() == 2) {
        text.prepend(QLatin1Char('0'));
    } else if (text.size() == 1) {
        text.prepend(QStringLiteral("00"));
    }
    return text;
}

void information(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral(u"提示"));
}

QString markPicture(int chosen) {
    return platform::files::resolve(QStringLiteral("\\Bitmap\\option_%1.bmp").arg(chosen));
}

// The notice under the options with `text`, fitted to it with its frame.
void notice(Form1& f, const QString& text) {
    f.Label1(346).setCaption(text);
    f.Picture7(85).setWidth(f.Label1(346).width() + 180 * f.DpiRatio);
    f.ModeShape(46).setWidth(f.Picture7(85).width());
    f.Picture7(85).setVisible(true);
}

}  // namespace

void Form1::ChineseSelect() {
    const float r = DpiRatio;
    for (int i = 1; i <= 4; ++i) {
        Label8(i).setBorderStyle(0);
        Label8(i).setForeColor(recall::kBlack);
    }
    IconImage(72).setVisible(false);
    IconImage(73).setVisible(false);

    const bool yaHei = Label8(1).fontName() == QStringLiteral(u"微软雅黑");
    const float first = yaHei ? -15 : 30;
    Picture7(83).setTop(1620 * r);

    if (!ChoiceShuffleSeeded) {
        platform::runtime::randomize();
        ChoiceShuffleSeeded = true;
    }
    const int draw = std::clamp(static_cast<int>(platform::runtime::rnd() * 4 + 1), 1, 4);
    for (int place = 0; place < 4; ++place) {
        const int option = kOrders[draw - 1][place];
        const float top = (first + 400 * place) * r;
        Label8(option).setTop(top);
        Image7(option).setTop(top);
    }
    for (int i = 1; i <= 4; ++i) {
        Image7(i).setPicture(markPicture(0));
        if (yaHei) {
            Image7(i).setTop(Image7(i).top() + 60 * r);
        }
    }
    Label8(1).setCaption(SenChineseLabel.caption());
    Label8(1).setVisible(true);
    Image7(1).setVisible(true);
    if (equalsOrUnevaluable(ModeIndex, 8)) {
        Timer25(52).setEnabled(false);
        Timer25(52).setEnabled(true);
    }
}

void Form1::ChineseOptionsFill() {
    Timer25(52).setEnabled(false);
    const int count = List5.listCount();
    const int current = static_cast<int>(f.toVal());
    const QString chinese =
        ChineseTextLabel.isLoaded(current) ? ChineseTextLabel(current).caption() : QString();
    const QString wanted = QLatin1Char(']') + chinese + QLatin1Char('*');
    int i = count - 1;
    for (int k = 0; k < count; ++k) {
        if (List5.list(k).contains(wanted)) {
            i = k;
            break;
        }
    }
    const int c = count - i;
    int neighbours[3];
    if (c > 3) {
        neighbours[0] = i + 1, neighbours[1] = i + 2, neighbours[2] = i + 3;
    } else if (c == 3) {
        neighbours[0] = i - 1, neighbours[1] = i + 1, neighbours[2] = i + 2;
    } else if (c == 2) {
        neighbours[0] = i - 2, neighbours[1] = i - 1, neighbours[2] = i + 1;
    } else {
        neighbours[0] = i - 3, neighbours[1] = i - 2, neighbours[2] = i - 1;
    }
    if (count > 0) {
        List5.setListIndex(i);
    }
    for (int n = 0; n < 3; ++n) {
        Label& option = Label8(n + 2);
        const int k = neighbours[n];
        // A short list leaves an option without a neighbour empty and out of sight.
        const bool exists = k >= 0 && k < count;
        QString text;
        if (exists) {
            const QString entry = List5.list(k);
            const qsizetype close = entry.indexOf(QLatin1Char(']'));
            text = entry.mid(close + 1);
            text.remove(QLatin1Char('*'));
        }
        option.setCaption(text);
        option.setVisible(exists);
        Image7(n + 2).setVisible(exists);
    }
}

void Form1::wcd() {
    const float r = DpiRatio;
    const int k = ChineseOptionIndex;
    if (k >= 1 && k <= 4 && Label1(344).caption() == kUntested) {
        // The English shows once the answer is given.
        ModeShape(31).setVisible(false);
        recall::uncoverAll(*this);
        Image7(k).setPicture(markPicture(1));

        const bool right = Label8(k).caption() == SenChineseLabel.caption();
        const float markTop = Label8(k).top() + (equalsOrUnevaluable(WinOrder, 0) ? 0 : 45 * r);
        if (right) {
            Label1(344).setCaption(kRight);
            IconImage(74).setVisible(true);
            notice(*this, QStringLiteral(u"回答正确，请点击空白处进入下一句"));
            IconImage(72).setTop(markTop);
            IconImage(72).setVisible(true);
            IconImage(73).setVisible(false);
        } else {
            notice(*this, QStringLiteral(u"回答错误，请点击空白处进入下一句"));
            Label1(344).setCaption(kWrong);
            IconImage(74).setVisible(false);
            IconImage(73).setTop(markTop);
            IconImage(73).setVisible(true);
            IconImage(72).setVisible(false);
            Label8(1).setBorderStyle(1);
        }

        // The result into field 15 of the record; a filtered view writes the whole lesson's copy
        // at the index it keeps for the record.
        const int current = static_cast<int>(f.toVal());
        if (current >= 1 && BasicLabel.isLoaded(current)) {
            const QString record = lessons::replaceRecordField(BasicLabel(current).caption(),
                                                               kResultField, Label1(344).caption());
            BasicLabel(current).setCaption(record);
            if (WholeLessonCopiesHeld()) {
                const size_t at = static_cast<size_t>(current);
                const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
                if (whole >= 1 && Label2.isLoaded(whole)) {
                    Label2(whole).setCaption(record);
                }
            }
            SaveData();
        }

        // The pass's counts. The accuracy counts from the first answer, right or wrong, as the
        // lesson's recount at the next load does: wrong answers read "0%", not the "-" of a pass
        // not yet begun.
        if (right) {
            Label1(365).setCaption(QString::number(val(Label1(365).caption()) + 1));
        }
        Label1(353).setCaption(QString::number(val(Label1(353).caption()) + 1));
        const double rightCount = val(Label1(365).caption());
        const double answered = val(Label1(353).caption());
        if (answered > 0) {
            Label1(366).setCaption(
                platform::runtime::cStr(std::floor(rightCount / answered * 100)) +
                QStringLiteral("%"));
        }
        Label1(360).setCaption(Label1(353).caption() + QStringLiteral(" / ") +
                               SenCountLabel.caption());
        Label1(348).setLeft(Label1(360).left() + Label1(360).width() + 60 * r);
        IconImage(75).setLeft(Label1(348).left() + Label1(348).width() + 60 * r);
        placeRetestLink(*this, 75);
        const double total = val(SenCountLabel.caption());
        if (total != 0) {
            Picture7(88).setLeft(
                static_cast<float>(Picture7(87).width() * answered / total - Picture7(88).width()));
        }

        const bool finished = answered == total;
        IconImage(75).setVisible(finished);
        Label1(356).setVisible(finished);
        if (finished) {
            notice(*this, QStringLiteral(u"本课测试完成，如需重新测试请点击“再次测试”"));
            ChineseLesson =
                threeDigits(static_cast<long long>(std::floor(rightCount / answered * 100)));

            const bool exam = Picture7(89).isVisible();
            ScoreWindow& window = scoreWindow();
            if (exam) {
                window.load();
            } else {
                window.show(this);
            }
            window.wd5();
            window.Label1.setCaption(window.Label1.caption() + QStringLiteral(u"（空格关闭）"));
            if (exam) {
                const double score = val(ChineseLesson.toText());
                information(
                    QStringLiteral(u"听译练习得分：") + platform::runtime::cStr(score) +
                    QStringLiteral(u"分，请点击确定或按回车继续\r\n下一考试科目：排序练习"));
                TestNum = TestNum.toVal() + score * 0.2;
                window.unload();
                ModeIndex = 10;
                ModeSelect();
                PlaceTabHighlight();
                SenFrist();
            }
        }
    } else if (k >= 1 && k <= 4) {
        information(Label1(356).isVisible()
                        ? QStringLiteral(u"本课句子已测试完成，请点击“再次测试”重新开始测试")
                        : QStringLiteral(u"该句子已进行过测试，请点击页面空白处进入下一句"));
    }
    // The notice under the results box, whose first row holds "再次测试".
    Picture7(85).setTop(Picture7(83).top() + Picture7(83).height() + 120 * r);
}

void Form1::ChineseReturn() {
    countFinishedPass(*this, lessons::kChoicePasses, 75);
    ChineseTotal = 0;
    ShowPassLabel(lessons::kChoicePasses, 348, 75);
    StripResultMarks(kWrong, kRight, true);
}

void Form1::Label8_Click(int Index) {
    ChineseOptionIndex = Index;
    wcd();
}

void Form1::Image7_Click(int Index) {
    ChineseOptionIndex = Index;
    wcd();
}

void Form1::Label8_MouseMove(int Index, int, int, float, float) {
    for (int i = 1; i <= 4; ++i) {
        Label8(i).setForeColor(recall::kBlack);
    }
    Label8(Index).setForeColor(platform::forms::rgb(0, 0, 255));
}

void Form1::Image7_MouseMove(int Index, int Button, int Shift, float X, float Y) {
    Label8_MouseMove(Index, Button, Shift, X, Y);
}

void Form1::SoundChineseModePicture_MouseMove(int, int, float, float) {
    for (int i = 1; i <= 4; ++i) {
        Label8(i).setForeColor(recall::kBlack);
    }
}

void Form1::SoundChineseModePicture_Click() {
    const bool clear = !recall::wordCardShown() && !WordCuePicture.isVisible();
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    if (clear && Label1(344).caption() != kUntested) {
        recall::goOn(*this);
    }
    WordCuePicture.setVisible(false);
    HideWordCard();
    WordEditMode = false;
}

void Form1::List5_MouseUp(int, int, float, float) {
    // The hidden list's selection, as a plain message.
    platform::forms::MsgBox(QString::number(List5.listIndex()));
}

}  // namespace Didede
