#include "Didede/video/form15.h"

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/forms/keys.h"

namespace Didede {

namespace {

// Pure blue: the colour cut out of the window.
const int kKey = platform::forms::rgb(0, 0, 255);

}  // namespace

Form15::Form15() : Form(QStringLiteral("Form15")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 14790, 1425);
    setBackColor(kKey);
    // The template of the word labels and the Chinese line, both white: they stand on the video
    // picture, mostly dark, where a dark grey showed as dark navy on black and could not be read.
    const int text = platform::forms::rgb(255, 255, 255);
    platform::forms::Label& word = Label1.add(0);
    word.setCaption(QStringLiteral("w"));
    word.setAutoSize(true);
    word.setVisible(false);
    word.setBackStyle(0);
    word.setFontName(QStringLiteral("Arial"));
    word.setFontSize(36);
    word.setForeColor(text);
    word.move(90, -15);
    // The words are found under the pointer by their pointer shape, which every copy keeps.
    word.setMousePointer(99);
    Label2.setCaption(QStringLiteral("Label2"));
    Label2.setAutoSize(true);
    Label2.setBackStyle(0);
    Label2.setFontName(QStringLiteral("新宋体"));
    Label2.setFontSize(24);
    Label2.setFontBold(true);
    Label2.setForeColor(text);
    Label2.move(120, 645);

    Label1.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseDown(Index, Button, Shift, X, Y);
    });
    Label1.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseMove(Index, Button, Shift, X, Y);
    });
    Label1.onMouseUp([this](int Index, int Button, int Shift, float X, float Y) {
        Label1_MouseUp(Index, Button, Shift, X, Y);
    });
    onLoad([this] { Form_Load(); });
    setDrawnInto([](const QImage& drawing) { SubtitlesDrawn(drawing); });
    PictureWaitTimer.setInterval(2000);
    PictureWaitTimer.setEnabled(false);
    PictureWaitTimer.onTimer([] { PictureArrived(); });
    // The subtitles stand over the video, full screen too: Esc leaves full screen from here as
    // from the video window, whichever of them holds the keyboard.
    setKeyPreview(true);
    onKeyDown([](int& keyCode, int) {
        if (keyCode == platform::forms::vbKeyEscape && LeaveFullScreenByKey()) {
            keyCode = 0;
        }
    });
}

void Form15::Form_Load() {
    // Centred until the video layout places it; the blue is cut away.
    centre();
    setColorKey(kKey);
}

void Form15::Label1_MouseDown(int Index, int Button, int, float, float) {
    Form1& main = platform::forms::Forms::get<Form1>();
    main.VideoButton = Button;
    main.SetFoc();
    main.Timer25(42).setEnabled(true);
    main.VideoWrite = false;
    if (Label1(Index).mousePointer() == 99) {
        VideoIndex = Index;
        main.VideoWord();
    }
}

void Form15::Label1_MouseMove(int Index, int, int, float, float) {
    Form1& main = platform::forms::Forms::get<Form1>();
    if (main.WordEditMode || platform::runtime::equalsOrUnevaluable(VideoIndex, Index)) {
        return;
    }
    if (platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

void Form15::Label1_MouseUp(int, int, int, float, float) {
    Form1& main = platform::forms::Forms::get<Form1>();
    main.Timer25(42).setEnabled(false);
    main.Timer25(37).setEnabled(false);
}

Form15& form15() {
    return platform::forms::Forms::get<Form15>();
}

}  // namespace Didede
