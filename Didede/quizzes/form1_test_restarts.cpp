// A finished test taken again: the pass just finished is marked in the lesson's study-list entry,
// its pass label shows the next pass from that entry, its results leave every record and the
// lesson file, and it starts over. The ordering and the meaning choice are here; the dictation's
// and the word fill's are with the typing exercises (Didede/typing/form1_test_restarts.cpp).
#include "Didede/lessons/study_list.h"
#include "Didede/quizzes/pass_marks.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::ShowPassLabel(int field, int label, int icon) {
    // A lesson missing from the study list, or an entry too short for the field, is at pass 1.
    StudyListData = RichTextBox4.text();
    const QString title = Label1(13).caption();
    const auto pos = lessons::findStudyListEntry(StudyListData, title);
    const QString entry = pos ? lessons::studyListEntryText(StudyListData, *pos) : QString();
    const int passes = lessons::countPassMarks(lessons::studyListField(entry, field));
    Label1(label).setCaption(QStringLiteral("[第%1遍]").arg(passes + 1));
    IconImage(icon).setLeft(Label1(label).left() + Label1(label).width() + 60 * DpiRatio);
    switch (field) {
        case lessons::kOrderPasses:
            OrderPassCount = passes;
            break;
        case lessons::kWritePasses:
            WritePassCount = passes;
            break;
        case lessons::kWordFillPasses:
            CurrentWordPassCount = passes;
            break;
        case lessons::kSelectPasses:
            SelectPassCount = passes;
            break;
        default:
            break;
    }
}

void countFinishedPass(Form1& f, int field, int icon) {
    // Taken again after a complete pass (its icon shows), outside an exam: the pass is marked in
    // the lesson's entry, so that the label and the next loads name the pass that follows. The
    // first mark is two "$", as the count leaves a field's last character out.
    if (!f.IconImage(icon).isVisible() || f.Picture7(89).isVisible()) {
        return;
    }
    const QString list = f.RichTextBox4.text();
    const auto pos = lessons::findStudyListEntry(list, f.Label1(13).caption());
    if (!pos) {
        return;
    }
    const QString marks = lessons::studyListField(lessons::studyListEntryText(list, *pos), field);
    f.SetStudyListField(field, marks.isEmpty() ? QStringLiteral("$$") : marks + QLatin1Char('$'));
}

void placeRetestLink(Form1& f, int icon) {
    static constexpr struct {
        int icon;
        int link;
    } kLinks[] = {{36, 297}, {34, 262}, {62, 330}, {75, 356}};
    for (const auto& k : kLinks) {
        const platform::forms::Image& after = f.IconImage(icon);
        platform::forms::Label& link = f.Label1(k.link);
        if (k.icon == icon && link.container() == after.container()) {
            link.setLeft(after.left() + after.width() + 60 * f.DpiRatio);
        }
    }
}

void Form1::StripResultMarks(const QString& first, const QString& second, bool atSentence) {
    const auto strip = [&](platform::forms::Label& record) {
        QString text = record.caption();
        text.remove(first);
        text.remove(second);
        if (text != record.caption()) {
            record.setCaption(text);
        }
    };
    const int shown = static_cast<int>(AllSenCount.toVal());
    for (int i = 1; i <= shown; ++i) {
        if (BasicLabel.isLoaded(i)) {
            strip(BasicLabel(i));
        }
    }
    // A filtered view strips the whole lesson too, and its current record goes to its own copy.
    if (WholeLessonCopiesHeld()) {
        for (int i = 1; i <= Label2.ubound(); ++i) {
            if (Label2.isLoaded(i)) {
                strip(Label2(i));
            }
        }
        const int current = static_cast<int>(f.toVal());
        const size_t at = current > 0 ? static_cast<size_t>(current) : 0;
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole) && BasicLabel.isLoaded(current)) {
            Label2(whole).setCaption(BasicLabel(current).caption());
        }
    }
    SaveData();
    // During an exam its start opens the lesson again.
    if (!Picture7(89).isVisible()) {
        LoadData();
        if (atSentence) {
            SenFrist();
        } else {
            WordFrist();
        }
    }
}

void Form1::SelectReturn() {
    countFinishedPass(*this, lessons::kSelectPasses, 62);
    SelectTotal = 0;
    ShowPassLabel(lessons::kSelectPasses, 322, 62);
    StripResultMarks(QStringLiteral("（选择错误）"), QStringLiteral("（选择正确）"));
}

void Form1::OrderToReturn() {
    countFinishedPass(*this, lessons::kOrderPasses, 59);
    ClearToOrder();
    SenFrist();
    RestOrder();
    ShowPassLabel(lessons::kOrderPasses, 294, 59);
}

}  // namespace Didede
