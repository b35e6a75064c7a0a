// The show switches, cue options and sound engine at start: what the study modes show and how
// they play, brought back from the settings file into the variables, the menu holder, the check
// images and the labels of the mode panels. The panels are not on screen yet; this is what they
// show once a mode is entered.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"
#include "Didede/state/design_table.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::isEqual;

namespace {

const QString kShowChinese = QStringLiteral(u"显示中文");
const QString kHideChinese = QStringLiteral(u"隐藏中文");
const QString kAutoCueOff = QStringLiteral(u"开启自动提示");
const QString kAutoCueOn = QStringLiteral(u"关闭自动提示");

// The custom pointer a hidden Chinese label keeps (its own mouse icon).
constexpr int kCustomPointer = 99;

}  // namespace

void Form1::DesignRestoredSettingControls() {
    using design::Place;
    using design::Row;
    using design::Visibility;
    // The placeholders that stand in for a hidden Chinese line, hidden, each in its panel (left on
    // the window, a mask shown for its mode stood at the window's left edge, beside the course
    // tree); and the study-count label of the statistics panel.
    const auto mask = [](int index, platform::forms::Control* panel) {
        return Row{.index = index, .container = panel, .visibility = Visibility::Hidden};
    };
    const Row labels[] = {
        mask(114, &SenModePicture),
        mask(115, &WriteWordModePicture),
        mask(116, &BackModePicture),
        mask(117, &BackModePicture),
        mask(118, &CurrentWordModePicture),
        mask(119, &CurrentWordModePicture),
        // The ordering panel's Chinese line starts with the hint of the panel's clicks.
        {.index = 120,
         .container = &OrderModePicture,
         .place = Place{240, 3600},
         .caption = u"左键点击显示单词，右键点击提示，双击显示整句",
         .autoSize = true,
         .transparent = true,
         .visibility = Visibility::Hidden},
        mask(121, &OrderModePicture),
        mask(122, &ClickWordModePicture),
        {.index = 164},
    };
    design::applyDesign(Label1, labels);
    // Sentence recall's restart button, in its panel's button row.
    const Row restart[] = {{.index = 4,
                            .container = &ClickWordModePicture,
                            .place = Place{2700, 7650, 1095, 375},
                            .caption = u"重置"}};
    design::applyDesign(ClickWordModeCommand, restart);
    NoneNotePicture.setVisible(false);
}

