// The mode tabs and the small panel handlers: a tab click switches the mode, stops the player and
// runs the new mode's entry steps (the tab already shown included); GoAll leaves the word-detail
// view of the word panel for the mode last chosen with a tab; the covered text scrolls up by a
// step; the mouse handlers of the covered-text, video and word panels hand the keyboard back to
// the mode. The design of the controls this block adds is here too.
#include <cmath>
#include <utility>

#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// The caption label of each tab image; label 15 is the one caption of the three writing tabs.
constexpr const char16_t* kReturnHint = u"请点击页面空白处或按回车键返回";

struct TabCaption {
    int label;
    int tab;
};
constexpr TabCaption kTabCaptions[] = {{415, 13}, {17, 1}, {18, 3}, {21, 2}, {54, 10},
                                       {40, 8},   {22, 6}, {47, 9}, {44, 5}, {15, 0}};

}  // namespace

void Form1::DesignLessonNavControls() {
    using design::Place;
    using design::Row;
    using design::Visibility;
    const auto hint = [](int index, const char16_t* caption) {
        return Row{.index = index, .toolTip = caption, .visibility = Visibility::Hidden};
    };
    const Row panels[] = {
        // The cover of the word-fill panel while a lesson loads (the layout sizes it to the
        // panel).
        {.index = 14,
         .container = &CurrentWordModePicture,
         .place = Place{30, 30, CurrentWordModePicture.width() - 60,
                        CurrentWordModePicture.height() - 60},
         .visibility = Visibility::Hidden},
        // The video panel's lesson-end hint, parked out of view until placed.
        {.index = 15, .place = Place{-4160, 0, 4000, 285}, .visibility = Visibility::Hidden},
        // The hints the tabs and the panel handlers hide (36 is the video panel's sentence tip,
        // designed with the hover tips).
        hint(51, nullptr),
        // The return hints of the word fill and of word study: on their panels, where the layout
        // places them (beside the cue row; beside the word's marks), each holding its text.
        {.index = 59,
         .container = &CurrentWordModePicture,
         .place = Place{600, 3000, 4200, 360},
         .visibility = Visibility::Hidden},
        {.index = 63,
         .container = &VoiceModePicture,
         .place = Place{600, 300, 4200, 360},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    const Row labels[] = {
        // The video panel's lesson-end hint's text.
        {.index = 131, .container = &Picture7(15), .place = Place{70, 30}, .autoSize = true},
        // The word panel's hint of its clicks.
        {.index = 151,
         .container = &VoiceModePicture,
         .place = Place{600, 1200, 6000, 240},
         .caption = u"左键点击显示单词，右键点击提示，双击显示整句",
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, labels);
    const Row returnTexts[] = {
        {.index = 417,
         .container = &Picture7(59),
         .place = Place{90, 60},
         .caption = kReturnHint,
         .autoSize = true,
         .transparent = true},
        {.index = 271,
         .container = &Picture7(63),
         .place = Place{90, 60},
         .caption = kReturnHint,
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, returnTexts);
    // Each hint is as wide as its text with a margin each side.
    for (auto [panel, text] : {std::pair{59, 417}, std::pair{63, 271}}) {
        Picture7(panel).setWidth(Label1(text).width() + 180);
        Picture7(panel).setBorderStyle(0);
    }
    CurrentWordIndex.setVisible(false);
    CurrentWordIndex.setCaption(QStringLiteral("0"));

    // The video panel's first-sentence button, the video watcher and the mini window's strip.
    VideoBegainCommand.setContainer(&Picture4);
    VideoBegainCommand.setCaption(QStringLiteral("■"));
    VideoBegainCommand.move(120, 120, 375, 375);
    VideoTimer.setInterval(10);
    VideoTimer.setEnabled(false);
    MiniModePicture.move(0, 0, 3030, 1320);
    MiniModePicture.setBackColor(platform::forms::rgb(240, 247, 255));
    MiniModePicture.setVisible(false);

    // --- Events ---
    UpCommand.onClick([this] { UpCommand_Click(); });
    TextModePicture.onMouseMove([this](int, int, float, float) { TextModePicture_MouseMove(); });
    TextPicture.onClick([this] { TextPicture_Click(); });
    TextPicture.onMouseDown(
        [this](int button, int, float, float) { TextPicture_MouseDown(button); });
    VideoModePicture.onClick([this] { VideoModePicture_Click(); });
    VideoModePicture.onMouseMove([this](int, int, float, float) { VideoModePicture_MouseMove(); });
    VoiceChineseTextLabel.onClick([this] { VoiceChineseTextLabel_Click(); });
}

void Form1::MoveTabMarker(int tab) {
    const float r = DpiRatio;
    IconImage(16).setLeft(TabImage(tab).left());
    ModeShape(18).setLeft(TabImage(tab).left() - 30 * r);
    ModeShape(27).setLeft(ModeShape(18).left() + 15 * r);
}

void Form1::TabImage_Click(int index) {
    const float r = DpiRatio;
    ModeIndex = index;
    TabModeIndex = ModeIndex;
    NoteReadSen = index != 9;
    MoveTabMarker(index);
    // The mode selection may put another mode in force; the steps after it test the tab.
    ModeSelect();
    SetFoc();
    // The player stops, whatever was running.
    CurrentReadCount = 0;
    for (platform::forms::Timer* timer :
         {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12}) {
        timer->setEnabled(false);
    }
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
    ReadTimer.setEnabled(false);
    VideoTimer.setEnabled(false);
    VoicePause();
    // The dictation test starts its hints at the word being written.
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        SetCueStart();
        CueWordIndex = WriteWordIndex;
        SenWordIndex = CueWordIndex;
        GetWordToken();
        CurrentWord = WordLemma;
    }
    // The word modes.
    if (index == 9) {
        ski = false;
        Picture7(59).setVisible(false);
        IntoWordMode();
    }
    if (index == 6) {
        Picture7(63).setVisible(false);
        ski = false;
        IntoRecord();
    }
    // The sentence note typed in one view follows into the other.
    if (index == 1) {
        AllNoteText.setText(SenNoteText.text());
    } else if (index == 2) {
        SenNoteText.setText(AllNoteText.text());
    }
    NoneNotePicture.setVisible(equalsOrUnevaluable(SenChineseCheck, 1) &&
                               SenNoteText.text().isEmpty() && noteBoxKeyboard_ == nullptr);
    sck();
    if (index == 7) {
        WriteText.setHeight(WriteModePicture.height() - WriteText.top() - 780 * r);
        layout::keepWithin(WriteText, ModeShape(7), 60 * r);
    }
    // Sentence recall fills its answer options a moment later.
    if (index == 8) {
        Timer25(52).setEnabled(true);
    }
    SetFoc();
}

void Form1::GoAll() {
    ReturnToChosenMode(63);
}

void Form1::ReturnToChosenMode(int notice) {
    // Only from the word-detail view, and not while a video is being written.
    if (Picture7(notice).isVisible() && !VideoWrite) {
        if (equalsOrUnevaluable(TabModeIndex, 12)) {
            // The user had chosen the mini window: the window becomes its strip.
            EnterMiniMode(true);
        } else {
            ModeIndex = TabModeIndex;
            ModeSelect();
            const double mode = ModeIndex.toVal();
            const int tab = static_cast<int>(mode);
            if (mode == tab && tab >= 1 && tab <= 13 && tab != 12) {
                MoveTabMarker(tab);
            }
            sck();
            SetFoc();
        }
    }
    WordEditMode = false;
    VideoWrite = false;
}

void Form1::UpCommand_Click() {
    const float r = DpiRatio;
    if (MainPicture.top() <= -500 * r) {
        MainPicture.setTop(MainPicture.top() + 500 * r);
    } else {
        MainPicture.setTop(0);
    }
    // A canvas no taller than its viewport cannot scroll: the thumb stays at the top.
    const float track = DownCommand.top() - UpCommand.top() - MoveImage.height() - 255 * r;
    const float span = MainPicture.height() - TextPicture.height();
    int percent = 0;
    if (span > 0) {
        percent = static_cast<int>(std::floor(-MainPicture.top() / span * 100));
    }
    MoveImage.setTop(percent * track / 100 + 255 * r);
    SetFoc();
    SetNumForm();
}

void Form1::TextModePicture_MouseMove() {
    TreeHoverCount = QStringLiteral("0");
    TextHoverCount = TextHoverCount.toVal() + 1;
    // Only the first moves after coming from the tree take the keyboard back.
    if (TextHoverCount.toVal() < 5) {
        SetFoc();
    }
    if (Picture7(8).isVisible()) {
        Picture7(8).setVisible(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::TextPicture_Click() {
    HideWordCard();
    SetFoc();
    WordEditMode = false;
}

void Form1::TextPicture_MouseDown(int button) {
    if (button == platform::forms::vbLeftButton) {
        VoicePause();
    } else if (button == platform::forms::vbRightButton) {
        Form2& menus = form2();
        popupMenu(menus.Yl);
        // The tick follows the recall variant in force once the menu has closed.
        for (int i = 0; i <= 2; ++i) {
            menus.RSW(i).setChecked(false);
        }
        if (equalsOrUnevaluable(ClickMode, 1)) {
            menus.RSW(1).setChecked(true);
        } else if (equalsOrUnevaluable(ClickMode, 2)) {
            menus.RSW(0).setChecked(true);
        } else if (equalsOrUnevaluable(ClickMode, 3)) {
            menus.RSW(2).setChecked(true);
        }
    }
    SetFoc();
}

void Form1::VideoModePicture_Click() {
    HideWordCard();
}

void Form1::VideoModePicture_MouseMove() {
    Picture7(36).setVisible(false);
    if (!WordEditMode) {
        HideWordCard();
    }
}

void Form1::VoiceChineseTextLabel_Click() {
    Label1(151).setVisible(true);
    VoiceChineseTextLabel.setVisible(false);
}

// A tab's caption passes its clicks to its tab image, so the whole tab answers. The other labels
// run their commands (Didede/exam/form1_label_commands.cpp).
void Form1::Label1_Click(int Index) {
    if (Index == 230) {
        // The link to the open course's video version.
        MoreLesson();
        return;
    }
    for (const TabCaption& caption : kTabCaptions) {
        if (caption.label != Index) {
            continue;
        }
        int tab = caption.tab;
        if (tab == 0) {
            tab = TabImage(4).isVisible() ? 4 : TabImage(11).isVisible() ? 11 : 7;
        }
        TabImage_Click(tab);
        return;
    }
    LabelCommand(Index);
}

}  // namespace Didede
