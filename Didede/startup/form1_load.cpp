// The start-up of the main window (its Load handler), its steps in order. Each step is skipped
// when what it needs is missing (a file, a value of the settings file), and the start-up goes on;
// it shows no message. The restoring steps of subsystems that are not built yet call named
// placeholders (form1_startup_placeholders.h).
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include "Didede/menus/form4.h"
#include "Didede/startup/form1_startup_placeholders.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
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

// The design pictures of the window's controls, each drawn in its control's design size:
// "\Bitmap\Form1\<control>.bmp", or "<control>_<index>.bmp" for a member of an array (or
// ".jpg"). The folder is read once. A control that has a picture already, or has no file, keeps
// what it has; the members the layout makes later as copies of member 0 take its picture.
void loadDesignPictures(Form1& form) {
    const QDir folder(platform::files::resolve(QStringLiteral("\\Bitmap\\Form1")));
    QHash<QString, QString> files;
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files)) {
        const QString type = file.suffix().toLower();
        if (type == QLatin1String("bmp") || type == QLatin1String("jpg")) {
            files.insert(file.completeBaseName().toLower(), file.filePath());
        }
    }
    if (files.isEmpty()) {
        return;
    }
    for (platform::forms::Control* c : form.controls()) {
        const QString name =
            c->index() < 0 ? c->name() : c->name() + QLatin1Char('_') + QString::number(c->index());
        const auto file = files.constFind(name.toLower());
        if (file == files.cend()) {
            continue;
        }
        if (auto* image = dynamic_cast<platform::forms::Image*>(c)) {
            if (image->picture().isEmpty()) {
                image->setPicture(*file);
            }
        } else if (auto* box = dynamic_cast<platform::forms::PictureBox*>(c)) {
            if (box->picture().isEmpty()) {
                box->setPicture(*file);
            }
        } else if (auto* button = dynamic_cast<platform::forms::CommandButton*>(c)) {
            if (button->picture().isEmpty()) {
                button->setPicture(*file);
            }
        }
    }
}

}  // namespace

void Form1::Form_Load() {
    // 1-2. The wheel hook, taken off again by the unload step.
    AnimNoticeShown = 0;
    platform::forms::WheelHook::install(*this, [this](int delta) {
        MouseWheel1 = delta < 0 ? QStringLiteral("-") : QStringLiteral("+");
        WheelChange1();
    });
    // The pictures of the frame, the tabs and the buttons, before the layout copies any of them.
    loadDesignPictures(*this);
    // 3. The window's icon.
    if (const auto icon = pictureFile(QStringLiteral("\\Bitmap\\logo.ico"))) {
        setIcon(*icon);
    }
    // 4-6. Zoom, edition and the authoring switch (its button stays hidden).
    PictureZoomIndex = 0.9;
    Didede = 1;
    mfd = 0;
    Command3.setVisible(false);

    // 7. Today's date, in the one fixed short-date form, cut before a blank.
    const QString today = platform::runtime::shortDateText(platform::runtime::date());
    const qsizetype blank = today.indexOf(QLatin1Char(' '));
    CurrentTime = blank >= 0 ? today.left(blank) : today;
    // 8. The film courses.
    MovieName = filmCourseList();
    // 9. The first pictures of six icon arrays.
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
    // 10. The key of the study day.
    LastDate = setFileDate(CurrentTime.toText());

    // 11. The display factor; a scaled window shows now, an unscaled one when the start-up ends.
    ScaleForDisplay(platform::forms::Screen::logicalDpi());
    // 12-13.
    WordListPicture.setHeight(360 * DpiRatio);
    NoteReadSen = true;
    LastWordCount = 0;
    LastSenCount = 0;
    // 14. The study-data files.
    OpenData();
    // 15. The six typing boxes offer no context menu.
    for (platform::forms::TextBox* box :
         {&CurrentWordWriteText, &WriteWordText, &BackText, &Text1(2), &Text2(0), &WriteText}) {
        box->setContextMenuEnabled(false);
    }
    // 16.
    LessonWordIndex = 0;
    SenSetWord = false;
    AllSetWord = false;
    CtrlKeyDown = false;
    BackPickMode = false;
    // 17. The reverse-dictation prompts.
    BackCaptionPlaceholder(*this);
    // 18. Every restored tick is set on cleared menus.
    mlt();
    // 19. The window's size.
    setWidth(12255 * DpiRatio);
    setHeight(9115 * DpiRatio);
    // 20.
    WriteEnglishCheck = 0;
    WriteChineseCheck = 1;
    AllChineseCheck = 1;
    SenChineseCheck = 1;
    // 21. The recorder and its file.
    MMControl1.setNotify(false);
    MMControl1.setWait(true);
    MMControl1.setShareable(false);
    MMControl1.setDeviceType(QStringLiteral("WaveAudio"));
    MMControl1.setCommand(QStringLiteral("close"));
    MMControl1.setFileName(platform::files::resolve(QStringLiteral("\\Recorder.wav")));
    MMControl1.setCommand(QStringLiteral("open"));
    // 22.
    MainPicture.setBackColor(TextPicture.backColor());
    SenNoteText.setBackColor(TextPicture.backColor());

    // 23. The settings file: a missing one leaves the box empty, so every value is missing and
    // every setting keeps its default.
    if (const auto text = readSetFile()) {
        SetRichTextBox.setText(*text);
    }
    wtl();

    // 24. The sentence order from the ticked item of the order menu; any other text keeps om.
    static constexpr struct {
        const char* item;
        int order;
    } kOrders[] = {{"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6}};
    for (const auto& row : kOrders) {
        if (equalsOrUnevaluable(TM57, Variant(row.item))) {
            om = row.order;
        }
    }
    // 25. The number of starts including this one; 1 without a stored value.
    StartCount = platform::runtime::val(SetFileValue(47).value_or(QString())) + 1;
    // 26. The display modes of the two score lists.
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
    // 27. The font probe.
    ProbeYaHeiFont();
    // 28. The study-count strip, out of sight, floats above the window from now on.
    Form32& strip = form32();
    strip.setTop(-2999);
    strip.show(this);

    // 29. The tree font, the YaHei use, the self-built book names and the option menus.
    RestoreFontFlagsAndOptionMenus();
    // 30-31. Fonts of the views, read counts and intervals.
    RestoreViewFontsAtStart();
    RestoreReadCountsAtStart();
    // 32. The show switches, cues, notebook and the sentence engine.
    RestoreShowSwitchesAndEngine();
    // 33. The sentence numbers of the full text (settings value 35) and the word order.
    RestoreSentenceNumbersAtStart();
    RestoreWordOrderAtStart();
    // 34. The study counters and the day change.
    RestoreStudyCounters();
    // 35. The background colour and the full-text fonts.
    RestoreBackgroundAndFullTextFonts();
    // 36. The study position.
    RestoreStudyPosition();
    // 37. Pass score, click and view modes, key-sentence colour and word list.
    RestorePassScoreAndViewModes();
    // 38. The last lesson.
    OpenLastLesson();
    // 39. Practice or test.
    RestorePracticeOrTest();
    // 40. Clocks, lesson count, cue order and word settings.
    RestoreStudyClocksAndWordSettings();
    // 41. Word gap, video layout and size limits, the voice-engine panel.
    RestoreWordGapAndVideoLimits();
    // 42. The closing restorations and the study-day bookkeeping.
    GetTime();
    // 43. The start-up is finished.
    TM99 = QStringLiteral("1");
    // 44. The click-to-read edition's layout.
    if (equalsOrUnevaluable(Didede, 1)) {
        EditionLayout();
    }
}

}  // namespace Didede
