/*
 * Lays a grid of clickable cells over a chart picture and turns a click into a sound on one of
 * three word players. The cell number from PhoneticCells() is also the control array index, so the
 * handlers receive it and pass it straight to PhoneticSoundFile(). Pressing and releasing only
 * move, show and hide one shared frame; the click alone starts playback, on the player picked by
 * the main window's option buttons.
 */
#include "lumeno/phonetic/form19.h"

#include "lumeno/phonetic/phonetic_cells.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/controls.h"
#include "platform/media/mci_device.h"

namespace lumeno {

namespace {

constexpr int kHand = 99;
constexpr int kRoundedRectangle = 4;

}  // namespace

Form19::Form19() : Form(QStringLiteral("Form19")) {
    setCaption(QStringLiteral("音标"));
    setBorderStyle(1);  // fixed single: a close box, no minimise or maximise button
    move(0, 0, 8085, 6690);
    setPicture(platform::files::resolve(kPhoneticChartPicture));

    for (const PhoneticCell& cell : PhoneticCells()) {
        platform::forms::Image& image = Image1.add(cell.number);
        image.move(cell.left, cell.top, cell.width, cell.height);
        image.setStretch(true);
        image.setMousePointer(kHand);
    }
    Shape1.setShape(kRoundedRectangle);
    Shape1.setBorderColor(platform::forms::rgb(128, 128, 128));
    Shape1.setBorderWidth(2);
    // The only place the frame gets its size; the press handler passes just a position, so the
    // frame stays 570 by 538 on every cell.
    Shape1.move(0, 0, 570, 538);
    Shape1.setVisible(false);

    onLoad([this] { Form_Load(); });
    Image1.onMouseDown(
        [this](int i, int b, int s, float x, float y) { Image1_MouseDown(i, b, s, x, y); });
    Image1.onMouseUp(
        [this](int i, int b, int s, float x, float y) { Image1_MouseUp(i, b, s, x, y); });
    Image1.onClick([this](int i) { Image1_Click(i); });
}

void Form19::Form_Load() {
    ScaleWindowForDpi(*this);
    // Centred after the scaling, so that the position follows from the scaled size.
    centre();
}

void Form19::Image1_MouseDown(int index, int, int, float, float) {
    Shape1.move(Image1(index).left(), Image1(index).top());
    Shape1.setVisible(true);
}

void Form19::Image1_MouseUp(int, int, int, float, float) {
    Shape1.setVisible(false);
}

void Form19::Image1_Click(int index) {
    const QString file = PhoneticSoundFile(index);
    // Returns before PronFile is changed, so it keeps the last sound that was found.
    if (file.isEmpty()) {
        return;
    }
    PronFile = file;
    const QString path = platform::files::resolve(PronFile);
    Form6& main = form6();
    // The word players only, RealAudio first: a sentence playing on the lesson players goes on.
    if (main.Option2.value()) {
        // With none of the three options set, no branch runs and the click stays silent, though
        // PronFile has already been updated.
        platform::media::RealPlayer& player = form16().RealAudio2();
        player.setSource(path);
        player.doPlay();
    } else if (main.Option1.value()) {
        form14().WindowsMediaPlayer2().setUrl(path);
    } else if (main.Option5.value()) {
        // No device type: the device follows the file's extension.
        main.MMControl2.setCommand(QStringLiteral("close"));
        // The device is closed before the new name is set and then opened again, so each click,
        // even on the same cell, starts its sound from the beginning.
        main.MMControl2.setFileName(path);
        main.MMControl2.setCommand(QStringLiteral("open"));
        main.MMControl2.setCommand(QStringLiteral("play"));
    }
}

void ShowPhoneticChart() {
    form19().show();
}

Form19& form19() {
    return platform::forms::Forms::get<Form19>();
}

}  // namespace lumeno
