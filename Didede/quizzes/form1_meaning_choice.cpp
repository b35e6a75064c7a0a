// The word-meaning choice, the word panel's third view: the current word's meaning among four
// options (Label5(1) always holds the right one, only its place changes). A click judges it once:
// tick or cross beside the option, the result under the word. A new word's result goes into its
// token in the lesson and counts in the pass; the last new word of the pass scores the lesson,
// opens the score window and, in an exam, hands on to the word fill in its test mode. A word that
// is not new takes no answer: its tip says so. A press on the panel goes on to the next word once
// answered.
#include <cmath>

#include "Didede/exam/score_window.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using layout::bottomOf;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::val;

namespace {

const QString kUntested = QStringLiteral(u"（未测试）");
const QString kRight = QStringLiteral(u"（选择正确）");
const QString kWrong = QStringLiteral(u"（选择错误）");
// The subfield of a word token that keeps the choice (0-based, "$"-separated).
constexpr int kChoiceSubfield = 4;

void information(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral(u"提示"));
}

QString threeDigits(long long n) {
    QString text = QString::number(n);
    if (text.size() == 2) {
        text.prepend(QLatin1Char('0'));
    } else if (text.size() == 1) {
        text.prepend(QStringLiteral("00"));
    }
    return text;
}

// `record` with `result` put into the choice subfield of token n (the token after the n-th
// "^"), right after the token's fourth "$". A token with too few "$" gains empty subfields first,
// so that no other subfield moves and the result stays a subfield of its own. A token the record
// does not hold leaves the record as it was.
QString withChoice(const QString& record, int n, const QString& result) {
    if (n < 1) {
        return record;
    }
    qsizetype p = -1;
    for (int i = 0; i < n; ++i) {
        p = record.indexOf(QLatin1Char('^'), p + 1);
        if (p < 0) {
            return record;
        }
    }
    const qsizetype q = record.indexOf(QLatin1Char('^'), p + 1);
    if (q < 0) {
        return record;
    }
    QString token = record.mid(p + 1, q - p - 1);
    while (token.count(QLatin1Char('$')) < kChoiceSubfield + 1) {
        token += QLatin1Char('$');
    }
    qsizetype at = -1;
    for (int i = 0; i < kChoiceSubfield; ++i) {
        at = token.indexOf(QLatin1Char('$'), at + 1);
    }
    token.insert(at + 1, result);
    return record.left(p + 1) + token + record.mid(q);
}

}  // namespace

void Form1::DesignMeaningChoiceControls() {
    SelectModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        SelectModePicture_MouseDown(Button, Shift, X, Y);
    });
    SelectModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        SelectModePicture_MouseMove(Button, Shift, X, Y);
    });
    SelectModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        SelectModePicture_MouseUp(Button, Shift, X, Y);
    });
}

// The notice panel fitted to its text, under the pass's results bar, and shown.
static void showChoiceNotice(Form1& f, const QString& text) {
    const float r = f.DpiRatio;
    f.Label1(321).setCaption(text);
    f.Picture7(81).setWidth(f.Label1(321).width() + 180 * r);
    f.ModeShape(42).setWidth(f.Picture7(81).width());
    f.Picture7(81).setTop(bottomOf(f.Picture7(78)) + 90 * r);
    f.Picture7(81).setVisible(true);
}

void Form1::ShowChoiceNotOffered() {
    showChoiceNotice(*this, QStringLiteral(u"当前单词没有四个不同的词义可选，不作测试，"
                                           u"请点击页面空白处进入下一词"));
}