void Form1::RestoreShowSwitchesAndEngine() {
    Form2& m = form2();

    // The mini window's lesson-end choice (MiniNextLesson was restored with the read counts).
    const bool sameLesson = equalsOrUnevaluable(MiniNextLesson, 0);
    m.LessonReturnSet(0).setChecked(sameLesson);
    m.LessonReturnSet(1).setChecked(!sameLesson);

    // The current notebook. A number outside the twenty notebooks (or none stored) would make
    // the notebook writers save to a file no tree node shows: it becomes the first notebook.
    takeNumber(*this, 58, NoteBookIndex);
    const auto notebook = indexOf(NoteBookIndex);
    if (!notebook || *notebook < 1 || *notebook > 20 || NoteBookIndex.toVal() != *notebook) {
        NoteBookIndex = 1;
    }
    for (int i = 0; i <= 19; ++i) {
        m.CurrentNoteIndex(i).setChecked(false);
    }
    m.CurrentNoteIndex(static_cast<int>(NoteBookIndex.toVal()) - 1).setChecked(true);

    // The five options of the automatic cue.
    tickFromValue(*this, 51, m.CueChinese);
    tickFromValue(*this, 52, m.CueFrist);
    tickFromValue(*this, 53, m.CueRead);
    tickFromValue(*this, 54, m.CuePron);
    tickFromValue(*this, 55, m.CueWord);

    // The automatic cue: its caption is the switch's visible state, and its options can be
    // reached only while it is on. A value that is no number counts as off.
    takeText(*this, 56, AutoCueMode);
    m.OpenAutoCue.setCaption(equalsOrUnevaluable(AutoCueMode, 0) ? kAutoCueOff : kAutoCueOn);
    m.CueOption.setVisible(m.OpenAutoCue.caption() != kAutoCueOff);

    // Sentence browse: the Chinese line, its check image, the note box and the no-note panel.
    takeNumber(*this, 20, SenChineseCheck);
    if (equalsOrUnevaluable(SenChineseCheck, 0)) {
        m.SenModeChinese.setCaption(kShowChinese);
        showPictureFile(SenChineseCheckImage, QStringLiteral("\\Bitmap\\check_0.jpg"));
        SenChineseLabel.setMousePointer(kCustomPointer);
        SenChineseLabel.setVisible(false);
        Label1(114).setVisible(true);
        ShowNoteLine(false);
    } else {
        m.SenModeChinese.setCaption(kHideChinese);
        showPictureFile(SenChineseCheckImage, QStringLiteral("\\Bitmap\\check_1.jpg"));
        SenChineseLabel.setVisible(true);
        Label1(114).setVisible(false);
        ShowNoteLine(true);
    }

    // The mini window: its caption only, and the other way round (0 means shown).
    takeNumber(*this, 45, MiniShowChinese);
    m.MiniChinese.setCaption(equalsOrUnevaluable(MiniShowChinese, 0) ? kHideChinese : kShowChinese);

    // The show-Chinese switches of recall, dictation, word fill, ordering and reverse
    // dictation: 0 hides the Chinese label and shows its placeholder, the menu item offering the
    // opposite of the current state.
    struct Switch {
        int value;
        Variant& check;
        platform::forms::Menu& item;
        platform::forms::Label& chinese;
        platform::forms::Label& placeholder;
    };
    const Switch switches[] = {
        {21, ClickChineseCheck, m.ClickSetChinese, ClickWordChineseLabel, Label1(122)},
        {22, WordChineseCheck, m.SenSetChinese, WriteWordChineseLabel, Label1(115)},
        {59, GetChineseCheck, m.GetChinese, Label1(118), Label1(119)},
        {60, OrderChineseCheck, m.OrderSetChinese, Label1(120), Label1(121)},
        {61, BackChineseCheck, m.BackSetChinese, Label1(116), Label1(117)},
    };
    for (const Switch& s : switches) {
        takeNumber(*this, s.value, s.check);
        if (equalsOrUnevaluable(s.check, 0)) {
            s.item.setCaption(kShowChinese);
            s.chinese.setMousePointer(kCustomPointer);
            s.chinese.setVisible(false);
            s.placeholder.setVisible(true);
        } else {
            s.item.setCaption(kHideChinese);
            s.chinese.setVisible(true);
            s.placeholder.setVisible(false);
        }
    }

    // Free spelling's two switches, applied when the lesson opens.
    takeNumber(*this, 23, WriteEnglishCheck);
    takeNumber(*this, 24, WriteChineseCheck);

    // Sentence browse waits after the repeats (0) or goes on to the next sentence.
    takeNumber(*this, 25, PlayMode);
    const bool waits = equalsOrUnevaluable(PlayMode, 0);
    m.SenReadSet(0).setChecked(waits);
    m.SenReadSet(1).setChecked(!waits);

    // English subtitles: on only for exactly 1. No sentence has been laid out yet, so the
    // loop over the subtitle words touches none at start.
    takeNumber(*this, 26, VideoEnglishCheck);
    const bool english = isEqual(VideoEnglishCheck, 1).value_or(false);
    m.VideoSetEnglish.setCaption(english ? QStringLiteral(u"关闭英文字幕")
                                         : QStringLiteral(u"显示英文字幕"));
    showPictureFile(Image12, english ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg")
                                     : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg"));
    Form15& subtitles = form15();
    const int words = indexOf(SenWordCount).value_or(0);
    for (int i = 1; i <= words; ++i) {
        subtitles.Label1(i).setVisible(english);
    }

    // Chinese subtitles: off only for 0.
    takeNumber(*this, 27, VideoChineseCheck);
    const bool chinese = !equalsOrUnevaluable(VideoChineseCheck, 0);
    m.VideoSetChinese.setCaption(chinese ? QStringLiteral(u"关闭中文字幕")
                                         : QStringLiteral(u"显示中文字幕"));
    showPictureFile(Image13, chinese ? QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg")
                                     : QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg"));
    subtitles.Label2.setVisible(chinese);

    // The new-word colour, and the colour kept for switching the highlight back on: the
    // stored one, or the current colour when none was kept ("0"). A colour never stored takes the
    // design's near-black RGB(2,2,2): unset, it would equal the black of every plain word, and
    // every word would count as new.
    takeNumber(*this, 28, WordColor);
    if (WordColor.isEmpty()) {
        WordColor = platform::forms::rgb(2, 2, 2);
    }
    if (TM30.isText() && TM30.toText() == QStringLiteral("0")) {
        TM30 = WordColor;
    }
    LastWordColor = TM30;

    // The cue options of word fill.
    tickFromValue(*this, 29, m.CurrentWordChinese);
    tickFromValue(*this, 57, m.CurrentWordFrist);
    tickFromValue(*this, 30, m.CurrentWordPron);
    tickFromValue(*this, 31, m.CurrentWordEnglish);
    tickFromValue(*this, 32, m.CurrentWordRead);

    // The sentence engine. The media player ("2", or no number at all) needs its host window;
    // when that cannot load, the backup engine takes over.
    WmpEnable = 0;
    // A host window loaded already (a layout step placed it) holds its players: its load said so
    // before this reset.
    if (videoForm().isLoaded() && videoForm().playersCreated()) {
        WmpEnable = 1;
    }
    takeText(*this, 34, VoiceEngine);
    if (!VoiceEngine.isEmpty() && equalsOrUnevaluable(VoiceEngine, 2)) {
        videoForm().load();
        if (equalsOrUnevaluable(WmpEnable, 0)) {
            VoiceEngine = 1;
        }
    }
    const bool backup = isEqual(VoiceEngine, Variant(QStringLiteral("1"))).value_or(false);
    if (backup) {
        Option3.setValue(true);
        Option4.setValue(false);
    } else {
        Option4.setValue(true);
        Option3.setValue(false);
    }
    // The backup engine has no speed change, so its speed choice is not offered.
    if (!Option4.value()) {
        m.PlayRate.setVisible(false);
    }
}

}  // namespace Didede
