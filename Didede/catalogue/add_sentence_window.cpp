/*
 * Inserts a typed sentence, with its translation and optional times, behind the sentence the
 * lesson stands on, and saves the lesson. The sentence held in opened_ ties the steps together:
 * anchor() sets it on opening, followLesson() moves it along or clears it, and Command1_Click()
 * takes the insertion place from it once stillOn() has agreed. Each check there returns before the
 * records are touched, and the boxes are emptied only after a successful save, so a refused text
 * stays for correction.
 */
#include "Didede/catalogue/add_sentence_window.h"

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"

namespace Didede {

using lessonedit::tell;

namespace {

// Goes by the course name alone: "自建" anywhere in it is enough.
bool selfBuilt(const Form1& main) {
    return main.CurrentBook.contains(QStringLiteral("自建"));
}

}  // namespace

AddSentenceWindow::AddSentenceWindow()
    : SentenceFieldsWindow(QStringLiteral("AddSentenceWindow"), QStringLiteral("添加句子"), 5280,
                           QStringLiteral("英文句子"), QStringLiteral("中文翻译")) {
    Label3.move(120, 3165, 1200, 300);
    Label3.setCaption(QStringLiteral("开始（秒）"));
    Text3.move(1320, 3120, 1200, 330);
    Label4.move(2760, 3165, 1200, 300);
    Label4.setCaption(QStringLiteral("结束（秒）"));
    Text4.move(3960, 3120, 1200, 330);
    Label5.move(120, 3600, 6960, 300);
    Label5.setCaption(QStringLiteral("自建课本的句子可以不填时间，由电子语音朗读"));
    Command1.move(4080, 4140, 1440, 480);
    Command1.setCaption(QStringLiteral("添加"));
    Command2.move(5640, 4140, 1440, 480);
    Command2.setCaption(QStringLiteral("关闭"));
    connectButtons(Command1, Command2, [this] { Command1_Click(); });
}

bool AddSentenceWindow::anchor(Form1& main) {
    if (main.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        tell(QStringLiteral("笔记本中的句子请从课文导入，不能直接添加"));
        return false;
    }
    if (lessonedit::refuseSentenceEdit(main)) {
        return false;
    }
    opened_ = lessonedit::currentSentence(main);
    Label6.setCaption(QStringLiteral("添加在第%1句之后").arg(opened_->sentence));
    return true;
}

void AddSentenceWindow::openOn(Form1& main) {
    if (!anchor(main)) {
        return;
    }
    show(&main);
    centreOver(*this, main);
}

// Blanks count as typed text here, while Command1_Click() trims the time boxes and takes blanks
// there as no time.
bool AddSentenceWindow::holdsTypedText() const {
    return opened_.has_value() && (!Text1.text().isEmpty() || !Text2.text().isEmpty() ||
                                   !Text3.text().isEmpty() || !Text4.text().isEmpty());
}

void AddSentenceWindow::followLesson(Form1& main) {
    // The window goes on after the sentence now current in the lesson it was opened for; it never
    // adds into another lesson.
    const auto current = lessonedit::currentSentence(main);
    // The two presence tests come first because the comparisons after them read through both
    // values.
    if (!current || !opened_ || current->book != opened_->book ||
        current->lesson != opened_->lesson || main.CurrentBook.endsWith(QStringLiteral("点读版")) ||
        main.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse) ||
        !platform::runtime::equalsOrUnevaluable(main.ShowLessonMode, 0)) {
        opened_.reset();
        hide();
        return;
    }
    opened_ = current;
    Label6.setCaption(QStringLiteral("添加在第%1句之后").arg(opened_->sentence));
}

void AddSentenceWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!stillOn(main, QStringLiteral("添加"))) {
        return;
    }
    if (!textsFit(
            {{&Text1, u"英文"}, {&Text2, u"中文"}, {&Text3, u"开始时间"}, {&Text4, u"结束时间"}})) {
        return;
    }
    const QString english = selfBookEnglishField(Text1.text());
    if (english.isEmpty()) {
        tell(QStringLiteral("请输入英文句子"));
        return;
    }
    QString start = QStringLiteral("0");
    QString end = QStringLiteral("0");
    // Only two blank boxes mean "no times". With one filled, both texts go to typedTimes(), in any
    // kind of course.
    const bool noTimes = Text3.text().trimmed().isEmpty() && Text4.text().trimmed().isEmpty();
    if (noTimes && !selfBuilt(main)) {
        tell(QStringLiteral("请输入开始和结束时间（只有自建课本的句子可以不填时间）"));
        return;
    }
    if (!noTimes) {
        const auto times = typedTimes(Text3.text(), Text4.text(), main.LessonSoundLength());
        if (!times) {
            return;
        }
        start = lessonedit::secondsText(times->first);
        end = lessonedit::secondsText(times->second);
    }
    // Built from bare separators, so nothing of the current sentence carries over; start and end
    // are "0" unless times were typed.
    QString record = lessons::normaliseRecord(QStringLiteral("####"));
    record = lessons::replaceRecordField(record, lessons::kEnglishField, english);
    record = lessons::replaceRecordField(record, lessons::kChineseField,
                                         lessonedit::fieldText(Text2.text()));
    record = lessons::replaceRecordField(record, lessons::kStartField, start);
    record = lessons::replaceRecordField(record, lessons::kEndField, end);
    const int sentence = opened_->sentence;
    QStringList records = main.WholeLessonRecords();
    // Equality is allowed and appends after the last sentence; only a place beyond the end of the
    // list is refused, leaving the lesson unchanged.
    if (sentence > records.size()) {
        return;
    }
    // Sentence numbers count from 1 and list positions from 0, so the number itself is the
    // position just behind that sentence. After sentence 3 the record goes to index 3 and becomes
    // sentence 4, the `sentence + 1` handed to the save.
    records.insert(sentence, record);
    if (main.SaveLessonRecords(records, sentence + 1)) {
        Text1.setText(QString());
        Text2.setText(QString());
        Text3.setText(QString());
        Text4.setText(QString());
    }
}

AddSentenceWindow& addSentenceWindow() {
    return platform::forms::Forms::get<AddSentenceWindow>();
}

}  // namespace Didede
