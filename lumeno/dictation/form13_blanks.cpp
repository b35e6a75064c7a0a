// Laying the current record out: its fields, the Chinese line shown or covered, the note kept for
// the write-back, the seconds for the engines, the cells with every word a blank and the listed
// phrases joined, the costs zeroed, the answer box ready and the sentence read aloud. A record
// with fewer than seven "#" reads its missing fields as empty.
#include <cmath>

#include "lumeno/dictation/form13.h"
#include "lumeno/drills/drill_cells.h"
#include "lumeno/sentence/sentence_text.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

}  // namespace

int Form13::PauseInterval() const {
    // A pause that comes out at 0 ms or less would never fire: it waits 10 ms instead.
    const double interval = std::round(val(Label13.caption()) * 1000 + 10);
    return interval < 10 ? 10 : interval > 65535 ? 65535 : static_cast<int>(interval);
}

void Form13::BuildBlanks() {
    Form6& main = form6();

    // Fields.
    Label4.setAutoSize(true);
    const LessonSentence fields = LessonSentence::fromRecord(CurrentRecord);
    SentenceText = fields.english;

    // The Chinese shown or covered, as the setting says.
    const bool chinese = Check3.value() == 1;
    Label4.setVisible(chinese);
    form18().WriteShowChinexe.setCaption(chinese ? QStringLiteral("隐藏中文")
                                                 : QStringLiteral("显示中文"));
    Label11(12).setVisible(!chinese);

    // The Chinese line, wrapped within 5300 twips when it is wider.
    Label4.setWordWrap(false);
    Label4.setCaption(fields.chinese);
    Label4.setToolTipText(fields.chinese);
    if (Label4.width() > 5300 * k) {
        const int lines = static_cast<int>(std::round(Label4.width()) / std::round(5300 * k)) + 1;
        Label4.setAutoSize(false);
        Label4.setWordWrap(true);
        Label4.setHeight(lines * Label10(3).height());
        Label4.setWidth(5300 * k);
    }

    // Score history, the note for the write-back, the hint bar below the Chinese line.
    RecordScore = fields.scores;
    RichTextBox4.setText(fields.note.trimmed());
    Picture7.setTop(Label4.top() + Label4.height() + 120 * k);

    // Sound state: no play counted, the repeat timer stopped with the current pause.
    RecordEnglish = SentenceText;
    main.rPlayNum = 0;
    main.PlayNum = 0;
    Timer1.setInterval(PauseInterval());
    Timer1.setEnabled(false);

    // Seconds of the chosen recording.
    BritishStart = val(fields.britishStart);
    BritishEnd = val(fields.britishEnd);
    AmericanStart = val(fields.americanStart);
    AmericanEnd = val(fields.americanEnd);
    const bool british = main.Option3.value();
    const double start = british ? BritishStart : AmericanStart;
    const double end = british ? BritishEnd : AmericanEnd;
    main.rv1 = start;
    main.kv1 = start;
    main.rv2 = end;
    main.kv2 = end;

    // The sentence number's place.
    Label7.setLeft((Label7.width() > 110 * k ? 8420 : 8460) * k);

    // The cells: every word a blank.
    drills::RemoveCells(Label1, Line1);
    drills::CellPlaces places;
    places.barWidth = Label11(16).width();
    places.k = k;
    WordCount = drills::LayOutCells(Label1, Line1, SentenceText, places);

    // The curve of this sentence.
    DrawProgressCurve();

    // Listed phrases become one blank each.
    WordCount -= drills::JoinPhrases(Label1, Line1, main.wws);

    // The curve panel hidden; a sentence without words keeps the last word value.
    Picture3.setVisible(false);
    if (WordCount > 0) {
        WordValue = 100.0 / WordCount;
    }

    // The first blank is current; no costs yet.
    CurrentWord = drills::FirstBlank(Label1);
    MarkCurrentWord();
    Costs = drills::DrillCosts();

    // Answer box and panels.
    Text1.setLocked(false);
    Text1.setFocus();
    Text1.setText(QString());
    Picture2.setVisible(false);
    Label11(10).setCaption(QStringLiteral("(请按相应键提示)"));
    ResetHints();
    RefreshHints();
    Picture11.setVisible(false);

    // Read aloud when the read count is above 0.
    if (val(Label12.caption()) > 0) {
        Command4_Click();
    }

    // No word card; the covered line; the "按空格继续" prompt hidden.
    Picture6.setVisible(false);
    Label11(12).setWidth(Label4.width());
    Label11(12).setHeight(Label4.height());
    Label11(12).setCaption(MaskChinese(fields.chinese));
    Picture10.setVisible(false);
}

void Form13::ResetHints() {
    for (int i = 3; i <= 12; ++i) {
        if (Label3.isLoaded(i)) {
            Label3(i).setCaption(QString());
        }
    }
    LetterHintCount = 0;
    WordLookedUp = false;
    Frame4.setVisible(true);
    Picture8.setVisible(false);
    Command15.setEnabled(true);
    Command19.setVisible(false);
}

void Form13::MarkCurrentWord() {
    if (CurrentWord < Label1.count()) {
        const Label& cell = Label1(CurrentWord);
        Picture5.move(cell.left() + cell.width() / 2 - 35 * k,
                      cell.top() + cell.height() - 247 * k);
    } else {
        Picture5.setLeft(-700 * k);
    }
}

void Form13::RefreshHints() {
    LayOutHintBar();
}

}  // namespace lumeno
