#include "Didede/catalogue/add_sentence_window.h"

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/catalogue/self_book_editor_window.h"
#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"

namespace Didede {

using lessonedit::tell;

namespace {

bool selfBuilt(const Form1& main) {
    return main.CurrentBook.contains(QStringLiteral("自建"));
}

}  // namespace

AddSentenceWindow::AddSentenceWindow() : Form(QStringLiteral("AddSentenceWindow")) {
    setCaption(QStringLiteral("添加句子"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 7320, 5280);
    Label6.move(120, 120, 6960, 300);
    Label1.move(120, 480, 6960, 300);
    Label1.setCaption(QStringLiteral("英文句子"));
    Text1.move(120, 780, 6960, 900);
    Text1.setMultiLine(true);
    Label2.move(120, 1800, 6960, 300);
    Label2.setCaption(QStringLiteral("中文翻译"));
    Text2.move(120, 2100, 6960, 900);
    Text2.setMultiLine(true);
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
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    setCloseProcedure([this] { Command2_Click(); });
}

bool AddSentenceWindow::anchor(Form1& main) {
    if (main.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse)) {
        tell(QStringLiteral("笔记本中的句子请从课文导入，不能直接添加"));
        return false;
    }
    if (lessonedit::refuseSentenceEdit(main)) {
        return false;
    }
    after_ = lessonedit::currentSentence(main);
    Label6.setCaption(QStringLiteral("添加在第%1句之后").arg(after_->sentence));
    return true;
}

void AddSentenceWindow::openOn(Form1& main) {
    if (!anchor(main)) {
        return;
    }
    show(&main);
    centreOver(*this, main);
}

void AddSentenceWindow::followLesson(Form1& main) {
    // The window goes on after the sentence now current, in whatever lesson is open.
    const auto current = lessonedit::currentSentence(main);
    if (!current || main.CurrentBook.endsWith(QStringLiteral("点读版")) ||
        main.CurrentBook == QString::fromUtf16(catalogue::kNotebookCourse) ||
        !platform::runtime::equalsOrUnevaluable(main.ShowLessonMode, 0)) {
        after_.reset();
        hide();
        return;
    }
    after_ = current;
    Label6.setCaption(QStringLiteral("添加在第%1句之后").arg(after_->sentence));
}

void AddSentenceWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!after_ || !lessonedit::stillCurrent(main, *after_)) {
        tell(QStringLiteral("课文已更换，请重新打开添加窗口"));
        after_.reset();
        hide();
        return;
    }
    const struct {
        const platform::forms::TextBox* box;
        const char16_t* name;
    } texts[] = {
        {&Text1, u"英文"}, {&Text2, u"中文"}, {&Text3, u"开始时间"}, {&Text4, u"结束时间"}};
    for (const auto& t : texts) {
        if (const auto refused =
                lessonedit::refusedText(t.box->text(), QString::fromUtf16(t.name))) {
            tell(*refused);
            return;
        }
    }
    const QString english = selfBookEnglishField(Text1.text());
    if (english.isEmpty()) {
        tell(QStringLiteral("请输入英文句子"));
        return;
    }
    QString start = QStringLiteral("0");
    QString end = QStringLiteral("0");
    const bool noTimes = Text3.text().trimmed().isEmpty() && Text4.text().trimmed().isEmpty();
    if (noTimes && !selfBuilt(main)) {
        tell(QStringLiteral("请输入开始和结束时间（只有自建课本的句子可以不填时间）"));
        return;
    }
    if (!noTimes) {
        const auto s = lessonedit::typedSeconds(Text3.text());
        const auto e = lessonedit::typedSeconds(Text4.text());
        if (!s || !e) {
            tell(QStringLiteral("开始和结束时间请输入秒数"));
            return;
        }
        if (const auto refused = lessonedit::refusedTimes(*s, *e, main.LessonSoundLength())) {
            tell(*refused);
            return;
        }
        start = lessonedit::secondsText(*s);
        end = lessonedit::secondsText(*e);
    }
    QString record = lessons::normaliseRecord(QStringLiteral("####"));
    record = lessons::replaceRecordField(record, lessons::kEnglishField, english);
    record = lessons::replaceRecordField(record, lessons::kChineseField,
                                         lessonedit::fieldText(Text2.text()));
    record = lessons::replaceRecordField(record, lessons::kStartField, start);
    record = lessons::replaceRecordField(record, lessons::kEndField, end);
    const int sentence = after_->sentence;
    QStringList records = main.WholeLessonRecords();
    if (sentence > records.size()) {
        return;
    }
    records.insert(sentence, record);
    if (main.SaveLessonRecords(records, sentence + 1)) {
        Text1.setText(QString());
        Text2.setText(QString());
        Text3.setText(QString());
        Text4.setText(QString());
    }
}

void AddSentenceWindow::Command2_Click() {
    after_.reset();
    hide();
}

AddSentenceWindow& addSentenceWindow() {
    return platform::forms::Forms::get<AddSentenceWindow>();
}

}  // namespace Didede
