// Showing a record: its number and the next button's caption (hbs), then the record as cells
// (BuildBlanks): the Chinese line or its mask, the seconds for the engines, the cells with the
// blanks of the blank mode, listed phrases kept in one cell, the first blank, everything of one
// sentence reset and the reading armed. Also a click on a cell, the hint labels and the hint
// switches. A record with fewer than seven "#" reads its missing fields as empty.
#include <cmath>

#include "lumeno/drills/drill_cells.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kNewWordMark = QStringLiteral("☆");

}  // namespace

void Form8::hbs() {
    const QString& text = form6().kewen;
    // The record.
    CutRecord();
    // Its number: the "*" counted from the first up to the one at RecordStart (at least 1).
    int count = 0;
    qsizetype at = text.indexOf(QLatin1Char('*'));
    while (at >= 0) {
        ++count;
        if (at + 1 >= RecordStart) {
            break;
        }
        at = text.indexOf(QLatin1Char('*'), at + 1);
    }
    Label7.setCaption(QString::number(count < 1 ? 1 : count));
    // The cells.
    BuildBlanks();
    // The next button tells what it does at the last sentence.
    if (Label6.caption() != Label7.caption()) {
        Command1.setCaption(QStringLiteral("下一句"));
    } else if (form6().Check2.value() != 0) {
        Command1.setCaption(QStringLiteral("下一课"));
    } else {
        Command1.setCaption(QStringLiteral("首句"));
        SenTipPicture.setVisible(false);
    }
}

void Form8::LayOutChineseLine(const QString& chinese) {
    ShowChineseByCheckBox();
    Label4.setAutoSize(true);
    Label4.setWordWrap(false);
    Label4.setCaption(chinese);
    Label4.setToolTipText(chinese);
    // A line wider than 5300 twips wraps within that width.
    if (Label4.width() > 5300 * k) {
        const int lines = static_cast<int>(std::round(Label4.width()) / std::round(5300 * k)) + 1;
        Label4.setAutoSize(false);
        Label4.setWordWrap(true);
        Label4.setHeight(lines * Label10(3).height());
        Label4.setWidth(5300 * k);
    }
}

void Form8::BuildBlanks() {
    Form6& main = form6();

    // Fields, the Chinese line by the check box, wrapped when wide.
    const LessonSentence fields = LessonSentence::fromRecord(CurrentRecord);
    SentenceText = fields.english;
    LayOutChineseLine(fields.chinese);

    // The score history; the hint row follows the Chinese line.
    ScoreHistory = fields.scores;
    Picture6.setTop(Label4.top() + Label4.height() + 120 * k);

    // No play counted; the repeat timer stopped with the current gap.
    main.PlayNum = 0;
    main.rPlayNum = 0;
    Timer1.setInterval(GapInterval());
    Timer1.setEnabled(false);

    // Seconds of the chosen recording.
    const bool british = main.Option3.value();
    const double start = val(british ? fields.britishStart : fields.americanStart);
    const double end = val(british ? fields.britishEnd : fields.americanEnd);
    main.kv1 = start;
    main.rv1 = start;
    main.kv2 = end;
    main.rv2 = end;

    // The sentence number's place.
    Label7.setLeft((Label7.width() > 110 * k ? 8420 : 8460) * k);

    // The cells: every word a blank, or only the new words.
    drills::RemoveCells(Label1, Line1);
    drills::CellPlaces places;
    places.moveUpAt = 4344;
    places.barWidth = Label11(14).width();
    places.k = k;
    places.blankEveryWord = FillMode == 0;
    places.blankNewWords = true;
    WordCount = drills::LayOutCells(Label1, Line1, SentenceText, places);

    // The curve of this sentence's scores.
    DrawScoreCurve();

    // Listed phrases become one cell; the phrase still counts as its words.
    drills::JoinPhrases(Label1, Line1, main.wws);

    // A sentence without words keeps the last weight (no blank reads it).
    if (WordCount > 0) {
        BlankWeight = 100.0 / WordCount;
    }
    HintKey = 2;

    // The first blank is current; no costs yet.
    CurrentBlank = drills::FirstBlank(Label1);
    MarkCurrentBlank();
    Costs = drills::DrillCosts();

    // Typing box and prompts.
    Text1.setLocked(false);
    Text1.setFocus();
    Text1.setText(QString());
    Picture3.setVisible(false);
    Frame5.setVisible(false);
    Label11(10).setCaption(QStringLiteral("(按相应键可提示)"));

    // The hints switched on appear for the first blank; no A-B repeat here.
    ResetHints();
    ShowAutoHints();
    Picture11.setVisible(false);
    Command16.setEnabled(false);

    // Read aloud 1.2 seconds later when the repeat count is above 0.
    if (val(Label12.caption()) > 0) {
        Timer7.setEnabled(true);
    }

    // No earlier new word: nothing to go back to in new-word mode.
    if (FillMode == 1 && RecordStart > 1 &&
        main.kewen.lastIndexOf(kNewWordMark, RecordStart - 2) < 0) {
        Command2.setEnabled(false);
    } else if (FillMode == 1 && RecordStart <= 1) {
        Command2.setEnabled(false);
    }

    // The mask of the Chinese line.
    Label11(2).setWidth(Label4.width());
    Label11(2).setHeight(Label4.height());
    Label11(2).setCaption(MaskChinese(fields.chinese));

    // Prompts off, the repeat timer off, whatever plays stopped.
    Picture10.setVisible(false);
    Timer1.setEnabled(false);
    main.StopSentenceSound();
}

