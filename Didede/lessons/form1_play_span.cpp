// The first finishing phase of the lesson opening, on both roads (a lesson without a file leaves
// the previous lesson in memory and this works on it): the play span of the video player, the
// cover variant, the per-mode set-up, the notebook and self-built menus, the high-water marks of
// the control arrays and the new-word list.
#include <optional>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// Field 3 (the end second) of the lesson's last record, as text: the record opened by the "*"
// before the closing one, cut between its third and fourth "#". Nothing when the text has no
// such record.
std::optional<QString> lastRecordEnd(const QString& lesson) {
    if (lesson.size() < 2) {
        return std::nullopt;
    }
    const qsizetype star = lesson.lastIndexOf(QLatin1Char('*'), lesson.size() - 2);
    if (star < 0) {
        return std::nullopt;
    }
    qsizetype hash[4];
    qsizetype from = star;
    for (qsizetype& h : hash) {
        h = lesson.indexOf(QLatin1Char('#'), from + 1);
        if (h < 0) {
            return std::nullopt;
        }
        from = h;
    }
    return lesson.mid(hash[2] + 1, hash[3] - hash[2] - 1);
}

}  // namespace

void Form1::PlaySpanAndModeHooks() {
    const float r = DpiRatio;
    Form2& menus = form2();

    // The span in the engine's unit: under the backup engine S1 is in ms already, and its end
    // second is brought to ms with it. An end that cannot be read keeps the length as it was.
    const double factor = Option3.value() ? 1000 : 1;
    const double start = S1.toVal();
    if (const auto end = lastRecordEnd(LessonData.toText())) {
        if (const auto second = platform::runtime::cDbl(*end)) {
            LessonSpanLength = (*second - start) * factor;
        }
    }
    LessonSpanStart = start * factor;

    // The covered text's layout; none chosen (an empty value, also as read back from the
    // settings file) covers nothing.
    const std::optional<double> layout = ClickMode.toNumber();
    if (layout == 1) {
        PointChinese();
    } else if (layout == 2) {
        PointEnglish();
    } else if (layout == 3) {
        PointEnglishChinese();
    }
    WriteText.setText(QString());

    // A lesson opened in the video mode plays at once from its current sentence.
    if (equalsOrUnevaluable(ModeIndex, 5)) {
        ReadTimer.setEnabled(false);
        VideoTimer.setEnabled(true);
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
        VoiceSetPosition();
        VideoReadCommandClick();
    }

    SetPos();
    GetWord();
    SetWordButtons();
    PlaceModeShapeIcon();
    Picture13.setLeft(width() - Picture13.width() - 700 * r);
    Picture13.setTop(2175 * r);

    // The caption of the item is the state: it offers the other choice. A disabled item
    // leaves the numbers and icons as they are.
    const int sentences = static_cast<int>(AllSenCount.toVal());
    if (menus.ShowIndex.isEnabled()) {
        const bool numbers = menus.ShowIndex.caption() == QStringLiteral("隐藏句子序号");
        for (int i = 1; i <= sentences; ++i) {
            SenNumLabel(i).setVisible(numbers);
            AllVoiceImage(i).setVisible(!numbers);
        }
    }

    // The import items delete in the notebook; the self-built items work only in a
    // self-built textbook.
    SetCurrentNext();
    SetNoteVideo();
    const bool notebook = CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse);
    const QString noteCaption =
        notebook ? QStringLiteral("将当前句从笔记本中删除") : QStringLiteral("将当前句导入笔记本");
    menus.ToNote.setCaption(noteCaption);
    menus.SelectNote.setVisible(!notebook);
    menus.WordSetNote.setCaption(noteCaption);
    menus.irk(0).setVisible(notebook);
    const bool selfBuilt = CurrentBook.contains(QStringLiteral("自建"));
    for (int i : {8, 10, 11}) {
        menus.ytm(i).setEnabled(selfBuilt);
    }

    // Controls exist up to these numbers; the next opening makes only those above them.
    if (LastWordCount.toVal() < AllWordCount.toVal()) {
        LastWordCount = AllWordCount;
    }
    if (LastSenCount.toVal() < AllSenCount.toVal()) {
        LastSenCount = AllSenCount;
    }

    Timer25(5).setEnabled(true);
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        Timer18.setEnabled(true);
    }

    // In lesson order the first sentence's icons line up with its first word; a control
    // that does not exist yet skips its line.
    if (equalsOrUnevaluable(om, 1) && AllWordTextLabel.isLoaded(1) && AllVoiceImage.isLoaded(1)) {
        const platform::forms::Label& first = AllWordTextLabel(1);
        platform::forms::Image& icon = AllVoiceImage(1);
        icon.setTop(first.top() + first.height() / 2 - icon.height() / 2 - 15 * r);
        HornImage(1).setTop(icon.top() - 15 * r);
        SenNumLabel(1).setTop(icon.top() - 15 * r);
        SenNumLabel(1).setLeft(SenNumLabel(0).left() - 75 * r);
    }

    LoadWordList();
    ListMode();

    // Word study leaves the player paused at the start of the current sentence.
    if (equalsOrUnevaluable(ModeIndex, 6)) {
        Text1(3).setText(QString());
        SpellLetterCount = 0;
        SetFoc();
        CloseTimer();
        NoteReadSen = false;
        VoicePause();
        Timer19.setEnabled(true);
    }

    HoverRowIndex = 0;
}

}  // namespace Didede
