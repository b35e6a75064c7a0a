// lumeno::Form19: the phonetic chart "音标". Its background picture shows the 48 phonetic symbols
// of English as buttons; a transparent cell lies over each, and a click on a cell plays that
// symbol's sound from "\pron\" on the word player of the engine chosen in the main window. The
// lesson's sentence player is never touched.
//
// The chart is modeless and has no owner; showing it while it is open brings it forward. It is
// unloaded by its close box and saves nothing. The cells' places, symbols and sounds come from
// phonetic_cells.h, which the sample generator draws the picture from.
#pragma once

#include <QString>

#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"

namespace lumeno {

class Form19 : public platform::forms::Form {
  public:
    Form19();

    // Runs the DPI scaling helper; the chart has no text and no font switch.
    void Form_Load();
    // Any button pressed on a cell shows the press highlight there; releasing hides it.
    void Image1_MouseDown(int index, int button, int shift, float x, float y);
    void Image1_MouseUp(int index, int button, int shift, float x, float y);
    // Plays the cell's sound from its start, replacing whatever the word player was playing.
    void Image1_Click(int index);

    // The cells 1 to 48 (no element 0) and the press highlight.
    platform::forms::ControlArray<platform::forms::Image> Image1{this, "Image1"};
    platform::forms::Shape Shape1{this, "Shape1"};

  private:
    // The program path of the sound of the cell clicked last.
    QString PronFile;
};

// Shows the phonetic chart modeless and without owner; a second show brings it forward. The
// phonetic labels of the word cards call it.
void ShowPhoneticChart();

// The chart's single instance (made on first use, not loaded).
Form19& form19();

}  // namespace lumeno
