// The new-word list's rows under the pointer. Each row has two hit areas, one over the word and its
// phonetic, one over the meaning; they behave alike and differ only in the column a click shows or
// hides and in the views in which a click plays the word instead. A press makes the row's word
// current (held: the word modes; right: the row menu), a click plays or reveals and puts the
// level, class and study-count badges beside the row, a double click opens the sentence tip, and
// in the listen view resting on a hidden word reads it after 250 ms.
#include "Didede/dictionary/word_list_menu_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"
#include "platform/runtime/variant.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::Label;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::differsOrUnevaluable;
using platform::runtime::equalsOrUnevaluable;

namespace {

// Whether a click on this hit area plays the word in view `view` (word area: browse and "看单词点出
// 词义"; meaning area: browse and "看词义点出单词"); otherwise it shows or hides its column.
bool clickPlays(int view, bool meaning) {
    return view == 0 || view == (meaning ? 2 : 1);
}

// The level badge's caption after its star picture, which takes the width of the level's picture
// (three stars are wider than the design's box), and the badge as wide as both, so that the class
// badge placed after it covers neither.
void placeLevelCaption(Form1& f) {
    const float r = f.DpiRatio;
    const platform::forms::Image& star = f.IconImage(67);
    Label& caption = f.Label1(270);
    caption.setLeft(star.left() + star.width() + 60 * r);
    f.Picture7(61).setWidth(caption.left() + caption.width() + 60 * r);
}

// The tag of a word area pressed over its row's phonetic.
const QString kPressOnPhonetic = QStringLiteral("phonetic");

}  // namespace

void Form1::DesignWordListRowControls() {
    // The badges beside a clicked row, inside the list: the level (star and caption), the class
    // and the study count ("*", the count and the mastered tick); the hover frame.
    PictureBox* const list = &WordListPicture;
    const Row badges[] = {
        {.index = 61,
         .container = list,
         .place = Place{0, 0, 1800, 330},
         .visibility = Visibility::Hidden},
        {.index = 67,
         .container = list,
         .place = Place{0, 0, 810, 270},
         .visibility = Visibility::Hidden},
        {.index = 71,
         .container = list,
         .place = Place{0, 0, 900, 270},
         .visibility = Visibility::Hidden},
    };
    design::applyDesign(Picture7, badges);
    for (int badge : {61, 67, 71}) {
        Picture7(badge).setBorderStyle(0);
        Picture7(badge).setBackColor(platform::forms::rgb(255, 255, 225));
    }
    const platform::forms::Font badgeFont{QStringLiteral("新宋体"), 9.0f};
    const Row captions[] = {
        {.index = 170,
         .container = &Picture7(71),
         .place = Place{150, 45},
         .caption = u"0",
         .font = badgeFont,
         .autoSize = true,
         .transparent = true},
        {.index = 209,
         .container = &Picture7(71),
         .place = Place{300, 45},
         .caption = u"√",
         .font = badgeFont,
         .autoSize = true,
         .transparent = true,
         .visibility = Visibility::Hidden},
        {.index = 210,
         .container = &Picture7(71),
         .place = Place{30, 45},
         .caption = u"*",
         .font = badgeFont,
         .autoSize = true,
         .transparent = true},
        {.index = 270,
         .container = &Picture7(61),
         .place = Place{360, 60},
         .caption = u"当前单词无分级",
         .font = badgeFont,
         .autoSize = true,
         .transparent = true},
    };
    design::applyDesign(Label1, captions);
    const Row frames[] = {
        {.index = 29, .container = list, .visibility = Visibility::Hidden},
        {.index = 37, .container = &Picture7(49), .place = Place{0, 0, 3000, 600}},
    };
    design::applyDesign(ModeShape, frames);
    ModeShape(29).setBorderColor(platform::forms::rgb(81, 142, 255));
    ModeShape(37).setBorderColor(platform::forms::rgb(123, 123, 123));

    // The sentence tip: a white panel, its background picture stretched under the words, and the
    // template of its word labels.
    PictureBox& tip = Picture7(49);
    tip.setBackColor(platform::forms::rgb(255, 255, 255));
    tip.setBorderStyle(0);
    const Row pictures[] = {
        {.index = 69, .container = &tip, .place = Place{0, 0, 3000, 600}},
    };
    design::applyDesign(IconImage, pictures);
    IconImage(69).setStretch(true);
    IconImage(69).zOrder(1);
    ModeShape(37).zOrder(1);
    Label& words = SenTipLabel(0);
    words.setContainer(&tip);
    words.setForeColor(platform::forms::rgb(0, 0, 0));
    words.setBackStyle(0);
    words.setAutoSize(true);
    words.setMousePointer(99);
    words.setTop(75);
    Label1(227).setForeColor(platform::forms::rgb(26, 26, 26));
    Label1(227).setBackStyle(0);
}

