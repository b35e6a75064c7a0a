/*
 * Splits one sentence record into two neighbouring records at a chosen word and time. openOn takes
 * a snapshot of the current sentence, its times and the player's position, and fills the boxes
 * from it; the option buttons only rewrite the time box from that snapshot. Command1_Click checks
 * every input first, then builds both records from the snapshot and hands the whole list to the
 * main window to save. opened_ ties these steps together: when it is empty or no longer current,
 * saving is refused and the window hides.
 */
#include "Didede/catalogue/sentence_split_window.h"

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"

namespace Didede {

using lessonedit::tell;

namespace {

// The mark also goes before the first token and after the last, so a and b become ^a^b^.
QString joinTokens(const QStringList& tokens) {
    return QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QLatin1Char('^');
}

bool isBlank(const QString& token) {
    return token.trimmed().isEmpty();
}

}  // namespace

std::optional<std::pair<QString, QString>> splitEnglishField(const QString& field, int word) {
    // Walks the tokens to the chosen word and cuts behind it. With the tokens Hello, comma, blank,
    // Tom and word 0, cut starts at 1 and moves to 2 past the comma; the first part is Hello and
    // the comma, and the second loses its leading blank and is just Tom.
    const QStringList tokens = lessons::wordTokens(field);
    int seen = -1;
    qsizetype cut = -1;  // the first token of the second part
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        // The count moves on word tokens only, so word matches the row in List1, which openOn
        // fills with the same test.
        if (lessonedit::isWordToken(tokens[i]) && ++seen == word) {
            cut = i + 1;
            // The punctuation right after the word stays with it.
            while (cut < tokens.size() && !isBlank(tokens[cut]) &&
                   !lessonedit::isWordToken(tokens[cut])) {
                ++cut;
            }
            break;
        }
    }
    if (word < 0 || cut < 0) {
        return std::nullopt;
    }
    QStringList first = tokens.mid(0, cut);
    QStringList second = tokens.mid(cut);
    while (!first.isEmpty() && isBlank(first.last())) {
        first.removeLast();
    }
    while (!second.isEmpty() && isBlank(second.first())) {
        second.removeFirst();
    }
    const auto hasWord = [](const QStringList& part) {
        return std::any_of(part.begin(), part.end(), lessonedit::isWordToken);
    };
    // A cut after the last word leaves at most punctuation or blanks in the second part, which is
    // refused here.
    if (!hasWord(first) || !hasWord(second)) {
        return std::nullopt;
    }
    return std::make_pair(joinTokens(first), joinTokens(second));
}

