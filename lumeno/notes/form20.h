// lumeno::Form20: the lesson-notes window "课文详解". It shows the three explanation notes of the
// main window's current lesson on tabs ("自学导读", "课堂笔记", "习惯用语"), lets the learner edit
// the note on show, and writes every change at once to that note's file
// "\Note\<book>\<lesson>\<tab>.rtf", which all users share. The link "教学视频" plays the lesson's
// teaching video "\Video\<book>\<lesson>.rm" in a player window of its own.
//
// Borderless and not in the taskbar, it covers the main window exactly or, with the maximise flag
// (the tick of lumeno::Form18::WinMax), fills the screen above the taskbar with the slices of its
// frame tiled to the new size. Its close buttons show the main window again.
//
// Design and load: form20.cpp; tabs, saving and the video link: form20_notes.cpp.
#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"

namespace lumeno {

class Form20 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using Image = platform::forms::Image;

    Form20();

    // ---- State ---------------------------------------------------------------------------------
    qint16 NoteIndex = 0;    // the selected tab, 0 to 4; 0 at every load
    bool NoteReady = false;  // false while a note file is being loaded into the note box

    // ---- Procedures ----------------------------------------------------------------------------
    // DPI scaling, tab 0, the interface font, tab 0's note, then the main window's place or the
    // maximised layout.
    void Form_Load();
    // Selects the tab held in NoteIndex: tab pictures, its note, caret at the start.
    void htd();
    // Every change of the note box while NoteReady writes the whole box to the tab's file.
    void RichTextBox1_Change();
    // "教学视频": plays the lesson's teaching video, or says that there is none.
    void Label4_Click();
    void Label1_Click(int index);
    void Image1_Click(int index);
    void Image6_Click(int index);
    void Form_DblClick();
    void Form_MouseDown(int button, int shift, float x, float y);
    // Close (shows the main window, then unloads) and minimise.
    void Command3_Click();
    void Command7_Click(int index);

    // The note file of tab `tab` of the main window's current lesson as a program path; empty
    // when the book or the lesson is not a whole number.
    static QString NotePath(int tab);
    // The teaching video of the current lesson as a program path; empty as above.
    static QString VideoPath();

    // ---- Controls ------------------------------------------------------------------------------
    Label Label2{this, "Label2"};
    platform::forms::ControlArray<Image> Image1{this, "Image1"};
    platform::forms::ControlArray<Label> Label1{this, "Label1"};
    Label Label3{this, "Label3"};
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};
    Label Label4{this, "Label4"};
    platform::forms::ControlArray<Label> Label13{this, "Label13"};
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::ControlArray<platform::forms::CommandButton> Command7{this, "Command7"};
    platform::forms::ControlArray<Image> Image6{this, "Image6"};
    platform::forms::ControlArray<Image> Image7{this, "Image7"};
    platform::forms::ControlArray<Image> Image9{this, "Image9"};
    platform::forms::ControlArray<Image> Image10{this, "Image10"};
    Image Image11{this, "Image11"};
    Image Image12{this, "Image12"};
    Image Image13{this, "Image13"};

  private:
    // The maximised layout: the whole screen above the taskbar, the frame's slices tiled.
    void LayOutMaximised();
    // The maximise toggle: both menu ticks take the negation of WinMax, then a fresh load.
    void ToggleMaximised();
    // Loads the note of tab `tab` into the box with NoteReady false; a missing note empties it.
    void LoadNote(int tab);

    float f = 1;  // the DPI factor of the last load
    // A failed save was reported since the tab on show was shown.
    bool saveFailureShown_ = false;
};

// Hides the main window and shows the lesson-notes window (the click on the main window's lesson
// name); registered with the main window at program start.
void OpenLessonNotes();
void RegisterLessonNotes();

// The window's single instance.
Form20& form20();

}  // namespace lumeno