// --- The two hit areas: one handler each, both going to the shared steps ---

void Form1::EnglishClickLabel_MouseDown(int Index, int Button, int, float X, float) {
    // The word's area reaches over the phonetic cell; a press there is the phonetic's (the area
    // keeps where it was pressed in its tag until its click).
    const Label& pron = WordPronLabel(Index);
    Label& area = EnglishClickLabel(Index);
    const float pronLeft = pron.left() - area.left();
    area.setTag(X >= pronLeft && X < pronLeft + pron.width() ? kPressOnPhonetic : QString());
    ListRowPress(Index, Button, false);
}

void Form1::ChineseClickLabel_MouseDown(int Index, int Button, int, float, float) {
    ListRowPress(Index, Button, true);
}

void Form1::EnglishClickLabel_Click(int Index) {
    // Where a click on the word plays it, a click on the phonetic shows or hides the phonetic, as
    // the phonetic's own click does; where it reveals the word, it reveals both together.
    if (EnglishClickLabel(Index).tag() == kPressOnPhonetic &&
        clickPlays(static_cast<int>(WordStudyIndex.toVal()), false)) {
        WordPronLabel_Click(Index);
        return;
    }
    ListRowClick(Index, false);
}

void Form1::ChineseClickLabel_Click(int Index) {
    ListRowClick(Index, true);
}

void Form1::EnglishClickLabel_DblClick(int) {
    WordSenTip();
}

void Form1::ChineseClickLabel_DblClick(int) {
    WordSenTip();
}

void Form1::EnglishClickLabel_MouseMove(int Index, int, int, float, float) {
    ListRowHover(Index, EnglishClickLabel(Index));
}

void Form1::ChineseClickLabel_MouseMove(int Index, int, int, float, float) {
    ListRowHover(Index, ChineseClickLabel(Index));
}

void Form1::EnglishClickLabel_MouseUp(int Index, int Button, int, float, float) {
    ListRowRelease(Index, Button);
}

void Form1::ChineseClickLabel_MouseUp(int Index, int Button, int, float, float) {
    ListRowRelease(Index, Button);
}

void Form1::ListRowPress(int index, int button, bool meaning) {
    SeeMode = 2;
    if (button == vbLeftButton) {
        // Held 300 ms: the word fill with Alt, else the word study panel.
        const int hold = AllMiniWord ? 36 : 40;
        Timer25(hold).setEnabled(false);
        Timer25(hold).setEnabled(true);
    }
    ListRowIndex = index;
    WordInLesson();
    const bool onPron = !meaning && EnglishClickLabel(index).tag() == kPressOnPhonetic;
    if (button == vbLeftButton && !onPron &&
        clickPlays(static_cast<int>(WordStudyIndex.toVal()), meaning)) {
        SetReadIcon(index, true);
    }
    if (button != vbRightButton) {
        return;
    }
    PrepareWordListMenu(*this);
    popupMenu(form2().WordListSet);
}

