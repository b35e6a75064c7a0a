/*
 * Shows one sentence's record in five boxes and writes a changed copy of it back into the lesson.
 * Opening keeps the sentence in opened_ and the boxes' contents in shownTexts_; the later checks
 * compare against both. A save first makes sure the window's sentence is still the right one, then
 * checks the texts and times, builds the new record field by field and hands the whole lesson to
 * the main window. An empty opened_ means the window works on no sentence, so no code may read
 * through it before that is checked.
 */
#include "Didede/catalogue/sentence_edit_window.h"

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"

namespace Didede {

using lessonedit::tell;

namespace {

// The time boxes of an untimed sentence both hold 0.
bool bothZero(const QString& start, const QString& end) {
    // Either result may be empty, so both are tested before they are read. Text that is no number
    // counts as not zero and goes on to typedTimes for its message.
    const auto s = lessonedit::typedSeconds(start);
    const auto e = lessonedit::typedSeconds(end);
    return s && e && *s == 0 && *e == 0;
}

}  // namespace

SentenceEditWindow::SentenceEditWindow()
    : SentenceFieldsWindow(QStringLiteral("SentenceEditWindow"), QStringLiteral("修改句子"), 6120,
                           QStringLiteral("英文"), QStringLiteral("中文")) {
    Label3.move(120, 3120, 6960, 300);
    Label3.setCaption(QStringLiteral("注释"));
    Text3.move(120, 3420, 6960, 720);
    Text3.setMultiLine(true);
    Text3.setInnerMargin(60);
    Label4.move(120, 4365, 1200, 300);
    Label4.setCaption(QStringLiteral("开始（秒）"));
    Text4.move(1320, 4320, 1200, 330);
    Label5.move(2760, 4365, 1200, 300);
    Label5.setCaption(QStringLiteral("结束（秒）"));
    Text5.move(3960, 4320, 1200, 330);
    Command1.move(4080, 4980, 1440, 480);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(5640, 4980, 1440, 480);
    Command2.setCaption(QStringLiteral("关闭"));
    connectButtons(Command1, Command2, [this] { Command1_Click(); });
}

void SentenceEditWindow::openOn(Form1& main) {
    if (lessonedit::refuseSentenceEdit(main)) {
        return;
    }
    opened_ = lessonedit::currentSentence(main);
    const QString& record = opened_->record;
    Label6.setCaption(QStringLiteral("第%1句").arg(opened_->sentence));
    Text1.setText(lessonedit::englishText(lessons::recordField(record, lessons::kEnglishField)));
    Text2.setText(lessons::recordField(record, lessons::kChineseField));
    Text3.setText(lessons::recordField(record, lessons::kNoteField));
    Text4.setText(lessons::recordField(record, lessons::kStartField));
    Text5.setText(lessons::recordField(record, lessons::kEndField));
    // Taken from the filled boxes rather than from the record, so that only a later change counts
    // as typed text.
    shownTexts_ = texts();
    show(&main);
    // Centred over the main window, a little to the right of its centre.
    move(main.left() + main.width() / 2 - width() / 2 + 360 * main.DpiRatio,
         main.top() + main.height() / 2 - height() / 2);
}

QStringList SentenceEditWindow::texts() const {
    return {Text1.text(), Text2.text(), Text3.text(), Text4.text(), Text5.text()};
}

bool SentenceEditWindow::holdsTypedText() const {
    return opened_.has_value() && texts() != shownTexts_;
}

void SentenceEditWindow::followLesson(Form1& main) {
    // The test for an empty opened_ must come first, since stillCurrent reads through it. Dropping
    // opened_ also makes holdsTypedText false.
    if (!opened_ || !lessonedit::stillCurrent(main, *opened_)) {
        opened_.reset();
        hide();
    }
}

void SentenceEditWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    // Has to run before opened_ is read below, as the sentence may have been dropped by
    // followLesson.
    if (!stillOn(main, QStringLiteral("修改"))) {
        return;
    }
    if (!textsFit({{&Text1, u"英文"},
                   {&Text2, u"中文"},
                   {&Text3, u"注释"},
                   {&Text4, u"开始时间"},
                   {&Text5, u"结束时间"}})) {
        return;
    }
    if (Text1.text().simplified().isEmpty()) {
        tell(QStringLiteral("请输入英文句子"));
        return;
    }
    const QString& record = opened_->record;
    const QString oldStart = lessons::recordField(record, lessons::kStartField);
    const QString oldEnd = lessons::recordField(record, lessons::kEndField);
    QString start = Text4.text().trimmed();
    QString end = Text5.text().trimmed();
    // A sentence without timing stays without: only a self-built textbook's sentence is spoken
    // by the synthetic voice.
    const bool untimed =
        bothZero(start, end) &&
        (lessons::isUntimed(record) || main.CurrentBook.contains(QStringLiteral("自建")));
    // Zero for both times would fail the rule that the start comes before the end, so an untimed
    // sentence skips typedTimes.
    if (!untimed) {
        const auto times = typedTimes(start, end, main.LessonSoundLength());
        if (!times) {
            return;
        }
        // Times typed as they were keep their text.
        if (start != oldStart) {
            // With 3 and 5 stored and 3.2 typed as the start, only the start is formatted anew;
            // the end keeps its stored "5".
            start = lessonedit::secondsText(times->first);
        }
        if (end != oldEnd) {
            end = lessonedit::secondsText(times->second);
        }
    } else {
        start = QStringLiteral("0");
        end = QStringLiteral("0");
    }

    // Work on a copy: the old English field is still read from record below, and opened_ keeps the
    // original if the save fails.
    QString changed = record;
    // The old field is passed along so that a word kept in the sentence keeps its new-word mark.
    changed = lessons::replaceRecordField(
        changed, lessons::kEnglishField,
        lessonedit::englishFieldFor(Text1.text(),
                                    lessons::recordField(record, lessons::kEnglishField)));
    changed = lessons::replaceRecordField(changed, lessons::kChineseField,
                                          lessonedit::fieldText(Text2.text()));
    changed = lessons::replaceRecordField(changed, lessons::kStartField, start);
    changed = lessons::replaceRecordField(changed, lessons::kEndField, end);
    changed = lessons::replaceRecordField(changed, lessons::kNoteField,
                                          lessonedit::fieldText(Text3.text()));
    const int sentence = opened_->sentence;
    QStringList records = main.WholeLessonRecords();
    // Sentences count from 1 and the list from 0, so sentence 3 of 3 is index 2; a larger number
    // would index past the end.
    if (sentence > records.size()) {
        return;
    }
    records[sentence - 1] = changed;
    // A lesson that could not be written keeps the window open with what was typed.
    if (main.SaveLessonRecords(records, sentence)) {
        opened_.reset();
        hide();
    }
}

SentenceEditWindow& sentenceEditWindow() {
    return platform::forms::Forms::get<SentenceEditWindow>();
}

}  // namespace Didede
