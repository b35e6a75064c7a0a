// GetTime, the closing restorations of the start-up: the options kept in the general slots of the
// settings file that no earlier step applied (the exam scope and a running exam, word fill, recall
// and dictation options, the video picture, the mastering threshold), the saved sentence made
// current again in a sorted order, the word-level strip, the backup engine's first play, the
// study counters and the day change of the study list. Each step stands alone.
#include <utility>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The slot holds exactly `text` ("0", "1", "2"); an empty or unset slot matches none.
bool slotIs(const Variant& slot, const char* text) {
    return !slot.isEmpty() && slot.toText() == QLatin1String(text);
}

// A slot read as a number (its leading number, 0 without one), as a menu index rounded half to
// even; nothing when it is no index.
std::optional<int> slotIndex(const Variant& slot) {
    const double n = platform::runtime::roundHalfEven(platform::runtime::val(slot.toText()));
    if (n < 0 || n > 32767) {
        return std::nullopt;
    }
    return static_cast<int>(n);
}

// The pause of the looped word reading of each CueReadInt item, in milliseconds.
constexpr int kWordSoundLen[] = {300, 500, 800, 1000, 2000, 3000, 5000};

}  // namespace

void Form1::DesignClosingControls() {
    using design::Place;
    using design::Row;
    using design::Visibility;
    // The exam panel: the scope frame with its two options and the exam's number, the subjects
    // frame below it with their weights, the completion and score rows with the panel's links,
    // and the two buttons under all.
    const Row examPanel[] = {
        {.index = 84, .place = Place{3500, 2000, 4200, 4800}, .visibility = Visibility::Hidden}};
    design::applyDesign(Picture7, examPanel);
    platform::forms::Control* const exam = &Picture7(84);
    const Row frames[] = {
        {.index = 5,
         .container = exam,
         .place = Place{120, 120, 3960, 1000},
         .caption = u"考试课程"},
        {.index = 6,
         .container = exam,
         .place = Place{120, 1240, 3960, 1600},
         .caption = u"考试科目"},
    };
    design::applyDesign(Frame1, frames);
    const Row scopes[] = {
        {.index = 0,
         .container = &Frame1(5),
         .place = Place{240, 360, 1500, 300},
         .caption = u"全文"},
        {.index = 1,
         .container = &Frame1(5),
         .place = Place{2040, 360, 1500, 300},
         .caption = u"重点句"},
    };
    design::applyDesign(Option1, scopes);
    const auto text = [](int index, platform::forms::Control* in, const char16_t* caption,
                         float left, float top) {
        return Row{.index = index,
                   .container = in,
                   .place = Place{left, top},
                   .caption = caption,
                   .autoSize = true,
                   .transparent = true};
    };
    platform::forms::Control* const subjects = &Frame1(6);
    const Row examTexts[] = {
        text(450, exam, u"第", 240, 2960),
        text(451, subjects, u"1.词义选择", 240, 330),
        text(452, subjects, u"（分值10%）", 2040, 330),
        text(453, subjects, u"2.句子填空", 240, 570),
        text(454, subjects, u"（分值10%）", 2040, 570),
        text(455, subjects, u"3.听译练习", 240, 810),
        text(456, subjects, u"（分值20%）", 2040, 810),
        text(457, subjects, u"4.排序练习", 240, 1050),
        text(458, subjects, u"（分值30%）", 2040, 1050),
        text(459, subjects, u"5.听写测试", 240, 1290),
        text(460, subjects, u"（分值30%）", 2040, 1290),
        text(461, exam, u"完成情况：", 240, 3260),
        text(462, exam, u"考试得分：", 240, 3560),
        text(381, exam, u"保存", 240, 3860),
        text(372, exam, u"保存成绩到列表", 960, 3860),
        text(384, exam, u"查看成绩", 2640, 3860),
    };
    design::applyDesign(Label1, examTexts);
    // The three links in blue.
    for (int i : {381, 372, 384}) {
        Label1(i).setForeColor(platform::forms::rgb(0, 0, 255));
    }
    // The exam's number, its completion and its score (the lesson load fills them) in their rows.
    for (int i : {371, 391}) {
        Label1(i).setAutoSize(true);
        Label1(i).setBackStyle(0);
    }
    Label1(371).setContainer(exam);
    Label1(371).move(Label1(450).left() + Label1(450).width(), Label1(450).top());
    Label1(391).setContainer(exam);
    Label1(391).move(Label1(371).left() + Label1(371).width(), Label1(450).top());
    for (const auto& [value, row] : {std::pair{376, 461}, std::pair{383, 462}}) {
        Label1(value).setContainer(exam);
        Label1(value).setAutoSize(true);
        Label1(value).move(1320, Label1(row).top());
    }
    const Row buttons[] = {
        {.index = 38,
         .container = exam,
         .place = Place{600, 4200, 1200, 400},
         .caption = u"开始考试"},
        {.index = 39, .container = exam, .place = Place{2400, 4200, 1200, 400}, .caption = u"取消"},
    };
    design::applyDesign(Command12, buttons);
    // The cue labels of the dictation test are made in their boxes with the cue panel
    // (Didede/typing/form1_cue_panel_design.cpp).
    // The header's title and the mini window's title, each beside its icon (the links "迷你" and
    // "语音" are the caption strip's, Didede/layout/form1_layout_design.cpp); the mastered marks
    // of the current word (the word panel's own, 158, is designed with it; the word list's, 209,
    // with the list's count badge).
    const auto mastered = [](int index) {
        return Row{.index = index, .caption = u"√", .visibility = Visibility::Hidden};
    };
    const Row labels[] = {
        {.index = 12, .place = Place{420, 45}, .caption = u"Didede", .autoSize = true},
        // The mini strip's title, white on the strip's top edge.
        {.index = 77,
         .container = &MiniModePicture,
         .place = Place{330, 90},
         .caption = u"Solvane英语学习平台",
         .font = platform::forms::Font{QStringLiteral("新宋体"), 9, true},
         .autoSize = true,
         .transparent = true},
        // Word study's, on its new-word strip after the count.
        {.index = 161,
         .container = &Picture7(48),
         .place = Place{450, 30},
         .caption = u"√",
         .autoSize = true,
         .visibility = Visibility::Hidden},
        mastered(168),
    };
    design::applyDesign(Label1, labels);
    // The header's icon and the mini window's icon.
    const Row icons[] = {
        {.index = 7, .place = Place{60, 30, 300, 300}},
        {.index = 17, .container = &MiniModePicture, .place = Place{60, 75, 210, 210}},
    };
    design::applyDesign(IconImage, icons);
    Label1(77).setForeColor(platform::forms::rgb(255, 255, 255));
}

