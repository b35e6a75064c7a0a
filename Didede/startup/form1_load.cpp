// The start-up of the main window (its Load handler), its steps in order. Each step is skipped
// when what it needs is missing (a file, a value of the settings file), and the start-up goes on;
// it shows no message.
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form4.h"
#include "Didede/startup/restored_values_p.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/screen.h"
#include "platform/forms/wheel_hook.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;

namespace {

// A picture file below the program folder, when it exists (a missing one keeps the design).
std::optional<QString> pictureFile(const QString& programPath) {
    if (!common::fileExists(programPath)) {
        return std::nullopt;
    }
    return platform::files::resolve(programPath);
}

// The film courses of the video lessons: "[电影]" title and one blank, each.
QString filmCourseList() {
    static const char16_t* const kTitles[] = {
        u"海上孤帆", u"雪山来信", u"城市之光", u"夏日花园", u"远方的歌", u"星空列车",
        u"森林小屋", u"灯塔守望", u"晨光小镇", u"风中少年", u"彩虹桥",   u"冬日暖阳",
        u"归途",     u"河畔人家", u"蓝色海湾", u"秋叶",     u"童年的船", u"山谷回声",
        u"月光咖啡", u"奇妙旅程", u"雨中漫步", u"老街故事", u"纸飞机",   u"候鸟",
        u"春日来信", u"小小厨师", u"追风",     u"黎明之前", u"草原之夜", u"回家的路"};
    QString list;
    for (const char16_t* title : kTitles) {
        list += QStringLiteral(u"[电影]") + QString::fromUtf16(title) + QLatin1Char(' ');
    }
    return list;
}

}  // namespace

