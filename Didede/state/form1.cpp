#include "Didede/state/form1.h"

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

    onLoad([this] { Form_Load(); });
    // Closing the main window ends the program, as the last window's unload did in the original.
    setCloseProcedure([this] {
        if (unload()) {
            platform::forms::Forms::end();
        }
    });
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