void Form1::SelectClick() {
    const int k = SelectOptionIndex;
    if (k < 1 || k > 4) {
        return;
    }
    // 1. Once per word and pass.
    if (Label1(329).caption() != kUntested) {
        information(Label1(330).isVisible()
                        ? QStringLiteral(u"本课单词已测试完成，请点击“再次测试”重新开始测试")
                        : QStringLiteral(u"该单词已进行过测试，请点击页面空白处进入下一词"));
        return;
    }
    // A word that is not tested takes no answer: the tip says to go on to a tested word. Judged
    // like a new word, it showed "（选择正确）" and a tick that counted nowhere.
    if (bmf.toText().isEmpty()) {
        SetUntestedWordTips();
        Picture7(82).setVisible(true);
        return;
    }
    // A word without four different meanings is no test.
    if (!ChoiceOffered) {
        return;
    }
    const float r = DpiRatio;
    // 2-5. The chosen mark, the judgement by the exact text, tick or cross beside the option.
    Image4(k).setPicture(platform::files::resolve(QStringLiteral("\\Bitmap\\option_1.bmp")));
    const bool right = Label5(k).caption() == Label5(1).caption();
    const float edge = Label5(k).left() + Label5(k).width();
    const float top = Label5(k).top() + (equalsOrUnevaluable(WinOrder, 0) ? 0 : 45 * r);
    QString text;
    if (right) {
        Label1(329).setCaption(kRight);
        IconImage(61).setVisible(true);
        IconImage(63).setLeft(edge);
        IconImage(63).setTop(top);
        IconImage(63).setVisible(true);
        IconImage(71).setVisible(false);
        text = QStringLiteral(u"回答正确，请点击页面空白处进入下一词");
    } else {
        Label1(329).setCaption(kWrong);
        IconImage(61).setVisible(false);
        IconImage(71).setLeft(edge + 30 * r);
        IconImage(71).setTop(top);
        IconImage(71).setVisible(true);
        IconImage(63).setVisible(false);
        Label5(1).setBorderStyle(1);
        text = QStringLiteral(u"回答错误，请点击页面空白处进入下一词");
    }
    Label1(321).setCaption(text);
    // 7-8.
    showChoiceNotice(*this, text);
    CurrentSelectSave();
}

void Form1::CurrentSelectSave() {
    const float r = DpiRatio;
    // 1. The result into the word's token; a filtered view writes the whole lesson's copy at the
    // index it keeps for the record.
    const int current = static_cast<int>(f.toVal());
    if (current >= 1 && BasicLabel.isLoaded(current)) {
        const QString record =
            withChoice(BasicLabel(current).caption(), static_cast<int>(SenWordIndex.toVal()),
                       Label1(329).caption());
        BasicLabel(current).setCaption(record);
        if (WholeLessonCopiesHeld()) {
            const size_t at = static_cast<size_t>(current);
            const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
            if (whole >= 1 && Label2.isLoaded(whole)) {
                Label2(whole).setCaption(record);
            }
        }
    }
    // 2-3. The counts, the lesson saved.
    const bool right = Label1(329).caption() == kRight;
    if (right) {
        Label1(339).setCaption(QString::number(val(Label1(339).caption()) + 1, 'g', 15));
    }
    Label1(327).setCaption(QString::number(val(Label1(327).caption()) + 1, 'g', 15));
    SaveData();

    // 4. The accuracy, the progress and the bar. The accuracy counts from the first answer, right
    // or wrong, as the lesson's recount at the next load does: a pass of wrong answers reads
    // "0%", not the "-" of a pass not yet begun.
    const double rightCount = val(Label1(339).caption());
    const double answered = val(Label1(327).caption());
    if (answered > 0) {
        Label1(340).setCaption(platform::runtime::cStr(std::floor(rightCount / answered * 100)) +
                               QStringLiteral("%"));
    }
    Label1(334).setCaption(Label1(327).caption() + QStringLiteral(" / ") +
                           WordCountLabel.caption());
    const double total = val(WordCountLabel.caption());
    if (total != 0) {
        Picture7(80).setLeft(
            static_cast<float>(Picture7(79).width() * answered / total - Picture7(80).width()));
    }
    Label1(322).setLeft(Label1(334).left() + Label1(334).width() + 105 * r);
    IconImage(62).setLeft(Label1(322).left() + Label1(322).width() + 30 * r);
    placeRetestLink(*this, 62);

    // 5. The pass goes on until every new word is answered.
    if (answered != total) {
        IconImage(62).setVisible(false);
        Label1(330).setVisible(false);
        return;
    }
    // 6-7. Finished: the link to take it again, the final notice a moment later, the score.
    IconImage(62).setVisible(true);
    Label1(330).setVisible(true);
    Timer25(51).setEnabled(false);
    Timer25(51).setEnabled(true);
    SelectLesson = threeDigits(static_cast<long long>(std::floor(rightCount / answered * 100)));

    // 8. The score window: only loaded during an exam.
    const bool exam = Picture7(89).isVisible();
    ScoreWindow& window = scoreWindow();
    if (exam) {
        window.load();
    } else {
        window.show(this);
    }
    window.wd4();
    window.Label1.setCaption(window.Label1.caption() + QStringLiteral(u"（空格关闭）"));
    if (!exam) {
        return;
    }
    // 9. The exam's first step: weighed, then the word fill in its test mode.
    const double score = val(SelectLesson.toText());
    information(QStringLiteral(u"词义选择得分：") + platform::runtime::cStr(score) +
                QStringLiteral(u"分，请点击确定或按回车继续\r\n下一考试科目：句子填空"));
    TestNum = TestNum.toVal() + score * 0.1;
    window.unload();
    ModeIndex = 9;
    ModeSelect();
    PlaceTabHighlight();
    WordFrist();
    Form2& m = form2();
    m.SetTheWord(2).setVisible(false);
    m.SetTheMode(1).setChecked(true);
    m.SetTheMode(0).setChecked(false);
    Picture7(72).setVisible(true);
    TM48 = QStringLiteral("1");
    tzm();
}

