// Didede::Form1, the main window of Didede, and the state that every subsystem of the program
// shares.
//
// Didede keeps nearly all of its state in the public variables of this window: every subsystem
// reads and assigns them directly, with no accessor layer and no notification of a change. Most
// are Variants (empty until first assigned, compared by the original rules of
// platform/runtime/variant.h). Besides the variables the window keeps state in hidden controls: the
// sentence records in the captions of BasicLabel(i), counters in captions of Label1(i), and hidden
// rich-text boxes that read and write the data files.
//
// The class is declared here in one piece, one section per subsystem of the window (8 to 24, in
// that order). A section holds the subsystem's procedures and event handlers, then its variables,
// then its controls; under its title it names the folders that define its procedures. A variable
// that every subsystem reads and writes (f, DpiRatio, the general slots) and the control arrays
// that every subsystem adds members to (Label1, Picture7, IconImage, ModeShape, Image10) are
// declared with the start-up (8).
//
// The controls are members; the order in which the window stacks them is not the order of their
// declarations but the table of StackInDesignOrder (Didede/state/form1_design_order.cpp). A new
// control missing from that table stacks above the ones it names.
#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "Didede/lessons/lesson_record.h"
#include "Didede/startup/setfile_format.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/timer.h"
#include "platform/forms/tree_view.h"
#include "platform/media/mci_device.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::Variant;

class SecondRecorder;

class Form1 : public platform::forms::Form {
  public:
    // The kinds of control of the window and of its control arrays, so that each control is
    // declared on one line.
    using Label = platform::forms::Label;
    using Image = platform::forms::Image;
    using PictureBox = platform::forms::PictureBox;
    using CommandButton = platform::forms::CommandButton;
    using TextBox = platform::forms::TextBox;
    using RichTextBox = platform::forms::RichTextBox;
    using Timer = platform::forms::Timer;
    using ListBox = platform::forms::ListBox;
    using OptionButton = platform::forms::OptionButton;
    using Shape = platform::forms::Shape;
    using TreeView = platform::forms::TreeView;
    using LabelArray = platform::forms::ControlArray<Label>;
    using ImageArray = platform::forms::ControlArray<Image>;
    using PictureBoxArray = platform::forms::ControlArray<PictureBox>;
    using CommandButtonArray = platform::forms::ControlArray<CommandButton>;
    using TextBoxArray = platform::forms::ControlArray<TextBox>;
    using RichTextBoxArray = platform::forms::ControlArray<RichTextBox>;
    using TimerArray = platform::forms::ControlArray<Timer>;
    using OptionButtonArray = platform::forms::ControlArray<OptionButton>;
    using ShapeArray = platform::forms::ControlArray<Shape>;
    using LineArray = platform::forms::ControlArray<platform::forms::Line>;
    using FrameArray = platform::forms::ControlArray<platform::forms::Frame>;

    Form1();
    ~Form1() override;

    // Wires every event of the control arrays to its event procedure, once
    // (Didede/state/form1_array_events.cpp).
    void ConnectArrayEvents();
    // Puts the controls and control arrays into the order the window stacks them, which is not
    // the order of their declarations here (Didede/state/form1_design_order.cpp); the
    // constructor's first step.
    void StackInDesignOrder();

    // =============================================================================================
    // 8 Start-up, settings file and study-data files
    // =============================================================================================
    // Defined in Didede/startup/.

    // The window's Load handler: the start-up, its steps in order (Didede/startup/form1_load.cpp).
    void Form_Load();

    // Gathers the settings from the window's variables, controls and menus and rewrites the
    // settings file whole. Called at the exit button and at edit points of other subsystems.
    // False when the file could not be saved.
    bool SetDat();
    // Finds the separators of the settings text held by SetRichTextBox and fills the general
    // slots TM1 to TM99 from values 111 to 208; stops at the first value that cannot be cut.
    void wtl();
    // Value k (1 to 208) of the settings text as the start-up's steps read it, cut at the
    // positions wtl found; nothing when it cannot be cut (short or missing file).
    std::optional<QString> SetFileValue(int k) const;

    // Reads the four study-data files into their variables and counts them into their labels.
    // Each file is read by itself: a missing one gives the empty list and the others still load.
    void OpenData();
    // Writes the four study-data variables back to their files as plain text; false when a save
    // failed (the files after it are not written).
    bool SaveWordLib();

    // General slot n (1 to 99, not 54); a scratch value that nothing reads for any other n.
    Variant& tmSlot(int n);

    // --- Start-up and exit of the window (Didede/startup/form1_load.cpp, form1_display.cpp,
    // form1_position.cpp, form1_study_day.cpp, form1_exit.cpp, form1_menus_cleared.cpp) ---

    // Scales the window and its controls for a display of `dpi` pixels per inch and sets DPI and
    // DpiRatio (nothing is scaled at 96 or when `dpi` is 0); a scaled window shows at once.
    void ScaleForDisplay(int dpi);
    // The font probe: WinOrder and YaHeiFont from the screen's font list.
    void ProbeYaHeiFont();
    // Takes the tick off every restored choice list of the menu holder and shows normal speed.
    void mlt();
    // The stored study position: node, sentence, mode and click mode.
    void RestoreStudyPosition();
    // Builds the course tree, finds the stored lesson (or the fixed fallback lesson) and opens it,
    // with the views brought to the stored position.
    void OpenLastLesson();
    // The study counters, clocks and dates, with the day-change test.
    void RestoreStudyCounters();
    // True when the study day differs from the one stored at the last exit.
    bool IsNewStudyDay();
    // The closing restorations of the start-up.
    void GetTime();
    // The exit button: saves the settings and the study data, unloads the window, ends the
    // program. A save that fails is named in a message; the exit goes on.
    void ExitCommand_Click();
    void mailLabel_Click();
    void Form_QueryUnload(int& cancel, int unloadMode);
    void Form_Unload(int& cancel);
    // The saves of every exit (a note typed and not yet left first); names the ones that failed
    // in `failed`.
    void SaveOnExit(QStringList* failed);
    // The design of the start-up's and the exit's controls and the window's close and unload.
    void DesignStartupControls();

    // --- Settings restored at start: the show switches, cues and sound engine
    // (form1_restore_switches.cpp), the pass score, click and view modes, key-sentence colour and
    // word list (form1_restore_view_modes.cpp), the Chinese-font flags, self-built book names and
    // option menus (form1_restore_options.cpp), practice or test (form1_restore_test_mode.cpp), the
    // clocks, lesson count, cue order and word settings (form1_restore_word_settings.cpp) ---

    // Values 20 to 32, 34, 45, 51 to 61 and TM30: the show-Chinese and subtitle switches, the
    // notebook, the cue options, the new-word colours and the sentence engine.
    // Values 10 to 19, 36 to 39, 43, 44, 70 and 71: the nine read counts (each ticked in its
    // read-count list) and interval codes; value 49: MiniNextLesson.
    void RestoreReadCountsAtStart();
    void RestoreShowSwitchesAndEngine();
    // The pass score (reset), the covered-text click mode, the tab marker, values 40, 63, 64, 72
    // and 73, and the one-shot focus timer.
    void RestorePassScoreAndViewModes();
    // The course tree's font, the YaHei flags (values 92, 96, 104), the sentence word font (93,
    // 94), the defaults of the general slots, the book names and eight option menus.
    void RestoreFontFlagsAndOptionMenus();
    // Value 42: practice or test of the dictation test and the reverse dictation.
    void RestorePracticeOrTest();
    // Values 74 to 76, the lesson count, the recording engine (50), the word being written, the
    // cue order (62), values 65 to 68 and the two one-shot timers.
    void RestoreStudyClocksAndWordSettings();

    // Lays out the controls the restoring steps set (called once by the constructor).
    void DesignRestoredSettingControls();

    // --- The end of the start-up: the fonts of the views, the cover colours and the web dictionary
    // (form1_view_fonts.cpp); the word order, the background colour and the full-text fonts
    // (form1_full_text_fonts.cpp); GetTime's closing restorations (form1_closing_restorations.cpp);
    // the word gap, the video size limits and the edition layout (form1_edition_layout.cpp) ---

    // Values 95 to 105 and 107 to 110, handed on to every label that shows or measures text in
    // those fonts; loads the subtitle window and the word card hidden.
    void RestoreViewFontsAtStart();
    // Values 77 and 78: the word order of sentence ordering and the sentence after a word.
    void RestoreWordOrderAtStart();
    // Value 88 with the colour menu's tick, then values 89 to 92 handed on to the views.
    void RestoreBackgroundAndFullTextFonts();
    // Value 69 into Timer25(11) with its tick, the video layout, the video size limits and the
    // voice-engine panel centred.
    void RestoreWordGapAndVideoLimits();
    // The click-to-read edition: the voice-engine menu, the exam panel, the titles and the icons.
    void EditionLayout();
    // The Chinese lines of the mode panels take the Chinese sentence font (sizes, then names).
    void setfonts();
    // Disables the menu items that must not change while an exam runs.
    void MenuTest();
    // Lays out the controls of this block (called once by the constructor).
    void DesignEndOfStartupControls();
    void DesignClosingControls();

    Variant f;               // the current sentence, 1-based
    Variant CurrentTime;     // today's date text, cut at its first blank
    Variant StartCount;      // number of program starts including this one
    qint32 DC0 = 0;          // device context of the display
    qint32 DPI = 0;          // horizontal pixels per inch of the display
    float DpiRatio = 0;      // 1440 / DPI / 15; every layout constant is multiplied by it
    Variant SenStudyData;    // every sentence ever studied (\SETTING\StudyData.dat)
    Variant SenStudyData2;   // today's studied sentences (\SETTING\StudyData2.dat)
    Variant WordStudyData;   // word study records (\SETTING\WordData.dat)
    Variant WordStudyData2;  // today's studied words (\SETTING\WordData2.dat)
    Variant StudyTime, SpokenTime, SpokenNum;
    Variant TodayStudyTime, TodaySpokenTime, TodayWordCount, TodaySenCount;
    Variant WriteWordCount, WriteSenCount;
    Variant LastDate;   // the last study date, "-" between its parts
    Variant FristDay;   // the first day of use
    Variant StudyDate;  // number of study days
    Variant GraLesson;  // kept in the settings file, read by nothing else

    // 1-based positions of the 208 separators of the settings text, as wtl found them.
    startup::SetFilePositions SetFilePos{};

    Variant TM1, TM2, TM3, TM4, TM5, TM6, TM7, TM8, TM9, TM10;
    Variant TM11, TM12, TM13, TM14, TM15, TM16, TM17, TM18, TM19, TM20;
    Variant TM21, TM22, TM23, TM24, TM25, TM26, TM27, TM28, TM29, TM30;
    Variant TM31, TM32, TM33, TM34, TM35, TM36, TM37, TM38, TM39, TM40;
    Variant TM41, TM42, TM43, TM44, TM45, TM46, TM47, TM48, TM49, TM50;
    Variant TM51, TM52, TM53, TM55, TM56, TM57, TM58, TM59, TM60, TM61;
    Variant TM62, TM63, TM64, TM65, TM66, TM67, TM68, TM69, TM70, TM71;
    Variant TM72, TM73, TM74, TM75, TM76, TM77, TM78, TM79, TM80, TM81;
    Variant TM82, TM83, TM84, TM85, TM86, TM87, TM88, TM89, TM90, TM91;
    Variant TM92, TM93, TM94, TM95, TM96, TM97, TM98, TM99;
    Variant SavedSenIndex;  // the stored sentence, made current again in another order
    bool exiting_ = false;  // the saves of the exit have run

    // Label array of the main window. The members named by the settings file and the study data
    // exist from the design on: 167, 171, 282, 286 (study-data counts), 172, 199 to 202 (study
    // counters), 279, 283 (daily sums), 387 (exam state), 13 (current lesson title), 235, 236
    // (course name lists); the other subsystems add theirs.
    LabelArray Label1{this, QStringLiteral("Label1")};
    // Reader and writer of the settings file.
    RichTextBox SetRichTextBox{this, QStringLiteral("SetRichTextBox")};

    CommandButton ExitCommand{this, QStringLiteral("ExitCommand")};
    Label mailLabel{this, QStringLiteral("mailLabel")};
    // The window's one standard push button (all the others are the bought kind).
    platform::forms::StandardCommandButton Command3{this, QStringLiteral("Command3")};

    // The arrays every subsystem adds members to: the panels, the icons, the frames and the
    // settings icons.
    PictureBoxArray Picture7{this, QStringLiteral("Picture7")};
    ImageArray IconImage{this, QStringLiteral("IconImage")};

    ShapeArray ModeShape{this, QStringLiteral("ModeShape")};
    ImageArray Image10{this, QStringLiteral("Image10")};

  private:
    // The 208 values of the settings line, in order, each in its written form.
    QStringList SetFileValues();

    Variant scratchSlot_;

  public:
    // =============================================================================================
    // 9 Lesson files
    // =============================================================================================
    // Defined in Didede/lessons/.

    // Reads, fixes and splits the current lesson into the record store: the reading step, the
    // fix-ups and the split of every record, with the counters the split needs. The lesson
    // opening sequence runs the same steps with the views of the other subsystems between them;
    // until it is built, this is how a lesson reaches the record store.
    void OpenLessonRecords();
    // Reading the lesson file: remembers the lesson, scrolls the text canvases back, reads the
    // file into LessonData (empty when the read fails), makes sure the wrong-word file exists and
    // keeps the copy in LastData. In a filtered view (CurrentKeyMode) the file is not read.
    void ReadLessonFile();
    // Shows the message of a lesson file found damaged while the window loaded, now that the
    // window is shown and the message stands over it (the start pass calls it); nothing when
    // none waits.
    void ShowDamagedLessonNotice();
    // Applies the load-time fix-ups to LessonData.
    void ApplyLessonFixUps();
    // Sets the record cursor to the lesson's first "*" before the sentence loop, cutting the lesson
    // into its records in one pass.
    void ResetRecordScan();
    // Turn i of the sentence loop, first steps: cuts record i into BasicLabel(i), creates the
    // control set of slot i when it does not exist yet, brings the record to its normal form and
    // counts its dictation score.
    void SplitRecord(int i);
    // The same with the number of control sets that exist (LastSenCount) given, for a loop that
    // reads it once.
    void SplitRecord(int i, double controlSets);
    // Writes the open lesson back: the study figures into the study list, then the lesson file,
    // always to the course and lesson that were loaded.
    void SaveData();

    // Puts StudyListData into RichTextBox4 and saves it as the study list of the loaded course;
    // false when the save failed.
    bool SaveStudyList();
    // Reads a course's study list into RichTextBox4 and StudyListData and makes it the list that
    // SaveStudyList writes back (to that course); false when the list could not be read.
    bool OpenStudyList(const QString& course);
    // The current lesson's entry of the study list in RichTextBox4, found by its exact title (the
    // caption of Label1(13)) as its first field; empty when the lesson is not listed.
    QString StudyListEntry();
    // Sets field k of the current lesson's entry (and of no other), then saves the list; false
    // when the lesson is not listed or the save failed.
    bool SetStudyListField(int k, const QString& value);

    // --- Opening a lesson (Didede/lessons/form1_load_data.cpp, form1_open.cpp, form1_arrays.cpp,
    // form1_after_loop.cpp, form1_lesson_views.cpp) ---

    // Opens lesson LessonIndex of course CurrentBook: makes sure the course's study list exists,
    // runs the opening sequence, stamps the first-study date, shows the pass counters and the exam
    // panel, and finishes the window state. The one entry point of every lesson change.
    void LoadData();
    // The lesson opening sequence: the first steps, then (when the lesson file exists) reading,
    // fix-ups, captions and counters, the clearing step, the sentence loop and the steps after it;
    // then, on both roads, the finishing phases and the closing steps.
    void msx();
    // The first steps of every opening; true when the lesson file exists.
    bool LessonFirstSteps();
    // A lesson without a file: the notice of the notebook or a self-built textbook, then the last
    // lesson that opened is put back and its tree node selected.
    void MissingLessonFile();
    // The lesson title into the title captions, and the lesson, sentence and new-word counts into
    // their hidden labels.
    void SetLessonCaptions();
    // The clearing step before the sentence loop: hides what the previous lesson showed and resets
    // the record cursor and the dictation total.
    void ClearLessonArrays();
    // The growing step of the sentence word layout: the sixteen sentence-word arrays get members
    // 1 to `count` (at most SentenceWordLimit()) where they have none; nothing is ever removed.
    void GrowSentenceWordArrays(int count);
    // The highest member index every sentence-word array can take: a sentence's tokens past it
    // get no labels.
    int SentenceWordLimit();

    // The steps after the sentence loop: scroll bars, start sentence, navigation buttons, the
    // longest sentence, current sentence, sound, mode panel and the dictation progress panel.
    void AfterSentenceLoop();

    // Shows the scroll controls of the two text views only when their text is taller than the
    // viewport.
    void SetVScroll();
    // Covers every sentence of the covered-text view again and scrolls it back to its top.
    void ResetCommand_Click();
    // Places the pass label and the completion icon after the tested count.
    void PlacePassCountLabel();
    // Places Image10(4) 685 twips left of the right end of ModeShape(9).
    void PlaceModeShapeIcon();
    // Reloads the current lesson from its first sentence.
    void IntoLoad();

    // --- The end of every opening (Didede/lessons/form1_test_summaries.cpp, form1_play_span.cpp,
    // form1_window_state.cpp, form1_opening_end.cpp) ---

    // The summaries of the word-fill, meaning-choice and listen-and-choose panels, recounted from
    // the result marks in LessonData: counts, progress, accuracy, bar and the completion marks.
    void ShowTestSummaries();
    // The first finishing phase: the play span of the lesson for the video player, the cover
    // variant, the per-mode set-up, the notebook and self-built menus, the high-water marks of
    // the control arrays and the word list.
    void PlaySpanAndModeHooks();
    // The second finishing phase: the video size by the course, the window laid out for its
    // state, the video menu, the video and notebook windows placed, full screen kept.
    void VideoSizeAndWindowState();
    // The maximised window at the screen's width and the fixed height, or the normal rectangle.
    void ApplyWindowState();
    // The closing steps: the dictation summary, the choice options, the sentence order, the
    // navigation buttons and the key-sentence marker item. The only end of every opening.
    void ClosingSteps();
    // List5 filled anew with one entry per sentence of the current and nearby lessons (as stored
    // in their files), sorted by the length of the translation, at least four when any.
    void FillChoiceOptions();
    // Adds the entries of one lesson file to List5; false when the file could not be read.
    bool AddChoiceOptions(int lesson);
    // Makes the controls of this block (called once by the constructor).
    void DesignOpeningEndControls();

    Variant LessonData;           // text of the current lesson file, as loaded and edited
    Variant LastData;             // copy of the lesson as read, before the fix-ups
    Variant AllSenCount;          // number of sentences of the current lesson
    Variant AllWordCount;         // number of full-text word labels of the lesson
    Variant LastSenCount;         // sentence control sets created so far (only grows)
    Variant LastWordCount;        // word label sets created so far (only grows)
    QString lastChoiceKey_;       // key of the last record the choice options read
    Variant LongestSenIndex;      // the sentence with the most word tokens (0: none has one)
    Variant LongestSenWordCount;  // that sentence's token count plus one (0: no token at all)

    // Records and counters.
    Variant LastNodeIndex, LastLessonIndex, LastBook;  // the last lesson whose file was found
    Variant LoadedBook;                                // course of the previously opened lesson
    Variant MaxCharLabelWidth;                         // widest speaker label of the lesson
    Variant TextWrapWidth;  // width at which sentence labels wrap, in twips
    QString StudyListData;  // the current course's study list as last read or written

    // Positions of the first 16 "#" of the record in hand (scratch of the sentence loop).
    int HashPos1 = 0, HashPos2 = 0, HashPos3 = 0, HashPos4 = 0, HashPos5 = 0, HashPos6 = 0;
    int HashPos7 = 0, HashPos8 = 0, HashPos9 = 0, HashPos10 = 0, HashPos11 = 0, HashPos12 = 0;
    int HashPos13 = 0, HashPos14 = 0, HashPos15 = 0, HashPos16 = 0;

    // The choice list of listen-and-choose, sorted: "[" + length key + "]" + translation + "*".
    ListBox List5{this, QStringLiteral("List5")};

    // Hidden holders: the record store, the key-view copies and the counters.
    LabelArray BasicLabel{this, QStringLiteral("BasicLabel")};
    LabelArray Label2{this, QStringLiteral("Label2")};
    Label SenCountLabel{this, QStringLiteral("SenCountLabel")};
    Label WordCountLabel{this, QStringLiteral("WordCountLabel")};
    Label WriteCountLabel{this, QStringLiteral("WriteCountLabel")};
    Label BookLessonCountLabel{this, QStringLiteral("BookLessonCountLabel")};
    // Readers and writers of the lesson, the study list and the book lists.
    RichTextBox LessonRichTextBox{this, QStringLiteral("LessonRichTextBox")};
    RichTextBox RichTextBox4{this, QStringLiteral("RichTextBox4")};
    RichTextBoxArray RichTextBox3{this, QStringLiteral("RichTextBox3")};
    // The wrong-word holder: keeps the lesson's wrong-word list, read from and saved to the
    // lesson's ".wro" file as plain text.
    RichTextBox WrongWordRichTextBox{this, QStringLiteral("WrongWordRichTextBox")};