void Form8::Label1_MouseDown(int index, int button, int, float, float) {
    if (button != platform::forms::vbLeftButton || !Label1.isLoaded(index) || index < 1) {
        return;
    }
    Frame5.setVisible(false);
    Label11(10).setCaption(QStringLiteral("(按相应键可提示)"));
    // A blank is revealed at the cost of a whole word; a shown word becomes a blank for free.
    if (IsWordToken(Label1(index).caption())) {
        if (drills::IsBlank(Label1, index)) {
            drills::RevealCell(Label1, Line1, index);
            Costs.FillCost += BlankWeight;
        } else {
            Label1(index).setForeColor(Label1(0).backColor());
            Line1(index).setVisible(true);
        }
    }
    CurrentBlank = drills::FirstBlank(Label1);
    LettersShown = 0;
    WordLookedUp = false;
    MarkCurrentBlank();
    if (CurrentBlank >= index) {
        ShowAutoHints();
    }
    Text1.setLocked(false);
}

void Form8::Label14_Click(int index) {
    HintKey = index;
    ShowHint();
}

void Form8::Label14_DblClick(int index) {
    HintKey = index;
    ShowHint();
}

void Form8::ShowCheckImage(int index, bool checked) {
    // A missing picture leaves the image as it was.
    const QString path = checked ? QStringLiteral("\\Bitmap\\checked.bmp")
                                 : QStringLiteral("\\Bitmap\\unchecked.bmp");
    if (platform::files::fileExists(path)) {
        Image2(index).setPicture(platform::files::resolve(path));
    }
}

void Form8::Image2_MouseUp(int index, int, int, float, float) {
    if (index < 3 || index > 9) {
        return;
    }
    // The switch turns over with its picture.
    const bool wasOn = Option5(index).value();
    ShowCheckImage(index, !wasOn);
    Option5(index).setValue(!wasOn);
    // Test mode allows no automatic hint; practice mode stores the switch at once.
    if (Option4.value()) {
        Option5(index).setValue(false);
    } else {
        form6().Label9(index).setCaption(Option5(index).value() ? QStringLiteral("True")
                                                                : QStringLiteral("False"));
    }
    // Shown at once with its cost, or taken off the row.
    HintKey = index;
    if (Option5(index).value()) {
        LettersShown = 0;
        ShowHint();
    } else {
        if (index == 9) {
            Picture2.setVisible(false);
        }
        Label3(index).setCaption(QString());
        LettersShown = 0;
        drills::NarrowEmptyHintLabels(Label3, 15 * k);
        LayOutHintBar();
    }
    Text1.setFocus();
}

}  // namespace lumeno