void Form1::SelectFinishedNotice() {
    Timer25(51).setEnabled(false);
    showChoiceNotice(
        *this, QStringLiteral(u"恭喜您已完成本课单词测试，如需重新测试请点击“再次测试”或按Ctrl键"));
}

void Form1::Label5_Click(int Index) {
    SelectOptionIndex = Index;
    SelectClick();
}

void Form1::Image4_Click(int Index) {
    SelectOptionIndex = Index;
    SelectClick();
}

void Form1::Label5_MouseMove(int Index, int, int, float, float) {
    for (int i = 1; i <= 4; ++i) {
        Label5(i).setForeColor(platform::forms::rgb(0, 0, 0));
    }
    Label5(Index).setForeColor(platform::forms::rgb(0, 0, 255));
}

void Form1::Image4_MouseMove(int Index, int Button, int Shift, float X, float Y) {
    Label5_MouseMove(Index, Button, Shift, X, Y);
}

void Form1::SelectModePicture_MouseDown(int Button, int, float X, float Y) {
    if (Button == platform::forms::vbLeftButton) {
        VoicePause();
        // Going on only once the word is answered (a word that is not tested takes no answer)
        // and no return notice is up.
        if (!Picture7(63).isVisible() &&
            (Label1(329).caption() != kUntested || !ChoiceOffered || bmf.toText().isEmpty())) {
            if (Command1.isEnabled()) {
                Command1_Click();
            } else if (Command6.isEnabled()) {
                Command6_Click();
            }
        }
    } else if (Button == platform::forms::vbRightButton) {
        Picture7(63).setVisible(false);
        popupAt(form2().RecordSet, SelectModePicture, X, Y);
    }
    HideWordCard();
    SetFoc();
    WordEditMode = false;
}

void Form1::SelectModePicture_MouseMove(int Button, int Shift, float X, float Y) {
    // As the word panel's own move: the hints and pop-ups go, the options turn black.
    VoiceModePicture_MouseMove(Button, Shift, X, Y);
}

void Form1::SelectModePicture_MouseUp(int Button, int Shift, float X, float Y) {
    VoiceModePicture_MouseUp(Button, Shift, X, Y);
}

}  // namespace Didede