  private:
    // The records of the lesson, cut and brought to their normal form before the sentence loop
    // (each turn takes the next one), and the number of "*" of the lesson.
    std::vector<lessons::CutRecord> cutRecords_;
    size_t cutRecordNext_ = 0;
    int recordStars_ = 0;
    // The lesson file last read whose record count is not yet noted for the damage check of its
    // saves, and the text the reading steps have made of it so far (the text as read, then its
    // fix-ups, which never add or remove a "*"). The cut of that text, or the record count the
    // captions take of it, gives the count without a pass of its own; a save before either counts
    // it first.
    struct PendingRecordNote {
        QString realPath;
        QString text;
    };
    std::optional<PendingRecordNote> pendingRecordNote_;
    // The message of a lesson file found damaged while the window loads: shown then, it would
    // open at the screen's corner with no window under it.
    std::optional<QString> damagedLessonNotice_;
    // Notes the pending record count as `records` when `lesson` is the very text it waits for.
    void notePendingRecordCount(const QString& lesson, int records);
    // Notes the pending record count, counting its text.
    void flushPendingRecordNote();
    // The lesson the record store came from: SaveData writes there and nowhere else. Empty
    // course when the last read failed, so a lesson that could not be read is never overwritten.
    QString loadedLessonBook_;
    int loadedLessonIndex_ = 0;
    // The record whose note the note boxes show (0 for none): set as a sentence shows, so that a
    // note typed is written to its own sentence also after f has moved on.
    int noteBoxSentence_ = 0;
    // The note box that has the keyboard focus (between its GotFocus and its LostFocus), or none.
    const TextBox* noteBoxKeyboard_ = nullptr;
    // A note box was changed since the note of its sentence was shown or written.
    bool noteTyped_ = false;
    // The learner emptied the note box that has the keyboard: it no longer holds the sentence.
    bool noteEmptied_ = false;
    // True from a note box's loss of the keyboard to the next turn of the loop: a press on the
    // bare sentence panel in that turn is the learner leaving the box, not a pause. Shared with
    // the clock's callback that clears it, which may outlive the window.
    std::shared_ptr<bool> noteJustLeft_ = std::make_shared<bool>(false);
    void NoteLeft();
    // The holds registered with the gate, removed with the window.
    platform::forms::MoveGate::Registration noteHold_;
    platform::forms::MoveGate::Registration editHold_;
    // Set while a lesson is being left: the editing windows' saves write their lesson's file
    // without opening it again.
    bool leavingLesson_ = false;
    // The course whose study list RichTextBox4 holds: saves of the list go there and nowhere else.
    QString studyListCourse_;

  public:
    // =============================================================================================
    // 10 Course catalogue, book lists, notebook and notes
    // =============================================================================================
    // Defined in Didede/catalogue/; the lesson stepping in Didede/lessons/form1_lesson_step.cpp.

    // The key-sentence menu items and the text filter back to "all sentences" (the notebook).
    void RestoreKeySentenceMenus();

    // --- Course catalogue, book lists, notebook and notes (Didede/catalogue/form1_tree.cpp): the
    // course tree of the eight grade books and the mapping of a tree node to course and lesson.
    // Book lists are read and written through Didede/catalogue/book_list_file.h. ---

    // Builds the course tree.
    void bkw();
    // The build itself: the menu steps, the caption, a node and the lesson nodes per course, then
    // every node expanded. A damaged or missing book list costs no other course anything: the
    // build goes on with the rest.
    void dmn();
    // The root "自建课本" with the self-built textbooks NewBook1 to NewBook5 that have a book list
    // (or lesson files to rebuild one from), each followed by its lesson nodes; false when there
    // is none (nothing is added).
    bool AddSelfBookNodes();
    // Appends one child node per title of the book list of course BookName (a damaged or missing
    // list rebuilt from the course's lesson files first); false when the course has no list.
    bool AddLessonNodes();
    // Turns NodeIndex into CurrentBook and LessonIndex by the nearest course node at or above it;
    // false (and nothing changed) when there is none.
    bool TreeToNum();
    void TreeView1_NodeClick(int node);
    void TreeView1_MouseMove();

    // --- Lesson navigation (Didede/lessons/form1_lesson_step.cpp) ---

    // The next lesson of the current course (after its last, its first), opened at sentence 1;
    // refused with a message while an exam runs. Saves nothing and keeps ModeIndex.
    void IntoNextLesson();
    // The second half of IntoNextLesson, after LessonIndex was raised by one.
    void msr();
    // The previous lesson, opened at sentence 1; at lesson 1 a message and nothing reloaded.
    void IntoBackLesson();

    // --- Sentence notes and key sentences (Didede/catalogue/form1_sentence_notes.cpp,
    // Didede/catalogue/form1_key_sentences.cpp) ---

    // Wires the two note boxes and the note placeholder (called once by the constructor).
    void ConnectNoteEvents();

    // --- The moves the program makes by itself (Didede/sentence/form1_move_gate.cpp) ---

    // Registers with the one gate what holds the current item: the note boxes and the windows
    // that edit a sentence (called once by the constructor).
    void RegisterMoveHolds();
    // Sends a move the program makes by itself (a timer's step, continuous play, a lesson end,
    // the video's sentence follow) through the gate under `key`: made now while nothing holds the
    // current item, else parked and made the moment the hold ends. A parked move is forgotten
    // when the learner has moved to another sentence, lesson or mode meanwhile. True when made
    // now.
    bool PassMove(const void* key, std::function<void()> move);
    // The note popup opened to be written in (F3, the note menu item, a note marker), the box
    // given the keyboard: the reading or the video playing stops at once, and plays on by itself
    // once the box is left, unless the learner moved on meanwhile.
    void NoteOpened();
    // Its stop: the reading or the video stopped now and, while something holds, played on by
    // itself once the hold ends (the video's follow stops so whatever holds).
    void StopForHold();
    // Before a change of sentence or lesson (`lesson`) the learner asked for: every window that
    // edits a sentence and holds typed text asks whether to save it (是 saves through its own
    // save and checks, 否 closes it, 取消 stays); an untouched one closes when the lesson changes.
    // False when the change must not happen.
    bool MayLeaveEdits(bool lesson);
    // Before a lesson opens by any other way: what such a window holds is written through its own
    // save into the lesson it was opened for.
    void WriteEditsBeforeLeaving();
    // The note boxes: each mirrors the other on every key release and mouse-down; leaving one
    // writes its text into field 4 of the current record (field 5 from S4), shows or hides the
    // sentence's note marker and saves the lesson. Separators typed are made full-width.
    void AllNoteText_KeyUp();
    void AllNoteText_MouseDown();
    void AllNoteText_LostFocus();
    void SenNoteText_KeyUp();
    void SenNoteText_MouseDown();
    void SenNoteText_LostFocus();
    // The write-back both boxes share, with the text the box holds.
    void StoreNote(const QString& typed);
    // Its part that touches no window: fields 4 and 5 of record `sentence` (the one the boxes
    // show) from `typed`, and the lesson saved; false when that record is not loaded.
    bool WriteNote(int sentence, const QString& typed);
    // What the learner typed into a note box and has not left yet (the box's text differs from
    // the note of the record the boxes show), written to that record as leaving the box would,
    // touching no window: every change of sentence or lesson and every way out runs it first,
    // also those on which the box never loses the focus (a step by a timer, the display gone, a
    // fault, the session's end, the window manager's close).
    void KeepTypedNote();
    // Whether a note box holds its sentence: it has the keyboard (unless the learner emptied
    // it), or its text differs from the note its sentence holds (typed, not written yet).
    bool NoteBoxHolds() const;
    // Whether a window that edits a sentence ("修改句子", "拆分句子", "添加句子") is shown.
    bool EditWindowHolds() const;
    // Sentence browse's note box shown or hidden with the Chinese line, and the prompt
    // "[点此添加注释]" over it only while it is empty and has not the keyboard. A box hidden while
    // it has the keyboard writes its note first and leaves the keyboard to the panel: no key goes
    // into a box the learner cannot see.
    void ShowNoteLine(bool shown);
    // The placeholder "[点此添加注释]": hides itself and puts the caret into the note box.
    void NoneNoteLabel_Click();
    void NoneNotePicture_Click();
    // The note marker of sentence Index: that sentence current, the player paused, its note
    // popup shown.
    void NoteImage_Click(int Index);
    // The key marker of sentence Index: the key-sentence notice.
    void KeyImage_Click(int Index);
    // Toggles the key-sentence mark of sentence f while Ctrl is held (AllSetWord) in the
    // all-sentences view: repaints its full-text labels and markers, rewrites and saves the record.
    void SetAllKeySen();
    // Key marks for every sentence with a new word or a note, or off for every sentence; each
    // changed record saved, the lesson reloaded at the end. Nothing changes in a filtered view.
    void AutoWordSen();
    void AutoNoteSen();
    void AutoDelSen();
    // Shows the key-sentence chooser window (modeless, owned by this window) on the lesson's
    // sentences.
    void KeySentenceManager();

    // --- The lesson-editing windows (Didede/catalogue/form1_lesson_edits.cpp; the windows in
    // Didede/catalogue/ and Didede/dictionary/): each works on the lesson it was opened on and
    // writes through SaveLessonRecords. ---

    // The lesson the record store came from, the one every save writes (an empty course when
    // the last read failed).
    QString EditedLessonBook() const { return loadedLessonBook_; }
    int EditedLessonIndex() const { return loadedLessonIndex_; }
    // Every record of that lesson in lesson order, also while a filtered view shows only some.
    QStringList WholeLessonRecords();
    // Writes `records` as that lesson's file, as every save does (atomic, a damaged original
    // kept aside), then opens it again with sentence `current` current. False, with a message,
    // when it could not be written: the lesson stays as it was.
    bool SaveLessonRecords(const QStringList& records, int current);
    // The lesson sound's length and the player's place, in seconds (0 when unknown).
    double LessonSoundLength();
    double LessonSoundPosition();
    // After every opening: the editing windows that are shown follow the lesson now open.
    void FollowLessonInEditWindows();

    // --- Notebooks (Didede/catalogue/form1_notebooks.cpp, form1_notebook_sound.cpp) and deleting
    // the current sentence (Didede/catalogue/form1_sentence_deletion.cpp). Notebook n is lesson n
    // of the course "我的笔记本"; its entries are written and read by notebook_entry.h. ---

    // Lays out the notice after an import, Picture7(23) (called once by the constructor).
    void DesignNotebookNotice();
    // Copies sentence f into notebook NoteBookIndex unless its English is there already; the
    // notice, a paused player and the interface sound follow a saved import.
    void SetNote();
    // Every key sentence of the lesson into the current notebook (whole entries already there
    // skipped); the notebook is saved even when nothing was added.
    void smw();
    // NoteNode := the tree index of the node "我的笔记本" (the last node but one when none).
    void LoadNoteNode();
    // "打开笔记本" on the notice: opens notebook NoteBookIndex in the full text at its last
    // sentence and plays it. Without a notebook node in the tree it only hides the notice.
    void OpenNotebookFromNotice();
    // Removes sentence f from the open notebook, the self-built lesson PickBook/PickIndex or the
    // current lesson: the lesson file rewritten and reloaded at the same place, or, for its only
    // sentence, the file deleted and the first lesson opened in the full text. Refused in the
    // key-sentence view; a file that cannot be written is reported and nothing is deleted.
    void ToDel();
    void PickDel();
    void SenDel();
    // The one deletion the three share; they differ in the file that goes with the only
    // sentence and in the message at the end.
    enum class SentenceDeletion { Notebook, SelfBook, Lesson };
    void DeleteCurrentSentence(SentenceDeletion from);
    // While a notebook is open: the video frame above the tree for a sentence from a video
    // course, the tree at its normal top otherwise.
    void SetNoteTreeView();
    // In the notebook: the source course and lesson of sentence f, the source's sound opened
    // when it changed (a missing one reported once), then the video and tree follow it.
    void NotebookSoundSource();

    Variant NoteNode;  // tree index of the notebook course's node, as LoadNoteNode found it

    // --- The lesson's documents (Didede/catalogue/form1_lesson_documents.cpp), the clipboard
    // copies (form1_lesson_copies.cpp), the favourites (form1_favourites.cpp), the self-built
    // textbooks (form1_self_books.cpp) and the switch to a course's video version
    // (form1_video_version.cpp). ---

    // The lesson's note document and the course's introduction, opened in the text viewer for
    // reading and writing (made, empty, when missing).
    void wsv();
    void wsf();
    // The current lesson into the favourites (\SETTING\lf.dll) unless it is there.
    void LessonSave();
    // The whole lesson, or the current sentence (full text / sentence browse), to the clipboard,
    // as the view shows it.
    void CopyTo();
    void AllSenCopyTo();
    void SenCopyTo();
    // PickNode1 ... PickNode5 := the tree nodes of the five self-built textbooks, found by name
    // (0 for a textbook the tree does not hold).
    void LoadPickNode();
    // Opens lesson PickIndex of textbook PickBook in the full text at its last sentence and plays
    // it; nothing when the tree holds no such lesson.
    void OpenPick();
    // The self-built textbook editor's start and end times into sentence f's record; saved.
    void SavePickSound();
    // VideoNode := the tree node of the current course's video version.
    void LoadVideoNode();
    // Rebuilds the tree and opens the first lesson of the current course's video version.
    void MoreLesson();

    Variant VideoNode;  // the node MoreLesson opens, as LoadVideoNode found it

    QString CurrentBook;         // the current course (folder name below \Book\, \Sound\ ...)
    Variant NodeIndex;           // index of the selected lesson node of the course tree
    Variant LessonIndex;         // number of the current lesson within CurrentBook
    Variant ClickNodeIndex;      // the tree node clicked last
    bool ClickNodeMode = false;  // set while the course tree handles a click
    Variant BookName;            // the course whose lessons the tree is adding
    Variant LessonNum;           // number of lessons of the current course
    Variant BookListData;        // a book list's text while the tree adds its lessons
    Variant LessonResultsData;   // the current course's book list, to count its lessons
    Variant StartSenIndex;       // the sentence the next lesson opening makes current
    Variant InputLoad;           // 1 while a picked-sentence lesson is being loaded
    Variant NoteBookIndex, NoteCurrentBook, NoteLessonIndex;
    Variant NewBook1, NewBook2, NewBook3, NewBook4, NewBook5;
    Variant PickIndex, PickBook;
    Variant PickNode1, PickNode2, PickNode3, PickNode4, PickNode5;
    Variant AnimNoticeShown;
    Variant TreeHoverCount;  // mouse moves over the course tree since the last reset
    // "1": the full course catalogue; "" or "0": the grade books.
    Variant FullCatalogueMode;

    TreeView TreeView1{this, QStringLiteral("TreeView1")};
    // Reader of the book lists for the tree, the notebook menu and the rename.
    RichTextBox BookListRichTextBox{this, QStringLiteral("BookListRichTextBox")};

    // The notebook buffer: the text of the current notebook, "*" when it has no file.
    RichTextBox RichTextBox1{this, QStringLiteral("RichTextBox1")};

    // =============================================================================================
    // 11 Study modes, sentence player, timers and hotkeys
    // =============================================================================================
    // Defined in Didede/sound/, Didede/modes/ and Didede/keyboard/; the sentence stepping, the play
    // button and the after-read timers in Didede/sentence/ (form1_stepping.cpp,
    // form1_sentence_play.cpp, form1_after_read.cpp).

    void SetFocusTimer_Timer();
    void Timer11_Timer();

    // --- The sentence voice engine (Didede/sound/form1_voice.cpp) and the lesson's sound at its
    // opening (Didede/sound/form1_lesson_sound.cpp) ---

    // Lays out the controls of this section (called once by the constructor).
    void DesignSoundControls();

    // The engine operations. Each looks at Option3 ("备用引擎") when it runs: ticked, the MCI
    // control MMControl2 plays the sentences (positions in ms); otherwise the media player
    // WindowsMediaPlayer1 of Didede::VideoForm (positions in seconds). Those returning bool report
    // a failing step with false; the caller then skips the rest of its step.
    // Closes what the engine had open and sets it up for a new file (volumes by TM15/TM16/TM17
    // or the course defaults of CurrentBook and LessonIndex).
    bool VoiceSet();
    // VoiceSet for a notebook sentence: the course defaults of NoteCurrentBook/NoteLessonIndex,
    // then the video size.
    bool NoteVoiceSet();
    // Opens GetCurrentPath without playing it; the media player takes the speed of AllSpeedSet.
    bool VoiceOpen();
    // The start of the next play: S1 (whole ms under the MCI engine, seconds otherwise).
    bool VoiceSetPosition();
    // Plays from the start position; an untimed sentence of a self-built course is spoken
    // instead. Never fails: a failing step is skipped.
    void VoicePlay();
    // GetCurrentPosition := the engine's position (whole ms or seconds).
    bool VoiceGetPosition();
    // Stops or pauses, switches off the after-read and listening timers, and disables the A-B
    // button unless an A-B repeat is set. Never fails.
    void VoicePause();
    // The video-course test of CurrentBook and LessonIndex (Didede/catalogue/video_courses.h).
    bool IsVideoCourse() const;

    // The opening's notebook buffer and lesson sound: RichTextBox1 := the current notebook, the
    // engine set up, the sound of the course kind opened and, for an ordinary course whose
    // recording is missing, the download started (never waited for).
    void OpenLessonSound();

    // --- Stepping, playing and repeating the sentence: the next, back, first-sentence and
    // lesson-end steps (Didede/sentence/form1_stepping.cpp), the arrival rule, the play button and
    // the two switches of the sentence-browse panel (form1_sentence_play.cpp), and the after-read
    // timers with the automatic advance of sentence browse and the full text
    // (form1_after_read.cpp). ---

    // Connects the clicks and timers of this section (called once by the constructor).
    void DesignSteppingControls();

    // One step forward / back in the order om (lesson order moves f, a sorted order List4Index),
    // clamped at the ends; each shows the sentence, plays it by the arrival rule and counts it as
    // studied 10 ms later. Nothing happens in a lesson without sentences.
    void SenNextCommand_Click();
    void SenBackCommand_Click();
    // The first sentence of the order, shown without playing; it plays 500 ms later whatever the
    // mode (Timer25(27)).
    void SenFrist();
    // The lesson-end button: the next lesson while "自动跳转下一课" is ticked, else SenFrist.
    void SenBegainCommand_Click();

    // The arrival rule: CurrentReadCount := 0, the sentence plays when the mode's row says so,
    // and every pending after-read timer is cancelled.
    void SenPlaySound();
    // Plays S1 to S2: seek, play, the end watcher on (a seek that fails starts nothing).
    void PlaySentence();
    // The play button: ends an A-B repeat (caption exactly "A-B复读") and plays the sentence from
    // its start in every mode.
    void SenPlayCommand_Click();
    // The Chinese switch of sentence browse (the check picture and its label do the same).
    void SenChineseCheckImage_Click();
    void SenShowChineseLabel_Click();
    // A click on the sentence-browse panel's background: the word card goes away.
    void SenModePicture_Click();

    // The after-read timers of modes 1, 2, 4, 7, 8, 10 and 11: replay while the count is not
    // reached, then advance (modes 1 and 2), hand over to the Chinese read-aloud, or stay.
    void Timer5_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void Timer7_Timer();
    void Timer6_Timer();
    void Timer9_Timer();
    void Timer10_Timer();
    // Sentence browse's advance after its readings (PlayMode 1 and the count just reached).
    void SenAutoRead();
    // The full text's continuous play: the next sentence, the ReadEnd choice at the lesson's end,
    // and the follow scroll of the full-text canvas on every call.
    void AllNextSen();

    // --- Study modes and the sentence player: the end-of-sentence watcher and the after-read
    // timers (Didede/sound/form1_read_timer.cpp), the engine switch
    // (Didede/sound/form1_engine_switch.cpp), the word sounds (Didede/sound/form1_word_sound.cpp),
    // the study-mode selection with the mode panels and the tab strip
    // (Didede/modes/form1_mode_select.cpp, form1_mode_design.cpp) and the recording of the
    // learner's voice (Didede/modes/form1_recording.cpp). ---

    // Lays out the mode panels, the tab strip, the after-read timers and the recording buttons
    // (called once by the constructor).
    void DesignModeControls();

    // The watcher's tick (every 10 ms while ReadTimer is on): past S2 (or when S2 cannot be
    // compared) it pauses, counts the play and starts the mode's after-read timer.
    void ReadTimer_Timer();
    // Switches off every after-read timer: Timer3, Timer4, Timer5, Timer6, Timer7, Timer9,
    // Timer10, Timer12, Timer25(11) and Timer25(12), in this order. ReadTimer is left alone.
    void CloseTimer();

    // The engine switch of the voice settings panel: Option3 "备用引擎" runs ChangePlayMode;
    // Option4 "默认引擎" switches to the media player, or refuses when it cannot be used.
    void Option3_MouseUp();
    void ChangePlayMode();
    void Option4_MouseUp();

