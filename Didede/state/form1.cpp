#include "Didede/state/form1.h"

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/modes/second_recorder.h"

namespace Didede {

using platform::forms::Label;

Form1::Form1() : Form(QStringLiteral("Form1")) {
    setCaption(QStringLiteral("Didede"));
    move(0, 0, 12255, 9115);

    // Labels of the main window whose captions other parts of the program keep data in. The
    // study-data counts show "0" until the start-up has counted the files.
    for (int i : {13, 167, 171, 172, 199, 200, 201, 202, 235, 236, 279, 282, 283, 286, 387}) {
        Label& l = Label1.add(i);
        l.setVisible(false);
    }
    for (int i : {167, 171, 282, 286}) {
        Label1(i).setCaption(QStringLiteral("0"));
    }

    // Hidden holders of the lesson: the record store, the key-view copies and the counters.
    for (Label* l : {&BasicLabel.add(0), &Label2.add(0), &SenCountLabel, &WordCountLabel,
                     &WriteCountLabel, &BookLessonCountLabel}) {
        l->setVisible(false);
    }
    for (platform::forms::RichTextBox* box : {&SetRichTextBox, &LessonRichTextBox, &RichTextBox4,
                                              &RichTextBox3.add(7), &WrongWordRichTextBox}) {
        box->setVisible(false);
    }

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
    Label1.add(12).setCaption(QStringLiteral("Didede"));
    Label1(235).setCaption(catalogue::courseNameList());

    // Title captions of the study panels and the exam panel, the pass labels of the test panels
    // with their pass-complete icons, and the exam panel's labels.
    for (int i : {1, 7, 45, 379, 389, 376, 383, 391}) {
        Label1.add(i);
    }
    for (int i : {294, 296, 303, 322, 348, 371}) {
        Label1.add(i).setAutoSize(true);
    }
    Label1(391).setCaption(QStringLiteral("次考试"));
    for (int i : {34, 36, 59, 62, 75}) {
        IconImage.add(i).setVisible(false);
    }
    DesignStartupControls();
    // Label1(220) only carries the cover colour of the covered texts.
    Label1.add(220).setVisible(false);

    // The dictation progress panel: "完成句子：" tested " / " all, the pass label, the icon and
    // "再次测试" when all are tested, and the bar sliding in its frame.
    Picture7.add(27).move(0, 0, 6000, 400);
    Label1.add(26).setCaption(QStringLiteral("完成句子："));
    Label1.add(27).setCaption(QStringLiteral("0 / 9"));
    Label1(27).setAutoSize(true);
    Label1.add(297).setCaption(QStringLiteral("再次测试"));
    Label1(297).setVisible(false);
    for (int i : {26, 27, 296, 297}) {
        Label1(i).setContainer(&Picture7(27));
    }
    Label1(26).move(0, 60);
    Label1(27).move(1000, 60);
    IconImage(36).setContainer(&Picture7(27));
    Label1(297).move(4000, 60);
    ProgressPicture.setContainer(&Picture7(27));
    ProgressPicture.move(240, 0, 2400, 180);
    WidthPicture.setContainer(&ProgressPicture);
    WidthPicture.move(-2400, 0, 2400, 180);
    IconImage.add(26);

    // Panels the opening hides or tests: the full-text tip and the exam panel.
    Picture7.add(16).setVisible(false);
    Picture7.add(89).setVisible(false);
    // Scroll controls and their plain images (the tab strip is laid out with the mode panels).
    for (int i : {9, 10, 11, 12}) {
        IconImage.add(i);
    }
    // The covered text's viewport frame, in its panel around the viewport.
    ModeShape.add(9).setContainer(&TextModePicture);
    ModeShape(9).move(45, 345, 0, 0);
    Image10.add(4);
    WriteCommand.add(1);
    WriteCommand.add(2);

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
    DesignSteppingControls();
    DesignSentenceWordControls();
    DesignTextViewControls();
    DesignRestoredSettingControls();
    DesignOpeningEndControls();
    DesignEndOfStartupControls();
    DesignLessonNavControls();
    DesignPageControls();
    DesignSentenceClosingControls();
    DesignLayoutControls();
    // Last: it makes only the layout's members that the designs above have not made.
    DesignLayoutGroupControls();

    onLoad([this] { Form_Load(); });
    // The exit: any close of the window runs the exit button (Didede/startup/form1_exit.cpp).
}

Form1::~Form1() = default;

Variant& Form1::tmSlot(int n) {
    switch (n) {
        case 1:
            return TM1;
        case 2:
            return TM2;
        case 3:
            return TM3;
        case 4:
            return TM4;
        case 5:
            return TM5;
        case 6:
            return TM6;
        case 7:
            return TM7;
        case 8:
            return TM8;
        case 9:
            return TM9;
        case 10:
            return TM10;
        case 11:
            return TM11;
        case 12:
            return TM12;
        case 13:
            return TM13;
        case 14:
            return TM14;
        case 15:
            return TM15;
        case 16:
            return TM16;
        case 17:
            return TM17;
        case 18:
            return TM18;
        case 19:
            return TM19;
        case 20:
            return TM20;
        case 21:
            return TM21;
        case 22:
            return TM22;
        case 23:
            return TM23;
        case 24:
            return TM24;
        case 25:
            return TM25;
        case 26:
            return TM26;
        case 27:
            return TM27;
        case 28:
            return TM28;
        case 29:
            return TM29;
        case 30:
            return TM30;
        case 31:
            return TM31;
        case 32:
            return TM32;
        case 33:
            return TM33;
        case 34:
            return TM34;
        case 35:
            return TM35;
        case 36:
            return TM36;
        case 37:
            return TM37;
        case 38:
            return TM38;
        case 39:
            return TM39;
        case 40:
            return TM40;
        case 41:
            return TM41;
        case 42:
            return TM42;
        case 43:
            return TM43;
        case 44:
            return TM44;
        case 45:
            return TM45;
        case 46:
            return TM46;
        case 47:
            return TM47;
        case 48:
            return TM48;
        case 49:
            return TM49;
        case 50:
            return TM50;
        case 51:
            return TM51;
        case 52:
            return TM52;
        case 53:
            return TM53;
        case 55:
            return TM55;
        case 56:
            return TM56;
        case 57:
            return TM57;
        case 58:
            return TM58;
        case 59:
            return TM59;
        case 60:
            return TM60;
        case 61:
            return TM61;
        case 62:
            return TM62;
        case 63:
            return TM63;
        case 64:
            return TM64;
        case 65:
            return TM65;
        case 66:
            return TM66;
        case 67:
            return TM67;
        case 68:
            return TM68;
        case 69:
            return TM69;
        case 70:
            return TM70;
        case 71:
            return TM71;
        case 72:
            return TM72;
        case 73:
            return TM73;
        case 74:
            return TM74;
        case 75:
            return TM75;
        case 76:
            return TM76;
        case 77:
            return TM77;
        case 78:
            return TM78;
        case 79:
            return TM79;
        case 80:
            return TM80;
        case 81:
            return TM81;
        case 82:
            return TM82;
        case 83:
            return TM83;
        case 84:
            return TM84;
        case 85:
            return TM85;
        case 86:
            return TM86;
        case 87:
            return TM87;
        case 88:
            return TM88;
        case 89:
            return TM89;
        case 90:
            return TM90;
        case 91:
            return TM91;
        case 92:
            return TM92;
        case 93:
            return TM93;
        case 94:
            return TM94;
        case 95:
            return TM95;
        case 96:
            return TM96;
        case 97:
            return TM97;
        case 98:
            return TM98;
        case 99:
            return TM99;
        default:
            scratchSlot_ = Variant();
            return scratchSlot_;
    }
}

}  // namespace Didede