void Form1::GetTime() {
    Form2& m = form2();
    const float r = DpiRatio;
    const bool sorted = om.toNumber().value_or(0) > 1;

    // The exam scope.
    if (slotIs(TM59, "0")) {
        Option1(0).setValue(true);
        Option1(1).setValue(false);
    } else if (slotIs(TM59, "1")) {
        Option1(1).setValue(true);
        Option1(0).setValue(false);
    }

    // In a sorted order the sentence saved at the last exit becomes current again (the
    // current-sentence routine brings a number outside the lesson back to 1, as the opening does).
    // Not in the video mode: its opening has started the video's continuous play, which keeps the
    // sentence the video started from, and the saved sentence played once beside it stopped the
    // video at that sentence's end, before the next lesson.
    if (sorted && !equalsOrUnevaluable(ModeIndex, 5)) {
        f = SavedSenIndex;
        ShowSentence();
        SenPlaySound();
        SetPictureScroll();
        AllSen();
    }

    // The word-level strip is owned by the window from now on; the typing tests show it.
    Form26& strip = form26();
    strip.showWithoutActivation(this);
    strip.hide();

    // The place of the sentence in the sorted order; without a match the last item stays.
    if (sorted) {
        const int count = List4.listCount();
        for (int i = 0; i < count; ++i) {
            List4.setListIndex(i);
            const QString item = List4.list(i);
            const qsizetype star = item.indexOf(QLatin1Char('*'));
            const QString number = star >= 0 ? item.mid(star + 1) : QString();
            if (platform::runtime::val(number) == f.toVal()) {
                break;
            }
        }
        List4Index = List4.listIndex();
    }

    // The backup engine opens the sentence's sound and plays the sentence.
    if (Option3.value()) {
        if (VoiceOpen()) {
            SenPlayCommand_Click();
        }
    }

    SeeMode = 1;
    const bool chineseToo = equalsOrUnevaluable(AllChineseCheck, 1);
    m.TextStyle(0).setChecked(chineseToo);
    m.TextStyle(1).setChecked(!chineseToo);

    // The cue labels of the dictation test.
    const float cueLeft = equalsOrUnevaluable(WinOrder, 0)   ? 645 * r
                          : equalsOrUnevaluable(WinOrder, 1) ? 690 * r
                                                             : -1;
    if (cueLeft >= 0) {
        for (platform::forms::Label* cue :
             {&CueChineseLabel, &CueFristLabel, &WordReadLabel, &CuePronLabel, &CueWordTextLabel}) {
            cue->setLeft(cueLeft);
        }
    }

    // The video picture: shown ("关闭视频" offered) only when TM29 is "0".
    form4().VideoSize(3).setCaption(slotIs(TM29, "0") ? QStringLiteral(u"关闭视频")
                                                      : QStringLiteral(u"打开视频"));
    CloseVideo();

    // The fill styles of the dictation test and of word fill; reading after spelling.
    FillModeIndex = platform::runtime::val(TM32.toText());
    if (const auto i = slotIndex(FillModeIndex)) {
        m.FillWordMode(*i).setChecked(true);
    }
    TheFillIndex = platform::runtime::val(TM33.toText());
    if (const auto i = slotIndex(TheFillIndex)) {
        m.SetTheFill(*i).setChecked(true);
    }
    if (!slotIs(TM34, "0")) {
        m.ReadAfterWrite.setChecked(true);
    }

    // The daily sums of the statistics panel: what the settings keep, and what the opening of
    // the last lesson has counted already (in word study or word fill its first word), so that
    // a sum never falls below today's count.
    for (const auto& [sum, kept] : {std::pair{279, &TM35}, std::pair{283, &TM36}}) {
        const double counted = platform::runtime::val(Label1(sum).caption());
        Label1(sum).setCaption(
            QString::number(platform::runtime::val(kept->toText()) + counted, 'g', 15));
    }

    // The pause of the looped word reading follows the ticked item (an empty slot ticks the
    // first); a number naming no item changes neither.
    if (const auto i = slotIndex(TM37); i && *i <= 6) {
        m.CueReadInt(*i).setChecked(true);
        WordSoundLen = kWordSoundLen[*i];
    }

    // The mastering threshold; "0", and an unset or empty slot, stand for 10 (a threshold of 0
    // would mark every word mastered).
    if (TM42.isEmpty() || TM42.toText().isEmpty() || slotIs(TM42, "0")) {
        TM42 = QStringLiteral("10");
    }
    WordPassNum = platform::runtime::val(TM42.toText());

    // The typing counters.
    WriteWordCount = platform::runtime::val(TM45.toText());
    WriteSenCount = platform::runtime::val(TM46.toText());

    // On a new study day the course's study list loses its marks of the day before and is
    // saved (to the course it was read for); a failed save keeps the marks on disk.
    if (IsNewStudyDay()) {
        StudyListData.remove(QLatin1Char('^'));
        SaveStudyList();
    }

    // Word fill in practice or in test. A slot that is not "0" (a first start leaves it empty) is
    // the test: the slot takes the test's "1", which the scoring reads, so that the counters the
    // test shows count the words written.
    const bool practice = slotIs(TM48, "0");
    if (!practice) {
        TM48 = QStringLiteral("1");
    }
    m.SetTheWord(2).setVisible(practice);
    m.SetTheMode(practice ? 0 : 1).setChecked(true);
    Picture7(72).setVisible(!practice);
    tzm();

    // The mastered marks of the current word.
    WordPictureForm& card = wordPictureForm();
    const bool mastered =
        platform::runtime::val(card.Label6.caption()) >= WordPassNum.toNumber().value_or(0);
    card.Image1.setVisible(mastered);
    for (int i : {158, 161, 168, 209}) {
        Label1(i).setVisible(mastered);
    }
    form26().Label1(168).setVisible(mastered);

    // The word-level cues and the study count of each sentence.
    if (!slotIs(TM49, "0")) {
        m.CueWordLevel.setChecked(true);
    }
    m.WriteSetNum(0).setChecked(!slotIs(TM50, "0"));
    m.BackSetNum(2).setChecked(!slotIs(TM51, "0"));
    m.ShowNumForm.setCaption(slotIs(TM52, "0") ? QStringLiteral(u"显示句子学习次数")
                                               : QStringLiteral(u"隐藏句子学习次数"));

    // The exam score.
    TestNum = TM53;

    // A running exam comes back only when the last save recorded one ("1", the only other
    // text the save writes); without a settings file there is none.
    const bool examRunning = slotIs(TM55, "1");
    Picture7(89).setVisible(examRunning);
    Image1.setVisible(examRunning);
    if (examRunning) {
        // The bar over the mode panels, the cover over the tabs.
        Picture7(89).zOrder(0);
        Image1.zOrder(0);
        MenuTest();
        // The settings the exam kept aside come back with it, so a save before its end keeps
        // them.
        Label1(387).setCaption(TM56.toText().isEmpty() ? QStringLiteral("0") : TM56.toText());
    }

    // The menus of sentence recall by its sub-mode.
    static const struct {
        const char* mode;
        bool loop, choice, level, chinese, scores, restart;
    } kRecallModes[] = {{"0", true, false, true, true, false, true},
                        {"1", false, false, true, true, false, true},
                        {"2", false, true, false, false, true, false}};
    for (const auto& row : kRecallModes) {
        if (slotIs(TM27, row.mode)) {
            m.CueWordPlay.setVisible(row.loop);
            m.SetReadInt.setVisible(row.loop);
            SoundChineseModePicture.setVisible(row.choice);
            m.CueWordLevel.setVisible(row.level);
            m.ClickSetChinese.setVisible(row.chinese);
            m.CurrentClickMode(2).setVisible(row.scores);
            ClickWordModeCommand(4).setVisible(row.restart);
        }
    }

    // The captions in "微软雅黑", or the header labels moved for the Song faces.
    if (equalsOrUnevaluable(WinOrder, 1)) {
        WinFont();
    }
    if (equalsOrUnevaluable(WinOrder, 0)) {
        for (platform::forms::Label* l : {&MiniLabel, &RegLabel, &Label1(12)}) {
            l->setTop(l->top() + 30 * r);
        }
        Label1(77).setTop(Label1(77).top() + 15 * r);
    }
}

}  // namespace Didede
