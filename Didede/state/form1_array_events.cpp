// The events of the main window's control arrays, each wired once to the window's event procedure
// of its array (Label1_Click(Index), Image9_MouseMove(Index, ...)), which tells the members apart
// by their index. A new member's event joins its array's procedure; the platform refuses a second
// handler for the same event of an array in checked builds.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::ConnectArrayEvents() {
    // The mode tabs; a tab's caption in Label1 passes its click on.
    TabImage.onClick([this](int Index) { TabImage_Click(Index); });
    Label1.onClick([this](int Index) { Label1_Click(Index); });

    // The panels' button rows: the look-alike of the back button in each answers with the
    // first-sentence notice; the clicks of the other members belong to their panels' subsystems,
    // which join them here.
    WriteModeCommand.onClick([this](int Index) { WriteModeCommand_Click(Index); });
    ClickWordModeCommand.onClick([this](int Index) { ClickWordModeCommand_Click(Index); });
    OrderModeCommand.onClick([this](int Index) { OrderModeCommand_Click(Index); });
    BackModeCommand.onClick([this](int Index) {
        if (Index == 6) {
            LookAlikeBack_Click();
        }
    });

    // The click images of the cue panel's boxes; the release of word fill's buttons of the
    // Command7 array.
    WordCueImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WordCueImage_MouseUp(Index, Button, Shift, X, Y);
    });
    Command7.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Command7_MouseUp(Index, Button, Shift, X, Y);
    });
    // The boxes of the Text1 array: word study's spelling box (3) answers its change, typed
    // character and click.
    Text1.onChange([this](int Index) { Text1_Change(Index); });
    Text1.onKeyPress([this](int Index, int& KeyAscii) { Text1_KeyPress(Index, KeyAscii); });
    Text1.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Text1_MouseUp(Index, Button, Shift, X, Y);
    });

    // The video panel's sentence bar: a click plays on from the segment's sentence, the pointer
    // shows its English.
    Label3.onClick([this](int Index) { Label3_Click(Index); });
    Label3.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Label3_MouseMove(Index, Button, Shift, X, Y);
    });
    Label3.onMouseLeave([this](int Index) { Label3_MouseLeave(Index); });

    // The regions of the page.
    PictureClickLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        PictureClickLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    PictureClickLabel.onDblClick([this](int Index) { PictureClickLabel_DblClick(Index); });
    // The courseware markers beside the page's sentences.
    FlashImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        FlashImage_MouseDown(Index, Button, Shift, X, Y);
    });
    FlashImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        FlashImage_MouseUp(Index, Button, Shift, X, Y);
    });

    // The full text's word labels and horns, the sentence panel's words, the covered text's
    // horns, and the note popup's close button.
    AllWordTextLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        AllWordTextLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    AllWordTextLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        AllWordTextLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    AllWordTextLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        AllWordTextLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    AllWordTextLabel.onClick([this](int Index) { AllWordTextLabel_Click(Index); });
    AllWordTextLabel.onDblClick([this](int Index) { AllWordTextLabel_DblClick(Index); });
    AllVoiceImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        AllVoiceImage_MouseDown(Index, Button, Shift, X, Y);
    });
    AllVoiceImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        AllVoiceImage_MouseUp(Index, Button, Shift, X, Y);
    });
    AllVoiceImage.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        AllVoiceImage_MouseMove(Index, Button, Shift, X, Y);
    });
    SenWordLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        SenWordLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    SenWordLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        SenWordLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    SenWordLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        SenWordLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    HornImage.onDblClick([this](int Index) { HornImage_DblClick(Index); });
    // The mini strip's word labels.
    MiniEnglishTextLabel.onMouseMove(
        [this](int Index, int, int, float, float) { MiniEnglishTextLabel_MouseMove(Index); });
    MiniEnglishTextLabel.onMouseUp([this](int Index, int Button, int, float X, float Y) {
        MiniEnglishTextLabel_MouseUp(Index, Button, X, Y);
    });
    // The word fill panel's sentence words and cue texts.
    CurrentWordSenLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        CurrentWordSenLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    CurrentWordSenLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        CurrentWordSenLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    CurrentWordTextLabel.onClick([this](int Index) { CurrentWordTextLabel_Click(Index); });
    CurrentWordTextLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        CurrentWordTextLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    // The note and key markers beside the full text's sentences.
    NoteImage.onClick([this](int Index) { NoteImage_Click(Index); });
    KeyImage.onClick([this](int Index) { KeyImage_Click(Index); });
    Command12.onClick([this](int Index) { Command12_Click(Index); });

    // The frame: its corner pieces, its border lines in Label1 and the caption strip.
    Image9.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Image9_MouseMove(Index, Button, Shift, X, Y);
    });
    Image9.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Image9_MouseUp(Index, Button, Shift, X, Y);
    });
    Label1.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseMove(Index, Button, Shift, X, Y);
    });
    Label1.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseUp(Index, Button, Shift, X, Y);
    });
    // The timing panel's start and end labels, the word panel's word and the tip's drag strip.
    Label1.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseDown(Index, Button, Shift, X, Y);
    });
    FaceImage.onDblClick([this](int Index) { FaceImage_DblClick(Index); });

    // The pop-up points: the panels of Picture7, the settings icons, the Chinese lines of the
    // full text, and the play buttons and play icons (the speed menu on the right button).
    Picture7.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        // The click that follows answers by the button of this press.
        Picture7PressIndex = Index;
        Picture7PressButton = Button;
        Picture7_MouseDown(Index, Button, Shift, X, Y);
    });
    // The panels' blank-area clicks, hover and dialog drags (Didede/modes/form1_panel_area.cpp).
    Picture7.onClick([this](int Index) { Picture7_Click(Index); });
    Picture7.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Picture7_MouseUp(Index, Button, Shift, X, Y);
    });
    Picture7.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Picture7_MouseMove(Index, Button, Shift, X, Y);
    });
    // The icon images (Didede/layout/form1_icon_images.cpp).
    IconImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        IconImage_MouseDown(Index, Button, Shift, X, Y);
    });
    IconImage.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        IconImage_MouseMove(Index, Button, Shift, X, Y);
    });
    IconImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        IconImage_MouseUp(Index, Button, Shift, X, Y);
    });
    IconImage.onDblClick([this](int Index) { IconImage_DblClick(Index); });
    Image10.onClick([this](int Index) { Image10_Click(Index); });
    AllChineseLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        AllChineseLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    const auto playButtons = [this](auto& array) {
        array.onMouseDown([this, &array](int Index, int Button, int, float X, float Y) {
            PlayButton_MouseDown(Button, array(Index), X, Y);
        });
    };
    // The dictation's row acts on press and release, never on a click (Didede/typing/).
    WriteCommand.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        WriteCommand_MouseDown(Index, Button, Shift, X, Y);
    });
    WriteCommand.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        WriteCommand_MouseMove(Index, Button, Shift, X, Y);
    });
    WriteCommand.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WriteCommand_MouseUp(Index, Button, Shift, X, Y);
    });
    WriteWordLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        WriteWordLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    WriteWordLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WriteWordLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    // Free spelling's read button pops it; its fill and erase buttons repeat while held.
    WriteModeCommand.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        WriteModeCommand_MouseDown(Index, Button, Shift, X, Y);
    });
    WriteModeCommand.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        WriteModeCommand_MouseMove(Index, Button, Shift, X, Y);
    });
    WriteModeCommand.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WriteModeCommand_MouseUp(Index, Button, Shift, X, Y);
    });
    // Ordering pops it from its read button only, reverse dictation's press also arms the hint.
    OrderModeCommand.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        OrderModeCommand_MouseDown(Index, Button, Shift, X, Y);
    });
    OrderModeCommand.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        OrderModeCommand_MouseMove(Index, Button, Shift, X, Y);
    });
    BackModeCommand.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        BackModeCommand_MouseDown(Index, Button, Shift, X, Y);
    });
    BackModeCommand.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        BackModeCommand_MouseUp(Index, Button, Shift, X, Y);
    });
    BackModeCommand.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        BackModeCommand_MouseMove(Index, Button, Shift, X, Y);
    });
    // Sentence recall's words; listen-and-choose's options and their marks.
    ClickWordLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        ClickWordLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    ClickWordLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        ClickWordLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    ClickWordLabel.onDblClick([this](int Index) { ClickWordLabel_DblClick(Index); });
    ClickWordLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        ClickWordLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    // The meaning choice's options and their marks (Didede/quizzes/form1_meaning_choice.cpp).
    Label5.onClick([this](int Index) { Label5_Click(Index); });
    Label5.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Label5_MouseMove(Index, Button, Shift, X, Y);
    });
    Image4.onClick([this](int Index) { Image4_Click(Index); });
    Image4.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Image4_MouseMove(Index, Button, Shift, X, Y);
    });
    // The exam centre's scope options (Didede/exam/form1_exam_sequence.cpp).
    Option1.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Option1_MouseUp(Index, Button, Shift, X, Y);
    });
    Label8.onClick([this](int Index) { Label8_Click(Index); });
    Label8.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Label8_MouseMove(Index, Button, Shift, X, Y);
    });
    Image7.onClick([this](int Index) { Image7_Click(Index); });
    Image7.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Image7_MouseMove(Index, Button, Shift, X, Y);
    });
    // Reverse dictation's blanks, ordering's tiles and placed words.
    BackLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        BackLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    BackLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        BackLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    ShowClickLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        ShowClickLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    ShowClickLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        ShowClickLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    ShowClickLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        ShowClickLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    OrderLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        OrderLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    OrderLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        OrderLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    OrderLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        OrderLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    playButtons(ClickWordModeCommand);
    playButtons(VoiceModeCommand);
    VoiceModeCommand.onClick([this](int Index) { VoiceModeCommand_Click(Index); });
    VoiceModeCommand.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        VoiceModeCommand_MouseMove(Index, Button, Shift, X, Y);
    });
    // The horns (HornImage, AllVoiceImage) pop it on their release.

    // The word timer array: the delayed actions of many modes.
    Timer25.onTimer([this](int Index) { Timer25_Timer(Index); });

    // The covered text's rows and horns, the full text's Chinese lines and the word panel's words.
    Text2.onGotFocus([this](int Index) { Text2_GotFocus(Index); });
    Text2.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        Text2_MouseDown(Index, Button, Shift, X, Y);
    });
    Text2.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Text2_MouseUp(Index, Button, Shift, X, Y);
    });
    Text2.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Text2_MouseMove(Index, Button, Shift, X, Y);
    });
    EnglishTextLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        EnglishTextLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    EnglishTextLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        EnglishTextLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    EnglishTextLabel.onDblClick([this](int Index) { EnglishTextLabel_DblClick(Index); });
    ChinesePointLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        ChinesePointLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    ChinesePointLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        ChinesePointLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    ChinesePointLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        ChinesePointLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    ChineseTextLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseTextLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    ChineseTextLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseTextLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    ChineseTextLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseTextLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    HornImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        HornImage_MouseDown(Index, Button, Shift, X, Y);
    });
    HornImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        HornImage_MouseUp(Index, Button, Shift, X, Y);
    });
    AllChineseLabel.onClick([this](int Index) { AllChineseLabel_Click(Index); });
    AllChineseLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        AllChineseLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    RecordWordLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        RecordWordLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    RecordWordLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        RecordWordLabel_MouseUp(Index, Button, Shift, X, Y);
    });

    // The new-word list's rows: the menu icon, the read icon and the phonetic.
    WordAddImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        WordAddImage_MouseDown(Index, Button, Shift, X, Y);
    });
    WordAddImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WordAddImage_MouseUp(Index, Button, Shift, X, Y);
    });
    WordReadImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        WordReadImage_MouseDown(Index, Button, Shift, X, Y);
    });
    WordReadImage.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        WordReadImage_MouseUp(Index, Button, Shift, X, Y);
    });
    WordReadImage.onDblClick([this](int Index) { WordReadImage_DblClick(Index); });
    WordPronLabel.onClick([this](int Index) { WordPronLabel_Click(Index); });
    // The rows' hit areas over the word and over the meaning, and the sentence tip's words.
    EnglishClickLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        EnglishClickLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    EnglishClickLabel.onClick([this](int Index) { EnglishClickLabel_Click(Index); });
    EnglishClickLabel.onDblClick([this](int Index) { EnglishClickLabel_DblClick(Index); });
    EnglishClickLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        EnglishClickLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    EnglishClickLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        EnglishClickLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    ChineseClickLabel.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseClickLabel_MouseDown(Index, Button, Shift, X, Y);
    });
    ChineseClickLabel.onClick([this](int Index) { ChineseClickLabel_Click(Index); });
    ChineseClickLabel.onDblClick([this](int Index) { ChineseClickLabel_DblClick(Index); });
    ChineseClickLabel.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseClickLabel_MouseMove(Index, Button, Shift, X, Y);
    });
    ChineseClickLabel.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        ChineseClickLabel_MouseUp(Index, Button, Shift, X, Y);
    });
    SenTipLabel.onClick([this](int Index) { SenTipLabel_Click(Index); });
}

}  // namespace Didede
