/*
 * Records the learner's own reading of one sentence, keeps it as a wave file and plays it back
 * later in place of that sentence's sound. The window fixes on a sentence through anchor, which
 * fills opened_; the buttons then drive a recorder made on demand, with hasTake_ telling whether
 * there is something to hear or save. Saving first checks that the lesson still holds that
 * sentence, then copies the take to the path built by sentenceVoicePath. Playback builds the same
 * path from the main window's current sentence, so both sides must derive it alike. The playback
 * functions at the end work without the window.
 */
#include "Didede/sound/real_voice_window.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPointer>
#include <QSaveFile>

#include "Didede/layout/window_placement.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/modes/second_recorder.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/media/interface_sound.h"
#include "platform/media/recorder.h"
#include "platform/runtime/variant.h"

namespace Didede {

using lessonedit::tell;

namespace {

const QString kSelfBuilt = QStringLiteral("自建");

// The marker counts anywhere in the name, not just at its start.
bool selfBuilt(const QString& course) {
    return course.contains(kSelfBuilt);
}

// The sentence number in the whole lesson of the main window's current sentence (a filtered
// view shows the records under other numbers); 0 when there is none.
int wholeSentence(Form1& main) {
    // A value that is not a number becomes 0, which reads as no current sentence.
    const int current = static_cast<int>(main.f.toNumber().value_or(0));
    if (current < 1 || !main.WholeLessonCopiesHeld()) {
        return current;
    }
    // The view's number is itself the index: with ViewLessonIndex[2] == 7, the second sentence
    // shown is sentence 7 of the lesson. An index past the end gives 0, which sentenceVoicePath
    // turns into an empty path.
    const size_t at = static_cast<size_t>(current);
    return at < main.ViewLessonIndex.size() ? main.ViewLessonIndex[at] : 0;
}

// Copies the take into the textbook's folder, replacing an earlier recording at once or not at
// all; false when it could not be written.
bool keepTake(const QString& take, const QString& programPath) {
    // Everything before the last backslash is the folder, which must exist before the file in it
    // can be written.
    const qsizetype slash = programPath.lastIndexOf(QLatin1Char('\\'));
    if (!platform::files::makeFolder(programPath.left(slash))) {
        return false;
    }
    const QString target = platform::files::resolve(programPath);
    QFile in(take);
    if (target.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        return false;
    }
    // QSaveFile writes to a temporary file and puts it in the target's place only on commit, so a
    // failure on the way leaves the earlier recording as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = in.readAll();
    // An empty take or a short write must not replace a good recording.
    if (bytes.isEmpty() || out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace

RealVoiceWindow::RealVoiceWindow() : Form(QStringLiteral("RealVoiceWindow")) {
    setCaption(QStringLiteral("添加真人语音"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 7320, 3480);
    Label1.move(120, 120, 6960, 300);
    Label2.move(120, 480, 6960, 900);
    Label2.setWordWrap(true);
    Label2.setFont({QStringLiteral("Times New Roman"), 12});
    Label3.move(120, 1500, 6960, 600);
    Label3.setWordWrap(true);
    const struct {
        platform::forms::CommandButton* button;
        const char16_t* caption;
    } buttons[] = {{&Command1, u"录音"},
                   {&Command2, u"停止"},
                   {&Command3, u"试听"},
                   {&Command4, u"保存"},
                   {&Command5, u"关闭"}};
    // Five buttons at a step of 1425 start at 120, 1545, 2970, 4395 and 5820; the last ends at
    // 7080, level with the right edge of the labels.
    int left = 120;
    for (const auto& b : buttons) {
        b.button->move(left, 2340, 1260, 480);
        b.button->setCaption(QString::fromUtf16(b.caption));
        left += 1425;
    }
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    setCloseProcedure([this] { Command5_Click(); });
    // With key preview the form gets the key before the focused button does, so Esc works wherever
    // the focus is.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
}

// Defined here because the header only forward-declares SecondRecorder, and the unique_ptr needs
// the complete type to delete it.
RealVoiceWindow::~RealVoiceWindow() = default;

SecondRecorder& RealVoiceWindow::recorder() {
    if (!recorder_) {
        recorder_ = std::make_unique<SecondRecorder>();
    }
    return *recorder_;
}

// Sets opened_ and the two labels only after every test has passed. On failure the earlier opened_
// is still there, so both callers reset it themselves.
bool RealVoiceWindow::anchor(Form1& main, QString* refusal) {
    if (!selfBuilt(main.CurrentBook) || !selfBuilt(main.EditedLessonBook())) {
        *refusal = QStringLiteral("只有自建课本的句子可以添加真人语音");
        return false;
    }
    if (!platform::runtime::equalsOrUnevaluable(main.ShowLessonMode, 0)) {
        *refusal = QStringLiteral("请切换回“显示全文”模式再添加真人语音");
        return false;
    }
    const auto current = lessonedit::currentSentence(main);
    if (!current) {
        *refusal = QStringLiteral("当前没有可以添加真人语音的句子");
        return false;
    }
    if (!lessons::isUntimed(current->record)) {
        *refusal = QStringLiteral(
            "当前句子有课文录音，真人语音只用于没有时间的句子（开始和结束时间都为0）");
        return false;
    }
    if (sentenceVoicePath(current->book, current->lesson, current->sentence, current->record)
            .isEmpty()) {
        *refusal = QStringLiteral("课本名称不能用作文件夹名称，无法保存真人语音");
        return false;
    }
    opened_ = current;
    Label1.setCaption(QStringLiteral("第%1句").arg(current->sentence));
    Label2.setCaption(
        lessonedit::englishText(lessons::recordField(current->record, lessons::kEnglishField)));
    return true;
}

void RealVoiceWindow::openOn(Form1& main) {
    // Dropped before the tests, so a take of an earlier sentence is gone even when the new one is
    // refused.
    dropTake();
    QString refusal;
    if (!anchor(main, &refusal)) {
        opened_.reset();
        tell(refusal);
        return;
    }
    showState();
    show(&main);
    centreOver(*this, main);
}

// Compares the two recording paths instead of the records. Sentence 12 is looked up at index 11;
// if other English now stands there, its digest differs and so does the path. Two empty paths
// cannot match by accident, since anchor accepts only a sentence whose path is not empty.
bool RealVoiceWindow::stillThere(Form1& main) const {
    // The study fields of the record change as it is studied: what names the recording is the
    // lesson, the place and the English.
    return opened_ && lessonedit::sameLesson(main, opened_->book, opened_->lesson) &&
           sentenceVoicePath(opened_->book, opened_->lesson, opened_->sentence,
                             main.WholeLessonRecords().value(opened_->sentence - 1)) ==
               sentenceVoicePath(opened_->book, opened_->lesson, opened_->sentence,
                                 opened_->record);
}

void RealVoiceWindow::followLesson(Form1& main) {
    if (stillThere(main)) {
        return;  // the same sentence, reopened: the take stays
    }
    dropTake();
    // The refusal is not shown here: the learner only changed lessons, so the window closes
    // silently.
    QString refusal;
    if (!anchor(main, &refusal)) {
        opened_.reset();
        hide();
        return;
    }
    showState();
}

void RealVoiceWindow::dropTake() {
    if (recorder_) {
        recorder_->cmdReset_Click();
    }
    hasTake_ = false;
}

// The order of the tests matters: a running recording comes before a finished take, and an unsaved
// take before a recording already on disk.
void RealVoiceWindow::showState() {
    if (recorder_ && recorder_->recorder().isRecording()) {
        Label3.setCaption(QStringLiteral("正在录音……读完后点击“停止”"));
    } else if (hasTake_) {
        // hasTake_ is set only from an existing recorder, so the pointer is valid here. A take of
        // 2340 ms shows as 2.3.
        Label3.setCaption(
            QStringLiteral("已录音%1秒：点击“试听”听一听，满意后点击“保存”")
                .arg(static_cast<double>(recorder_->recorder().recordedMs()) / 1000.0, 0, 'f', 1));
    } else if (opened_ &&
               platform::files::fileExists(sentenceVoicePath(opened_->book, opened_->lesson,
                                                             opened_->sentence, opened_->record))) {
        Label3.setCaption(QStringLiteral("本句已有真人语音；点击“录音”可以重新录制"));
    } else {
        Label3.setCaption(QStringLiteral("本句由电子语音朗读；点击“录音”开始录制你的朗读"));
    }
}

void RealVoiceWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        keyCode = 0;
        Command5_Click();
    }
}

void RealVoiceWindow::Command1_Click() {
    if (!platform::media::Recorder::inputAvailable()) {
        tell(QStringLiteral("没有找到可以使用的麦克风，无法录音"));
        return;
    }
    // A sentence's recording still playing would otherwise sound into the new take.
    stopSentenceVoice();
    SecondRecorder& r = recorder();
    r.cmdReset_Click();
    r.cmdRecord_Click();
    if (!r.recorder().isRecording()) {
        tell(QStringLiteral("无法开始录音，请检查麦克风"));
    }
    // A take that did not start leaves none: the one before it was replaced.
    hasTake_ = false;
    showState();
}

// Serves both uses of the button: it ends a running recording, or else stops the take's playback.
// A recording of zero length does not count as a take.
void RealVoiceWindow::Command2_Click() {
    if (recorder_ && recorder_->recorder().isRecording()) {
        recorder_->cmdStop_Click();
        hasTake_ = recorder_->recorder().recordedMs() > 0;
    } else if (recorder_) {
        recorder_->recorder().stopPlayBack();
    }
    showState();
}

void RealVoiceWindow::Command3_Click() {
    // A recording still running is ended first, so the learner can go straight from speaking to
    // listening.
    if (recorder_ && recorder_->recorder().isRecording()) {
        Command2_Click();
    }
    if (!hasTake_) {
        tell(QStringLiteral("还没有录音，请先点击“录音”"));
        return;
    }
    recorder_->cmdPlay_Click();
}

void RealVoiceWindow::Command4_Click() {
    if (recorder_ && recorder_->recorder().isRecording()) {
        Command2_Click();
    }
    if (!hasTake_) {
        tell(QStringLiteral("还没有录音，请先点击“录音”"));
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    // The lesson may have changed since the window opened; saving now would file the take under a
    // sentence that is no longer there.
    if (!stillThere(main)) {
        tell(QStringLiteral("课文已更换，请重新打开添加真人语音窗口"));
        dropTake();
        opened_.reset();
        hide();
        return;
    }
    recorder_->recorder().stopPlayBack();
    // Built while opened_ is still set; the reset after a successful save clears it.
    const QString path =
        sentenceVoicePath(opened_->book, opened_->lesson, opened_->sentence, opened_->record);
    if (!keepTake(recorder_->recorder().fileName(), path)) {
        // The take stays, so the learner can try again.
        tell(QStringLiteral("真人语音保存失败"));
        return;
    }
    // Only after the copy has succeeded, because dropTake resets the recorder whose file was the
    // source.
    dropTake();
    opened_.reset();
    hide();
    tell(QStringLiteral("真人语音已保存，本句将用你的声音朗读"));
}

void RealVoiceWindow::Command5_Click() {
    dropTake();
    opened_.reset();
    hide();
}

RealVoiceWindow& realVoiceWindow() {
    return platform::forms::Forms::get<RealVoiceWindow>();
}

// Lesson 3, sentence 12 of a course gives \Book\<course>\Voice\3-12-<eight hex digits>.wav.
// Numbers below 1 give an empty path, which callers treat as no recording.
QString sentenceVoicePath(const QString& course, int lesson, int sentence, const QString& record) {
    if (!selfBuilt(course) || !platform::files::isSafeComponent(course) || lesson < 1 ||
        sentence < 1) {
        return QString();
    }
    const QString english =
        lessonedit::englishText(lessons::recordField(record, lessons::kEnglishField));
    // The first eight hex digits are four bytes of the SHA-1 of the English as UTF-8. They tie the
    // file to the wording, so an edited sentence gets another file name.
    const QString text = QString::fromLatin1(
        QCryptographicHash::hash(english.toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    return QStringLiteral("\\Book\\%1\\Voice\\%2-%3-%4.wav")
        .arg(course)
        .arg(lesson)
        .arg(sentence)
        .arg(text);
}

// The caption of the current label serves as the sentence's record, while the number in the path
// is the one in the whole lesson, so a filtered view still finds the right file.
bool playSentenceVoice(Form1& main) {
    const int current = static_cast<int>(main.f.toNumber().value_or(0));
    if (current < 1 || !main.BasicLabel.isLoaded(current)) {
        return false;
    }
    const QString path = sentenceVoicePath(main.EditedLessonBook(), main.EditedLessonIndex(),
                                           wholeSentence(main), main.BasicLabel(current).caption());
    if (path.isEmpty() || !platform::files::fileExists(path)) {
        return false;
    }
    sentenceVoicePlayer().play(platform::files::resolve(path));
    return true;
}

namespace {
// QPointer turns null when the player is destroyed, so the static never keeps a dangling pointer.
QPointer<platform::media::InterfaceSound>& playerHolder() {
    static QPointer<platform::media::InterfaceSound> player;
    return player;
}
}  // namespace

// Asks the holder directly, so that stopping does not create a player.
void stopSentenceVoice() {
    if (playerHolder()) {
        playerHolder()->stop();
    }
}

platform::media::InterfaceSound& sentenceVoicePlayer() {
    // A reference to the holder itself, so the player made below is stored for later calls. The
    // application object is its parent and deletes it.
    QPointer<platform::media::InterfaceSound>& player = playerHolder();
    if (!player) {
        // Its own player: a sentence's recording never cuts an interface sound or a word.
        player = new platform::media::InterfaceSound(QCoreApplication::instance());
    }
    return *player;
}

}  // namespace Didede