    // Brings the window into line with ModeIndex and the course: corrects a mode the course cannot
    // offer, lays out the tab strip, shows the mode's panel, places the video windows and stops
    // the after-read timers. Never pauses, never clears CurrentReadCount, never saves.
    void ModeSelect();
    // The writing sub-mode: ModeIndex 4, 7 or 11 becomes the one WriteMode holds (1 → 7, 2 → 4,
    // 5 → 11); only that writing tab stays visible, and the panel of mode 4 or 7 is shown.
    void SetWriteModePicture();

    // Word sounds: the card word (counted first), the component words of a phrase, the stop, and
    // the end of a word under the MCI engine (its notification code is not read).
    void WordSoundOpen();
    void PartRead1();
    void PartRead2();
    void PartRead3();
    void WordSoundStop();
    void MMControl3_Done(int notifyCode);
    // The program path of a word's recording, "\Word\<first character>\<word>.wav"; empty when
    // the word is not one path component (it then counts as missing).
    static QString WordSoundPath(const QString& word);

    // Recording the learner's reading in sentence browse, and playing it back.
    void RecordCommand_Click();
    void RecordStopCommand_Click();
    void UserVoiceCommand_Click();
    // Stops a recording that runs (the recorder only, not the sentence player); the recording can
    // then be played back.
    void StopRecorder();

    // Helpers of this section: the MCI engine's video drawn into a display window; the end
    // second of the lesson's last record; the subtitle overlay rebuilt from the current sentence's
    // word labels; a word's recording played (part 0 the card word, 1-3 a component word) or
    // spoken; the word loop of sentence recall started after a word (its gap WordSoundLen).
    void ShowMciDisplay(PictureBox& window);
    double LessonLastEndSecond() const;
    void RebuildSubtitleOverlay();
    void PlayWordSound(const QString& word, int part);
    void StartWordLoop();
    // Recording engine 2, made on first use.
    SecondRecorder& secondRecorder();

    // --- The keyboard (Didede/keyboard/): the window previews every key-down in one table of rows
    // by key code, then mode, then which result panel shows and which buttons are enabled
    // (form1_keyboard.cpp: the modifier, navigation, playback and typing keys; form1_cue_keys.cpp:
    // F1 to F8 and F10 to F12, the cues and test keys); the key release clears the held-key flags.
    // A row calls the procedure the matching button or menu item calls, and the key goes on to the
    // focused control unchanged. ---

    // Switches the key preview on and connects the window's key events (called once by the
    // constructor).
    void DesignKeyboardControls();
    // One key-down: LastKeyCode and CueByKeyboard, the key's row, then the rules for every key.
    // Never changes KeyCode; the Shift argument plays no part (the flags are kept by the rows).
    void Form_KeyDown(int& KeyCode, int Shift);
    // Every key release: the held-key flags cleared (KeyReturn), KeyReleased := 1, and the
    // automatic cue of dictation practice started once a word-moving key is let go.
    void Form_KeyUp(int& KeyCode, int Shift);
    // The rows of F1 to F8 and F10 to F12 (key codes 112 to 119, 121 to 123).
    void CueKeyRow(int KeyCode);
    // Clears the held-key flags (MarkWordFlag, CtrlKeyDown, SenSetWord, AllSetWord, AllMiniWord):
    // at every key release, every mode switch and from the hover handlers of the word and page
    // views, so a flag means "held since its key went down, no key released since".
    void KeyReturn();

    // --- The mode tabs and the small panel handlers (Didede/modes/form1_tab_click.cpp) ---

    // A click on mode tab `index` (or on its caption): the mode switched, the player stopped and
    // the mode's entry steps run, also for the tab already shown.
    void TabImage_Click(int index);
    // A click on a member of Label1: a tab's caption passes it to its tab image.
    void Label1_Click(int Index);
    // Leaves the word-detail view of the word panel for the mode last chosen with a tab.
    void GoAll();
    // The same return from a word page whose return notice is Picture7(`notice`) (63 the word
    // panel's, 59 word fill's): only while the notice shows and no video is being written; the
    // mini window when it was the last tab chosen. WordEditMode and VideoWrite end in any case.
    void ReturnToChosenMode(int notice);

    // The small mouse handlers of the covered-text, video and word panels.
    void TextModePicture_MouseMove();
    void TextPicture_Click();
    void TextPicture_MouseDown(int button);
    void VideoModePicture_Click();
    void VideoModePicture_MouseMove();
    void VoiceChineseTextLabel_Click();
    // Moves the tab marker and the tab frame to tab `tab`.
    void MoveTabMarker(int tab);

    // Lays out the controls of this block (called once by the constructor).
    void DesignLessonNavControls();

    // The mini window's after-read timer (Didede/sentence/form1_after_read.cpp) and the dictation
    // test's auto-cue (Didede/typing/form1_cue_use.cpp): one-shots that switch themselves off.
    void Timer12_Timer();
    void Timer20_Timer();

    Variant LastSen;             // course and lesson whose sound was opened last
    Variant S1;                  // start of the current sentence (A point)
    Variant S2;                  // end of the current sentence (B point)
    Variant ModeIndex;           // current study mode, 1 to 13
    Variant RecordMode;          // recording engine
    bool ski = false;            // flag of the mode panels' mouse handlers
    Variant GetCurrentPath;      // sound or video file to open in the sentence engine
    QString FetchedSoundPath;    // the missing recording fetched at its lesson's opening
    Variant GetCurrentPosition;  // last position read from the sentence engine
    Variant WmpEnable;           // 1 once the media-player host window has loaded
    Variant PlayMode;            // 1: sentence browse goes on after the repeats
    Variant CurrentReadCount;    // plays of the current sentence since the last request
    Variant VoiceEngine;         // 1 backup MCI engine, 2 media player
    bool NoteReadSen = false;    // the media player may play on when it starts
    bool AllMiniWord = false;
    bool CtrlKeyDown = false;
    Variant TabModeIndex;  // the mode last chosen by the mode tabs

    // The display window the MCI sentence player shows its video in (set by VoiceSet).
    PictureBox* MMControl2DisplayWindow = nullptr;

    bool PickReadSen = false;  // the user asked for the sentence itself in modes 6 and 9
    Variant TsRead;            // 1 while the speech window speaks
    bool CueKeyHeld = false;   // a cue key is held down

    // The sentence player reached the end of its file since its last play (an end second beyond
    // the file is then passed).
    bool SentenceFileEnded = false;

    Variant LastKeyCode;       // the key code of the latest key-down
    Variant CueByKeyboard;     // 1 after a key-down: the reverse-dictation cue goes by the input
    Variant FillDoneKey;       // how the last dictation or word-fill word was completed
    Variant KeyReleased;       // 1 after a release, 0 after Right or F8 (auto-repeat stops there)
    Variant FillLetterCount;   // letters of the fill word already in CurrentWordWriteText
    Variant WriteLetterCount;  // letters of the dictation word already in WriteWordText
    Variant BackEraseCount;    // Backspace presses on reverse-dictation words
    Variant WordDoneCount;     // completions of the current dictation word
    Variant ModeBeforeMini;    // the mode in force when the mini window was entered

    // The recorder of the learner's voice ("\Recorder.wav").
    platform::media::MciDevice MMControl1;

    // The panels of free spelling (mode 7) and of the dictation test (mode 4).
    PictureBox WriteModePicture{this, QStringLiteral("WriteModePicture")};
    PictureBox WriteWordModePicture{this, QStringLiteral("WriteWordModePicture")};

    // Sentence browse: the switch image of its Chinese line.
    Image SenChineseCheckImage{this, QStringLiteral("SenChineseCheckImage")};

    // The mode tabs.
    ImageArray TabImage{this, QStringLiteral("TabImage")};

    // The panel of sentence browse (mode 2).
    PictureBox SenModePicture{this, QStringLiteral("SenModePicture")};

    // Back and next buttons of sentence browse, recall, free spelling and the dictation test.
    CommandButton SenBackCommand{this, QStringLiteral("SenBackCommand")};
    CommandButton SenNextCommand{this, QStringLiteral("SenNextCommand")};
    CommandButton WordBackCommand{this, QStringLiteral("WordBackCommand")};
    CommandButton WordNextCommand{this, QStringLiteral("WordNextCommand")};
    CommandButton WriteSenBackCommand{this, QStringLiteral("WriteSenBackCommand")};
    CommandButton WriteSenNextCommand{this, QStringLiteral("WriteSenNextCommand")};
    CommandButtonArray WriteCommand{this, QStringLiteral("WriteCommand")};
    // One-shot timers started after a lesson switch: the focus (500 ms) and the pause (1000 ms).
    Timer SetFocusTimer{this, QStringLiteral("SetFocusTimer")};
    Timer Timer11{this, QStringLiteral("Timer11")};

    platform::media::MciDevice MMControl2;  // the backup engine's sentence player (ms)
    platform::media::MciDevice MMControl3;  // the backup engine's word player (ms)

    // The voice settings panel is Picture7(12); its engine choice:
    OptionButton Option3{this, QStringLiteral("Option3")};  // "备用引擎"
    OptionButton Option4{this, QStringLiteral("Option4")};  // "默认引擎"
    // The voice settings panel Picture7(12): its title and the frame of the two options.
    Label VoicePanelTitleLabel{this, QStringLiteral("VoicePanelTitleLabel")};
    platform::forms::Frame VoiceEngineFrame{this, QStringLiteral("VoiceEngineFrame")};
    CommandButton ABReadCommand{this, QStringLiteral("ABReadCommand")};

    // The play button of sentence browse and the label "中文" beside its Chinese switch.
    CommandButton SenPlayCommand{this, QStringLiteral("SenPlayCommand")};
    Label SenShowChineseLabel{this, QStringLiteral("SenShowChineseLabel")};

    // The end-of-sentence watcher (10 ms, off at start).
    Timer ReadTimer{this, QStringLiteral("ReadTimer")};
    // The after-read timers of modes 2, 4, 1, 8, 7, 10, 11 and 12 (one-shot, 10 ms at design;
    // the current-sentence routine sets their intervals). Mode 6's is Timer25(12) (2000 ms).
    Timer Timer3{this, QStringLiteral("Timer3")};
    Timer Timer4{this, QStringLiteral("Timer4")};
    Timer Timer5{this, QStringLiteral("Timer5")};
    Timer Timer6{this, QStringLiteral("Timer6")};
    Timer Timer7{this, QStringLiteral("Timer7")};
    Timer Timer9{this, QStringLiteral("Timer9")};
    Timer Timer10{this, QStringLiteral("Timer10")};
    Timer Timer12{this, QStringLiteral("Timer12")};

    // The mode panels (with SenModePicture, WriteModePicture and WriteWordModePicture above).
    PictureBox AllWordModePicture{this, QStringLiteral("AllWordModePicture")};
    PictureBox TextModePicture{this, QStringLiteral("TextModePicture")};
    PictureBox VideoModePicture{this, QStringLiteral("VideoModePicture")};
    PictureBox VoiceModePicture{this, QStringLiteral("VoiceModePicture")};
    PictureBox ClickWordModePicture{this, QStringLiteral("ClickWordModePicture")};
    PictureBox CurrentWordModePicture{this, QStringLiteral("CurrentWordModePicture")};
    PictureBox OrderModePicture{this, QStringLiteral("OrderModePicture")};
    PictureBox BackModePicture{this, QStringLiteral("BackModePicture")};
    PictureBox ImageModePicture{this, QStringLiteral("ImageModePicture")};
    // The background of the tab strip (IconImage(16) is the marker, IconImage(20) the end piece,
    // ModeShape(18) and ModeShape(27) the frame).
    Image Image1{this, QStringLiteral("Image1")};

    // The panel button array (members 24 and 25: previous and next lesson of the full text).
    CommandButtonArray Command12{this, QStringLiteral("Command12")};

    // Recording: start, stop (in the start button's place while recording) and play back.
    CommandButton RecordCommand{this, QStringLiteral("RecordCommand")};
    CommandButton RecordStopCommand{this, QStringLiteral("RecordStopCommand")};
    CommandButton UserVoiceCommand{this, QStringLiteral("UserVoiceCommand")};

  private:
    std::unique_ptr<SecondRecorder> secondRecorder_;

  public:
    // =============================================================================================
    // 12 Lesson text views and sentence order
    // =============================================================================================
    // Defined in Didede/textviews/; the sentence word layout, the lesson-end captions and the
    // study-count strip in Didede/sentence/.

    // Finds the sentence whose English field holds the most "^" over every loaded sentence slot.
    void GetLonggestSen();

    // --- The full text and the covered text (Didede/textviews/): the sentence rows and full-text
    // word labels each lesson opening fills, the three layouts of the full text (English and
    // Chinese rows, English-only rows, flowing text) with the covered-text blocks, the view
    // switches, and the scrolling of both text views. ---

    // The design of the text views' templates and switches (called once by the constructor).
    void DesignTextViewControls();
    // One turn of the opening's sentence loop for sentence i: the sentence rows and marks before
    // the word labels, the full-text word labels of the sentence, then the rest of the rows.
    void SentenceRowsFirstHalf(int i);
    void FullTextWordLabels(int i);
    void SentenceRowsSecondHalf(int i);

    // The full text as English and Chinese rows, with the covered-text blocks.
    void ShowEnglishChinese();
    // The full text as English-only rows, with the covered-text blocks.
    void OnlyShowEnglish();
    // Puts the new-word marker of word label i right under the label, as wide as it.
    void ShapeSet(int i);
    // Takes the bold title of the flowing text back.
    void NoTip();
    // Places, shows or hides the key-sentence marker of every sentence.
    void SetKeyImage();
    // The full text as flowing paragraphs (the courses of the flowing-text list with Chinese off).
    void ShowTextMode();
    // Makes the first sentence the centred bold title when the first record holds the heading mark.
    void ShowTip();
    // True when CurrentBook occurs anywhere in the flowing-text course list (Label1(236)).
    bool IsFlowingTextCourse();

    // The Chinese-sentences switch of the full-text panel, and the same toggle for the style menu.
    void AllChineseCheckLabel_Click();
    void kmb();
    // Lays the full text out again in the stored style.
    void SetEnglishMode();
    // The sentence-number switch of the full text.
    void TheSenIndex();
    // Releasing the mouse on the covered-text panel closes the word card.
    void TextModePicture_MouseUp(int button, int shift, float x, float y);

    // Centres the current sentence in the covered-text view, and in the full-text view.
    void SetPictureScroll();
    void AllSen();
    // Sizes the full-text canvas to the end of the text and places the word list under it.
    void SetWordTop();
    // The deferred focus of the dictation mode (one shot, 100 ms).
    void Timer18_Timer();
    // Restores the sentence-number switch (settings value 35) at start.
    void RestoreSentenceNumbersAtStart();

    // Steps the layouts and switches share: one sentence's blocks on the covered-text canvas, the
    // numbers or play icons by the caption of the number item (only for the sentences that have
    // word labels: the others are never laid out), the next course picture into a slot of the
    // flowing text, and the picture of the Chinese-sentences check box.
    void placeCoveredBlock(int k, float gapAbove, float chineseGap, float width, float height,
                           double wrapWidth, float chineseTemplateHeight, int panel);
    void showNumbersOrIcons();
    // The sentences from the first that have word labels in the full text.
    int sentencesWithLabels();
    // Brings word label `i`, its underline and its marker into the cache ahead of a layout.
    void prefetchWordControls(int i) const;
    // A layout shows word label `i`: at once in a text of up to WordLabelsShownWhole labels, else
    // as it comes near the viewport (ShowFullTextNearView).
    void showWordLabel(int i);
    // In a text of more than WordLabelsShownWhole labels, the labels the layout shows in the
    // viewport or a scroll step from it shown and the others hidden (called after each layout and
    // each scroll of the full text); a shorter text is left as the layout showed it.
    void ShowFullTextNearView();
    // Far more than any lesson of ordinary sentences has; tests lower it to work a short lesson.
    int WordLabelsShownWhole = 4000;
    void showCoursePicture(Image& slot);
    void setChineseCheckPicture(bool ticked);

    // --- The lesson-end captions and the word end buttons
    // (Didede/sentence/form1_command_caption.cpp), and the study-count strip with the settle delay
    // (Didede/sentence/form1_num_form.cpp) ---

    // The lesson-end captions and hints by the tick of "自动跳转下一课", read at each call.
    void CommandCaption();
    // The word panels' end-of-list buttons by the enabled states of Command1 and Command5.
    void SetCurrentNext();
    // The tips on a word that is not tested (Label1(500) of the choice, Label1(501) of the word
    // fill) name the next-word button as it stands: "下一词", or the end button in its place.
    void SetUntestedWordTips();
    // Places the study-count strip Form32 beside the current sentence of the visible mode and
    // shows it without taking the focus, or hides it (counts off, no place, row out of view).
    void SetNumForm();
    // Moves a shown strip on along the sentence's line while the dictation's box, with the
    // rewrite icon of a complete word, reaches past the end it was placed after; in word fill, to
    // the end of the line as its box leaves it.
    void KeepNumFormAfterTypedBox();
    // While a word fill step lays out the new word's line, the strip waits for the line's end:
    // placed after a line not yet laid out, it stood at a place the line then left (the count
    // drawn twice on a slow screen).
    bool StripAwaitsWordLine = false;

    // --- The sentence word layout (Didede/sentence/form1_sentence_words.cpp): sentence f as one
    // label per token in sentence browse, copied and dressed into every word-level panel, the voice
    // panel's flow and the subtitle row. ---

    // Lays out sentence f (called by ShowSentence for every change of sentence), first growing
    // the word arrays to its tokens; every statement runs on its own, so a missing member is
    // skipped. Sentence browse shows the labels whose rows end inside its frame.
    void SetSenWords();
    // Shows sentence browse's labels of the current sentence whose rows end inside the panel's
    // frame ModeShape(3) and hides the others with their new-word markers (after a relayout
    // moved them: a label that comes into the frame takes its marker as the mode shows it).
    void ShowSenWordsInFrame();
    // The templates (member 0) of the word-label arrays, the marker and the icon after the
    // sentence (called once by the constructor).
    void DesignSentenceWordControls();

    // --- The key-sentence filter (Didede/textviews/form1_key_filter.cpp) ---

    // Shows only the key sentences (records ending "@#"): the whole lesson kept in Label2 with
    // each shown record's whole-lesson index in ViewLessonIndex, the filtered text reopened. A
    // lesson without "@" is refused with a message; the full view's menus come back 300 ms later
    // (Timer25(22)). Chosen again while shown, it filters the kept whole lesson again.
    void ShowKeySen();
    // Every sentence again: the key-sentence items back, the lesson reopened from its file.
    void ShowAllSen();
    // Timer25(22): the full view's menu state after a refused key filter.
    void KeyFilterRestore();

    // --- The sentence orders (Didede/textviews/form1_sentence_order.cpp) and merging a sentence
    // with its neighbour (Didede/textviews/form1_merge.cpp). ---
    // Stacks the rows of both text views in the order om (List4), numbers them by position and
    // makes the order's first sentence current; om 1 only hides the template horn and the notice.
    // A relayout (firstCurrent false) keeps the current sentence and everything done on it.
    void LessonShowOrder(bool firstCurrent = true);
    // The notice "正在进行课文排序，请稍候..." over the sentence panel, painted at once.
    void ShowSortingNotice();
    // List4 by the difficulty scores of the sentences (orders 5 and 6); om set from TM57.
    void ListOrder();
    // Back to sentence 1 in lesson order, shown, played and scrolled to.
    void SelectOrder();
    // Makes the sentence of List4's first item current, shown, played and scrolled to.
    void SetOneSen();
    // The sentence a sorted order shows last, when the order's list holds every sentence of the
    // lesson; nothing otherwise (then the full-text canvas keeps its height).
    std::optional<int> LastSentenceOfOrder();
    // The current sentence merged with the next or the previous one, saved and reloaded.
    void NextSaveAdd();
    void LastSaveAdd();
    // Writes the lesson with sentences `first` and `first` + 1 merged into one; false (and
    // nothing changed) when they cannot be merged or the file cannot be written.
    bool MergeWithNext(int first);

    // The hint label of courses with a video version (Didede/sentence/form1_write_layout.cpp).
    void LoadLen();
    // The dictation test's two hint panels placed (Didede/sentence/form1_dictation_hints.cpp).
    void SetUseNum();
    // The free-spelling word layout (Didede/sentence/form1_write_layout.cpp).
    void SetWriteSenWords();
    // The video-edition link of the courses that have one (Didede/sentence/
    // form1_write_layout.cpp).
    void DesignVideoEditionLink();

    Variant PointSenText;         // work text of the key / new-word filtered view
    bool CurrentKeyMode = false;  // True while a filtered view reopens the lesson
    Variant List4Index;           // position in the sorted sentence order
    Variant om;                   // sentence order 1 to 6
    Variant ShowLessonMode;       // 0 all sentences, 1 key sentences, else new-word sentences
    Variant ShowIndexMode;        // 1 sentence numbers shown in the text views
    Variant SenWordCount;         // word labels of the current sentence
    Variant LessonImageIndex;     // the picture slot the flowing layout loaded last
    int LessonPictureCount = 0;   // course pictures the speaker layout has shown
    int SpeakerLabelCount = 0;    // speaker labels the speaker layout has placed
    Variant HoverRowIndex;        // the word-list row under the mouse (0: none)
    int wordLabelNumber_ = 0;     // the last full-text label number of the sentence loop so far
    QString SenEndAction;         // lesson-end wording of the sentence notices
    QString WordEndAction;        // lesson-end wording of the word-fill notices
    Variant TestWordCount;        // the words (not tokens) of the current sentence
    Variant SubtitleLineWidth;    // the subtitle labels' width in one row, first left to last right
    // The full-text labels the last layout shows, by number (a text of more than
    // WordLabelsShownWhole labels only); element 0 unused.
    std::vector<bool> wordLabelShown_;