void Form1::ListRowClick(int index, bool meaning) {
    const float r = DpiRatio;
    MenuWordSen = false;
    form32().hide();
    if (clickPlays(static_cast<int>(WordStudyIndex.toVal()), meaning)) {
        SetReadIcon(index, false);
        ReadWord();
    } else {
        // The column shown or hidden, by the look of its first cell.
        Label& first = meaning ? WordChineseLabel(index) : WordEnglishLabel(index);
        const int shown = (meaning ? WordChineseLabel(0) : WordEnglishLabel(0)).foreColor();
        const bool hide = first.foreColor() == shown;
        const int back = AllWordTextPicture.backColor();
        if (meaning) {
            WordChineseLabel(index).setForeColor(hide ? back : WordChineseLabel(0).foreColor());
        } else {
            WordEnglishLabel(index).setForeColor(hide ? back : WordEnglishLabel(0).foreColor());
            WordPronLabel(index).setForeColor(hide ? back : WordPronLabel(0).foreColor());
        }
    }
    Picture7(49).setVisible(false);
    SetFoc();

    // The badges: the row's level (or "当前单词无分级" and no level badge), its class and the
    // count.
    MarkListRowLevel(*this, WordEnglishLabel(index).caption());
    Picture7(71).setVisible(true);
    Picture7(61).move(WordAddImage(index).left() + 375 * r, WordAddImage(index).top() + 30 * r);
    placeLevelCaption(*this);
    SetListLevel();
    WordStudyAdd();
}

void Form1::SetListLevel() {
    const float r = DpiRatio;
    PictureBox& level = Picture7(61);
    Picture7(67).setLeft(!level.isVisible() ? level.left() : level.left() + level.width() + 30 * r);
    Picture7(67).setTop(level.top() - 15 * r);
    Picture7(71).move(Picture7(67).left() + Picture7(67).width(), Picture7(67).top());
    Picture7(67).setVisible(!Label1(275).caption().isEmpty());
    Picture7(71).setVisible(true);
}

void Form1::ListRowHover(int index, Label& area) {
    const float r = DpiRatio;
    SetFoc();
    ViewMode = 2;
    const bool listening = equalsOrUnevaluable(WordStudyIndex, 3);
    const bool wordHidden = WordEnglishLabel(index).foreColor() != WordEnglishLabel(0).foreColor();
    if (listening && wordHidden) {
        // A new row restarts the 250 ms; resting on the same row reads nothing more.
        if (differsOrUnevaluable(HoverRowIndex, index)) {
            Timer25(14).setEnabled(false);
            ListRowIndex = index;
            Timer25(14).setEnabled(true);
            if (!MenuWordSen) {
                Picture7(49).setVisible(false);
            }
        }
        HoverRowIndex = index;
    }
    Shape& frame = ModeShape(29);
    if (frame.left() != area.left() - 30 * r || frame.top() != area.top()) {
        frame.move(area.left() - 30 * r, area.top(), area.width() + 30 * r, area.height() + 15 * r);
    }
    frame.setVisible(listening);
    if (differsOrUnevaluable(MovedLabelIndex, index)) {
        for (int badge : {61, 67, 71}) {
            Picture7(badge).setVisible(false);
        }
        if (!MenuWordSen) {
            Picture7(49).setVisible(false);
        }
    }
    MovedLabelIndex = index;
}

void Form1::ListRowRelease(int index, int button) {
    if (AllSetWord) {
        OpenWebDictionary(WordEnglishLabel(index).caption());
    }
    Timer25(40).setEnabled(false);
    if (button == vbLeftButton) {
        Timer25(36).setEnabled(false);
    }
}

void Form1::WordListHoverTimer(int index) {
    Timer25(index).setEnabled(false);
    const int row = static_cast<int>(ListRowIndex.toVal());
    if (index == 14) {
        // The word rested on: heard, its icon lit for a moment.
        WordInLesson();
        ReadWord();
        SetReadIcon(row, true);
        Timer25(13).setEnabled(true);
    } else {
        SetReadIcon(row, false);
    }
}

}  // namespace Didede
