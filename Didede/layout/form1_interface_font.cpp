// The interface font switch: on a screen that has "微软雅黑", the window's Chinese captions leave
// the Song face for it once, at start, after the first lesson is laid out. Only the face changes;
// size and styles stay. The face's line sits higher in its box than the Song face's, so the
// labels it switches move up a little (two pixels), and a few controls move by a pixel or more to
// keep their rows. Labels that carry the sentence font keep it, and so do the exam badge's title
// and close mark.
//
// The pass tests the face at the moment it runs: a label without a caption then, or in another
// face, keeps its font and place; captions of blanks count as captions.
#include <algorithm>

#include "Didede/state/form1.h"

namespace Didede {

namespace {

const QString kYaHei = QStringLiteral(u"微软雅黑");
const QString kSong = QStringLiteral(u"新宋体");

// Labels of Label1 the pass leaves alone: the sentence font's lines (hint lines and "中文："),
// and the exam badge's title and close mark.
constexpr int kKept[] = {114, 115, 116, 117, 118, 119, 120, 121, 122, 144, 151, 377, 386};
// Labels of Label1 that switch face but keep their place: the key and usage hint lines at the foot
// of the panels, their "更多" links, the covered text's blank line, the word panel's captions, the
// spelling notice and the "*" marks of three small panels.
constexpr int kSteady[] = {8,  11, 14,  38,  41,  42,  48,  65,  70,  74,
                           84, 85, 109, 150, 155, 159, 160, 210, 266, 267};

template <std::size_t N>
bool listed(const int (&list)[N], int index) {
    return std::find(std::begin(list), std::end(list), index) != std::end(list);
}

void up(platform::forms::Control& c, float twips) {
    c.setTop(c.top() - twips);
}

void right(platform::forms::Control& c, float twips) {
    c.setLeft(c.left() + twips);
}

}  // namespace

void Form1::DesignChoiceOptions() {
    // Four answer rows per panel, each with its clickable image in front; the captions come with
    // the question. Listen-and-choose shows an option once it has a text; the meaning choice's
    // four show with their panel.
    for (int i = 1; i <= 4; ++i) {
        const float top = 30 + 400 * (i - 1);
        const struct {
            LabelArray* answers;
            ImageArray* images;
            PictureBox* panel;
            bool shown;
        } panels[] = {{&Label8, &Image7, &SoundChineseModePicture, false},
                      {&Label5, &Image4, &SelectModePicture, true}};
        for (const auto& p : panels) {
            Label& answer = p.answers->add(i);
            answer.setContainer(p.panel);
            answer.setFont({kSong, 10.5f});
            answer.setAutoSize(true);
            answer.setBackStyle(0);
            answer.move(660, top);
            answer.setVisible(p.shown);
            Image& image = p.images->add(i);
            image.setContainer(p.panel);
            image.move(240, top, 300, 300);
            image.setVisible(p.shown);
        }
    }
}

void Form1::WinFont() {
    const float r = DpiRatio;

    AllNoteText.setFontName(kYaHei);
    for (int i = 1; i <= 4; ++i) {
        Label8(i).setFontName(kYaHei);
        Label5(i).setFontName(kYaHei);
    }
    for (int i = 1; i <= 4; ++i) {
        up(Label8(i), 45 * r);
        up(Image7(i), -15 * r);
    }
    for (Label* l : {&MiniLabel, &RegLabel}) {
        l->setFontName(kYaHei);
        up(*l, 30 * r);
        right(*l, -15 * r);
    }
    for (int i = 1; i <= 4; ++i) {
        up(Label5(i), 45 * r);
        up(Image4(i), -15 * r);
    }

    // Every control by its kind: the bought buttons, the option buttons and the frames. The
    // window's one standard button is another kind and keeps its face.
    for (platform::forms::Control* c : controls()) {
        const QString kind = c->typeName();
        if (kind == QLatin1String("Command")) {
            auto* button = static_cast<CommandButton*>(c);
            button->setFontName(kYaHei);
            // The caption drawn again in the new face; a disabled button drawn again disabled.
            button->setCaption(button->caption());
            if (!button->isEnabled()) {
                button->setEnabled(true);
                button->setEnabled(false);
            }
        } else if (kind == QLatin1String("OptionButton")) {
            c->setFontName(kYaHei);
            up(*c, 30 * r);
        } else if (kind == QLatin1String("Frame")) {
            c->setFontName(kYaHei);
        }
    }

    SenNoteText.setFontName(kYaHei);
    up(SenNoteText, 45 * r);
    NoneNoteLabel.setFontName(kYaHei);
    CurrentWordTextLabel(1).setFontName(kYaHei);
    // Word fill's "更多" stays right of its key-hint line as that line measures in the Song face.
    Label1(85).setLeft(Label1(48).left() + Label1(48).width() + 120 * r);
    right(Label1(11), 30 * r);
    right(Label1(50), 30 * r);
    right(IconImage(2), 30 * r);
    right(Label1(74), 90 * r);
    right(Label1(155), 60 * r);
    Picture7(17).setWidth(Picture7(17).width() + 150 * r);
    up(Command12(15), 15 * r);
    for (int i : {72, 64, 46, 61, 77}) {
        up(Label1(i), 15 * r);
    }
    for (int i = 406; i <= 410; ++i) {
        right(Label1(i), -30 * r);
    }

    // The labels still in the Song face.
    for (int i : Label1.indexes()) {
        if (listed(kKept, i)) {
            continue;
        }
        Label& label = Label1(i);
        if (!label.caption().isEmpty() && label.fontName() == kSong) {
            label.setFontName(kYaHei);
            if (!listed(kSteady, i)) {
                up(label, 30 * r);
            }
        }
    }
}

}  // namespace Didede