    // In a filtered view, the whole-lesson index of each record shown: element i for
    // BasicLabel(i) (element 0 unused). The view's builder fills it; empty while none is built.
    std::vector<int> ViewLessonIndex;

    // The per-sentence control set of slot i, created together (member 0 is the template).
    LabelArray EnglishTextLabel{this, QStringLiteral("EnglishTextLabel")};
    TextBoxArray Text2{this, QStringLiteral("Text2")};
    LabelArray ChineseTextLabel{this, QStringLiteral("ChineseTextLabel")};
    LabelArray ChinesePointLabel{this, QStringLiteral("ChinesePointLabel")};
    LineArray SenLine{this, QStringLiteral("SenLine")};
    ImageArray HornImage{this, QStringLiteral("HornImage")};
    ImageArray NoteImage{this, QStringLiteral("NoteImage")};
    ImageArray KeyImage{this, QStringLiteral("KeyImage")};
    LabelArray SenNumLabel{this, QStringLiteral("SenNumLabel")};
    ImageArray AllVoiceImage{this, QStringLiteral("AllVoiceImage")};
    LabelArray Label3{this, QStringLiteral("Label3")};
    LabelArray AllChineseLabel{this, QStringLiteral("AllChineseLabel")};
    ImageArray FlashImage{this, QStringLiteral("FlashImage")};

    PictureBox TextPicture{this, QStringLiteral("TextPicture")};
    PictureBox MainPicture{this, QStringLiteral("MainPicture")};
    Image MoveImage{this, QStringLiteral("MoveImage")};
    PictureBox AllWordTextPicture{this, QStringLiteral("AllWordTextPicture")};
    PictureBox AllWordMainPicture{this, QStringLiteral("AllWordMainPicture")};
    Image AllWordMoveImage{this, QStringLiteral("AllWordMoveImage")};
    // Scroll controls of the two text views, and the plain images shown in their place.
    CommandButton AllWordUpCommand{this, QStringLiteral("AllWordUpCommand")};
    CommandButton AllWordDownCommand{this, QStringLiteral("AllWordDownCommand")};
    Image AllWordVScrollImage{this, QStringLiteral("AllWordVScrollImage")};
    CommandButton UpCommand{this, QStringLiteral("UpCommand")};
    CommandButton DownCommand{this, QStringLiteral("DownCommand")};
    Image VScrollImage{this, QStringLiteral("VScrollImage")};
    CommandButton ResetCommand{this, QStringLiteral("ResetCommand")};
    // Full-text word labels, their underlines and new-word markers (one running index over the
    // lesson; element 0 is the template). A lesson of one very long sentence numbers more labels
    // than an ordinary array has members: these arrays, and the page regions numbered alike, take
    // as many as an int counts.
    static constexpr int kLastWordLabel = platform::forms::ControlArrayBase::kMaxWideIndex;
    LabelArray AllWordTextLabel{this, QStringLiteral("AllWordTextLabel"), kLastWordLabel};
    LineArray AllWordLine{this, QStringLiteral("AllWordLine"), kLastWordLabel};
    ShapeArray WordShape{this, QStringLiteral("WordShape"), kLastWordLabel};
    // The word labels of the current sentence in each panel that shows it word by word (index =
    // word position; element 0 is the template). The subtitle window holds one more array.
    LabelArray SenWordLabel{this, QStringLiteral("SenWordLabel")};
    PictureBoxArray KeyWordPicture{this, QStringLiteral("KeyWordPicture")};
    LabelArray RecordWordLabel{this, QStringLiteral("RecordWordLabel")};
    LabelArray ClickWordLabel{this, QStringLiteral("ClickWordLabel")};
    LineArray ClickWordLine{this, QStringLiteral("ClickWordLine")};
    LabelArray WriteWordLabel{this, QStringLiteral("WriteWordLabel")};
    LineArray WriteWordLine{this, QStringLiteral("WriteWordLine")};
    LabelArray SenTipLabel{this, QStringLiteral("SenTipLabel")};
    LabelArray CurrentWordSenLabel{this, QStringLiteral("CurrentWordSenLabel")};
    LineArray CurrentWordSenLine{this, QStringLiteral("CurrentWordSenLine")};
    LabelArray OrderLabel{this, QStringLiteral("OrderLabel")};
    LineArray OrderLine{this, QStringLiteral("OrderLine")};
    LabelArray BackLabel{this, QStringLiteral("BackLabel")};
    LineArray BackLine{this, QStringLiteral("BackLine")};
    LabelArray ShowClickLabel{this, QStringLiteral("ShowClickLabel")};

    // Speaker labels and course pictures of the flowing text (member 0 is the template).
    LabelArray CharLabel{this, QStringLiteral("CharLabel")};
    ImageArray LessonImage{this, QStringLiteral("LessonImage")};
    Timer Timer18{this, QStringLiteral("Timer18")};

    // The sorted sentence order of om 2 to 6: one item per sentence, a sort key, "*" and the
    // sentence number.
    ListBox List4{this, QStringLiteral("List4")};

    // Extras of the panel switch.
    Label AllChineseCheckLabel{this, QStringLiteral("AllChineseCheckLabel")};
    Image AllChineseCheckImage{this, QStringLiteral("AllChineseCheckImage")};

    // =============================================================================================
    // 13 Page click-to-read and current-sentence display
    // =============================================================================================
    // Defined in Didede/sentence/ (the current-sentence routine, A-B repeat) and Didede/page/; the
    // pointer on the full and covered text in Didede/textviews/ and
    // Didede/modes/form1_horns_thumb_words.cpp.

    // --- The pointer on the full text and the sentence panel (Didede/textviews/): word clicks,
    // holds, double clicks and hovers of the full text with the note popup
    // (form1_full_text_clicks.cpp); its scroll buttons, thumb and blank parts
    // (form1_full_text_panel.cpp); the word labels of sentence browse, the sentence horns,
    // replaying the sentence and the phrase frames (form1_sentence_panel_clicks.cpp). ---

    // The popups, hints and timer delays of this section, and its single controls' events
    // (called once by the constructor).
    void DesignFullTextClickControls();

    // The full-text word labels: a left click makes the sentence current and plays it, a right
    // click looks the word up, a press held 300 ms hands the word to the word modes, a double
    // click shows the sentence's Chinese under it.
    void AllWordTextLabel_MouseDown(int index, int button, int shift, float x, float y);
    void AllWordTextLabel_MouseUp(int index, int button, int shift, float x, float y);
    void AllWordTextLabel_Click(int index);
    void AllWordTextLabel_DblClick(int index);
    void AllWordTextLabel_MouseMove(int index, int button, int shift, float x, float y);
    // The note popup of the current sentence, under its start in the full text, kept inside the
    // window.
    void SetAnnoShow();
    // The panel button array: every member's click, by its index (an index without an action
    // does nothing).
    void Command12_Click(int index);
    // The members of the video frame, the mini strip, the notice after an import, the exam centre
    // and the lesson buttons of the full text and the window
    // (Didede/modes/form1_panel_buttons.cpp).
    void PanelButton_Click(int index);

    // The full text's scroll buttons and thumb; the hovers and clicks on its blank viewport,
    // canvas and panel.
    void AllWordUpCommand_Click();
    void AllWordDownCommand_Click();
    void AllWordMoveImage_MouseDown(int button, int shift, float x, float y);
    void AllWordMoveImage_MouseMove(int button, int shift, float x, float y);
    void AllWordTextPicture_MouseMove(int button, int shift, float x, float y);
    void AllWordMainPicture_MouseMove(int button, int shift, float x, float y);
    void AllWordModePicture_MouseMove(int button, int shift, float x, float y);
    void AllWordTextPicture_Click();
    void AllWordMainPicture_Click();
    void AllWordModePicture_Click();
    // The thumb at the whole percent the canvas is scrolled (at the track's top when the canvas
    // does not scroll or the track has no length).
    void PlaceFullTextThumb();

    // Sentence browse: the bare panel and the word labels of the current sentence.
    void SenModePicture_MouseDown(int button, int shift, float x, float y);
    void SenModePicture_MouseMove(int button, int shift, float x, float y);
    void SenWordLabel_MouseDown(int index, int button, int shift, float x, float y);
    void SenWordLabel_MouseMove(int index, int button, int shift, float x, float y);
    void SenWordLabel_MouseUp(int index, int button, int shift, float x, float y);
    // The horn of each sentence of the full text, and the study count of a covered-text horn.
    void AllVoiceImage_MouseDown(int index, int button, int shift, float x, float y);
    void AllVoiceImage_MouseUp(int index, int button, int shift, float x, float y);
    void AllVoiceImage_MouseMove(int index, int button, int shift, float x, float y);
    void HornImage_DblClick(int index);
    // Plays the current sentence from its start, the mode's read count starting again.
    void AllReadCom();
    // Frames every phrase label of the full text (a word holding a blank or a hyphen); c20 takes
    // every frame off.
    void c16();
    void c20();
    // A click sound below the program folder ("\SETTING\Sound\..."), never waited for.
    void PlayClickSound(const QString& programPath);

    // --- The pointer on the covered text (Didede/textviews/form1_covered_clicks.cpp): the English
    // and Chinese rows uncovered and covered again, a sentence read by a click or by the pointer,
    // the word under a right click looked up, the canvas and the down button; the Chinese lines of
    // the full text and of sentence browse, the Chinese masks of the panels and the player cue
    // (Didede/sentence/form1_chinese_labels.cpp); the horns, the scroll thumb, the word panel's
    // words and the video bar (Didede/modes/form1_horns_thumb_words.cpp). ---

    // Wires the events of the single controls of this block (called once by the constructor; the
    // arrays' events are wired with the other arrays).
    void ConnectCoveredTextEvents();
    // An English row's text box: its caret hidden, the press sound, the release (cover toggle,
    // sentence click, right-click word lookup) and the hover reading.
    void Text2_GotFocus(int Index);
    void Text2_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Text2_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Text2_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // The English label under the text box.
    void EnglishTextLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void EnglishTextLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void EnglishTextLabel_DblClick(int Index);
    // A Chinese row: its pad and its text.
    void ChinesePointLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ChinesePointLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void ChinesePointLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void ChineseTextLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ChineseTextLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void ChineseTextLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // The canvas of the rows, its viewport and the down button of its scroll bar.
    void MainPicture_Click();
    void MainPicture_MouseDown(int Button, int Shift, float X, float Y);
    void MainPicture_MouseMove(int Button, int Shift, float X, float Y);
    void TextPicture_MouseMove(int Button, int Shift, float X, float Y);
    void DownCommand_Click();
    // The ends of the word around ClickCharPos in Text2(f)'s text, and in RichTextBox2's.
    void InstrText();
    void InstrSen();
    // The Chinese lines of the full text and the Chinese of sentence browse.
    void AllChineseLabel_Click(int Index);
    void AllChineseLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void SenChineseLabel_Click();
    // The Chinese copies and masks of the study panels laid over their places.
    void SetChineseLabel();
    // The player cue: the current sentence started and paused at once (one shot, 50 ms).
    void Timer19_Timer();
    // The horn beside each covered row, the scroll thumb, the word panel's words, the video bar.
    void HornImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void HornImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void MoveImage_MouseDown(int Button, int Shift, float X, float Y);
    void MoveImage_MouseMove(int Button, int Shift, float X, float Y);
    void RecordWordLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void RecordWordLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Picture4_MouseMove(int Button, int Shift, float X, float Y);

    // --- The page regions, the current-sentence underline, the page image and the dictation score
    // of the opening (Didede/page/form1_page_opening.cpp) ---

    // The opening's page regions (only the words of a click-to-read page can be clicked), the
    // underline of the current sentence, the page image at the current zoom and the lesson's
    // dictation score.
    void ShowPageRegionsAndScore();

    // --- The current sentence (Didede/sentence/): ShowSentence brings every view to sentence f in
    // its twelve steps (form1_show_sentence.cpp); the texts and layout of the sentence panels
    // (form1_sentence_texts.cpp); the counters, the underline of the sentence and the first mode
    // hooks (form1_sentence_marks.cpp); the navigation buttons (form1_navigation.cpp); the
    // after-read intervals (form1_read_intervals.cpp); and SetFoc, the focus keeper
    // (form1_focus.cpp). ---

    // Brings every view to the current sentence f (1-based; a value outside the lesson becomes
    // 1). Runs all twelve steps in order on every call and never fails; callers seek and play
    // afterwards. Afterwards S1 and S2 are the sentence's times in the active engine's unit,
    // List4Index its place in a sorted order, and the back and next buttons tell whether a
    // previous and a next sentence exist.
    void ShowSentence();
    // ShowSentence without its study bookkeeping at the end: every view brought to sentence f,
    // nothing counted, marked or saved.
    void ShowSentenceViews();
    // Gives the keyboard to the input or panel of ModeIndex (only while the window is in its
    // normal state) and colours the word-level hint window Form26 for the mode. Safe at any time.
    void SetFoc();

    // The stretches of ShowSentence, in the order it runs them.
    // In a sorted order (om > 1): List4's selection and List4Index on the item of sentence f.
    void SyncSentenceOrder();
    // The per-sentence resets, the new-word strips and the volume guard of the media player.
    void ResetSentenceState();
    // The spelling box's clear button and the video progress strip up to f.
    void ResetSpellingAndStrip();
    // f outside 1 to the number of records becomes 1, without a message.
    void CheckSentenceRange();
    // The sentence CheckSentenceRange will leave current: f, or 1 when f is outside the lesson.
    int CheckedSentence() const;
    // The record of f: its marker line, listen-and-choose result, study count, times, note and
    // dictation score.
    void ReadSentenceRecord();
    // The texts of every sentence panel, the note, the dictation reset, the test marks and the
    // vertical layout of the panels.
    void ShowSentenceTexts();
    // The position counters, the underline of the sentence in the full text and on the page
    // (SenWordOffset), the dictation input with Form26, the hooks and the video area.
    void ShowSentenceMarks();
    // The full-text label that ends sentence `sentence` among labels 1 to `labels` (0: none).
    // The ends found are kept while no word label's caption changes, so a sentence change does
    // not read every label of the lesson.
    int SentenceEndLabel(int sentence, int labels);
    // The sentence-end labels among labels 1 to `labels`, in order (kept as above).
    const std::vector<int>& sentenceEndLabels(int labels);
    // The full-text underlines of sentence `sentence`'s words shown, back from its end label to
    // the end label before it (whose short line shows too), on the page too with `page`; returns
    // the label the walk stopped at (0 at the text's start), -1 when the sentence has no end.
    int UnderlineSentenceWords(int sentence, int labels, bool page);

    // 9, navigation pieces. N1: the back and next groups enabled by the position.
    void SetNavigationEnabled();
    // N2: the buttons and the mini menu item that mirror the two groups.
    void MirrorNavigationButtons();
    // N3: the reverse-dictation and dictation lesson-end buttons and the mini menu's next item.
    void SetLastSentenceButtons();
    // N4: the word buttons and the lesson-end buttons of the other panels.
    void SetLessonEndButtons();
    // N5: at the first position the back buttons hidden and their look-alikes shown.
    void SetFirstSentenceLookAlikes();
    // ReadInterval from S1 and S2, then the Interval of the nine after-read timers by their
    // codes, with the tick of each matching interval menu item.
    void SetReadIntervals();
    // Wraps a sentence label wider than SenLineWidth into lines of `lineHeight` at that width;
    // a narrower one keeps its one-line size, and so does any label while the width is 0 or less.
    void WrapSentenceLabel(Label& label, float lineHeight);
    // A click on a look-alike back button (shown at the first sentence): the first-sentence notice.
    void LookAlikeBack_Click();
    // Lays out the controls of this section (called once by the constructor).
    void DesignSentenceControls();

    // --- A-B repeat and the sentence timing correction (Didede/sentence/form1_ab_repeat.cpp): the
    // A-B button's steps (hms) and hint bubble Picture7(39), the play button's right-click menu,
    // the first-sentence button's hint, and the presses on the timing panel's "开始点：" and
    // "结束点：" labels, the word panel's word and the sentence tip's drag strip. --- One A-B step:
    // the first takes A, the second B, every later one B again and replays from A.
    void hms();
    void ABReadCommand_MouseDown(int Button, int Shift, float X, float Y);
    void ABReadCommand_MouseMove(int Button, int Shift, float X, float Y);
    void SenPlayCommand_MouseDown(int Button, int Shift, float X, float Y);
    void SenBegainCommand_MouseMove(int Button, int Shift, float X, float Y);
    // A press on a member of Label1: 124 and 123 take the player's position as the sentence's new
    // start or end and save the lesson, 142 opens the word card, 227 starts a drag.
    void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    // The labels of the timing panel and the events of this block (called once by the
    // constructor).
    void DesignABRepeatControls();

    // --- The timing editor "语音调整" (Didede/sentence/form1_timing_editor.cpp), reached through
    // Command12_Click. --- The boxes Text1(0) and Text1(1) into fields 2 and 3 of record f (and
    // of its whole-lesson copy in a filtered view), as typed, separators made full-width.
    void WriteTimingBoxes();
    // Box `box` (0 start, 1 end) := its number + `step`, as number text.
    void StepTimingBox(int box, double step);
    // The boxes as the play span (ms under the backup engine), played; then written and saved.
    void PlayTimingSpan();
    // The boxes written into the record and the lesson saved.
    void SaveTimingSpan();
    // Shifts start and end of every sentence from f to the last by the number in Text1(7), saves
    // once and says "修改完成"; the last sentence stays current.
    void ShiftTimingToEnd();

    // Scrolls the covered text up by one step.
    void UpCommand_Click();

    // --- The rest of the current-sentence routine (Didede/sentence/): the per-mode panel resets
    // around the navigation pieces (form1_panel_resets.cpp), the timing display with the Chinese
    // masks (form1_timing_masks.cpp) and the closing steps with the merge previews and the study
    // bookkeeping (form1_sentence_closing.cpp, form1_merged_records.cpp). Their controls are made
    // in form1_closing_design.cpp. ---

    // The panel resets of ShowSentence before the word buttons: fill buttons, counters, video
    // window, ordering and reverse dictation from their first slot, notices, A-B idle, the delayed
    // word actions and the dictation skip button.
    void ResetPanelsBeforeWordButtons();
    // The recording buttons idle; a recording still running is stopped (the recorder only).
    void ResetRecordingButtons();
    // After the first-sentence look-alikes: the previous sentence's notices hidden, the
    // free-spelling box, the cue label forgotten and the key-sentence mark.
    void ResetPanelsAfterLookAlikes();
    // The times in the timing editor, the Chinese mask in every panel, the show state of
    // the Chinese of seven modes, the last-sentence hint, the lesson-end captions and the
    // free-spelling check state.
    void ShowTimingAndChinese();
    // ShowSentence's closing steps: notice places, merge previews and the last mode hooks.
    void CloseSentenceSteps();
    // The end of every ShowSentence: the study id, the delayed study count, the studied mark with
    // the lesson saved (StudySave), the lesson's pass (StudyWin), the study-count strip and the
    // listen-and-choose options.
    void StudyBookkeeping();
    // The merged records of the current sentence with its neighbours and the two merge items:
    // a direction is enabled only when both records are whole (five "#" at least) and the lesson
    // is shown whole; a disabled direction's text is empty.
    void BuildMergedRecords();
    // The Chinese with every character but "。", "，", "！" and "？" as "■".
    static QString ChineseMask(const QString& chinese);

    // True while Label2 holds the whole lesson for a filtered view, which is then saved from it.
    bool WholeLessonCopiesHeld() const;
    // The after-read hints of the last sentence hidden (Timer25(7)).
    void HideLastSentenceHints();
    // Lays out the controls of this block (called once by the constructor, after the others).
    void DesignSentenceClosingControls();

    // --- Page click-to-read (Didede/page/): the click regions placed from the word tokens at the
    // lesson opening (form1_page_regions.cpp), the page image sized and centred, its panel and the
    // courseware icons (form1_page_size.cpp), and the pointer on the page: sentence and word
    // clicks, the translation popup and the hover that closes it (form1_page_click.cpp). ---

