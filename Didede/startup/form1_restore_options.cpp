// The Chinese-font flags, the self-built book names and the option menus at start: the course
// tree's font when "微软雅黑" is installed, which views show their Chinese in it, the word font of
// sentence browse, the defaults of the general slots, the names of the self-built textbooks, and
// eight option settings shown on the menu holder.
#include "Didede/menus/form2.h"
#include "Didede/startup/restored_values_p.h"

namespace Didede {

using namespace Didede::startup;
using platform::runtime::equalsOrUnevaluable;
using platform::runtime::isEqual;

namespace {

const QString kYaHei = QStringLiteral(u"微软雅黑");

// The slot holds exactly the text `text` ("0" is not " 0", "00" or the empty text).
bool slotIs(const Variant& slot, const char* text) {
    return slot.isText() && slot.toText() == QLatin1String(text);
}

// A slot that holds "0" takes its default. An unset or empty slot (no settings file, a short one,
// or one that saved it empty) counts as "0": a self-built textbook without a name would stay
// nameless for good, and an empty name is no course folder.
void defaultWhenZero(Variant& slot, const QString& fallback) {
    if (slot.isEmpty() || slotIs(slot, "0") || (slot.isText() && slot.toText().isEmpty())) {
        slot = fallback;
    }
}

}  // namespace

void Form1::RestoreFontFlagsAndOptionMenus() {
    // The course tree in "微软雅黑" with 18-pixel rows (not scaled) when the font is installed.
    if (equalsOrUnevaluable(WinOrder, 1)) {
        TreeView1.setFontName(kYaHei);
        TreeView1.setItemHeight(18);
    }

    // The views whose saved Chinese font is "微软雅黑". A value the file does not deliver
    // cannot be compared, and a failed test counts as met: its flag is set.
    for (const auto& [value, flag] :
         {std::pair<int, Variant*>{92, &AllYaHei}, std::pair<int, Variant*>{96, &SenYaHei}}) {
        const auto name = SetFileValue(value);
        if (!name || *name == kYaHei) {
            *flag = true;
        }
    }
    if (const auto name = SetFileValue(104); !name || *name == kYaHei) {
        MiniYaHei = true;
    }

    // A first start with the font installed shows every view's Chinese in it.
    if (equalsOrUnevaluable(WinOrder, 1) && equalsOrUnevaluable(StartCount, 1)) {
        AllYaHei = true;
        SenYaHei = true;
        MiniYaHei = true;
    }

    // The English word font of sentence browse, as saved; a size that is no number leaves the
    // size alone.
    platform::forms::Label& words = SenWordLabel(0);
    if (const auto name = SetFileValue(93); name && !name->isEmpty()) {
        words.setFontName(*name);
    }
    if (const auto points = fontSizeValue(*this, 94)) {
        words.setFontSize(*points);
    }

    // The left margin of the word-label rows.
    fwl = 390;

    // The picked-sentence textbook and the five self-built textbooks.
    defaultWhenZero(TM1, QStringLiteral("1"));
    PickIndex = TM1;
    defaultWhenZero(TM4, QStringLiteral(u"[自建]课本1"));
    PickBook = TM4;
    Variant* const books[] = {&TM6, &TM7, &TM8, &TM38, &TM39};
    for (int i = 0; i < 5; ++i) {
        defaultWhenZero(*books[i], QStringLiteral(u"[自建]课本%1").arg(i + 1));
    }
    NewBook1 = TM6;
    NewBook2 = TM7;
    NewBook3 = TM8;
    NewBook4 = TM38;
    NewBook5 = TM39;

    Form2& m = form2();
    // What continuous play of the full text does at the end of the lesson: the tick is the
    // setting (the items carry none when the holder loads).
    for (int i = 0; i <= 2; ++i) {
        if (slotIs(TM10, QByteArray::number(i).constData())) {
            m.ReadEnd(i).setChecked(true);
        }
    }

    defaultWhenZero(TM13, QStringLiteral("1"));

    // The Chinese read-aloud item names the action a click performs.
    m.bjk(2).setCaption(slotIs(TM14, "0") ? QStringLiteral(u"开启中文朗读")
                                          : QStringLiteral(u"关闭中文朗读"));

    // Continuous play is ticked (and its lesson-end list offered) exactly when the player
    // plays on, that is when TM24 is "1".
    const bool continuous = slotIs(TM24, "1");
    m.bjk(5).setChecked(continuous);
    m.bjk(6).setEnabled(continuous);

    // How key sentences are shown: marked ("0"), not shown ("2"), else highlighted.
    const int keyItem = slotIs(TM25, "0") ? 0 : (slotIs(TM25, "2") ? 2 : 1);
    for (int i = 0; i <= 2; ++i) {
        m.KeySenMode(i).setChecked(i == keyItem);
    }

    // The pass threshold of sentence ordering in force is the one the file keeps (90 when it
    // keeps "0" or nothing), with its item ticked.
    defaultWhenZero(TM26, QStringLiteral("90"));
    OrderRightRes = platform::runtime::val(TM26.toText());
    static constexpr int kThresholds[] = {100, 90, 80, 70, 60, 50};
    for (int i = 0; i < 6; ++i) {
        if (isEqual(OrderRightRes, kThresholds[i]).value_or(false)) {
            m.RightNum(i).setChecked(true);
        }
    }

    // The sub-mode of sentence recall, with the panels and items that belong to it.
    const int recall = slotIs(TM27, "1") ? 1 : (slotIs(TM27, "2") ? 2 : 0);
    for (int i = 0; i <= 2; ++i) {
        m.ClickModeNum(i).setChecked(i == recall);
    }
    m.CueWordPlay.setVisible(recall == 0);
    m.SetReadInt.setVisible(recall == 0);
    SoundChineseModePicture.setVisible(recall == 2);
    m.CurrentClickMode(2).setVisible(recall == 2);
    ClickWordModeCommand(4).setVisible(recall != 2);

    // How new words are marked: "0" stands for the highlight.
    ShowKeyMode = TM28;
    if (slotIs(TM28, "0")) {
        ShowKeyMode = 2;
    }
    const bool highlight = isEqual(ShowKeyMode, 2).value_or(false);
    const bool marker = !highlight && isEqual(ShowKeyMode, 1).value_or(false);
    m.nlf(3).setChecked(marker);
    m.nlf(4).setChecked(highlight);
    m.nlf(5).setChecked(!highlight && !marker);
    m.nlf(7).setVisible(highlight);
    m.nlf(6).setVisible(highlight);

    // The word loop of sentence recall's word card.
    m.CueWordPlay.setChecked(!slotIs(TM31, "0"));
}

}  // namespace Didede
