// The study-mode selection: ModeSelect brings the main window into line with ModeIndex and the
// current course. It corrects a mode the course cannot offer, lays out the tab strip, shows the
// mode's panel and hides the eleven others, places the video windows for the engine in use,
// resets the cue panel and the per-mode notices and stops the after-read timers. Pausing the
// player, clearing the read count and saving are the callers' business.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"

namespace Didede {

using platform::forms::PictureBox;
using platform::runtime::equalsOrUnevaluable;

namespace {

// Column A (a click-read book, with the page tab) and column B of the tab strip: the Lefts of
// each tab image and its caption label.
struct TabPlace {
    int tab;
    int label;
    float leftA, labelLeftA;
    float leftB, labelLeftB;
};
constexpr TabPlace kTabPlaces[] = {
    {1, 17, 1395, 1545, 270, 435},   {3, 18, 2550, 2700, 1395, 1545},
    {2, 21, 3675, 3840, 2550, 2700}, {10, 54, 4830, 4995, 3675, 3840},
    {8, 40, 5955, 6135, 4830, 4995}, {6, 22, 7095, 7260, 5955, 6135},
    {9, 47, 8205, 8370, 7095, 7260}, {11, 15, 9315, 9480, 8205, 8370},
    {7, 15, 9315, 9480, 8205, 8370}, {4, 15, 9315, 9480, 8205, 8370},
};

// Hides a window only when it has been made: hiding must not create it.
template <class Window>
void hideIfMade() {
    if (platform::forms::Forms::exists<Window>()) {
        platform::forms::Forms::get<Window>().hide();
    }
}

}  // namespace

void Form1::C18() {
    // "0" in the settings file's display slot TM13 asks for the strip without page click-to-read.
    // The start-up turns a stored "0" into "1" before the first lesson opens and no menu writes the
    // slot, so in a run the strip stays as the mode selection laid it out.
    if (TM13.toText() != QStringLiteral("0")) {
        return;
    }
    const float r = DpiRatio;
    TabImage(13).setVisible(false);
    Label1(415).setVisible(false);
    for (const TabPlace& place : kTabPlaces) {
        TabImage(place.tab).setLeft(place.leftB * r);
        Label1(place.label).setLeft(place.labelLeftB * r);
    }
    const double modeNumber = ModeIndex.toVal();
    const int mode = static_cast<int>(modeNumber);
    if (modeNumber == mode && mode >= 1 && mode <= 13 && mode != 12) {
        MoveTabMarker(mode);
    }
}

void Form1::SetWriteModePicture() {
    const double mode = ModeIndex.toVal();
    if (mode != 4 && mode != 7 && mode != 11) {
        return;
    }
    const double writeMode = WriteMode.toVal();
    if (writeMode == 1) {
        ModeIndex = 7;
    } else if (writeMode == 2) {
        ModeIndex = 4;
    } else if (writeMode == 5) {
        ModeIndex = 11;
    }
    const int current = static_cast<int>(ModeIndex.toVal());
    for (int tab : {4, 7, 11}) {
        TabImage(tab).setVisible(tab == current);
    }
    // The writing mode's item in the three writing-mode lists, and the hidden spelling kind (word
    // spelling for the dictation test, sentence spelling for the other two).
    const int item = writeMode == 2 ? 0 : writeMode == 5 ? 1 : writeMode == 1 ? 2 : -1;
    if (item >= 0) {
        Form2& m = form2();
        for (Form2::MenuArray* list :
             {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
            (*list)(item).setChecked(true);
        }
        // Each writing mode sets only its own pair; the other pair keeps its ticks.
        if (item == 0) {
            m.WordMode1.setChecked(false);
            m.WordMode2.setChecked(true);
        } else {
            m.PenMode1.setChecked(true);
            m.PenMode2.setChecked(false);
        }
    }
    // Only the panel of the sub-mode now current: at start the panel of the mode kept in the
    // settings is already shown, and it may be another sub-mode's (a mode kept at the exam's
    // dictation while the learner's own sub-mode is another).
    if (current == 4 || current == 7 || current == 11) {
        ClickWordModePicture.setVisible(false);
        WriteWordModePicture.setVisible(current == 4);
        WriteModePicture.setVisible(current == 7);
        BackModePicture.setVisible(current == 11);
    }
    // The score strip stands where the mode now shown wants it: a start on a mode kept at
    // reverse dictation while the learner writes the dictation placed it under reverse
    // dictation's input area, far below the dictation's sentence.
    if (current != static_cast<int>(mode)) {
        LayoutDictationResultPanel();
    }
}

void Form1::ModeSelect() {
    const float r = DpiRatio;
    const bool backupEngine = Option3.value();

    Label1(44).setCaption(IsVideoCourse() ? QStringLiteral("视频播放")
                                          : QStringLiteral("音频播放"));
    SetWriteModePicture();
    // A mode the course cannot offer becomes the full text (marked on its tab with the strip
    // below).
    if (equalsOrUnevaluable(ModeIndex, 5) && !IsVideoCourse()) {
        ModeIndex = 1;
    }
    if (CurrentBook.endsWith(QStringLiteral("动画版")) && equalsOrUnevaluable(ModeIndex, 13)) {
        ModeIndex = 1;
        SenPlayCommand_Click();
    }

    // The tab strip: the page tab and column A for a click-read book, else column B.
    const bool clickRead = CurrentBook.contains(QStringLiteral("点读版"));
    TabImage(13).setVisible(clickRead);
    Label1(415).setVisible(clickRead);
    if (clickRead) {
        TabImage(13).setLeft(270 * r);
        Label1(415).setLeft(435 * r);
    }
    for (const TabPlace& place : kTabPlaces) {
        TabImage(place.tab).setLeft((clickRead ? place.leftA : place.leftB) * r);
        Label1(place.label).setLeft((clickRead ? place.labelLeftA : place.labelLeftB) * r);
    }
    const double modeNumber = ModeIndex.toVal();
    const int mode = static_cast<int>(modeNumber);
    const bool hasTab = modeNumber == mode && mode >= 1 && mode <= 13 && mode != 12;
    if (!hasTab) {
        IconImage(16).setLeft(TabImage(0).left());
        return;
    }
    // The marker and the frame go with the shown mode's tab wherever the strip has put it (a
    // click-read book shifts every tab one place to the right of the page tab).
    MoveTabMarker(mode);

    if (mode != 11) {
        Picture7(24).setVisible(false);
    }
    // Marks under the new words of the current sentence.
    if (equalsOrUnevaluable(ShowKeyMode, 1)) {
        const bool marked =
            mode == 2 || mode == 4 || mode == 8 || mode == 9 || mode == 10 || mode == 11;
        for (int i = 1; i <= SenWordLabel.count() - 1; ++i) {
            const platform::forms::Label& word = SenWordLabel(i);
            PictureBox& mark = KeyWordPicture(i);
            mark.setLeft(word.left() + word.width() / 2 + SenModePicture.left() - 45 * r);
            mark.setTop(word.top() + word.height() + SenModePicture.top() +
                        (mode != 11 ? 15 * r : 0));
            mark.setBackColor(AllWordTextPicture.backColor());
            mark.zOrder(0);
        }
        WordCuePicture.zOrder(0);
        // A word sentence browse leaves out (its row past the panel's frame) shows no mark.
        for (int i = 1; i <= SenWordLabel.count() - 1; ++i) {
            KeyWordPicture(i).setVisible(
                marked && SenWordLabel(i).isVisible() &&
                equalsOrUnevaluable(Variant(SenWordLabel(i).foreColor()), WordColor));
        }
    }
    WordCuePicture.zOrder(0);

    // The panel switch, with what each mode needs before it.
    if (mode == 4 && !Picture7(5).isVisible() && !CueKeyHeld) {
        Timer20.setEnabled(true);
    }
    if (mode == 6 || mode == 9) {
        GetWord();
        SetCurrentNext();
    }
    if (mode == 7) {
        WrongLetterPos = 1;
        PenLetterIndex = 0;
        SpellChecked = false;
        // The whole line, wherever the caret stood: no red mark of a check is left.
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(static_cast<int>(SenEnglishTextLabel.caption().size()));
        RichTextBox2.setSelFontName(equalsOrUnevaluable(WriteEnglishCheck, 1)
                                        ? QStringLiteral("Arial")
                                        : QStringLiteral("Times New Roman"));
        RichTextBox2.setSelColor(0);
        RichTextBox2.setSelUnderline(false);
        RichTextBox2.setSelStart(0);
    }
    if (mode == 9) {
        Label1(158).setLeft(Label1(157).left() + Label1(157).width() + 30 * r);
        const int w = static_cast<int>(CurrentWriteIndex.toVal());
        platform::forms::Line& line = CurrentWordSenLine(w);
        const platform::forms::Line& model = WriteWordLine(w);
        line.setX1(model.x1());
        line.setX2(model.x2());
        line.setY1(model.y1());
        line.setY2(model.y2());
    }
    PictureBox* const panels[] = {nullptr,
                                  &AllWordModePicture,
                                  &SenModePicture,
                                  &TextModePicture,
                                  &WriteWordModePicture,
                                  &VideoModePicture,
                                  &VoiceModePicture,
                                  &WriteModePicture,
                                  &ClickWordModePicture,
                                  &CurrentWordModePicture,
                                  &OrderModePicture,
                                  &BackModePicture,
                                  nullptr,
                                  &ImageModePicture};
    panels[mode]->setVisible(true);
    for (int other = 1; other <= 13; ++other) {
        if (panels[other] && other != mode) {
            panels[other]->setVisible(false);
        }
    }
    if (mode == 1) {
        AllChineseCheckLabel.setVisible(false);
        AllChineseCheckImage.setVisible(false);
        Command12(24).setVisible(true);
        Command12(25).setVisible(true);
        ResetCommand.setVisible(false);
    } else if (mode == 2) {
        if (!backupEngine) {
            videoForm().hide();
        }
        ABReadCommand.setCaption(QStringLiteral("A-B"));
        ABReadStep = 0;
        Picture7(39).setVisible(false);
    } else if (mode == 3) {
        AllChineseCheckLabel.setVisible(false);
        AllChineseCheckImage.setVisible(false);
        Command12(24).setVisible(false);
        Command12(25).setVisible(false);
        ResetCommand.setVisible(true);
    }

    // The media player's window shows in the video mode only.
    if (mode != 2 && !backupEngine) {
        if (mode == 5) {
            videoForm().show(this);
        } else {
            videoForm().hide();
        }
    }
    hideIfMade<WordPictureForm>();
    WordCuePicture.setVisible(false);
    // The MCI engine draws a video course inside the video panel in mode 5, else in the
    // floating frame.
    if (backupEngine && IsVideoCourse()) {
        if (mode == 5) {
            Picture13.setVisible(false);
            ShowMciDisplay(Picture9);
        } else {
            ShowMciDisplay(Picture12);
            Picture13.setVisible(true);
        }
    } else {
        Picture13.setVisible(false);
    }
    if (!backupEngine) {
        if (IsVideoCourse()) {
            videoForm().show(this);
        } else {
            videoForm().hide();
        }
    }

    CloseTimer();
    wnp = 0;
    wnt = 0;
    for (int notice : {19, 29, 28}) {
        Picture7(notice).setVisible(false);
    }
    // The cue panel back to its first size and labels.
    WordCuePicture.setWidth(1935 * r);
    SetOrderWidth();
    Shape1.setWidth(WordCuePicture.width());
    ModeShape(17).setWidth(WordCuePicture.width() - 45 * r);
    SetCueStart();
    Picture7(17).setVisible(false);
    // The first row of the full text in lesson order.
    if (equalsOrUnevaluable(om, 1)) {
        platform::forms::Image& voice = AllVoiceImage(1);
        const platform::forms::Label& first = AllWordTextLabel(1);
        voice.setTop(first.top() + first.height() / 2 - voice.height() / 2 - 15 * r);
        HornImage(1).setTop(voice.top() - 15 * r);
        SenNumLabel(1).setTop(voice.top() - 15 * r);
        SenNumLabel(1).setLeft(SenNumLabel(0).left() - 75 * r);
    }
    // The test score strip of the two scored typing tests.
    const bool scored = (mode == 4 && equalsOrUnevaluable(WriteTestMode, 1)) ||
                        (mode == 11 && form2().BackTestSet(1).isChecked());
    if (scored) {
        Picture7(27).setVisible(true);
        const bool done = !S4.toText().isEmpty();
        Picture7(42).setVisible(done);
        Picture7(35).setVisible(done);
    } else {
        Picture7(27).setVisible(false);
    }
    if (CurrentBook != QStringLiteral("我的笔记本")) {
        VideoCourseLayout();
    } else if (equalsOrUnevaluable(ViewMode, 1)) {
        SetNoteTreeView();
    }
    for (int hint : {26, 43, 49}) {
        Picture7(hint).setVisible(false);
    }
    SetWriteSenWords();
    // The video tab, or the strip's end piece in its place.
    if (IsVideoCourse()) {
        TabImage(5).setVisible(true);
        Label1(44).setVisible(true);
        IconImage(20).setVisible(false);
        Image1.setWidth(IconImage(20).left() + IconImage(20).width());
    } else {
        TabImage(5).setVisible(false);
        Label1(44).setVisible(false);
        IconImage(20).setVisible(true);
        Image1.setWidth(IconImage(20).left());
    }
    SetMovieSize();
    ModeShape(31).setVisible(false);
    CloseVideo();
    if (mode == 6) {
        WordLemma = Label1(142).caption();
        SetWordLevel();
        RichTextBox5.setHeight(
            layout::heightAboveButtonBar(VoiceModePicture.height(), RichTextBox5.top(), 590, r));
        SetCnTop();
    }
    if (mode == 9) {
        WordLemma = Label1(142).caption();
        SetWordLevel();
    }
    KeyReturn();
    // The score strip under the sentence's Chinese line.
    float offset = 0;
    if (mode == 4) {
        offset = Picture7(5).isVisible() ? 590 : 210;
    } else {
        offset = Picture7(2).isVisible() ? 1025 : 645;
    }
    Picture7(27).setTop(SenChineseLabel.top() + SenChineseLabel.height() + SenModePicture.top() +
                        offset * r);
    if (mode == 11) {
        // Under reverse dictation's input area, not over it.
        PlaceBackNotice();
    }
    hideIfMade<Form26>();
    if (mode == 4) {
        Timer25(48).setEnabled(true);
    }
    if (mode == 11 && Picture7(24).isVisible()) {
        BackLayoutIndex = QString();
        SetBackXY();
        SetBackLevel();
    }
    SetNumForm();
}

}  // namespace Didede
