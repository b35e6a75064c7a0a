// The timing display and the Chinese of the current sentence: the times in the timing editor,
// the mask of the Chinese handed to every panel, the show state of the Chinese of seven modes
// applied again at every sentence change (so no panel shows a stale or the wrong one of the
// pair), the last-sentence hint and free spelling's check state.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kShowChinese = QStringLiteral("显示中文");
const QString kHideChinese = QStringLiteral("隐藏中文");

// The times of the backup engine are milliseconds; a time that is no number keeps the old
// display and value.
void showSeconds(platform::forms::TextBox& box, Variant& seconds, const Variant& time, bool ms) {
    if (!ms) {
        box.setText(time.toText());
        seconds = time;
        return;
    }
    if (const std::optional<double> n = time.toNumber()) {
        const double quotient = *n / 1000;
        box.setText(platform::runtime::cStr(quotient));
        seconds = quotient;
    }
}

}  // namespace

QString Form1::ChineseMask(const QString& chinese) {
    QString mask;
    mask.reserve(chinese.size());
    for (const QChar c : chinese) {
        const bool kept = c == u'。' || c == u'，' || c == u'！' || c == u'？';
        mask += kept ? c : QChar(u'■');
    }
    return mask;
}

void Form1::ShowTimingAndChinese() {
    const float r = DpiRatio;
    Form2& menus = form2();

    // The times.
    const bool ms = Option3.value();
    showSeconds(Text1(0), SenStartSecond, S1, ms);
    showSeconds(Text1(1), SenEndSecond, S2, ms);

    // The Chinese for the panels that show it, its mask for every mask label.
    const QString chinese = SenChineseLabel.caption();
    for (int i : {116, 118, 120}) {
        Label1(i).setCaption(chinese);
    }
    Label1(114).setCaption(ChineseMask(chinese));
    for (int i : {115, 117, 119, 121, 151, 122}) {
        Label1(i).setCaption(Label1(114).caption());
    }
    SetChineseLabel();
    Picture7(3).setTop(Label1(116).top() + Label1(116).height() + 45 * r);

    // The Chinese or its mask in seven modes, whatever mode is current: the menu caption
    // first, then the labels (free spelling the other way round).
    const bool recallHidden = equalsOrUnevaluable(ClickChineseCheck, 0);
    menus.ClickSetChinese.setCaption(recallHidden ? kShowChinese : kHideChinese);
    ClickWordChineseLabel.setVisible(!recallHidden);
    Label1(122).setVisible(recallHidden);

    const bool dictationHidden = equalsOrUnevaluable(WordChineseCheck, 0);
    menus.SenSetChinese.setCaption(dictationHidden ? kShowChinese : kHideChinese);
    WriteWordChineseLabel.setVisible(!dictationHidden);
    Label1(115).setVisible(dictationHidden);

    const bool browseHidden = equalsOrUnevaluable(SenChineseCheck, 0);
    menus.SenModeChinese.setCaption(browseHidden ? kShowChinese : kHideChinese);
    SenChineseLabel.setVisible(!browseHidden);
    Label1(114).setVisible(browseHidden);
    ShowNoteLine(!browseHidden);

    if (equalsOrUnevaluable(WriteChineseCheck, 0)) {
        WriteSenChineseLabel.setCaption(Label1(114).caption());
        WriteSenChineseLabel.setForeColor(Label1(114).foreColor());
        menus.SetChineseText.setCaption(kShowChinese);
    } else {
        WriteSenChineseLabel.setCaption(chinese);
        WriteSenChineseLabel.setForeColor(0);
        menus.SetChineseText.setCaption(kHideChinese);
    }

    const struct {
        const Variant& check;
        platform::forms::Menu& item;
        int shown, mask;
    } pairs[] = {{OrderChineseCheck, menus.OrderSetChinese, 120, 121},
                 {GetChineseCheck, menus.GetChinese, 118, 119},
                 {BackChineseCheck, menus.BackSetChinese, 116, 117}};
    for (const auto& p : pairs) {
        const bool hidden = equalsOrUnevaluable(p.check, 0);
        p.item.setCaption(hidden ? kShowChinese : kHideChinese);
        Label1(p.shown).setVisible(!hidden);
        Label1(p.mask).setVisible(hidden);
    }
    Text1(2).setVisible(false);

    // At the last sentence of the order a short hint, hidden again by Timer25(7): the
    // window-wide one, none in modes 1, 3, 5, 9 and 12. The video panel's stands at the video's
    // last sentence, whatever the text's order: the video plays in time order and its next step
    // there ends the lesson, while under a sorted text the order's last entry may be any
    // sentence, the first one too.
    const int mode = static_cast<int>(ModeIndex.toVal());
    if (!SenNextCommand.isEnabled() && mode != 1 && mode != 3 && mode != 5 && mode != 9 &&
        mode != 12) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
    if (mode == 5 && f.toVal() == platform::runtime::val(SenCountLabel.caption())) {
        Picture7(15).zOrder(0);
        Picture7(15).setVisible(true);
        Timer25(7).setEnabled(true);
    }
    CommandCaption();

    // Free spelling: no check yet, and the red mark of the English hint cleared.
    if (equalsOrUnevaluable(ModeIndex, 7)) {
        WrongLetterPos = 1;
        PenLetterIndex = 0;
        SpellChecked = false;
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(static_cast<int>(SenEnglishTextLabel.caption().size()));
        RichTextBox2.setSelFontName(equalsOrUnevaluable(WriteEnglishCheck, 1)
                                        ? QStringLiteral("Arial")
                                        : QStringLiteral("Times New Roman"));
        RichTextBox2.setSelColor(0);
        RichTextBox2.setSelUnderline(false);
        RichTextBox2.setSelStart(0);
        RichTextBox2.setSelLength(0);
    }
}

void Form1::HideLastSentenceHints() {
    Timer25(7).setEnabled(false);
    Picture7(17).setVisible(false);
    Picture7(15).setVisible(false);
}

}  // namespace Didede