SentenceSplitWindow::SentenceSplitWindow() : Form(QStringLiteral("SentenceSplitWindow")) {
    setCaption(QStringLiteral("拆分句子"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 6120, 6600);
    Label1.move(120, 120, 5760, 300);
    Label1.setCaption(QStringLiteral("在哪个单词之后拆分："));
    List1.move(120, 420, 5760, 2520);
    Label2.move(120, 3060, 5760, 300);
    Label2.setCaption(QStringLiteral("第二句的开始时间（秒）："));
    Option1.move(120, 3420, 1800, 330);
    Option1.setCaption(QStringLiteral("播放位置"));
    Option2.move(2040, 3420, 1800, 330);
    Option2.setCaption(QStringLiteral("句子中间"));
    Text1.move(3960, 3420, 1200, 330);
    Label3.move(120, 3900, 5760, 300);
    Label3.setCaption(QStringLiteral("第二句的中文："));
    Text2.move(120, 4200, 5760, 720);
    Text2.setMultiLine(true);
    Text2.setInnerMargin(60);
    Command1.move(2880, 5280, 1440, 480);
    Command1.setCaption(QStringLiteral("保存"));
    Command2.move(4440, 5280, 1440, 480);
    Command2.setCaption(QStringLiteral("关闭"));
    Option1.onClick([this] { Option1_Click(); });
    Option2.onClick([this] { Option2_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    setCloseProcedure([this] { Command2_Click(); });
}

void SentenceSplitWindow::openOn(Form1& main) {
    if (lessonedit::refuseSentenceEdit(main)) {
        return;
    }
    const auto current = lessonedit::currentSentence(main);
    const QString english = lessons::recordField(current->record, lessons::kEnglishField);
    QStringList words;
    for (const QString& token : lessons::wordTokens(english)) {
        if (lessonedit::isWordToken(token)) {
            words << lessons::tokenSubfield(token, lessons::kTokenSurface);
        }
    }
    // Each part needs a word of its own. This return comes before opened_ is touched, so a window
    // already open keeps its sentence.
    if (words.size() < 2) {
        tell(QStringLiteral("当前句子不到两个单词，不能拆分"));
        return;
    }
    opened_ = current;
    List1.clear();
    for (qsizetype i = 0; i < words.size(); ++i) {
        List1.addItem(QStringLiteral("%1. %2").arg(i + 1).arg(words[i]));
    }
    Text2.setText(QString());
    untimed_ = lessons::isUntimed(current->record);
    // A time that does not parse counts as 0.
    start_ = lessonedit::typedSeconds(lessons::recordField(current->record, lessons::kStartField))
                 .value_or(0);
    end_ = lessonedit::typedSeconds(lessons::recordField(current->record, lessons::kEndField))
               .value_or(0);
    // Read once here: Option1 offers the position at opening, even if the sound plays on.
    playerAt_ = main.LessonSoundPosition();
    Option1.setEnabled(!untimed_);
    Option2.setEnabled(!untimed_);
    Text1.setEnabled(!untimed_);
    Option2.setValue(false);
    Option2.setValue(true);
    // Needs start_ and end_ set above: 12 and 18 put 15 in the box. An untimed sentence has it
    // overwritten with 0 just below.
    Option2_Click();
    if (untimed_) {
        Text1.setText(QStringLiteral("0"));
    }
    // Taken after the last change to Text1; any earlier, and holdsTypedText would report an
    // untouched window as edited.
    shownTime_ = Text1.text();
    show(&main);
    centreOver(*this, main);
}

void SentenceSplitWindow::followLesson(Form1& main) {
    if (!opened_ || !lessonedit::stillCurrent(main, *opened_)) {
        opened_.reset();
        hide();
    }
}

bool SentenceSplitWindow::holdsTypedText() const {
    // Picking the other option counts too, once it changes the text of the time box.
    return opened_.has_value() &&
           (List1.listIndex() >= 0 || !Text2.text().isEmpty() || Text1.text() != shownTime_);
}

void SentenceSplitWindow::Option1_Click() {
    Text1.setText(lessonedit::secondsText(playerAt_));
}

void SentenceSplitWindow::Option2_Click() {
    Text1.setText(lessonedit::secondsText((start_ + end_) / 2));
}

void SentenceSplitWindow::Command1_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!opened_ || !lessonedit::stillCurrent(main, *opened_)) {
        tell(QStringLiteral("课文已更换，请重新打开拆分窗口"));
        opened_.reset();
        hide();
        return;
    }
    const int word = List1.listIndex();
    if (word < 0) {
        tell(QStringLiteral("请选择在哪个单词之后拆分"));
        return;
    }
    // This refers into opened_, so opened_ may be reset only after both new records are built.
    const QString& record = opened_->record;
    const auto parts =
        splitEnglishField(lessons::recordField(record, lessons::kEnglishField), word);
    if (!parts) {
        tell(QStringLiteral("不能在最后一个单词之后拆分，请选择前面的单词"));
        return;
    }
    if (const auto refused = lessonedit::refusedText(Text2.text(), QStringLiteral("中文"))) {
        tell(*refused);
        return;
    }
    QString at = QStringLiteral("0");
    if (!untimed_) {
        const auto seconds = lessonedit::typedSeconds(Text1.text());
        // The bounds themselves are refused, since a split there would leave one part with no
        // length. For a sentence from 12 to 18, 12 is refused, while 15 gives 12 to 15 and 15 to
        // 18.
        if (!seconds || *seconds <= start_ || *seconds >= end_) {
            tell(QStringLiteral("拆分时间必须在句子的开始和结束时间之间（%1秒至%2秒）")
                     .arg(lessonedit::secondsText(start_), lessonedit::secondsText(end_)));
            return;
        }
        // One string serves as the first part's end and the second part's start, so the two meet
        // exactly.
        at = lessonedit::secondsText(*seconds);
    }
    // The first part keeps everything the record held but its English and its end.
    QString first = lessons::replaceRecordField(record, lessons::kEnglishField, parts->first);
    if (!untimed_) {
        first = lessons::replaceRecordField(first, lessons::kEndField, at);
    }
    // The second part is a copy (a notebook entry keeps its source) with its own English,
    // Chinese and times, no note and no key mark.
    QString second = record;
    if (lessons::isKeySentence(second)) {
        // The key mark is the last two characters of the record, so it is cut off the end and not
        // cleared as a field.
        second.chop(2);
    }
    second = lessons::replaceRecordField(second, lessons::kEnglishField, parts->second);
    second = lessons::replaceRecordField(second, lessons::kChineseField,
                                         lessonedit::fieldText(Text2.text()));
    if (!untimed_) {
        second = lessons::replaceRecordField(second, lessons::kStartField, at);
    }
    second = lessons::replaceRecordField(second, lessons::kNoteField, QString());
    const int sentence = opened_->sentence;
    QStringList records = main.WholeLessonRecords();
    // Sentence numbers start at 1. Splitting sentence 3 of 5 replaces index 2 and inserts at index
    // 3, giving 6 records; for the last sentence the insert appends. A number past the end writes
    // nothing.
    if (sentence > records.size()) {
        return;
    }
    records[sentence - 1] = first;
    records.insert(sentence, second);
    // When the save fails, the window stays open with its sentence and inputs, so the learner can
    // try again.
    if (main.SaveLessonRecords(records, sentence)) {
        opened_.reset();
        hide();
    }
}

void SentenceSplitWindow::Command2_Click() {
    opened_.reset();
    hide();
}

SentenceSplitWindow& sentenceSplitWindow() {
    return platform::forms::Forms::get<SentenceSplitWindow>();
}

}  // namespace Didede
