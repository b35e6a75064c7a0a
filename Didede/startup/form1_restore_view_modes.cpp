// The pass score, the click and view modes, the key-sentence colour and the word list at start,
// right after the study position: the pass score starts afresh at every start, the rest comes
// back from the settings file, and the one-shot focus timer settles the window once the start-up
// is over.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::isEqual;

namespace {

// Every score passes until the learner picks a pass score.
constexpr double kNoPassScore = -1000;

}  // namespace

void Form1::RestorePassScoreAndViewModes() {
    Form2& m = form2();

    // The pass score is never restored: no pass-score item is ticked.
    SetFraction = kNoPassScore;
    for (int i = 0; i <= 4; ++i) {
        m.WriteFraSet(i).setChecked(false);
    }

    // The click mode of the covered text ticks its one item; a click mode that is no number at
    // all (the empty text included) names no cover and ticks none (three ticks would offer
    // three covers at once).
    for (int i = 0; i <= 2; ++i) {
        m.RSW(i).setChecked(false);
    }
    const auto clickModeIs = [this](int n) {
        return platform::runtime::isEqual(ClickMode, Variant(n)).value_or(false);
    };
    if (clickModeIs(1)) {
        m.RSW(1).setChecked(true);
    } else if (clickModeIs(2)) {
        m.RSW(0).setChecked(true);
    } else if (clickModeIs(3)) {
        m.RSW(2).setChecked(true);
    }

    // The tab marker on the restored mode's tab (mode 12 has no tab: the marker's image and
    // left shape stay where they are).
    const float r = DpiRatio;
    const auto mode = indexOf(ModeIndex);
    if (mode && *mode != 12 && TabImage.isLoaded(*mode)) {
        IconImage(16).setLeft(TabImage(*mode).left());
        ModeShape(18).setLeft(IconImage(16).left() - 30 * r);
    }
    ModeShape(27).setLeft(ModeShape(18).left() + 15 * r);

    // The view of the word panel: browse and click-to-show offer the reading and playing
    // items, the meaning choice (any other text, or none) its panel and the score item.
    takeText(*this, 72, ViewIndex);
    const bool browse = isEqual(ViewIndex, Variant(QStringLiteral("1"))).value_or(false);
    const bool clickToShow = isEqual(ViewIndex, Variant(QStringLiteral("2"))).value_or(false);
    const bool reading = browse || clickToShow;
    m.WordLate(browse ? 0 : (clickToShow ? 1 : 2)).setChecked(true);
    SelectModePicture.setVisible(!reading);
    for (platform::forms::Menu* item :
         {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime, &m.vju,
          &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
        item->setVisible(reading);
    }
    m.SelectPlayMode(2).setVisible(!reading);
    m.SelectPlayMode(3).setVisible(!reading);

    // The automatic next lesson: one setting shown on the sentence-browse and video menus.
    tickFromValue(*this, 73, m.AutoNextLesson);
    m.htm(1).setChecked(m.AutoNextLesson.isChecked());

    // The focus timer runs once, after the start-up.
    SetFocusTimer.setEnabled(true);

    // The key-sentence colour on label 0 of the full text, which ends transparent carrying it:
    // the panel's colour when key sentences are marked or not shown, else the highlight colour.
    // A colour never stored takes the design's light yellow: unset, it would read as black, and
    // a key sentence would show as a black bar with its words drawn in black on it.
    takeNumber(*this, 40, SenColor);
    if (SenColor.isEmpty()) {
        SenColor = platform::forms::rgb(255, 255, 0);
    }
    platform::forms::Label& label0 = AllWordTextLabel(0);
    label0.setBackStyle(1);
    if (TM25.isText() &&
        (TM25.toText() == QStringLiteral("0") || TM25.toText() == QStringLiteral("2"))) {
        label0.setBackColor(AllWordTextPicture.backColor());
    } else if (const auto colour = platform::runtime::cLng(SenColor.toVal())) {
        label0.setBackColor(*colour);
    }
    label0.setBackStyle(0);

    // The study mode of the new-word list, the item index itself in both lists (a number
    // outside 0 to 3 ticks none).
    takeNumber(*this, 63, WordStudyIndex);
    const auto view = indexOf(WordStudyIndex);
    for (Form2::MenuArray* list : {&m.WordPoint, &m.ClickListWord}) {
        for (int i = 0; i <= 3; ++i) {
            (*list)(i).setChecked(false);
        }
        if (view && *view >= 0 && *view <= 3) {
            (*list)(*view).setChecked(true);
        }
    }

    // The new-word list hidden (1) or shown; its settings only while it is shown.
    takeNumber(*this, 64, CloseWord);
    const bool hidden = isEqual(CloseWord, 1).value_or(false);
    m.CloseWordList.setCaption(hidden ? QStringLiteral(u"显示生词列表")
                                      : QStringLiteral(u"隐藏生词列表"));
    m.WordStudyMode.setEnabled(!hidden);
}

}  // namespace Didede
