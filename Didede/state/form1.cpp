#include "Didede/state/form1.h"

#include <iterator>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/modes/second_recorder.h"
#include "Didede/state/design_table.h"

namespace Didede {

using design::Place;
using design::Visibility;
using platform::forms::Control;
using platform::forms::Label;

Form1::Form1() : Form(QStringLiteral("Form1")) {
    StackInDesignOrder();
    setCaption(QStringLiteral("Didede"));
    move(0, 0, 12255, 9115);

    // The window's own labels: the hidden holders whose captions other parts of the program keep
    // data in (the study-data counts show "0" until the start-up has counted the files), the
    // title captions of the study panels and the exam panel, the pass labels of the test panels
    // (the dictation's and the summary panels' are made with their panels) and the exam panel's
    // labels.
    const auto holder = [](int index, const char16_t* caption = nullptr) {
        return design::Row{.index = index, .caption = caption, .visibility = Visibility::Hidden};
    };
    const auto pass = [](int index) { return design::Row{.index = index, .autoSize = true}; };
    const design::Row labels[] = {
        {.index = 1},
        {.index = 7},
        holder(13),
        {.index = 45},
        holder(167, u"0"),
        holder(171, u"0"),
        holder(172),
        holder(199),
        holder(200),
        holder(201),
        holder(202),
        // Only carries the cover colour of the covered texts.
        holder(220),
        holder(235),
        holder(236),
        holder(279),
        holder(282, u"0"),
        holder(283),
        holder(286, u"0"),
        pass(294),
        pass(371),
        {.index = 376},
        {.index = 379},
        {.index = 383},
        // The settings kept aside by an exam; "0" while none are.
        holder(387, u"0"),
        {.index = 389},
        {.index = 391, .caption = u"次考试"},
    };
    design::applyDesign(Label1, labels);

    // Hidden holders of the lesson: the record store, the key-view copies and the counters.
    for (Label* l : {&BasicLabel.add(0), &Label2.add(0), &SenCountLabel, &WordCountLabel,
                     &WriteCountLabel, &BookLessonCountLabel}) {
        l->setVisible(false);
    }
    for (platform::forms::RichTextBox* box :
         {&SetRichTextBox, &LessonRichTextBox, &RichTextBox4, &WrongWordRichTextBox}) {
        box->setVisible(false);
    }
    const design::Row copies[] = {{.index = 7, .visibility = Visibility::Hidden}};
    design::applyDesign(RichTextBox3, copies);

    // Templates (member 0) of the per-sentence control set; each lesson loads copies of them.
    EnglishTextLabel.add(0).setVisible(false);
    Text2.add(0).setVisible(false);
    ChineseTextLabel.add(0).setVisible(false);
    ChinesePointLabel.add(0).setVisible(false);
    SenLine.add(0).setVisible(false);
    HornImage.add(0).setVisible(false);
    NoteImage.add(0).setVisible(false);
    KeyImage.add(0).setVisible(false);
    SenNumLabel.add(0).setVisible(false);
    AllVoiceImage.add(0).setVisible(false);
    Label3.add(0).setVisible(false);
    AllChineseLabel.add(0).setVisible(false);
    FlashImage.add(0).setVisible(false);

    // The course tree at its place on the left of the window.
    TreeView1.move(60, 435, 2955, 7095);
    TreeView1.onNodeClick([this](int node) { TreeView1_NodeClick(node); });
    TreeView1.onMouseMove([this](int, int, float, float) { TreeView1_MouseMove(); });
    BookListRichTextBox.setVisible(false);
    Label1(235).setCaption(catalogue::courseNameList());
    DesignStartupControls();

    // The dictation progress panel: "完成句子：" tested " / " all, the pass label, the icon and
    // "再次测试" when all are tested, captions sized to their texts on one row, then this
    // sentence's score (its design with the sentence displays); the bar runs under them, inside
    // the strip.
    const design::Row panels[] = {
        // Two rows: the counts and this sentence's score; the bar and the average per sentence.
        {.index = 27, .place = Place{0, 0, 7800, 720}},
        // The exam panel, which the opening hides or tests.
        {.index = 89, .place = Place{0, 450, 1650, 330}, .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, panels);
    Control* const progress = &Picture7(27);
    const design::Row progressLabels[] = {
        {.index = 26,
         .container = progress,
         .place = Place{120, 60},
         .caption = u"完成句子：",
         .autoSize = true},
        {.index = 27,
         .container = progress,
         .place = Place{1120, 60},
         .caption = u"0 / 9",
         .autoSize = true},
        {.index = 296, .container = progress, .place = Place{0, 60}, .autoSize = true},
        {.index = 297,
         .container = progress,
         .place = Place{4000, 60},
         .caption = u"再次测试",
         .autoSize = true,
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, progressLabels);
    const design::Row icons[] = {
        // The icon after the strip's bar (the score window at a click), on the bar's row.
        {.index = 26, .container = progress, .place = Place{2640, 375, 240, 240}},
        // The strip's pass-complete icon, on the counts' row.
        {.index = 36,
         .container = progress,
         .place = Place{0, 30, 240, 240},
         .visibility = Visibility::Hidden},
        // A pass-complete icon of a test panel.
        {.index = 59, .visibility = Visibility::Hidden},
    };
    design::applyDesign(IconImage, icons);
    ProgressPicture.setContainer(&Picture7(27));
    ProgressPicture.move(120, 450, 2400, 90);
    WidthPicture.setContainer(&ProgressPicture);
    WidthPicture.move(-2400, 0, 2400, 90);

    // The covered text's viewport frame, in its panel around the viewport.
    const design::Row frames[] = {
        {.index = 9, .container = &TextModePicture, .place = Place{45, 345, 0, 0}}};
    design::applyDesign(ModeShape, frames);
    // The full text's settings icon at its frame's top right corner, above the viewport (the
    // layout pass sets its Left).
    const design::Row corners[] = {
        {.index = 4, .container = &AllWordModePicture, .place = Place{8210, 15, 330, 330}}};
    design::applyDesign(Image10, corners);

    // Templates of the full-text word labels and of the current sentence's word arrays.
    AllWordTextLabel.add(0).setVisible(false);
    AllWordLine.add(0).setVisible(false);
    WordShape.add(0).setVisible(false);
    for (platform::forms::ControlArray<Label>* words :
         {&SenWordLabel, &RecordWordLabel, &ClickWordLabel, &WriteWordLabel, &SenTipLabel,
          &CurrentWordSenLabel, &OrderLabel, &BackLabel, &ShowClickLabel}) {
        words->add(0).setVisible(false);
    }
    KeyWordPicture.add(0).setVisible(false);
    for (platform::forms::ControlArray<platform::forms::Line>* lines :
         {&ClickWordLine, &WriteWordLine, &CurrentWordSenLine, &OrderLine, &BackLine}) {
        lines->add(0).setVisible(false);
    }

    // The one-shot timers after a lesson switch.
    SetFocusTimer.setInterval(500);
    SetFocusTimer.setEnabled(false);
    SetFocusTimer.onTimer([this] { SetFocusTimer_Timer(); });
    Timer11.setInterval(1000);
    Timer11.setEnabled(false);
    Timer11.onTimer([this] { Timer11_Timer(); });

    DesignSoundControls();
    DesignModeControls();
    DesignSentenceControls();
    DesignFreeSpellingControls();
    DesignVideoEditionLink();
    DesignSteppingControls();
    DesignSentenceWordControls();
    DesignTextViewControls();
    DesignRestoredSettingControls();
    DesignOpeningEndControls();
    DesignEndOfStartupControls();
    DesignLessonNavControls();
    // After the lesson navigation's design, which makes the mini strip.
    DesignMiniControls();
    DesignPageControls();
    DesignFullTextClickControls();
    DesignSentenceClosingControls();
    DesignABRepeatControls();
    DesignKeyboardControls();
    DesignLayoutControls();
    DesignAppearanceControls();
    DesignChoiceOptions();
    DesignCurrentWordControls();
    DesignMenuPanelControls();
    DesignHoverTipControls();
    // Before the level marks, which go into the list's badges.
    DesignWordListRowControls();
    DesignWordLevelMarks();
    DesignWordListControls();
    // After the keyboard's design: the dictionary view's header is made there.
    DesignDictionaryView();
    // After the closing design: reverse dictation's answer box goes into the input area it makes.
    DesignLayoutGroupControls();
    // After the layout groups: the input area of reverse dictation holds the answer box.
    DesignReverseDictationControls();
    // After the keyboard's design: the continue hint it makes holds the dictation's text.
    DesignDictationControls();
    // After the word-level marks and the sentence design: the word box takes their icon, tag and
    // study box.
    DesignCuePanelControls();
    DesignOrderingControls();
    DesignRecallControls();
    DesignMeaningChoiceControls();
    DesignExamControls();
    DesignPopupPoints();
    DesignVideoControls();
    // After the designs of the counter holders it takes into its cells.
    DesignStatisticsPanel();
    DesignNotebookNotice();
    DesignAuthoringControls();
    ConnectArrayEvents();
    ConnectCoveredTextEvents();
    ConnectNoteEvents();
    RegisterMoveHolds();

    onLoad([this] { Form_Load(); });
    // The exit: any close of the window runs the exit button (Didede/startup/form1_exit.cpp).
}

Form1::~Form1() {
    // The holds ask the note boxes and the windows: they leave the gate before any control goes.
    noteHold_ = {};
    editHold_ = {};
}

namespace {

// The general slots TM1 to TM99 by number (index 0 and slot 54 name none).
constexpr Variant Form1::*kTmSlots[] = {
    nullptr,  // 0
    &Form1::TM1,  &Form1::TM2,  &Form1::TM3,  &Form1::TM4,  &Form1::TM5,  &Form1::TM6,
    &Form1::TM7,  &Form1::TM8,  &Form1::TM9,  &Form1::TM10, &Form1::TM11, &Form1::TM12,
    &Form1::TM13, &Form1::TM14, &Form1::TM15, &Form1::TM16, &Form1::TM17, &Form1::TM18,
    &Form1::TM19, &Form1::TM20, &Form1::TM21, &Form1::TM22, &Form1::TM23, &Form1::TM24,
    &Form1::TM25, &Form1::TM26, &Form1::TM27, &Form1::TM28, &Form1::TM29, &Form1::TM30,
    &Form1::TM31, &Form1::TM32, &Form1::TM33, &Form1::TM34, &Form1::TM35, &Form1::TM36,
    &Form1::TM37, &Form1::TM38, &Form1::TM39, &Form1::TM40, &Form1::TM41, &Form1::TM42,
    &Form1::TM43, &Form1::TM44, &Form1::TM45, &Form1::TM46, &Form1::TM47, &Form1::TM48,
    &Form1::TM49, &Form1::TM50, &Form1::TM51, &Form1::TM52, &Form1::TM53, nullptr,
    &Form1::TM55, &Form1::TM56, &Form1::TM57, &Form1::TM58, &Form1::TM59, &Form1::TM60,
    &Form1::TM61, &Form1::TM62, &Form1::TM63, &Form1::TM64, &Form1::TM65, &Form1::TM66,
    &Form1::TM67, &Form1::TM68, &Form1::TM69, &Form1::TM70, &Form1::TM71, &Form1::TM72,
    &Form1::TM73, &Form1::TM74, &Form1::TM75, &Form1::TM76, &Form1::TM77, &Form1::TM78,
    &Form1::TM79, &Form1::TM80, &Form1::TM81, &Form1::TM82, &Form1::TM83, &Form1::TM84,
    &Form1::TM85, &Form1::TM86, &Form1::TM87, &Form1::TM88, &Form1::TM89, &Form1::TM90,
    &Form1::TM91, &Form1::TM92, &Form1::TM93, &Form1::TM94, &Form1::TM95, &Form1::TM96,
    &Form1::TM97, &Form1::TM98, &Form1::TM99,
};

}  // namespace

Variant& Form1::tmSlot(int n) {
    if (n > 0 && n < static_cast<int>(std::size(kTmSlots)) && kTmSlots[n]) {
        return this->*kTmSlots[n];
    }
    scratchSlot_ = Variant();
    return scratchSlot_;
}

}  // namespace Didede
