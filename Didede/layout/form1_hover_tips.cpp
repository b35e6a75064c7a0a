// The small panels that come and go under the pointer: the vocabulary-class tips of the word
// panels, the end notice kept up while the pointer rests on its words, the video panel's sentence
// tip, the word-sentence popup dragged by its Chinese line, and the usage tips of the full text and
// its word list. A tip stays up once shown until the handler of the surface beneath hides it;
// there are no timed tool tips. The edge grips share the label array's move handler.
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Label;
using platform::forms::PictureBox;
using platform::forms::vbLeftButton;

namespace {

constexpr int kRightGrip = 237;
constexpr int kBottomGrip = 238;

// The class tip's text: the class name of the tag "(初中)" without its parentheses, then "词汇".
QString classTipText(const QString& tag) {
    QString name = tag;
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return name + QStringLiteral(u"词汇");
}

// A tip panel holding one auto-sized label, hidden until a hover shows it; in `container`, or
// on the window itself when that is null.
PictureBox& designTip(Form1& f, int panel, int label, PictureBox* container, float labelLeft) {
    PictureBox& tip = f.Picture7.add(panel);
    if (container) {
        tip.setContainer(container);
    }
    tip.move(0, 0, 1200, 300);
    tip.setBorderStyle(1);
    tip.setBackColor(platform::forms::rgb(255, 255, 225));
    tip.setVisible(false);
    Label& text = f.Label1.add(label);
    text.setContainer(&tip);
    text.setBackStyle(0);
    text.setAutoSize(true);
    text.move(labelLeft, 45);
    return tip;
}

}  // namespace

void Form1::HideClickHints() {
    for (int hint : {41, 30}) {
        if (Picture7.isLoaded(hint)) {
            Picture7(hint).setVisible(false);
        }
    }
}

void Form1::popupMenu(platform::forms::Menu& menu) {
    HideClickHints();
    platform::forms::Form::popupMenu(menu);
}

void Form1::popupMenu(platform::forms::Menu& menu, float x, float y) {
    HideClickHints();
    platform::forms::Form::popupMenu(menu, x, y);
}

void Form1::DesignHoverTipControls() {
    // The class tags beside the word of the word panel and of word fill; the word level's
    // bookkeeping writes the tag and shows it.
    const struct {
        int panel;
        int label;
        PictureBox* page;
        float left;
        float top;
    } tags[] = {{64, 272, &VoiceModePicture, 3360, 360},
                {65, 273, &CurrentWordModePicture, 6720, 90}};
    for (const auto& t : tags) {
        PictureBox& badge = Picture7.add(t.panel);
        badge.setContainer(t.page);
        badge.move(t.left, t.top, 810, 270);
        badge.setBorderStyle(0);
        badge.setVisible(false);
        Label& tag = Label1.add(t.label);
        tag.setContainer(&badge);
        tag.setBackStyle(0);
        tag.setAutoSize(true);
        // At the badge's left edge: the word level makes the badge only a little wider than
        // its tag.
        tag.move(0, 45);
    }
    // The tips: class (68, 70), star level (60, 69) and new word (74, 73) of the word panel and
    // of word fill. Each tip's width is set where it shows: its label's width and the margins.
    designTip(*this, 68, 276, &VoiceModePicture, 60);
    designTip(*this, 60, 265, &VoiceModePicture, 60);
    designTip(*this, 74, 304, &VoiceModePicture, 45);
    designTip(*this, 70, 277, &CurrentWordModePicture, 60);
    designTip(*this, 69, 278, &CurrentWordModePicture, 60);
    designTip(*this, 73, 301, &CurrentWordModePicture, 45);
    // The points tip of the statistics panel, which puts it in itself beside its rating frame.
    designTip(*this, 21, 225, nullptr, 60);
    // The video panel's sentence tip over its sentence bar (Label3_MouseMove fills and sizes it).
    designTip(*this, 36, 56, &VideoModePicture, 105);
    // The word-sentence popup's Chinese line, its drag handle (the word list fills the popup and
    // places it).
    Label& chinese = Label1.add(227);
    chinese.setContainer(&Picture7(49));
    chinese.setAutoSize(true);

    Picture4.onMouseDown([this](int Button, int Shift, float X, float Y) {
        Picture4_MouseDown(Button, Shift, X, Y);
    });
}

void Form1::Label1_MouseMove(int index, int button, int, float x, float y) {
    const float r = DpiRatio;
    switch (index) {
        case kRightGrip:
        case kBottomGrip:
            GripLabel_MouseMove(index, button, x, y);
            break;
        case 273: {
            // Word fill's class tip under its tag, the page's other tips gone.
            PictureBox& tip = Picture7(70);
            PictureBox& tag = Picture7(65);
            tip.setLeft(tag.left());
            tip.setVisible(true);
            // In front of the panel's boxes below the tag (word fill's test box reaches up to it);
            // a move onto them hides the tip again.
            tip.zOrder(0);
            tip.setTop(tag.top() + tag.height() + 30 * r);
            Picture7(69).setVisible(false);
            Label1(277).setCaption(classTipText(Label1(272).caption()));
            tip.setWidth(Label1(277).width() + 120 * r);
            Picture7(73).setVisible(false);
            break;
        }
        case 272: {
            PictureBox& tip = Picture7(68);
            PictureBox& tag = Picture7(64);
            tip.setLeft(tag.left());
            tip.setVisible(true);
            // In front of the panel's boxes below the tag (word fill's test box reaches up to it);
            // a move onto them hides the tip again.
            tip.zOrder(0);
            tip.setTop(tag.top() + tag.height() + 30 * r);
            Picture7(60).setVisible(false);
            Label1(276).setCaption(classTipText(Label1(272).caption()));
            tip.setWidth(Label1(276).width() + 120 * r);
            Picture7(74).setVisible(false);
            break;
        }
        case 127:
        case 128:
            // "点击" "这里": the end notice stays while the pointer rests on it.
            Timer25(7).setEnabled(false);
            break;
        case 56:
            if (Picture7(36).isVisible()) {
                Picture7(36).setVisible(false);
            }
            break;
        case 227:
            // The word-sentence popup follows the left button alone, its grabbed point under the
            // pointer.
            if (button == vbLeftButton) {
                PictureBox& popup = Picture7(49);
                popup.move(popup.left() - DragX + x, popup.top() - DragY + y);
            }
            break;
        case 129:
            Picture7(16).setVisible(false);
            break;
        case 270:
            for (int tip : {61, 67, 71}) {
                Picture7(tip).setVisible(false);
            }
            break;
        case 134:
            // The popup opened from the word list's menu stays.
            if (!MenuWordSen) {
                Picture7(49).setVisible(false);
            }
            KeyReturn();
            break;
        default:
            break;
    }
}

void Form1::Picture4_MouseDown(int, int, float, float) {
    HideWordCard();
}

}  // namespace Didede
