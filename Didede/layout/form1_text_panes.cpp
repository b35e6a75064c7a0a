// The two text panes (the full text and the covered text): viewports and canvases, the wrap width
// of the covered text, the scroll bars and bottom rows, the viewport frames, the option button,
// the first sentence row of the full text and the new-word list's widths. Both panes lie at the
// same place with the same size; where their controls coincide one copies the other's.
// A rule whose control array member is not loaded changes nothing.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::LayoutTextPaneViewports() {
    const float r = DpiRatio;
    TextModePicture.setHeight(height() - 400 * r - TextModePicture.top());
    TextModePicture.setWidth(width() - 90 * r - TextModePicture.left());
    TextPicture.setHeight(TextModePicture.height() - 560 * r - TextPicture.top());
    TextPicture.setWidth(TextModePicture.width() - 150 * r);
    AllWordTextPicture.setHeight(TextPicture.height());
    AllWordTextPicture.setWidth(TextPicture.width());
    MainPicture.setWidth(TextPicture.width() - 300 * r);
    // The covered text goes back to its top.
    MainPicture.setTop(0);
    AllWordMainPicture.setWidth(MainPicture.width());
}

void Form1::LayoutTextPaneWrapAndScrollBars() {
    const float r = DpiRatio;
    // The width of the covered text's sentence labels.
    if (EnglishTextLabel.isLoaded(0)) {
        TextWrapWidth =
            static_cast<double>(MainPicture.width() - EnglishTextLabel(0).left() - 60 * r);
    }

    // The scroll bars: the full text's copies the covered text's; the thumb at its top.
    VScrollImage.setLeft(TextPicture.width() - VScrollImage.width());
    for (int i : {9, 10, 12, 11}) {
        IconImage(i).setLeft(VScrollImage.left());
    }
    if (IconImage.isLoaded(10)) {
        IconImage(10).setTop(TextPicture.height() - IconImage(10).height() - 15 * r);
        IconImage(11).setTop(IconImage(10).top());
    }
    UpCommand.setLeft(VScrollImage.left() + 15 * r);
    DownCommand.setLeft(UpCommand.left());
    MoveImage.setLeft(UpCommand.left());
    DownCommand.setTop(TextPicture.height() - DownCommand.height());
    MoveImage.setTop(255 * r);
    AllWordVScrollImage.setLeft(VScrollImage.left());
    AllWordUpCommand.setLeft(UpCommand.left());
    AllWordDownCommand.setLeft(DownCommand.left());
    AllWordDownCommand.setTop(DownCommand.top());
    AllWordMoveImage.setLeft(MoveImage.left());
    AllWordMoveImage.setTop(MoveImage.top());

    // The bottom rows of both panes.
    if (Command12.isLoaded(24) && Command12.isLoaded(25)) {
        Command12(24).setTop(TextModePicture.height() - 465 * r);
        Command12(25).setTop(Command12(24).top());
        Command12(25).setLeft(TextModePicture.width() - Command12(25).width() - 350 * r);
        Command12(24).setLeft(Command12(25).left() - Command12(24).width() - 45 * r);
    }
    AllChineseCheckLabel.setTop(TextModePicture.height() - 360 * r);
    Picture7(8).setTop(AllChineseCheckLabel.top() - 45 * r);
    AllChineseCheckImage.setTop(AllChineseCheckLabel.top());
    if (Label1.isLoaded(8)) {
        Label1(8).setTop(AllChineseCheckLabel.top());
        IconImage(4).setTop(Label1(8).top() - 45 * r);
    }
    // The reset button in the place of the button bar's second button, with its size: the two
    // buttons of the covered text stand as one pair.
    if (Command12.isLoaded(25)) {
        ResetCommand.move(Command12(25).left(), Command12(25).top(), Command12(25).width(),
                          Command12(25).height());
    }
}

void Form1::LayoutTextPaneFrames() {
    const float r = DpiRatio;
    ModeShape(9).setWidth(TextPicture.width() + 30 * r);
    ModeShape(9).setHeight(TextPicture.height() + 30 * r);
    PlaceModeShapeIcon();
    if (ModeShape.isLoaded(9)) {
        ModeShape(6).setWidth(ModeShape(9).width());
        ModeShape(6).setHeight(ModeShape(9).height());
    }
}

void Form1::LayoutOptionButton() {
    if (Command12.isLoaded(24)) {
        OptionCommand.move(Command12(24).left(), Command12(24).top(), Command12(24).width(),
                           Command12(24).height());
    }
}

void Form1::LayoutFirstFullTextRow() {
    const float r = DpiRatio;
    if (!AllWordTextLabel.isLoaded(1) || !AllVoiceImage.isLoaded(1)) {
        return;
    }
    // The play image centred on the first word line, 15 higher; the number and the covered
    // text's play image 15 above it.
    const platform::forms::Label& first = AllWordTextLabel(1);
    platform::forms::Image& icon = AllVoiceImage(1);
    icon.setTop(first.top() + first.height() / 2 - icon.height() / 2 - 15 * r);
    HornImage(1).setTop(icon.top() - 15 * r);
    SenNumLabel(1).setTop(icon.top() - 15 * r);
    if (SenNumLabel.isLoaded(0)) {
        SenNumLabel(1).setLeft(SenNumLabel(0).left() - 75 * r);
    }
}

void Form1::LayoutWordListWidths() {
    const float r = DpiRatio;
    if (!Label1.isLoaded(140)) {
        return;
    }
    Label1(140).setLeft(AllWordMainPicture.width());
    WordListPicture.setWidth(Label1(140).left() + 30 * r);
    WordLineLabel(0).setWidth(WordListPicture.width() - 90 * r);
    Label1(134).setWidth(WordListPicture.width());
    if (WordLineLabel.isLoaded(0)) {
        Label1(135).setWidth(WordLineLabel(0).width());
    }
    if (WordListCount.toVal() > 0) {
        // The bound comes from the word labels, not from the rule labels.
        for (int i = 1; i <= WordEnglishLabel.count() - 1; ++i) {
            WordLineLabel(i).setWidth(WordListPicture.width() - 90 * r);
        }
    }
}

}  // namespace Didede