    // Lays out the page panel, its viewport, the popup and the hints (called once by the
    // constructor).
    void DesignPageControls();
    // Places page region k and its underline from the rectangle and underline field of `token` (a
    // click-to-read course's token label k); a token that lacks those fields takes the one cut last
    // in this opening. ResetPageRegionFields starts an opening: nothing cut yet.
    void PlacePageRegion(int k, const QString& token);
    void ResetPageRegionFields();
    // Sizes the page box, reopens the lesson, loads the page and centres it (click-to-read courses
    // whose page image of zoom "0.9" loads; otherwise nothing changes).
    void SetPictureSize();
    // After a size change of the window: the page panel and the page centred again, the lesson
    // left open as it is (the zoom, and so the page's regions, never follow the window's size).
    void FitPageToWindow();
    // The page panel and its viewport sized from the covered-text panel (click-to-read only).
    void cvl();
    // The courseware icons placed beside the last region of their sentence, hidden.
    void vdm();
    // Release and double click on a page region; the hover and press on the page outside them.
    void PictureClickLabel_MouseUp(int index, int button, int shift, float x, float y);
    void PictureClickLabel_DblClick(int index);
    void Picture2_MouseMove(int button, int shift, float x, float y);
    void Picture2_MouseDown(int button, int shift, float x, float y);
    // Underlines the sentence of label k on the page and in the full text and makes it f;
    // AllWordIndex ends on the boundary label before it (0 for sentence 1).
    void MarkSentenceOfLabel(int k);

    Variant S3;                  // note of the current sentence
    Variant S4;                  // dictation score of the current sentence
    Variant ViewMode;            // the view the last sentence click came from
    Variant SeeMode;             // 1 when the last action was a click on the page image
    Variant ClickMode;           // what pointing at or clicking the text does
    bool MenuWordSen = false;    // flag of the text labels' click handlers
    Variant ReadInterval;        // length of the current sentence in ms, at most 20000
    Variant TextMoveCount;       // mouse moves over the full text since the last reset
    Variant TextHoverCount;      // mouse moves over the covered text since the last reset
    Variant LastHoverWordIndex;  // the word label under the pointer at the last hover
    Variant HornClickCount;      // horn releases in the full text since the start
    float DragX = 0;             // where a drag or a floating panel was pressed, in that control
    Variant HoverSenIndex;       // the covered row under the pointer at the last hover
    Variant ClickCharPos;        // 1-based character of the last right click in a sentence text
    Variant WordEndPos;          // first non-letter at or after ClickCharPos (length + 1: none)
    Variant WordStartPos;        // last non-letter at or before ClickCharPos (0: none)
    Variant TextWordIndex;       // the word label a right click on a row matched
    float DragY = 0;
    Variant SenWordOffset;  // full-text labels before the current sentence
    struct SentenceEnds {
        quint64 revision = 0;
        int labels = -1;
        std::vector<int> ends;  // the sentence-end labels in order
    } sentenceEnds_;
    Variant SenLineWidth;    // widest a sentence label grows before it wraps, in twips
    Variant WriteLineWidth;  // line width of the free-spelling panel, in twips
    Variant ABReadStep;      // presses of the A-B button since the last reset
    Variant SenStartSecond, SenEndSecond;  // the current sentence's times in seconds

    // The current sentence merged with the next and with the previous one (empty: not possible).
    Variant NextMergedRecord, LastMergedRecord;

    bool MarkWordFlag = false;  // Shift is held: a sentence click goes to the notebook
    Variant SenClickCount;      // sentence clicks on the page and the full text in this run
    Variant AllWordIndex;       // the walks' label index; after a click the boundary before it
    Variant SenEndCount;        // after a click: the clicked sentence's boundary label + 1

    // The sentence line of free spelling and the text box whose words a right click looks up.
    Label SenEnglishTextLabel{this, QStringLiteral("SenEnglishTextLabel")};
    RichTextBox RichTextBox2{this, QStringLiteral("RichTextBox2")};

    // The one-shot that leaves the player paused at the current sentence in word study (50 ms).
    Timer Timer19{this, QStringLiteral("Timer19")};

    // The page image of the page panel.
    PictureBox Picture2{this, QStringLiteral("Picture2")};
    // The page click regions and their underlines (one per full-text label).
    LabelArray PictureClickLabel{this, QStringLiteral("PictureClickLabel"), kLastWordLabel};
    LineArray PictureClickLine{this, QStringLiteral("PictureClickLine"), kLastWordLabel};

    // Sentence browse (mode 2): the add-note prompt, the note's check image and the panel of the
    // Chinese line.
    PictureBox NoneNotePicture{this, QStringLiteral("NoneNotePicture")};
    Label NoneNoteLabel{this, QStringLiteral("NoneNoteLabel")};
    Image SenNoteCheckImage{this, QStringLiteral("SenNoteCheckImage")};
    PictureBox SoundChineseModePicture{this, QStringLiteral("SoundChineseModePicture")};
    // The note box of the text views, the sentence lines of the mini window and the word panel.
    TextBox AllNoteText{this, QStringLiteral("AllNoteText")};
    Label MiniChineseTextLabel{this, QStringLiteral("MiniChineseTextLabel")};
    Label VoiceEnglishTextLabel{this, QStringLiteral("VoiceEnglishTextLabel")};
    Label VoiceChineseTextLabel{this, QStringLiteral("VoiceChineseTextLabel")};

    // The look-alike back buttons shown at the first sentence and the lesson-end buttons shown at
    // the last, each at the place of the button it stands for; the word buttons of the word
    // panel.
    CommandButton Command2{this, QStringLiteral("Command2")};
    CommandButton SenBegainCommand{this, QStringLiteral("SenBegainCommand")};
    CommandButton WordBegainCommand{this, QStringLiteral("WordBegainCommand")};
    CommandButtonArray WriteModeCommand{this, QStringLiteral("WriteModeCommand")};
    CommandButtonArray ClickWordModeCommand{this, QStringLiteral("ClickWordModeCommand")};
    CommandButtonArray OrderModeCommand{this, QStringLiteral("OrderModeCommand")};
    CommandButtonArray BackModeCommand{this, QStringLiteral("BackModeCommand")};
    CommandButtonArray VoiceModeCommand{this, QStringLiteral("VoiceModeCommand")};
    CommandButton VideoBackCommand{this, QStringLiteral("VideoBackCommand")};
    CommandButton Command1{this, QStringLiteral("Command1")};  // next word
    CommandButton Command5{this, QStringLiteral("Command5")};  // previous word
    CommandButton Command6{this, QStringLiteral("Command6")};  // word-list end
    CommandButtonArray Command7{this, QStringLiteral("Command7")};

    // The current sentence's Chinese line.
    Label SenChineseLabel{this, QStringLiteral("SenChineseLabel")};

    // The page box, its viewport Picture7(92), the popup Picture7(97) and the probe's image
    // IconImage(78) are members of the window's shared arrays (section 8).

  private:
    // The rectangle and underline field last cut by PlacePageRegion in this opening.
    QString pageRectField_;
    QString pageLineField_;

  public:
    // =============================================================================================
    // 14 Window layout and input
    // =============================================================================================
    // Defined in Didede/layout/.

    // --- Window layout (Didede/layout/): the layout pass WinMax with the frame and the text panes,
    // and the small placement routines. ---

    // Places every control of the window for its current size, mode and course (the window's size
    // is final when it starts; the pass never changes it).
    void WinMax();
    // The caption strip panel by the mini-mode button (form1_placements.cpp).
    void SetOptionPicture();
    // The word tiles of sentence ordering in rows under the slots (form1_placements.cpp).
    void SetPos();
    // The frame (form1_frame.cpp): caption strip panel, tiles, corners and caption buttons; the
    // left column's frame height; the edge pieces to the front; the separator's height.
    void LayoutFrame();
    void LayoutLeftColumnFrame();
    void RaiseFrameEdges();
    void LayoutSeparator();
    // The text panes (form1_text_panes.cpp): viewports and canvases; the covered text's wrap
    // width, scroll bars and bottom rows; viewport frames; the option button; the first sentence
    // row of the full text; the new-word list's widths.
    void LayoutTextPaneViewports();
    void LayoutTextPaneWrapAndScrollBars();
    void LayoutTextPaneFrames();
    void LayoutOptionButton();
    void LayoutFirstFullTextRow();
    void LayoutWordListWidths();

    // --- Window modes, resize handling and grips (form1_window_modes.cpp, form1_resize.cpp,
    // form1_grips.cpp) ---

    // The re-layout chain every size change ends in: the pass, then the sentence order and the
    // current sentence again when the order is not the lesson's.
    void tnk();
    // The maximised window (screen-wide, the screen's height less the taskbar) and the normal
    // window at its remembered rectangle; both end in tnk.
    void MaxCommand_Click();
    void NormalCommand_Click();
    // The normal rectangle for a freshly loaded lesson (9390 high), then the pass.
    void WinSize();
    void MaxCommand_MouseMove();
    void NormalCommand_MouseMove();
    // The window's Resize event: the size limits, the video windows, the edge controls and the
    // visible one of the maximise and restore buttons.
    void Form_Resize();
    // The size the last Resize event saw, so that a size set again unchanged is told from a new
    // one.
    QSizeF ResizeSeen;
    // The grips: the corner Image9(1), the right edge Label1(237), the bottom edge Label1(238).
    // Label1_MouseMove hands the two edge grips to GripLabel_MouseMove (form1_hover_tips.cpp).
    void Image9_MouseMove(int index, int button, int shift, float x, float y);
    void Image9_MouseUp(int index, int button, int shift, float x, float y);
    void Label1_MouseMove(int index, int button, int shift, float x, float y);
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    void GripLabel_MouseMove(int index, int button, float x, float y);
    // A double click on the caption strip switches between the two window modes.
    void FaceImage_DblClick(int Index);
    // The controls of the frame, the caption buttons and the grips (called once by the
    // constructor).
    void DesignLayoutControls();

    // --- The layout pass's rules for the mode panels, the sentence block and the floating panels,
    // in the order the pass runs them by area (empty until each is built) ---

    // Mode panels and their hint rows.
    void LayoutModePanelSizes();
    void LayoutSentenceChineseSwitch();
    void LayoutDictationPanel();
    void LayoutDictationSettingsLink();
    void LayoutCornerIconsAndWordFillPanel();
    void LayoutOrderAndBackPanels();
    void LayoutBackDictationLink();
    void LayoutWordStudyCounter();
    void LayoutLastHintRows();
    // Sentence block and per-mode rows.
    void LayoutNoteFirstSize();
    void LayoutEnglishLine();
    void LayoutChineseLinePlace();
    void LayoutChineseLineSizeAndNote();
    void LayoutSentenceCopiesAndWriteRows();
    void LayoutDictationResultPanel();
    void LayoutWordFillCueRow();
    void LayoutWriteEnglishRow();
    void LayoutWriteTypingBox();
    void LayoutBackDictationMarkers();
    void LayoutOrderSlotMarker();
    void LayoutOrderingHints();
    void LayoutBackInputArea();
    void LayoutDoneMessages();
    void LayoutOrderResultPanel();
    // Video panel, floating panels and bottom strip.
    void LayoutStatusRow();
    void LayoutVideoPanelWidth();
    void LayoutVideoPanelHeight();
    void LayoutBackupVideoDisplay();
    void LayoutLessonEndNotice();
    void LayoutSubtitleNotice();
    void LayoutFirstSentenceNotices();
    void LayoutPlayBar();
    void LayoutExamBanner();

    // The mode tabs without page click-to-read when the settings file's display slot TM13 holds
    // "0" (Didede/modes/form1_mode_select.cpp).
    void C18();

    // --- The layout rules of the mode panels, the sentence block and the floating panels
    // (Didede/layout/form1_mode_panels.cpp, form1_sentence_block.cpp, form1_video_strip.cpp), and
    // the deferred start pass (form1_win_timer.cpp) ---

    // The controls those rules place that no other design makes, and WinTimer's handler.
    void DesignLayoutGroupControls();

    // The first tick of WinTimer after the start: the start pass, once.
    void WinTimer_Timer();

    Variant WindowsMode;       // "0" normal window, "1" maximised
    Variant PictureZoomIndex;  // page zoom: image folder name and click-rectangle factor
    Variant MouseWheel1;       // direction of the last wheel step
    Variant LastLayoutMode;    // 5 while the window is laid out for the video mode

    // The deferred layout pass, started once the first lesson shows (10 ms, one shot).
    Timer WinTimer{this, QStringLiteral("WinTimer")};

    // The maximise and restore buttons of the title area.
    CommandButton MaxCommand{this, QStringLiteral("MaxCommand")};
    CommandButton NormalCommand{this, QStringLiteral("NormalCommand")};

    // Frame tiles (member 0 designed, the rest made by the pass): caption strip, bottom edge,
    // left edge, right edge; the corner pieces and the size grip.
    ImageArray FaceImage{this, QStringLiteral("FaceImage")};
    ImageArray Image5{this, QStringLiteral("Image5")};
    ImageArray Image8{this, QStringLiteral("Image8")};
    ImageArray Image14{this, QStringLiteral("Image14")};
    ImageArray Image9{this, QStringLiteral("Image9")};
    // The minimise button beside the maximise and restore buttons; the covered text's option
    // button; the one-shot follow-up of the video window after a resize (100 ms).
    CommandButton MiniCommand{this, QStringLiteral("MiniCommand")};
    CommandButton OptionCommand{this, QStringLiteral("OptionCommand")};
    Timer Timer8{this, QStringLiteral("Timer8")};
    // The rule labels under the rows of the new-word list (member 0 is the template).
    LabelArray WordLineLabel{this, QStringLiteral("WordLineLabel")};

    // --- The interface font switch (Didede/layout/form1_interface_font.cpp) ---
    // The Chinese captions of the window in "微软雅黑", once at start when the screen has it, with
    // the small moves the face's taller line needs.
    void WinFont();

    // --- Moving the window and scrolling the texts (form1_window_drag.cpp,
    // Didede/textviews/form1_wheel_scroll.cpp) ---

    // The window's background and caption tiles: a press of any button keeps the grabbed point
    // in DragX, DragY; a move with the left button alone runs the drag step. Over the background
    // in the video mode every move hides the video tips; over a tile it sets the arrow pointer.
    void Form_MouseDown(int Button, int Shift, float X, float Y);
    void Form_MouseMove(int Button, int Shift, float X, float Y);
    void FaceImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void FaceImage_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // Over the points-rating frame Frame1(2): the points tip hides.
    void Frame1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // One step of a window drag to the pointer at X, Y of the pressed handle: the normal window
    // moves (the study-count window and the word strip with it, the place kept in TM19, TM20),
    // and in either window mode the video window follows; `background` also brings the subtitle
    // window along. Every drag handle of the window runs it.
    void WindowDragStep(float X, float Y, bool background);
    // The floating backup-video panel, dragged with the left button alone (not kept).
    void Picture13_MouseDown(int Button, int Shift, float X, float Y);
    void Picture13_MouseMove(int Button, int Shift, float X, float Y);
    // The wheel hook's handler: one step of the full text in mode 1 or of the covered text in
    // mode 3 in the direction MouseWheel1 holds, then the study-count window follows.
    void WheelChange1();
    // The scroll keys (Up, Down) of the two never-shown boxes: Combo1 scrolls the covered text,
    // Combo2 the full text, in any mode.
    void Combo1_KeyDown(int& KeyCode, int Shift);
    void Combo2_KeyDown(int& KeyCode, int Shift);
    // The handlers of the drags and the scroll keys, and the two boxes (called once by the
    // constructor).
    void DesignWindowDragControls();

    // --- Hover tips, blank-area clicks and icon images (form1_hover_tips.cpp,
    // form1_icon_images.cpp, Didede/modes/form1_panel_area.cpp) ---

    // A press of any button on the video panel's control bar hides the word card.
    void Picture4_MouseDown(int Button, int Shift, float X, float Y);
    // A click on a panel of Picture7: on the statistics, typing and badge panels of the mode pages
    // it does what a click on the page's blank area does in that mode (go on, redo, return to the
    // chosen mode); two badges answer with a message. The button is the one of the last press on
    // that panel.
    void Picture7_Click(int Index);
    // The pointer over a panel of Picture7: the word card, the end notice and the badge tips
    // close; the new-word badges show their tips; the movable dialogs follow the left button.
    void Picture7_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // A release of the right or middle button inside the panel it was pressed on is a click too
    // (the window system raises Click for the left one).
    void Picture7_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // Goes on from a finished item: the next sentence, else the first-sentence button (past the
    // last sentence: the next lesson when it is ticked to follow, else the first sentence).
    void PanelAdvanceStep();
    // The icon images: tips over the stars and level strips and the window drag by the strip's
    // end (hover); pressed looks, messages and the calls of their panels (press, release); the
    // window maximised or restored by a double click on the strip's end.
    void IconImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void IconImage_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void IconImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void IconImage_DblClick(int Index);
    // The tip panels of the word panels (class, level and new-word tips) with their labels, and
    // the class tags they are shown under (called once by the constructor).
    void DesignHoverTipControls();
    // The first clicks' hints of the text ("如果不能朗读请点击 这里 更换发音引擎" and the one
    // before it) hidden: a menu of the window or a word card takes the learner past them.
    void HideClickHints();
    // Every popup menu of the main window, the click hints hidden first.
    void popupMenu(platform::forms::Menu& menu);
    void popupMenu(platform::forms::Menu& menu, float x, float y);

    // The last press on a panel of Picture7: which panel, which button.
    int Picture7PressIndex = -1;
    int Picture7PressButton = 0;
    // Whether the last press on IconImage(34), IconImage(36) moved it (its release moves it back).
    bool IconPressed34 = false;
    bool IconPressed36 = false;

    // The store panel above the window (Top -666) holding Combo1; Combo2 lies on the full-text
    // panel above its top edge. Neither is ever seen; they take keys only through the tab order.
    platform::forms::ComboBox Combo1{this, QStringLiteral("Combo1")};
    platform::forms::ComboBox Combo2{this, QStringLiteral("Combo2")};

    // =============================================================================================
    // 15 Current word and the word timer array
    // =============================================================================================
    // The current word in Didede/dictionary/form1_current_word.cpp, the word timer array in
    // Didede/dictionary/form1_word_timers.cpp.

    // The handler of the word timer array: runs the delayed action of element `index`.
    void Timer25_Timer(int index);
    // Designs the word timer array: elements 0 to 59 at their intervals, all off but the study
    // and listening clocks (20 and 21).
    void DesignWordTimers();
    // Designs the current word's test results: the fill result Label1(219) with its tick
    // IconImage(60) and the tip Picture7(75) in word fill's test panel, the choice result
    // Label1(329) with its tick IconImage(61) in the meaning-choice area.
    void DesignCurrentWordControls();
    // Chooses the current word of the current sentence (the clicked word, else the first new word,
    // else the widest lettered word), counts the lesson's new words and sets the word panels'
    // position "3 / 12" and their word buttons.
    void GetWord();
    // Reads token SenWordIndex of the current record: WordLemma, bmf and the word's fill and
    // choice results; a token the record does not hold changes nothing.
    void GetWordToken();
    // Enables the word buttons by whether the lesson has new words; disables every one without.
    void SetWordButtons();

    // Toggles the new-word mark of word AllCurrentWord while Ctrl is held
    // (Didede/dictionary/form1_new_word_marks.cpp).
    void SetAllKeyWord();