void Form1::Form_Load() {
    // The wheel hook, taken off again by the unload step.
    AnimNoticeShown = 0;
    platform::forms::WheelHook::install(*this, [this](int delta) {
        MouseWheel1 = delta < 0 ? QStringLiteral("-") : QStringLiteral("+");
        WheelChange1();
    });
    // The course tree keeps its own wheel: a turn over it scrolls the tree, every other turn
    // steps the text views.
    platform::forms::WheelHook::passThrough(*this, TreeView1);
    // The window's icon.
    if (const auto icon = pictureFile(QStringLiteral("\\Bitmap\\logo.ico"))) {
        setIcon(*icon);
    }
    // Zoom, edition and the authoring switch (its button stays hidden).
    PictureZoomIndex = 0.9;
    Didede = 1;
    mfd = 0;
    Command3.setVisible(false);
    // A maintainer's settings may turn the tools on.
    ReadAuthoringSettings();

    // Today's date, in the one fixed short-date form, cut before a blank.
    const QString today = platform::runtime::shortDateText(platform::runtime::date());
    const qsizetype blank = today.indexOf(QLatin1Char(' '));
    CurrentTime = blank >= 0 ? today.left(blank) : today;
    // The film courses.
    MovieName = filmCourseList();
    // The first pictures of six icon arrays.
    const struct {
        platform::forms::Image* image;
        const char* file;
    } pictures[] = {
        {&IconImage(31), "\\Bitmap\\Point.gif"},     {&IconImage(33), "\\Bitmap\\Read_0.gif"},
        {&WordReadImage(0), "\\Bitmap\\Read_0.gif"}, {&WordAddImage(0), "\\Bitmap\\WordAdd.gif"},
        {&IconImage(14), "\\Bitmap\\Point.gif"},     {&HornImage(0), "\\Bitmap\\SenRead.gif"}};
    for (const auto& p : pictures) {
        if (const auto file = pictureFile(QString::fromLatin1(p.file))) {
            p.image->setPicture(*file);
        }
    }
    // The first-sentence button's picture is its whole face; its caption "■" stands in only when
    // the picture is missing (beside a caption the picture would shrink to a sign and both be
    // cut).
    if (!VideoBegainCommand.picture().isEmpty()) {
        VideoBegainCommand.setCaption(QString());
    }
    // The key of the study day.
    LastDate = setFileDate(CurrentTime.toText());

    // The display factor; a scaled window shows now, an unscaled one when the start-up ends.
    ScaleForDisplay(platform::forms::Screen::logicalDpi());
    WordListPicture.setHeight(360 * DpiRatio);
    NoteReadSen = true;
    LastWordCount = 0;
    LastSenCount = 0;
    // The study-data files.
    OpenData();
    // The six typing boxes offer no context menu.
    for (platform::forms::TextBox* box :
         {&CurrentWordWriteText, &WriteWordText, &BackText, &Text1(2), &Text2(0), &WriteText}) {
        box->setContextMenuEnabled(false);
    }
    LessonWordIndex = 0;
    SenSetWord = false;
    AllSetWord = false;
    CtrlKeyDown = false;
    BackPickMode = false;
    // The reverse-dictation prompts; its answer box over the frame made after it (the stacking
    // applies once the window's controls exist).
    BackCaption();
    BackText.zOrder(0);
    // Every restored tick is set on cleared menus.
    mlt();
    // The window's size.
    setWidth(12255 * DpiRatio);
    setHeight(9115 * DpiRatio);
    WriteEnglishCheck = 0;
    WriteChineseCheck = 1;
    AllChineseCheck = 1;
    SenChineseCheck = 1;
    // The recorder and its file.
    MMControl1.setNotify(false);
    MMControl1.setWait(true);
    MMControl1.setShareable(false);
    MMControl1.setDeviceType(QStringLiteral("WaveAudio"));
    MMControl1.setCommand(QStringLiteral("close"));
    MMControl1.setFileName(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
    MMControl1.setCommand(QStringLiteral("open"));
    MainPicture.setBackColor(TextPicture.backColor());
    SenNoteText.setBackColor(TextPicture.backColor());

    // The settings file: a missing one leaves the box empty, so every value is missing and
    // every setting keeps its default.
    if (auto text = readSetFile()) {
        // A counter no use reaches (a damaged or edited file) would be shown, counted on and
        // written back: it starts again from 0. A read count, interval, colour, font size,
        // window rectangle or study position that is empty, no number or out of range (or
        // missing from a cut file) takes a new learner's value. The file as found is kept first.
        const bool values = replaceUnusableValues(&*text, systemHasFont);
        if (replaceDamagedCounters(&*text) || values) {
            const std::optional<QString> copy = lessons::keepDamagedFile(setFileFilePath());
            // A text with hardly a separator (random bytes, another kind of file) kept none of
            // the learner's settings: the learner is told where the file as found is.
            if (copy && text->count(QLatin1Char('/')) < kSetFileValueCount / 10) {
                damagedLessonNotice_ =
                    (damagedLessonNotice_ ? *damagedLessonNotice_ + QStringLiteral("\n\n")
                                          : QString()) +
                    QStringLiteral(u"设置文件已损坏，已恢复默认设置。原文件已另存为：\n") + *copy;
            }
        }
        SetRichTextBox.setText(*text);
    }
    wtl();

    // The sentence order from the ticked item of the order menu; any other text keeps om.
    static constexpr struct {
        const char* item;
        int order;
    } kOrders[] = {{"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6}};
    for (const auto& row : kOrders) {
        if (equalsOrUnevaluable(TM57, Variant(row.item))) {
            om = row.order;
        }
    }
    // The number of starts including this one; 1 without a stored value.
    StartCount = platform::runtime::val(SetFileValue(47).value_or(QString())) + 1;
    // The display modes of the two score lists.
    Form4& scores = form4();
    for (int i = 0; i <= 2; ++i) {
        const Variant item(QString::number(i));
        if (equalsOrUnevaluable(TM60, item)) {
            scores.BookStudyList(i).setChecked(true);
        }
        if (equalsOrUnevaluable(TM61, item)) {
            scores.StudyWin(i).setChecked(true);
        }
    }
    // The font probe.
    ProbeYaHeiFont();
    // The study-count strip, out of sight, floats above the window from now on.
    Form32& strip = form32();
    strip.setTop(-2999);
    strip.showWithoutActivation(this);

    // The tree font, the YaHei use, the self-built book names and the option menus.
    RestoreFontFlagsAndOptionMenus();
    // Fonts of the views, read counts and intervals.
    RestoreViewFontsAtStart();
    RestoreReadCountsAtStart();
    // The show switches, cues, notebook and the sentence engine.
    RestoreShowSwitchesAndEngine();
    // The sentence numbers of the full text (settings value 35) and the word order.
    RestoreSentenceNumbersAtStart();
    RestoreWordOrderAtStart();
    // The study counters and the day change.
    RestoreStudyCounters();
    // The background colour and the full-text fonts.
    RestoreBackgroundAndFullTextFonts();
    // The study position.
    RestoreStudyPosition();
    // Pass score, click and view modes, key-sentence colour and word list.
    RestorePassScoreAndViewModes();
    // The last lesson.
    OpenLastLesson();
    // Practice or test.
    RestorePracticeOrTest();
    // Clocks, lesson count, cue order and word settings.
    RestoreStudyClocksAndWordSettings();
    // Word gap, video layout and size limits, the voice-engine panel.
    RestoreWordGapAndVideoLimits();
    // The closing restorations and the study-day bookkeeping.
    GetTime();
    // The start-up is finished.
    TM99 = QStringLiteral("1");
    // The click-to-read edition's layout.
    if (equalsOrUnevaluable(Didede, 1)) {
        EditionLayout();
    }
}

}  // namespace Didede