    // The press held on a word (Didede/dictionary/form1_word_holds.cpp): Timer25(34), (37), (39),
    // (40), (41) and (42) open the word fill (34, 37) or the word study panel on the pressed word,
    // each by its own steps, leaving TabModeIndex alone and showing the panel's return hint. The
    // full-text members first take the pressed label (HeldFullTextLabel: nzc moved once off a
    // non-word, 0 when it is outside the text or its sentence has no closing boundary, and then
    // the member does nothing) and make its word and sentence current (SelectHeldFullTextWord).
    // PlaceWordFillStrip puts word fill's status strip Picture7(72) 620 twips under its meaning.
    void WordHoldTimer(int index);
    int HeldFullTextLabel();
    void SelectHeldFullTextWord(int label);
    void PlaceWordFillStrip();
    // The word fill panel's pointer (Didede/dictionary/form1_word_fill_pointer.cpp): its press
    // (left pauses, right drops the return hint and pops "单词填空设置", any hides the card), its
    // move (hover tips hidden, the card's hide armed unless pinned, the end notice kept during
    // Timer25(7)), its release (back to the mode chosen on the tabs while the return hint shows),
    // a release on a sentence word (that word made current, mode 9 laid out again) and a click on
    // a cue text (the card shown and left until the next move; a move over a cue text: nothing).
    void CurrentWordModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void CurrentWordModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void CurrentWordModePicture_MouseUp(int Button, int Shift, float X, float Y);
    void CurrentWordSenLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void CurrentWordSenLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void CurrentWordTextLabel_Click(int Index);
    void CurrentWordTextLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);

    // The word-list row's sentence laid out with its Chinese in Picture7(49), and played
    // (Didede/dictionary/form1_sentence_tip.cpp).
    void WordSenTip();

    // The new-word list's rows at work (Didede/dictionary/form1_word_list_gestures.cpp,
    // form1_sentence_tip.cpp): the two hit areas of every row (press, click, double click, hover,
    // release), the badges beside a clicked row (SetListLevel), the delayed hover reading
    // (Timer25(13), Timer25(14)) and a click on a word of the sentence tip. The badges, the hover
    // frame and the tip's frame are designed by DesignWordListRowControls.
    void EnglishClickLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ChineseClickLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void EnglishClickLabel_Click(int Index);
    void ChineseClickLabel_Click(int Index);
    void EnglishClickLabel_DblClick(int Index);
    void ChineseClickLabel_DblClick(int Index);
    void EnglishClickLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void ChineseClickLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void EnglishClickLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void ChineseClickLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void SetListLevel();
    void WordListHoverTimer(int index);
    void SenTipLabel_Click(int Index);
    void DesignWordListRowControls();
    // The steps the two hit areas share; `meaning` is true for the meaning area.
    void ListRowPress(int index, int button, bool meaning);
    void ListRowClick(int index, bool meaning);
    void ListRowHover(int index, platform::forms::Label& area);
    void ListRowRelease(int index, int button);

    Variant MovedLabelIndex;  // the word-list row the pointer moved over last
    // Positions of the first and second separator of the current phrase (0: none).
    Variant PhraseSepPos1, PhraseSepPos2;
    // The details view of a word (Didede/dictionary/form1_word_details_view.cpp): WordFindView
    // puts the word study panel into its browse view ("浏览模式" alone ticked, the choice panel
    // hidden, the settings menu's reading items shown) without pausing the sentence; the entry
    // box hides its caret when it gets the focus, takes the focus on a move unless the card is
    // pinned and always hides the card, and a release returns through GoAll (after a selection
    // the return hint Picture7(63) is hidden first, so the view stays for copying).
    void WordFindView();
    void RichTextBox5_GotFocus();
    void RichTextBox5_MouseMove(int Button, int Shift, float X, float Y);
    void RichTextBox5_MouseUp(int Button, int Shift, float X, float Y);

    Variant CurrentWord;        // the current word
    Variant LastWord;           // the previous current word
    Variant LastBack;           // last word of the reverse-dictation and spelling panels
    Variant bmf;                // the current word is a new word of the lesson
    Variant CurrentWriteIndex;  // word being filled or spelled in the current sentence
    Variant SenCurrentWord;     // current word in the sentence view
    Variant AllCurrentWord;     // current word in the full text
    Variant nzc;                // current word for keyboard word navigation
    Variant LessonWordIndex;

    // Word state of the current word that the start-up sets in the dictation test.
    Variant CueWordIndex;    // the word being cued
    Variant SenWordIndex;    // the current word within the current sentence, 1-based
    Variant WriteWordIndex;  // the dictation word box being written

    Variant ClickWordIndex;  // the clicked word GetWord starts from
    Variant WordLemma;       // the dictionary form of the current word

    // The word timer array; member 21 is the listening clock (1000 ms).
    TimerArray Timer25{this, QStringLiteral("Timer25")};

    // Hidden: how many of the lesson's new words lie at or before the current word ("0": none).
    Label CurrentWordIndex{this, QStringLiteral("CurrentWordIndex")};

    // The current word-fill word was typed wrongly or helped by a letter, word or ordered cue
    // (its stored result is then "（出错或查看提示）"); only a new current word clears it.
    bool WordCueUsed = false;

    // =============================================================================================
    // 16 New words, word levels and word study records
    // =============================================================================================
    // The user word dictionary in Didede/dictionary/form1_word_dictionary.cpp, the word study
    // records in Didede/dictionary/form1_word_study.cpp.

    // Fills the word card from the WordData entry of CurrentWord (adding the entry "暂无解释" for a
    // word without one, then SaveWordData); in modes 6 and 9 counts one study. The same word twice
    // in a row fills the card once.
    void FindCurrentWord();
    // Rewrites "\SETTING\lib.dll" whole with WordData; a failed save is not reported.
    void SaveWordData();
    // Counts one study of CurrentWord in WordStudyData and WordStudyData2 and the word counters
    // (nothing when it was the word counted last).
    void WordStudyAdd();
    // Plays the current word's sound 10 ms later (Timer25(6)); nothing in modes 6 and 9 while ski.
    void ReadWord();

    // The star level and vocabulary class of WordLemma, in Didede/dictionary/form1_word_levels.cpp:
    // SetWordLevel writes the marks, badges and strips of the word card, the word panels, the cue
    // strip, the new-word list and the level window Form26, then lays the window out
    // (SetLevelPicture). The marks' own pictures and badges on the main window are designed by
    // DesignWordLevelMarks; the window's four delays (48 and 49 look the word up and show it, 50
    // and 53 hide it) run in WordLevelTimer.
    void SetWordLevel();
    void SetLevelPicture();
    void DesignWordLevelMarks();
    void WordLevelTimer(int index);
    // The explanation of the word kinds of the word panel and of word fill.
    void WordHelp();

    // The word study panel (mode 6) and the stepping through the lesson's new words: the next new
    // word (Command1_Click, also the lesson step's NextNewWord), the step to any lesson word
    // GoToWord, the cycle's hand-over WordNextSen, the entries IntoRecord and IntoWordMode, the
    // refresh WordView, the meaning by sub-view WordChineseSet, the layout SetCnTop, the choice
    // options, the cycle's pauses (Timer25(11), Timer25(12)), the buttons and the panel's mouse
    // (Didede/dictionary/form1_word_panel.cpp, form1_word_stepping.cpp).
    void Command1_Click();
    void NextNewWord();
    void IntoRecord();
    void IntoWordMode();
    void WordView();
    void WordChineseSet();
    void SetCnTop();
    void GoToWord();
    void WordNextSen();
    void WordChoiceOptions();
    void WordPauseTimer();
    void SentencePauseTimer();
    void VoiceModeCommand_Click(int Index);
    void VoiceModeCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void VoiceModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void VoiceModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void VoiceModePicture_MouseUp(int Button, int Shift, float X, float Y);
    QString MeaningMask;  // one "■" for each character of the word panel's meaning

    // Applies the word list's covering.
    void ListMode();
    // Rebuilds the new-word list of the full text.
    void LoadWordList();
    // The word of Label1(142) made the sentence panel's current word (AddKeyWord), or its first
    // marked occurrence unmarked through the full text (DelKeyWord).
    void AddKeyWord();
    void DelKeyWord();
    // Splits the current sentence word's phrase into its parts (CutListSet fills the card first).
    void CutWord();
    void CutListSet();
    // Places the word's-sentence popup Picture7(49) at the clicked word-list row and shows it.
    void hdw();
    // Puts the shown word card beside the clicked word-list row, on the screen.
    void PlaceWordCardAtListRow();
    // Toggles the new-word mark of the sentence panel's word CurrentWriteIndex while Ctrl is held.
    void SetSenKeyWord();

    // The new-word list under the full text (Didede/dictionary/form1_word_list.cpp) and the marks
    // (form1_new_word_marks.cpp); its icons, menu and the card's menu and editors
    // (form1_word_list_rows.cpp, form1_word_menu.cpp). WordInLesson makes row ListRowIndex's
    // word the current word of its first marked sentence, unplayed; tzb prepares the row menu.
    void WordInLesson();
    void tzb();
    void DesignWordListControls();
    void WordAddImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void WordAddImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void WordReadImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void WordReadImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void WordReadImage_DblClick(int Index);
    void WordPronLabel_Click(int Index);
    void WordListPicture_Click();
    void WordListPicture_MouseMove(int Button, int Shift, float X, float Y);
    void WordBegainCommand_Click();
    void WordBackCommand_Click();
    void WordNextCommand_Click();
    void WordBegainCommand_MouseMove();
    void WordReadLabel_Click();
    // The held press on a row's menu icon (Timer25(36)): the word fill on the row's word.
    void WordListLongPress();
    // The token of word `word` (1-based) of the current record gets or loses its "◆"; the
    // key-sentence copy follows. False when the record holds no such word token.
    bool ToggleNewWordToken(int word, bool mark);
    // The end of every toggle: save, the list rebuilt and its view applied.
    void NewWordToggleTail();
    // The row icons' pictures: "\Bitmap\Read_1.gif" while pressed, "Read_0.gif" at rest.
    void SetReadIcon(int row, bool pressed);

    QString WordListText;    // the last list's rows as WordData entries, searched first
    Variant ListRowIndex;    // the word-list row of the last row gesture
    Variant EditPronRow;     // the first list row of the word the open phonetic edit corrects
    Variant EditMeaningRow;  // the first list row of the word the open meaning edit corrects

    Variant ViewIndex;          // sub-view of the word-study panel
    Variant WordStudyIndex;     // view of the word list
    Variant CloseWord;          // word list hidden or shown
    bool WordAutoMode = false;  // the word-study panel advances by itself
    Variant PlayStateNum;       // step counter of the automatic word mode
    Variant WordReadCount;      // plays of a word sound in the word-study panel
    Variant SenSetWord;         // True while Ctrl is held (sentence views)
    bool AllSetWord = false;    // the same for the full-text view
    Variant WordMid;            // the current word's entry cut out of WordData
    QString WordData;           // the word dictionary text, saved to \SETTING\lib.dll
    Variant CurrentWordLevel;   // star level of the current word
    Variant WordPassNum;        // study count from which a word counts as mastered
    Variant ShowKeyMode;        // how new words are marked: 1 marker, 2 highlight, 3 none
    Variant WordListCount;      // rows of the new-word list (set where the list is filled)
    Variant LastLookupWord;     // CurrentWord at the last FindCurrentWord
    Variant LastCountedWord;    // CurrentWord at the last WordStudyAdd
    Variant MeaningWrapWidth;   // right edge (twips) past which the card's meaning wraps

    PictureBox WordListPicture{this, QStringLiteral("WordListPicture")};
    ImageArray WordReadImage{this, QStringLiteral("WordReadImage")};
    ImageArray WordAddImage{this, QStringLiteral("WordAddImage")};

    // The templates of the word-list rows.
    LabelArray WordEnglishLabel{this, QStringLiteral("WordEnglishLabel")};
    LabelArray WordPronLabel{this, QStringLiteral("WordPronLabel")};
    LabelArray WordChineseLabel{this, QStringLiteral("WordChineseLabel")};
    // The rows' hit areas over the word and phonetic, and over the meaning.
    LabelArray EnglishClickLabel{this, QStringLiteral("EnglishClickLabel")};
    LabelArray ChineseClickLabel{this, QStringLiteral("ChineseClickLabel")};

    // =============================================================================================
    // 17 Dictionary and word card
    // =============================================================================================
    // The card's content, placement and showing in Didede/dictionary/form1_word_card.cpp, its
    // geometry in form1_word_card_layout.cpp, its rows and part marks in form1_word_card_rows.cpp,
    // its three delays in form1_word_card_timers.cpp, the word-form search in
    // form1_word_forms.cpp; the card window itself in word_picture_form*.cpp.

    // Hides the word card window.
    void HideWordCard();
    // Shows the card modeless, owned by the video window in mode 5, else by this window; then,
    // outside the mini window (12), gives the focus back to the current mode's input.
    void ShowWordPicture();
    // The sentence word a card opens on in the mini strip or the video mode, where the sentence
    // goes on by itself; and that word made current again, in its own sentence, for the card's
    // menu items that leave for a word mode.
    void RememberCardWord();
    void BackToCardWord();
    // The card's fonts (after the full text's size) and the tops of its rows; the editors over
    // their labels.
    void stb();
    // Loads the card, hidden; its load makes it topmost.
    void WordCardOnTop();
    // Makes the card the current word's: lays it out when the headword differs from LastCardWord
    // (phrase rows, word-form line, marks, second pass), then on every call places it beside the
    // pointer and counts one study.
    void WordPictureSet();
    // Lays the card's meaning out one character per label, wrapping at MeaningWrapWidth.
    void bmr();
    // The level and class marks of the part word CurrentWordCut, on all three part rows.
    void nsk();
    // The word-form search: the base form of InflectWord by its ending, tried in WordData (the
    // results in WordDataPos, WordMid, InflectBase, InflectPron, InflectMeaning); wb looks up the
    // one candidate in InflectBase.
    void FindWinWord();
    void wb();
    // The card's three delays: the hide (Timer25(26)), the second layout pass (Timer25(33)) and
    // the word panel's lookup (Timer25(38)).
    void WordCardHideTimer();
    void WordCardSecondPass();
    void WordPanelLookupTimer();
    // The steps of WordPictureSet: part row k (1 to 3) written for `part`, its icons placed; the
    // card's first sizing, its sizing and height for a phrase of `rows` parts, its sizing for the
    // word-form line; the placement beside the pointer.
    void WritePartRow(int row, const QString& part);
    void WordCardRowIcons(int row);
    void WordCardFirstSizing();
    void WordCardPhraseSizing(int rows);
    void WordCardPhraseHeight(int rows);
    void WordCardWordFormSizing();
    void PlaceWordCard();
    // A card placed under a dictation's typing box moved down clear of the score strip.
    void KeepWordCardOffScoreStrip();
    // The tips of the star level (Label7(0)) and of the class CurrentWordLevel, in
    // Didede/dictionary/form1_word_levels.cpp; skl first hides the card and pauses the sentence.
    void skl();
    void msl();

    // The dictionary view RichTextBox5 of the word study panel, in
    // Didede/dictionary/form1_dictionary_view.cpp (its text rules in dic_entry.h): FindDic shows
    // the entry of CurrentDic from "\Dic\<first character>\<word>.txt" (the word's block
    // rendered by hts), or an entry built from the panel's word and phonetic and the card's
    // meaning when there is no file; the view and its header Picture7(62) stay hidden while it
    // loads and show at the end only in the browse view ("浏览模式"). LookChinese shows the card
    // of the current word's dictionary form. DesignDictionaryView makes the header's line
    // IconImage(70) and connects the box's events.
    void FindDic();
    void hts();
    void LookChinese();
    void DesignDictionaryView();

    // The card's word menu prepared and popped up, its editors opened
    // (Didede/dictionary/form1_word_menu.cpp) and committed (form1_word_card_edits.cpp).
    void WordMoreSet();
    void EditWordChinese();
    void EditWordPron();
    void EditWordEnglish();
    void LostFocus4();
    void LostFocus5();
    void LostFocus6();
    // The card's word takes `phonetic` and `meaning` in WordData (saved), in its list rows and in
    // the list's memory of it.
    void SetEditedWordEntry(const QString& phonetic, const QString& meaning);
    // The first row of the new-word list that shows the card's word (0 when none).
    int WordListRowOfCard();

    Variant LastCardWord;    // the headword the card was last laid out for ("" at a new sentence)
    Variant MeaningLength;   // the meaning characters laid out last (index of the last Label5)
    Variant WordDataPos;     // position of the entry found by the last WordData lookup (0: none)
    Variant WordDataEnd;     // position of the "$" that ends it
    Variant InflectWord;     // the word whose base form FindWinWord seeks
    Variant InflectBase;     // the candidate tried, the base form found, or InflectWord
    Variant InflectPron;     // the phonetic of the entry found
    Variant InflectMeaning;  // the meaning of the entry found
    // The hidden store labels Label7(0) to Label7(4): the star-level texts of the card's headword
    // (0) and of its three part rows (1 to 3).
    std::array<QString, 5> Label7;

    Variant CurrentDic;         // the word to look up in the dictionary files
    Variant CurrentWordCut;     // text of the word-form lookup
    bool WordEditMode = false;  // the word card is pinned or being edited
    bool WordPessMode = false;  // a mouse button went down on the word card
    Variant DicIndex;           // the chosen web dictionary, as text

    // Opens `word` in the web dictionary DicIndex chooses (unset: the first; outside 0 to 3:
    // nothing; an empty word: the service's bare address), percent-encoded into the service's
    // https address (Didede/dictionary/form1_web_dictionary.cpp).
    void OpenWebDictionary(const QString& word);

    // The word panel's dictionary box.
    RichTextBox RichTextBox5{this, QStringLiteral("RichTextBox5")};

    // =============================================================================================
    // 18 Typing exercises
    // =============================================================================================

    // --- Word fill (Didede/typing/form1_word_fill.cpp, form1_word_fill_buttons.cpp,
    // form1_word_fill_design.cpp, form1_word_fill_results.cpp, form1_word_fill_cues.cpp): the
    // current word blanked in its sentence with its cues and the answer box over it; the box
    // checked at every change, its typed characters and clicks; the toolbar's presses, holds and
    // releases (Timer25 43 and 44) and the end-of-list hover; a test word's result stored once,
    // the test's figures and its end (Timer25 45), in an exam the hand-over to the next subject.
    // The spelling box of word study (Text1(3), Didede/typing/form1_spelling_box.cpp): its change,
    // typed character and click. ---
    void ShowCurrentWord();
    void DesignWordFillControls();
    void CurrentWordWriteText_Change();
    void CurrentWordWriteText_KeyPress(int& KeyAscii);
    void CurrentWordWriteText_MouseUp(int Button, int Shift, float X, float Y);
    void Command7_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Command8_MouseDown(int Button, int Shift, float X, float Y);
    void Command9_MouseDown(int Button, int Shift, float X, float Y);
    void Command9_MouseUp(int Button, int Shift, float X, float Y);
    void Command6_MouseMove(int Button, int Shift, float X, float Y);
    void WordFillTimer(int index);
    void CurrentWordSave();
    void Text1_Change(int Index);
    void Text1_KeyPress(int Index, int& KeyAscii);
    void Text1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // "填写": one letter or the whole word; held, letters repeat.
    CommandButton Command9{this, QStringLiteral("Command9")};
    // Word-fill words completed by typing in this lesson's test (never saved).
    Variant TypedWordCount;

    // The word-fill cue row filled for the current word.
    void SetCue();
    // The dictation box hidden while no word is being written (Didede/typing/
    // form1_dictation_box.cpp).
    void HideIdleDictationBox();
    // The five cue labels back to their keys "(F1)" to "(F5)".
    void SetCueStart();
    // The first-sentence notice of a look-alike back button.
    void SetFristCue();
    // The cue panel emptied for a new word: its cue step and letters back to none.
    void ResetCuePanel();
    // The cue panel's rows and its five cue labels.
    void SetOrderWidth();
    // The dictation's sentence-complete notice composed for the new sentence.
    void SetWritePicture();
    // The free-spelling mask of the sentence.
    void SetWriteSenEnglishLabel();
    // Word fill's buttons and word line for its mode.
    void tzm();
    // The order of the cue panels.
    void WriteCueOrder();
    // The dictation input onto the first word still to be written.
    void WriteSenEnd();
    // Word fill: the fill step (the word into the box, or the next word once it is right), the
    // previous word, the end of the word list, the sentence read after the word, the first new
    // word, and the finished word-fill and dictation tests started again.
    void hmk();
    void Command5_Click();
    void Command6_Click();
    void Command8_Click();
    void WordFrist();
    void WordReturn();
    void WriteReturn();
    // The word fill test's "键入单词" count starts again (a lesson opened, the test taken again).
    void ResetTypedWordCount();
    // Dictation: the box emptied or the previous word, the next word, the word filled in, the
    // whole sentence shown and left again, the word filed as wrong, the sentence started again.
    void WritWordBack();
    void WritWordNext();
    void WordFill();
    void WriteCueMode();
    void ReturnWrite();
    void WrongWordList();
    void WriteToRest();
    // The dictation's own controls: the hints, the rewrite icon, the prompt's frame and suffix
    // (Didede/typing/form1_dictation_design.cpp).
    void DesignDictationControls();
    // The dictation box (Didede/typing/form1_dictation_input.cpp): the typed text judged at every
    // change (re-entered, nested, whenever code sets the text), a wrong text charged, the typed
    // character, a click on the box, and the next letter of the word revealed.
    void WriteWordText_Change();
    void WordCheck();
    void WriteWordText_KeyPress(int& KeyAscii);
    void WriteWordText_MouseUp(int Button, int Shift, float X, float Y);
    void RevealWriteLetter(bool byClick = false);
    // A passed dictation or reverse-dictation sentence: its score kept in the record and saved,
    // the lesson's results counted again; true when every sentence of the lesson is scored
    // (Didede/typing/form1_dictation_score.cpp). The score window opened at the lesson's end.
    bool KeepSentenceScore();
    void OpenDictationScoreWindow();
    // Free spelling: the next letter of the sentence, the last letter taken back, the Chinese and
    // the English sentence shown as cues.
    void WriteNextText();
    void WriteBackText();
    void CueChineseCommand_Click();
    void CueEnglishCommand_Click();
    // The cues: the price of a letter cue, the five cue labels of the cue panel, its width, its
    // place under the word, the cue panel of a test word or a reverse-dictation blank, the next
    // cue of the word fill and the whole sentence shown.
    void CueCountAdd();
    void SetCueChineseLabel();
    void SetCueFristLabel();
    void SetWordReadLabel();
    void SetCuePronLabel();
    void SetCueWordTextLabel();
    void SetCueWidth();
    void PlaceClickWordCue();
    void ShowClickWordCue();
    void SetBackLabel();
    void TextCueOrder();
    void SetShowEnglish();
    // The dictation hints shown at once for the current word (meaning, one more first letter,
    // the sound, the phonetic transcription, the whole word), the hint panel shown.
    void CueChineseClick();
    void CueFristClick();
    void CueReadClick();
    void CuePronClick();
    void CueWordClick();
    // The hint rows reset to their keys "(F1)" to "(F5)".
    void CueChineseLabelF1();
    void CueFristLabelF2();
    void WordReadLabelF3();
    void CuePronLabelF4();
    void CueWordTextLabelF5();
    // The word-fill hint pmk applied to the current fill-in word.
    void TextWordMenu();
    // The cue panel (Didede/typing/form1_cue_panel_design.cpp, form1_cue_labels.cpp,
    // form1_cue_panel.cpp, form1_cue_use.cpp): its boxes and click images, word fill's buttons and
    // the delete button's hold timers; the clicks on three cue labels and on a box's image; the
    // ordered cue step and the first waiting cue; a cued reverse-dictation blank accepted (the
    // ordered step looks the word up again first); the panel kept inside the window; the
    // first-sentence notices hidden again (Timer25(4)); the delete button's hold.
    void DesignCuePanelControls();
    void CueFristLabel_Click();
    void CuePronLabel_Click();
    void CueWordTextLabel_Click();
    void WordCueImage_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void tbm();
    void SetCueNum();
    void AcceptCuedBlank(bool orderedStep);
    void KeepCuePanelInside();
    // The cue panel under reverse dictation's input box, clear of the input area and of the test's
    // score strip under it.
    void PlaceCuePanelUnderBackInput();
    void HideFirstSentenceNotices();
    void Timer16_Timer();
    void Timer17_Timer();
    void AutoCue();

    // --- The dictation panel by mouse (Didede/typing/form1_dictation_buttons.cpp,
    // form1_dictation_pointer.cpp, form1_dictation_fills.cpp, form1_auto_cue.cpp): the button
    // row's press, move and release and their delayed actions (Timer25 0, 8, 31, 32); the word
    // labels, the empty panel and its Chinese under the pointer; the letter fill, word fill's
    // letter step and the character under the pointer of a rich-text line; the automatic cue's
    // word read a moment after its cues show. ---
    void WriteCommand_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void WriteCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void WriteCommand_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void DictationHoldTimer(int index);
    void WriteWordLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void WriteWordLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void WriteWordModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void WriteWordModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void WriteWordModePicture_Click();
    void WriteWordChineseLabel_Click();
    void LetterFill();
    void sbl();
    // Word fill's one-letter step (one more letter, or the next word; Didede/typing/
    // form1_word_fill.cpp).
    void hmc();
    int Return_Offset(platform::forms::RichTextBox& box, float X, float Y);
    void AutoCueRead_Timer();

    Timer AutoCueReadTimer{this, QStringLiteral("AutoCueReadTimer")};

    Variant WordCueClickCount;  // left clicks on the whole-word image since the start
    Variant PhraseCueCount;     // phrases shown by the whole-word image since the start
    Variant OrderedCueRounds;   // ordered cue sequences finished in the dictation
    // The five boxes of the cue panel (box k holds cue k) and the click image of each box.
    PictureBoxArray CueOrderPicture{this, QStringLiteral("CueOrderPicture")};
    ImageArray WordCueImage{this, QStringLiteral("WordCueImage")};
    // The delete button's hold: the 300 ms delay, then a step back every 50 ms.
    Timer Timer16{this, QStringLiteral("Timer16")};
    Timer Timer17{this, QStringLiteral("Timer17")};
    // Word fill's "读句".
    CommandButton Command8{this, QStringLiteral("Command8")};

    Variant WriteTestMode;            // 1 test, otherwise practice
    Variant WriteMode;                // typing sub-mode of free spelling
    Variant FillModeIndex;            // fill style of the dictation test
    Variant TheFillIndex;             // fill style of word fill
    Variant AutoCueMode;              // automatic cues of the dictation test
    Variant CueOrderMode;             // order of the five cue steps
    Variant ah1, ah2, ah3, ah4, ah5;  // cue kinds in cue order
    Variant pmk;                      // cue kind picked in the word-fill cue menu
    Variant pmo;                      // set by word navigation, read by the cue sequence
    Variant wnp;                      // position in the cue sequence of the current word
    Variant wnt;                      // cues taken and wrong tries on the current word
    Variant SetFraction;              // pass score of dictated sentences
    Variant WriteTotal;               // sum of the dictation scores of the lesson
    Variant WriteOnNum;               // words written in the dictation typing box
    Variant CurrentWriteCount;        // words spelled in the current sentence
    Variant SpellLetterCount;      // letters of the current word written into Text1(3) (word study)
    Variant CueStep;               // position in the ordered cue sequence
    bool SenSpeakRequest = false;  // the read-sentence button asked for an untimed sentence
    bool KeyTypedFlag = false;     // a key was typed into the dictation box since the start
    Variant FillHintCount;         // dictation words filled or accepted by a click, this run
    Variant WrongHintCount;        // wrong dictation checks, this run
    Variant WrongLetterPos, PenLetterIndex;  // the free-spelling comparison's place
    bool SpellChecked = false;               // the free-spelling check is shown

    // --- Free spelling (Didede/typing/form1_free_spelling.cpp and
    // form1_free_spelling_panel.cpp): the whole sentence typed into WriteText and checked by its
    // letters at Enter; the fill and erase steps, the English and Chinese hints, the panel's
    // buttons and mouse. ---
    void DesignFreeSpellingControls();
    void WriteText_KeyPress(int& KeyAscii);
    // The Enter check: the first wrong typed letter selected, the sentence's first wrong or
    // missing letter marked while the English shows, the right notice and its counts.
    void WriteSenCheck();
    void WriteModeCommand_Click(int Index);
    void WriteModeCommand_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void WriteModeCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void WriteModeCommand_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void WriteSenBackCommand_Click();
    void WriteSenNextCommand_Click();
    void EnglishCheckImage_Click();
    void ChineseCheckImage_Click();
    void WriteSenChineseLabel_Click();
    void RichTextBox2_GotFocus();
    void RichTextBox2_MouseMove(int Button, int Shift, float X, float Y);
    void RichTextBox2_MouseUp(int Button, int Shift, float X, float Y);
    void WriteModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void WriteModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void WriteModePicture_MouseUp(int Button, int Shift, float X, float Y);
    void WriteText_MouseDown(int Button, int Shift, float X, float Y);
    void WriteText_MouseMove(int Button, int Shift, float X, float Y);
    // The held fill and erase buttons: the 300 ms starters (17, 18) and the 30 ms repeats (15,
    // 16) of the word timer array.
    void FreeSpellingHoldTimer(int index);

    QString SenLetters;         // the sentence's letters a-z, lower-cased, at the last check
    QString TypedLetters;       // the typed letters up to the first wrong one
    bool HoldRepeated = false;  // the held fill button has repeated since its press
    Variant PointerCharPos;     // 0-based character under the pointer on RichTextBox2
    // The hint buttons above the panel's visible area (F10 and F11 reach them).
    CommandButton CueEnglishCommand{this, QStringLiteral("CueEnglishCommand")};
    CommandButton CueChineseCommand{this, QStringLiteral("CueChineseCommand")};
    // The key hint "检查(回车)" after the panel's buttons.
    Label CheckLabel{this, QStringLiteral("CheckLabel")};

    // The typing boxes that offer no context menu (with BackText and SenNoteText).
    TextBox CurrentWordWriteText{this, QStringLiteral("CurrentWordWriteText")};
    TextBox WriteWordText{this, QStringLiteral("WriteWordText")};
    TextBox BackText{this, QStringLiteral("BackText")};
    TextBoxArray Text1{this, QStringLiteral("Text1")};
    TextBox WriteText{this, QStringLiteral("WriteText")};
    TextBox SenNoteText{this, QStringLiteral("SenNoteText")};

    // Free spelling's two switches and its sentence lines.
    Image EnglishCheckImage{this, QStringLiteral("EnglishCheckImage")};
    Image ChineseCheckImage{this, QStringLiteral("ChineseCheckImage")};
    Label WriteSenEnglishLabel{this, QStringLiteral("WriteSenEnglishLabel")};
    Label WriteSenChineseLabel{this, QStringLiteral("WriteSenChineseLabel")};

    // The five cue labels of the dictation test.
    Label CueChineseLabel{this, QStringLiteral("CueChineseLabel")};
    Label CueFristLabel{this, QStringLiteral("CueFristLabel")};
    Label WordReadLabel{this, QStringLiteral("WordReadLabel")};
    Label CuePronLabel{this, QStringLiteral("CuePronLabel")};
    Label CueWordTextLabel{this, QStringLiteral("CueWordTextLabel")};

    // Word fill's text lines (0, 1 Chinese, 3) and free spelling's letter template.
    LabelArray CurrentWordTextLabel{this, QStringLiteral("CurrentWordTextLabel")};
    LabelArray Label4{this, QStringLiteral("Label4")};

    // The dictation progress panel's bar and its frame.
    PictureBox ProgressPicture{this, QStringLiteral("ProgressPicture")};
    PictureBox WidthPicture{this, QStringLiteral("WidthPicture")};

    // The dictation panel's displays and its Chinese; the Chinese of recall.
    Label WrongCountLabel{this, QStringLiteral("WrongCountLabel")};
    Label NextCueCountLabel{this, QStringLiteral("NextCueCountLabel")};
    Label WordCueCountLabel{this, QStringLiteral("WordCueCountLabel")};
    Label SenFractionLabel{this, QStringLiteral("SenFractionLabel")};
    Label WriteWordChineseLabel{this, QStringLiteral("WriteWordChineseLabel")};
    Label ClickWordChineseLabel{this, QStringLiteral("ClickWordChineseLabel")};

    // The dictation test's automatic cue (enabled on entering mode 4).
    Timer Timer20{this, QStringLiteral("Timer20")};

    // The cue panel with its frame, the current sentence's Chinese line, the meaning-choice panel
    // of word study and the word panel's dictionary box.
    PictureBox WordCuePicture{this, QStringLiteral("WordCuePicture")};
    Shape Shape1{this, QStringLiteral("Shape1")};

    // The dictation settings link on the dictation panel's bottom row.
    Label WriteSetLabel{this, QStringLiteral("WriteSetLabel")};

    // =============================================================================================
    // 19 Reverse dictation, ordering and choice tests
    // =============================================================================================
    // --- Reverse dictation (Didede/quizzes/) ---
    // The input area's prompt, the notice suffix holder and the rewrite icon, with BackText's
    // events (form1_back_input.cpp).
    void DesignReverseDictationControls();
    // The typed text checked (a wrong attempt judged and charged, the blank chosen by the letters,
    // the word-right notice); re-entered, nested, whenever code sets the text.
    void BackText_Change();
    void BackText_KeyPress(int& KeyAscii);
    // The current blank uncovered, the next one made current; the counters are the caller's.
    void BackWordAccept();
    // The sentence covered again and started over; the wrong blanks covered again ("w").
    void BackToRest();
    void BackRetryWrong();
    // The pointer Picture7(24) under blank i (`scaledGap`: 15 twips times DpiRatio below it, else
    // 15 twips); shown at the front with the level strip.
    void PlaceBackPointer(int i, bool scaledGap);
    void ShowBackPointer();
    // The first covered blank made current, or the sentence's end notice and score
    // (form1_back_cursor.cpp).
    void FindNextBack();
    // The input's prompts by free or picked order.
    void BackCaption();
    // The pointer one covered blank back or on, the blank picked.
    void OrderPointBack();
    void OrderPointNext();
    // The word-level strip Form26 over the current blank: placed, shown at its level, hidden.
    void SetBackXY();
    void SetBackLevel();
    void SetBackNo();
    // The whole sentence shown while the hint button is held (Timer25(3)).
    void BackRevealSentence();
    // The finished sentence scored in the test mode, the lesson's results and its end
    // (form1_back_results.cpp).
    void BackResults();
    // The sentence-complete notice Picture7(2) fitted to its text (two lines when one would pass
    // the panel's edge) under the input area, and the score strip under both.
    void PlaceBackNotice();
    // The panel's buttons, blanks, input and background under the mouse (form1_back_panel.cpp).
    void BackModeCommand_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void BackModeCommand_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void BackModeCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void BackLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void BackLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void BackText_MouseUp(int Button, int Shift, float X, float Y);
    void BackModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void BackModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void BackModePicture_MouseUp(int Button, int Shift, float X, float Y);

    // --- Sentence ordering (Didede/quizzes/) ---
    // The results panel's labels and bar and the panel's read, reset and hint buttons, with the
    // panel's own mouse events (form1_ordering.cpp).
    void DesignOrderingControls();
    // The tiles ShowClickLabel(1..TestWordCount) sorted by letters or length and laid out in rows
    // from the top of ShowClickLabel(0) (called by the sentence word layout and the word-order
    // menu).
    void ShowClickSet();
    // The current sentence's ordering started again.
    void RestOrder();
    // A sentence passes ordering above the pass standard, or at 100.
    bool OrderPassed(double accuracy) const;
    // The tiles, the placed words, the buttons and the blank panel under the mouse.
    void ShowClickLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ShowClickLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void ShowClickLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void OrderLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void OrderLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void OrderLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void OrderModeCommand_Click(int Index);
    void OrderModeCommand_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void OrderModeCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void OrderModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void OrderModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void OrderModePicture_MouseUp(int Button, int Shift, float X, float Y);
    // The slot marker on the next open slot, or the finished sentence's accuracy, record, save
    // and message; the lesson's ordering results (form1_ordering_results.cpp).
    void SentenceOrderDone();
    void OrderRes();

    // --- Taking a test again (form1_test_restarts.cpp) ---
    // The ordering test of the lesson cleared and started at its first sentence.
    void OrderToReturn();
    // The pass label "[第n遍]" of a test from the lesson's study-list field, its icon after it.
    void ShowPassLabel(int field, int label, int icon);
    // The finished meaning-choice test started again.
    void SelectReturn();
    // Two result marks taken out of every record (and copy) and the lesson saved; outside an exam
    // the lesson is opened again at its first word (at its first sentence with `atSentence`).
    void StripResultMarks(const QString& first, const QString& second, bool atSentence = false);

    // --- Sentence recall (form1_recall.cpp, form1_recall_words.cpp) ---
    // The recall panel's own events wired: the blank panel's move and click, the listen-and-choose
    // panel's move and click and the option list's release (their presses pop the menus).
    void DesignRecallControls();
    // The hint line of sentence recall by its sub-mode.
    void ClickText();
    // Sentence recall's words covered again, the notice, the cue panel and the frame hidden.
    void ClickModeRest();
    // The words under the pointer: a press, a release, a double click, a move.
    void ClickWordLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void ClickWordLabel_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void ClickWordLabel_DblClick(int Index);
    void ClickWordLabel_MouseMove(int Index, int Button, int Shift, float X, float Y);
    // The panel's buttons: read, the first-sentence notice, show all, the Chinese, reset.
    void ClickWordModeCommand_Click(int Index);
    // The blank recall panel under the pointer and clicked.
    void ClickWordModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void ClickWordModePicture_Click();
    // Timer25(28) (a held press) and Timer25(1) (a double click): the whole sentence uncovered,
    // or covered again when it was wholly shown.
    void RecallWholeSentenceTimer(int index);
    // The sentence wholly uncovered at the last check (every word of 1 to SenWordCount).
    bool ClickAllShown = false;
    Variant ClickWordButton;  // button of the last press or release on a word (1 left, 2 right)
    Variant HoverClickWord;   // the recall word under the pointer, 0 on the blank panel

    // --- Listen-and-choose (form1_listen_choose.cpp) ---
    // The four options cleared and shuffled for the sentence, the right one in Label8(1); in
    // mode 8 the other three are filled 100 ms later (Timer25(52), ChineseOptionsFill).
    void ChineseSelect();
    void ChineseOptionsFill();
    // The option ChineseOptionIndex judged, kept in field 15, counted; the pass's end scored.
    void wcd();
    // The listen-and-choose pass started again.
    void ChineseReturn();
    // The options and their marks clicked and under the pointer; the blank panel.
    void Label8_Click(int Index);
    void Label8_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Image7_Click(int Index);
    void Image7_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void SoundChineseModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void SoundChineseModePicture_Click();
    void List5_MouseUp(int Button, int Shift, float X, float Y);
    int ChineseOptionIndex = 0;  // the option last clicked, 1 to 4
    // The shuffle draws from Rnd, seeded from the clock at its first use; a test that seeds Rnd
    // itself sets this first.
    bool ChoiceShuffleSeeded = false;

    // --- Covered text and the flowing text's underline (form1_covered_text.cpp) ---
    // Covers the Chinese (1), the English (2) or both (3) of every sentence of the covered text.
    void PointChinese();
    void PointEnglish();
    void PointEnglishChinese();
    // The cover of layout 1 to 3 over every sentence (any other value covers nothing).
    void CoverTextLines(int layout);
    // The flowing text's underline under the words of sentence f only.
    void SetSenOrder();

    bool ClickWordRead = false;  // word reading flag of sentence recall
    Variant OrderRightRes;       // pass threshold of sentence ordering in percent
    Variant OrderTotal, OrderLesson;
    Variant NewWordTotal, NewWordLesson;
    Variant SelectTotal, SelectLesson;
    Variant ChineseTotal, ChineseLesson;
    Variant BackRightNum;  // words typed right in reverse dictation
    bool BackPickMode = false;
    Variant BackLayoutIndex;     // the reverse-dictation blank the word-level strip was placed for
    Variant OrderSlotIndex;      // ordering: the slot the next right tile fills
    Variant OrderWrongCount;     // ordering: wrong tile clicks on the current sentence
    Variant HoverTileIndex;      // ordering: the tile under the pointer, 0 none
    Variant BackIndex;           // reverse dictation: the blank being typed
    Variant BackRevealCount;     // reverse dictation: letters of the blank's word the hint revealed
    Variant LastClickWordIndex;  // word label last clicked for a cue (empty: none)
    Variant CueLabelIndex;       // the blank whose cue panel opens under it
    Variant OrderClickCount;     // ordering: tile clicks and hints on the current sentence
    Variant OrderAccuracy;       // ordering accuracy of the current sentence in percent

    // --- The word-meaning choice (form1_meaning_choice.cpp) ---
    // The choice panel's own press, move and release wired.
    void DesignMeaningChoiceControls();
    // The option SelectOptionIndex judged and marked; a new word's answer recorded.
    void SelectClick();
    // The answer kept in the word's token, counted; the pass's end scored (and, in an exam,
    // handed on to the word fill).
    void CurrentSelectSave();
    // Timer25(51): the pass's final notice, 100 ms after its last answer.
    void SelectFinishedNotice();
    // The options and their marks clicked and under the pointer; the panel pressed, crossed and
    // released.
    void Label5_Click(int Index);
    void Label5_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Image4_Click(int Index);
    void Image4_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void SelectModePicture_MouseDown(int Button, int Shift, float X, float Y);
    void SelectModePicture_MouseMove(int Button, int Shift, float X, float Y);
    void SelectModePicture_MouseUp(int Button, int Shift, float X, float Y);
    int SelectOptionIndex = 0;  // the option last clicked, 1 to 4
    // The current word's four options differ, so the choice is a test; without four different
    // meanings the options are hidden and a notice says the word is not tested.
    bool ChoiceOffered = true;
    void ShowChoiceNotOffered();

    // The meaning-choice panel of word study.
    PictureBox SelectModePicture{this, QStringLiteral("SelectModePicture")};
    // The four answers of listen-and-choose (Label8) and of the meaning choice (Label5), members
    // 1 to 4, with the clickable images beside them (Image7, Image4); designed with the interface
    // font switch that moves them (Didede/layout/form1_interface_font.cpp).
    void DesignChoiceOptions();
    LabelArray Label8{this, QStringLiteral("Label8")};
    LabelArray Label5{this, QStringLiteral("Label5")};
    ImageArray Image7{this, QStringLiteral("Image7")};
    ImageArray Image4{this, QStringLiteral("Image4")};

    // =============================================================================================
    // 20 Exam mode, scores and study statistics
    // =============================================================================================
    // The study bookkeeping in Didede/lessons/form1_study_progress.cpp.

    // --- The studied mark and the lesson's study pass
    // (Didede/lessons/form1_study_progress.cpp) ---

    // The studied mark "■" into field 14 of record f (and its whole-lesson copy in a filtered
    // view), then SaveData. A filtered view whose copy of f is unknown saves nothing.
    void StudySave();
    // The studied records of the view counted into Form27; when every one is studied, the
    // lesson's study-list entry gains one pass mark "□" (once) and the block mark "▲".
    void StudyWin();
    // Clears field 13 and every "■" of the current lesson's records and saves the lesson (the
    // maintainers' clean lessons, Didede/exam/form1_clear_results.cpp).
    void ClearToData();
    // A new study pass: the studied marks of every record and the lesson's block mark cleared,
    // the completed passes counted into StudyPassCount and the next pass's number in Form27, the
    // lesson saved (Form27's hidden action button runs it; Didede/exam/form1_clear_results.cpp).
    void ClearToStudy();

    // --- The exam state and the score window (Didede/exam/) ---
    // The exam bar's caption and its leave label (form1_exam_state.cpp).
    void DesignExamControls();
    // The tab cover over the mode tabs refuses a mode change while an exam runs.
    void Image1_Click();
    // The tab highlight under the current mode's tab.
    void PlaceTabHighlight();
    // The score window of the dictation results, modeless, owned by the main window
    // (form1_score_window.cpp).
    void ShowResults();
    // The score window in display mode 1 to 3 (its operations Command4_Click, Command3_Click,
    // Command5_Click), with its mode name (Label15) and, for exam scores, the line under it
    // (Label8; empty for single-test scores).
    void ScoreWindowDisplayMode(int mode, const QString& modeName, const QString& explanation);
    // The dictation or the ordering results of every sentence cleared and the lesson saved
    // (form1_clear_results.cpp).
    void ClearToResults();
    void ClearToOrder();

    // --- The lesson exam (form1_exam_sequence.cpp) ---
    // Starts the exam of the lesson as the exam centre chose it; over again while one runs.
    void SetLessonTest();
    // The exam centre's scope options keep TM59 in step; "重点句" needs a key sentence.
    void Option1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    // The exam ended by the dictation's lesson end while the exam bar shows; else nothing.
    void WriteTestEnd();
    // TestNum padded to three digits and shown in the score window.
    void SaveTestLesson();
    // The "×" of the exam bar: asked, then the exam left without counting it.
    void LeaveExam();
    // The full text back after an exam that switched it to the key sentences.
    void RestoreExamFullText();

    // --- The commands of the labels (form1_label_commands.cpp) ---
    // The command of Label1(Index), run once; false when the index has none.
    bool LabelCommand(int Index);
    // Help text n (1 to 9) in its message box, the player paused first.
    void ShowHelpText(int n);
    // The text and the title of help text n.
    static QString HelpText(int n);
    static QString HelpTitle(int n);
    // The study list's fields 15 and 16 of the lesson from the exam centre's two captions.
    void SaveExamStatus();

    // --- Sentence study records, the study and listening clocks and the statistics panel
    // (Didede/exam/form1_study_records.cpp, form1_study_clocks.cpp, form1_statistics_panel.cpp,
    // form1_statistics_panel_design.cpp) ---

    // Lays out the statistics panel Picture7(46) (called once by the constructor, after the
    // designs of the counter holders it takes in).
    void DesignStatisticsPanel();
    // The current sentence counted as studied (the study delay after a step, Timer25(46)).
    void SenStudyAdd();
    // SenStudyAdd's record steps: field 13 of the current record (and its whole-lesson copy) one
    // more, SenStudyNum, the lesson saved and the strip refreshed.
    void CountSentenceStudy();
    // The strip's study count in a message box (the horn's double click, Timer25(47)).
    void StudyCountMessage();
    // One study second (Timer25(20)) and one listening second (Timer25(21)).
    void mbw();
    void mbl();
    // The window's activation: the study clock runs while the window is active (and in the mini
    // window mode).
    void Form_GotFocus();
    void Form_LostFocus();
    // The three rows of stars of the statistics panel from its three point figures.
    void StudyStar();
    // The statistics panel's buttons: 26 the daily points, 27 close, 28 the scoring rules.
    void StatisticsButton_Click(int index);

    // The id the last study count handled, counted or not; empty only at start-up, so that a
    // lesson loaded again on the sentence counted last does not count it again.
    Variant LastStudyId;

    Variant SenStudyNum;  // study count of the current sentence
    Variant TestNum;      // running exam score
    // The exam ended last and not yet kept by the exam centre's "保存": its course and lesson and
    // its score. A reload of that lesson shows it again in the exam centre and the score window,
    // so that nothing before "保存" loses it.
    QString UnsavedExamCourse, UnsavedExamLesson, UnsavedExamScore;

    // Pass counters of the tests and study passes.
    Variant OrderPassCount, WritePassCount, CurrentWordPassCount, StudyPassCount;
    Variant SelectPassCount, ChinesePassCount;

    Variant CurrentStudyId;  // the current sentence's study id: NodeIndex then StartSenIndex

    // The exam scope ("全文", "重点句") and the exam panel's frames ("考试课程", "考试科目").
    OptionButtonArray Option1{this, QStringLiteral("Option1")};
    FrameArray Frame1{this, QStringLiteral("Frame1")};

    // =============================================================================================
    // 21 Pop-up menus and per-mode settings
    // =============================================================================================
    // Defined in Didede/menus/form1_popup_points.cpp (the menus themselves are Form2 and Form4).

    // --- Pop-up points of the settings menus (Didede/menus/form1_popup_points.cpp): where the
    // menus of the holders Form2 and Form4 appear. A right press on a study panel pops its mode's
    // menu at the press, a left one pauses the player; the settings icons, the play buttons, the
    // full-text view, the covered text's option button and RegLabel pop theirs. A menu's chosen
    // item has run when the pop-up returns. ---

    // Presses on the full-text view: its Chinese lines, its canvas and its frame.
    void AllChineseLabel_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void AllWordMainPicture_MouseDown(int Button, int Shift, float X, float Y);
    void AllWordTextPicture_MouseDown(int Button, int Shift, float X, float Y);
    // The full-text menu: in page click-to-read (mode 13) without its fifteen view entries, in
    // the other modes with them again ("自建课本" as the catalogue left it); then popped.
    void SetAllMenu();
    // The key-sentence item's caption from the current sentence's first full-text word label.
    void SetKeySenCaption();
    // A press on a member of the panel array Picture7.
    void Picture7_MouseDown(int Index, int Button, int Shift, float X, float Y);
    // The covered text's option button: "英汉互译设置", then the tick of the cover mode in force.
    void OptionCommand_Click();
    // RegLabel looks pressed while the button is down; the release acts by its caption.
    void RegLabel_MouseDown(int Button, int Shift, float X, float Y);
    void RegLabel_MouseUp(int Button, int Shift, float X, float Y);
    // A click on a mode's settings icon Image10(Index).
    void Image10_Click(int Index);
    // A press on a play button: the speed menu on the right button, with the default engine only.
    void PlayButton_MouseDown(int Button, platform::forms::Control& button, float X, float Y);
    // A press on a study panel: the mode's menu on the right button, a pause on the left one.
    void ModePanel_MouseDown(platform::forms::Menu& menu, int Button,
                             platform::forms::Control& panel, float X, float Y);
    // Wires the events of the single controls above (called once by the constructor; the arrays'
    // are wired with the other array events).
    void DesignPopupPoints();
    // The panels the full-text menu opens (Didede/menus/form1_menu_panels.cpp): the notebook
    // rename panel Picture7(53) with its box Text1(9) and buttons Command12 34 ("确定"), 35
    // ("取消") and 36 (close cross), and the close crosses of the timing panel (Command12(22))
    // and of the exam centre (Command12(37)).
    void DesignMenuPanelControls();
    // Command12(34): the typed name becomes the open notebook's title, in the book list, the
    // tree and the notebook menu; a failed save is reported and the old name kept.
    void RenameNotebook();

    // Read counts of the modes (0 = the mode does not play the sentence).
    Variant AllReadCount, SenReadCount, WriteReadCount, RecordReadCount, PenReadCount;
    Variant ClickReadCount, OrderReadCount, BackReadCount, MiniReadCount;
    // After-read interval codes of the modes.
    Variant Timer5Interval, Timer3Interval, Timer4Interval, RecordInterval, Timer7Interval;
    Variant Timer6Interval, Timer9Interval, Timer10Interval, Timer12Interval;

    Variant WordSoundLen;  // ms before a word is played again in the word loop
    Variant AllChineseCheck, SenChineseCheck, WriteEnglishCheck, WriteChineseCheck;
    Variant ClickChineseCheck, WordChineseCheck, GetChineseCheck, OrderChineseCheck;
    Variant BackChineseCheck, VideoEnglishCheck, VideoChineseCheck;

    Label RenameTitleLabel{this, QStringLiteral("RenameTitleLabel")};
    Label RenamePromptLabel{this, QStringLiteral("RenamePromptLabel")};

    // --- The exam's menu lock ended (Didede/menus/form1_menu_return.cpp): the items MenuTest
    // greyed enabled again and the sub-modes recorded at the exam's start (TM56, four fields each
    // followed by "^": recall sub-mode, word-study view, word-fill switch, dictation switch) given
    // back; a missing or damaged record counts as the current values. ---
    void MenuReturn();

  private:
    // Pops `menu` at (x, y) of `control` (its containers' places added).
    void popupAt(platform::forms::Menu& menu, platform::forms::Control& control, float x, float y);

    // The full-text menu's view entries are hidden (mode 13), and whether "自建课本" was shown.
    bool allMenuTrimmed_ = false;
    bool selfBookShownBeforeTrim_ = false;

  public:
    // =============================================================================================
    // 22 Fonts and appearance
    // =============================================================================================
    // The word labels of the current sentence flowed again for the panels' new widths, with their
    // underlines, the ordering tiles, the end icon, the dictation input, the word-level strip and
    // the cue box; returns the index of the last word laid out (1 for a sentence without words).
    int SenWordWrap();
    // Places and widths of the dictation bar (WriteCommand) and of the reverse-dictation bar
    // (BackModeCommand) for the practice or test mode in WriteTestMode.
    void SetModeCommand();
    // The buttons of the two bars that no other design makes.
    void DesignAppearanceControls();
    // Timer25(23), 850 ms after a lesson load: full screen laid out again for the toolbar state
    // (Didede/video/form2_full_screen.cpp).
    void FullScreenAgain();

    Variant WordColor;       // colour of new words
    Variant LastWordColor;   // the new-word colour before the last change
    Variant SenColor;        // highlight colour of key sentences
    Variant ToolColor;       // word marking colour, as text
    Variant AllYaHei;        // full-text Chinese in "微软雅黑"
    Variant SenYaHei;        // sentence-view Chinese in "微软雅黑"
    bool MiniYaHei = false;  // mini-window Chinese in "微软雅黑"
    Variant WinOrder;        // 1 when the font list holds "微软雅黑"
    Variant YaHeiFont;       // True when the font list holds "微软雅黑"
    Variant fwl;             // left margin of word-label rows in twips

    // =============================================================================================
    // 23 Video lessons, editions, mini mode, downloads and small windows
    // =============================================================================================
    // The video window's visibility (Didede/video/form1_video_visibility.cpp): which courses and
    // notebook sentences are videos, and the routines that show, hide and place the video window,
    // the video box beside the course tree and the tree below it whenever the course, the mode,
    // the engine or the window state changes. With the backup engine the window is left alone.

    // The video-course test of a notebook sentence's source (NoteCurrentBook, NoteLessonIndex):
    // the test of IsVideoCourse without its "动画版" rule, plus the sitcom course by its first
    // three characters.
    bool IsVideoNoteSource() const;
    // The video box and the video window shown or hidden by the video-course test, and the course
    // tree placed below the box (or at the page panel's top without it).
    void VideoCourseLayout();
    // One tick 100 ms after a restore or a dialog: the video window shown again for a video course
    // (in the mini window hidden; in the notebook left as it is otherwise).
    void Timer8_Timer();
    // The focus back to the mode's input; the video window hidden in the mini window.
    void imk();
    // The video window laid out for the mode; leaving the video mode re-lays out the window once;
    // the notebook's video and tree.
    void sck();
    // The picture in the video window shown, or hidden after "关闭视频" outside the video mode.
    void CloseVideo();
    // In the notebook: the video window for a sentence that comes from a video lesson.
    void SetNoteVideo();

    // The video window's geometry (Didede/video/form1_video_geometry.cpp): the size step's box,
    // window, crop and panel lefts, the window's place, the video mode's layout, the first crop
    // at start-up and the delayed placement after a lesson load.

    // Sizes the video box, the video window and the picture's crop for the step; places the mode
    // panels beside the box.
    void VideoSizeZoom();
    // Places the video window (over the video area in the video mode; hidden in the mini window).
    void SetVideoWindow();
    // Lays out the video mode's video area, the video window and the subtitles; outside it
    // places and sizes the video window for the other modes.
    void SetMovieSize();
    // The sentence player's automatic start off and the first crop for the course (start-up).
    void tly();

    // The video mode's panel (Didede/video/form1_video_panel.cpp): continuous play with the
    // sentences following the picture, the bar's buttons, the sentence bar's clicks and tooltip,
    // the backup engine's picture.

    // Every 10 ms while continuous play runs: the next sentence current once the position passes
    // the current one's end; at the lesson's end the next lesson (when "自动跳转下一课" is
    // ticked) or a stop.
    void VideoTimer_Timer();
    void VideoPlayCommand_Click();
    // The right button with the default engine pops the speed menu.
    void VideoPlayCommand_MouseDown(int Button, int Shift, float X, float Y);
    void VideoBegainCommand_Click();
    void VideoBackCommand_Click();
    void VideoNextCommand_Click();
    // On the last sentence the hint that the next click opens the next lesson.
    void VideoNextCommand_MouseMove(int Button, int Shift, float X, float Y);
    // The sentence bar: a click plays on from that sentence; the pointer shows its English.
    void Label3_Click(int Index);
    void Label3_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label3_MouseLeave(int Index);
    // The hints and the translation popup beside a sentence of the full text moved clear of the
    // open note popup.
    void KeepTextHintsClearOfNote();
    // The next button's shortcut tip, none where the lesson-end notice under the bar says what it
    // does (the video's last sentence, the next lesson ticked).
    void SetVideoNextTip();
    // A click on the backup engine's picture pauses or continues.
    void Picture9_Click();

    // The subtitles (Didede/video/form1_subtitles.cpp): the words and the Chinese line over the
    // video, the word action, the video area's pointer and the two switches.

    // The subtitle words and the Chinese line laid out in balanced rows over the video's bottom.
    void xdp();
    // The subtitle word Form15.VideoIndex acted on: read, marked, its card shown.
    void VideoWord();
    void Picture8_MouseMove(int Button, int Shift, float X, float Y);
    void Picture8_MouseUp(int Button, int Shift, float X, float Y);
    // The English and the Chinese subtitle switches.
    void Image12_MouseUp(int Button, int Shift, float X, float Y);
    void Image13_MouseUp(int Button, int Shift, float X, float Y);

    // The video subsystem's controls of its own (Didede/video/form1_video_design.cpp): the video
    // panel's next and play buttons.
    void DesignVideoControls();

    CommandButton VideoNextCommand{this, QStringLiteral("VideoNextCommand")};
    CommandButton VideoPlayCommand{this, QStringLiteral("VideoPlayCommand")};
    Variant HoverBarIndex;  // the sentence-bar segment whose English the tooltip holds

    // The pack code and the lesson download (Didede/video/form1_downloads.cpp), the video mode's
    // read and pause buttons (Didede/video/form1_video_panel.cpp).

    // DownLoadIndex := the pack code of the current course.
    void DownLoadBook();
    // The download of the current lesson's recording, run when the download window's timer fires.
    void DownloadLessonSound();
    // Starts the video from the current sentence (the video mode's read button).
    void VideoReadCommandClick();
    // Pauses the video and its sentence (the video mode's pause button).
    void VideoPauseCommand_Click();

    // --- The grade books' editions and the courseware (Didede/video/) ---
    // The grade books' two editions (Didede/video/form1_editions.cpp): from a cartoon to the page
    // and the sentence where its content begins, in page click-to-read (nfw); from a page and the
    // sentence f to the cartoon that covers it, in full text from its first sentence (nfh). A
    // course of neither edition, or a lesson without a counterpart, reloads the current lesson.
    void nfw();
    void nfh();
    // The courseware markers of the page (Didede/video/form1_courseware.cpp): a press moves the
    // marker down and right; the release moves it back and opens the sentence's courseware
    // (FlashPath), the left button in Form36, another one with the desktop's handler.
    void FlashImage_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void FlashImage_MouseUp(int Index, int Button, int Shift, float X, float Y);

    // --- The mini window (Didede/video/form1_mini_*.cpp) ---
    // The strip's members that no other design makes (Image15, Command12 2 and 3) and the events
    // of MiniLabel, Image15, MiniCommand and the strip.
    void DesignMiniControls();
    // The main window becomes the strip (mode 12), topmost, and reads the current sentence. The
    // return from an overlay panel leaves the word-level strip and the study-count strip alone.
    void EnterMiniMode(bool fromOverlayPanel = false);
    // The strip laid out afresh for the current sentence; only in mode 12.
    void SetMiniMode();
    // The main window leaves the strip and goes back to its study view as it was.
    void MiniClose();
    // After the last reading: the next sentence, the first one or the next lesson.
    void MiniNextSen();
    void MiniLabel_MouseDown();
    void MiniLabel_MouseUp();
    void MiniModePicture_MouseMove();
    void MiniEnglishTextLabel_MouseMove(int Index);
    void MiniEnglishTextLabel_MouseUp(int Index, int Button, float X, float Y);
    void Image15_MouseDown(int Button, float X, float Y);
    void Image15_MouseMove(int Button, float X, float Y);
    void MiniCommand_Click();
    // The strip's drag bar along its top edge.
    Image Image15{this, QStringLiteral("Image15")};

    Variant MiniNextLesson;   // 0: the mini window starts the lesson again at its end
    Variant MiniShowChinese;  // the mini window shows the Chinese line
    Variant DownLoadIndex, DownLoadNoteIndex;
    Variant VideoSizeIndex, CurrentVideoSize;
    Variant VideoHeight, VideoWidth, VideoLeft, VideoTop;
    Variant VideoButton;
    bool VideoWrite = false;
    Variant MovieName;
    Variant FlashPath;
    Variant Didede;  // edition flag: 1 the click-to-read edition

    // The lesson span of the video mode's lesson end (engine units), set at each lesson load.
    Variant LessonSpanStart, LessonSpanLength;

    // The subtitle switches on the video control bar: English, Chinese.
    Image Image12{this, QStringLiteral("Image12")};
    Image Image13{this, QStringLiteral("Image13")};

    // The header's "迷你" and "语音" labels.
    Label MiniLabel{this, QStringLiteral("MiniLabel")};
    Label RegLabel{this, QStringLiteral("RegLabel")};
    // The mini window's English template, word fill's text lines (0, 1 Chinese, 3), free
    // spelling's letter template, and the templates of the word-list rows.
    LabelArray MiniEnglishTextLabel{this, QStringLiteral("MiniEnglishTextLabel")};

    // The video watcher of the video mode (10 ms) and the one-shot that leaves the player paused
    // at the current sentence in word study (50 ms).
    Timer VideoTimer{this, QStringLiteral("VideoTimer")};

    // The video panel's play and pause buttons.
    CommandButton VideoReadCommand{this, QStringLiteral("VideoReadCommand")};
    CommandButton VideoPauseCommand{this, QStringLiteral("VideoPauseCommand")};

    // The video panel's display area and the page image of the page panel.
    PictureBox Picture9{this, QStringLiteral("Picture9")};

    // The video frame of the video panel (Picture8, holding the MCI display Picture9), the
    // panel's bottom bar Picture4, the small video frame Picture6 beside the tree, and the
    // floating frame Picture13 with the MCI display Picture12.
    PictureBox Picture8{this, QStringLiteral("Picture8")};
    PictureBox Picture4{this, QStringLiteral("Picture4")};
    PictureBox Picture6{this, QStringLiteral("Picture6")};
    PictureBox Picture13{this, QStringLiteral("Picture13")};
    PictureBox Picture12{this, QStringLiteral("Picture12")};

    // The mini window's strip and the video panel's first-sentence button.
    PictureBox MiniModePicture{this, QStringLiteral("MiniModePicture")};
    CommandButton VideoBegainCommand{this, QStringLiteral("VideoBegainCommand")};

    // =============================================================================================
    // 24 Authoring tools
    // =============================================================================================
    // The maintainers' tools, in Didede/authoring/: reached only when "\SETTING\Authoring.ini"
    // turns them on (form1_authoring_design.cpp). Every file they write lies below
    // "\SETTING\Authoring\" (maintainer_files.h) or is the current lesson's own file.

    // The design: the box Text4 and its double click, the scratch box Text1(8), Command3's click.
    void DesignAuthoringControls();
    // Start-up, right after the switch is set to 0: section [Authoring] of
    // "\SETTING\Authoring.ini"; Tools=1 shows the tool window and the hidden boxes, mfd=1 sets
    // the switch and shows Command3. Without the file nothing changes.
    void ReadAuthoringSettings();
    // Command3, when shown, at the window's bottom-right corner, in front.
    void PlaceMakerButton();
    bool AuthoringTools = false;  // Tools=1 was read at start-up

    // The catalogue batch (form1_batch.cpp): Command3_Click saves the no-meaning list, ends the
    // program through the exit path at node 7043 and otherwise arms Timer25(58), whose tick runs
    // one step cnk over the current sentence.
    void Command3_Click();
    void cnk();
    // Lesson-file tools (form1_lesson_tools.cpp): the study data of a run of lessons cleared up to
    // node 7001; the mark "|" into field 6 of record f; the mark before the current record in
    // LessonData; the messages naming sentences with a split "it's".
    void c17();
    void C13();
    void EnterLine();
    void c15();
    // Record tools (form1_record_tools.cpp): the new-word mark of the word chosen in Text4; the
    // speaker list of Text1(5) into field 11; the courseware marks into field 16 with the tokens
    // widened; the download list of missing sounds; the blank first tokens removed; the word
    // sounds of the lesson copied to "\copy\".
    void Text4_DblClick();
    void kvs();
    void twl();
    void nct();
    void vct();
    void CopyWordSounds();

    // The words without a meaning, one line each, kept between steps in the maintainer's file.
    QString NoMeaningList;
    // The word data the batch collected in this run, entries word "[" phonetic "]" meaning "$".
    QString CollectedWordData;
    // The maintainer's box of lesson text whose double click marks a new word.
    TextBox Text4{this, QStringLiteral("Text4")};

    Variant mfd;  // authoring switch; 0 in ordinary use, lessons are saved only then
};

}  // namespace Didede
