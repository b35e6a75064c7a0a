// The sentence orders: alphabetical, by length and by difficulty. An order never touches the
// records or the lesson file; it lives in the hidden list List4 (one item per sentence, sorted by
// the user's collation) and in the arrangement of the two text views, whose rows are stacked
// again from the top in list order and numbered by position. Stepping and automatic advance walk
// List4 by position.
#include <QWidget>

#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/textviews/sentence_order.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// List4 holds exactly `items`, in their order (already sorted by the user's collation).
void fillOrderList(platform::forms::ListBox& list, const QStringList& items) {
    list.setSorted(false);
    list.clear();
    for (const QString& item : items) {
        list.addItem(item);
    }
    list.setSorted(true);
}

int sentenceCount(Form1& form) {
    return static_cast<int>(platform::runtime::val(form.SenCountLabel.caption()));
}

// The counters and step buttons of the current sentence at its place in the sorted order.
void showPlaceInOrder(Form1& form) {
    form.SyncSentenceOrder();
    form.Label1(9).setCaption(platform::runtime::cStr(form.List4Index.toVal() + 1) +
                              QStringLiteral(" / ") + form.AllSenCount.toText());
    for (int counter : {83, 10, 43, 71, 20}) {
        form.Label1(counter).setCaption(form.Label1(9).caption());
    }
    form.SetNavigationEnabled();
    form.MirrorNavigationButtons();
    form.SetLastSentenceButtons();
    form.SetLessonEndButtons();
    form.SetFirstSentenceLookAlikes();
    form.CommandCaption();
}

}  // namespace

void Form1::ListOrder() {
    // The order from the stored menu item; any other text leaves it.
    static constexpr struct {
        const char* stored;
        int order;
    } kOrders[] = {{"0", 1}, {"1", 2}, {"3", 3}, {"4", 4}, {"6", 5}, {"7", 6}};
    for (const auto& row : kOrders) {
        if (TM57.toText() == QLatin1String(row.stored)) {
            om = row.order;
        }
    }
    List4.clear();

    const Form4& menu = form4();
    const textviews::DifficultyScorer scorer(
        LessonData.toText(), {menu.WordSort1, menu.WordSort2, menu.WordSort3, menu.WordSort4,
                              menu.WordSort5, menu.WordSort6, menu.WordSort7});
    const bool falling = equalsOrUnevaluable(om, 6);
    QStringList items;
    const int count = sentenceCount(*this);
    for (int n = 1; n <= count && BasicLabel.isLoaded(n); ++n) {
        const textviews::DifficultyScorer::Scored s = scorer.score(BasicLabel(n).caption());
        const int key = falling ? 100 - s.score : s.score;
        items.append(
            textviews::orderItem(textviews::threeDigits(key) + QLatin1Char(':') + s.text, n));
    }
    textviews::sortOrderItems(items);
    fillOrderList(List4, items);
}

void Form1::SelectOrder() {
    f = 1;
    ShowSentence();
    SenPlaySound();
    SetPictureScroll();
    AllSen();
}

void Form1::SetOneSen() {
    List4.setListIndex(0);
    List4Index = 0;
    f = textviews::itemSentence(List4.list(0));
    ShowSentence();
    SenPlaySound();
    SetPictureScroll();
    AllSen();
}

std::optional<int> Form1::LastSentenceOfOrder() {
    const int count = sentenceCount(*this);
    if (count < 1 || List4.listCount() != count) {
        return std::nullopt;
    }
    const int last = textviews::itemSentence(List4.list(count - 1));
    if (last < 1 || last > count) {
        return std::nullopt;
    }
    return last;
}

void Form1::ShowSortingNotice() {
    platform::forms::PictureBox& notice = Picture7(90);
    notice.setLeft(SenModePicture.left());
    notice.setTop(SenModePicture.top());
    notice.setWidth(SenModePicture.width() - SenModePicture.left());
    notice.zOrder(0);
    notice.setVisible(true);
    // Painted before the work starts, which lets no event run in between.
    if (QWidget* shown = notice.widget()) {
        shown->repaint();
    }
}

void Form1::LessonShowOrder(bool firstCurrent) {
    const float r = DpiRatio;
    const int order = static_cast<int>(om.toVal());
    const Variant kept = f;
    platform::forms::PictureBox& notice = Picture7(90);
    const auto finish = [this, &notice] {
        HornImage(0).setVisible(false);
        notice.setVisible(false);
    };
    if (order <= 1) {
        finish();
        return;
    }

    // The mini strip has no room for the notice: it stood cut at the strip's edge.
    if (!equalsOrUnevaluable(ModeIndex, 12)) {
        ShowSortingNotice();
    }

    // A flowing-text course with its Chinese hidden shows English-only rows in a sorted order.
    if (IsFlowingTextCourse() && equalsOrUnevaluable(AllChineseCheck, 0)) {
        OnlyShowEnglish();
        ResetCommand_Click();
    }

    // The list of the alphabetical and length orders; the difficulty orders come filled.
    const int count = sentenceCount(*this);
    if (order >= 2 && order <= 4) {
        QStringList items;
        for (int n = 1; n <= count; ++n) {
            items.append(
                textviews::orderItem(textviews::orderKey(order, EnglishTextLabel(n).caption()), n));
        }
        textviews::sortOrderItems(items);
        fillOrderList(List4, items);
    }

    // The sentences in list order; an item naming no sentence of the lesson ends the re-lay where
    // it stands.
    std::vector<int> sentences;
    const int items = std::min(count, List4.listCount());
    for (int p = 0; p < items; ++p) {
        const int n = textviews::itemSentence(List4.list(p));
        if (n < 1 || n > count) {
            break;
        }
        sentences.push_back(n);
    }
    if (sentences.empty()) {
        finish();
        return;
    }

    // Full-text rows, each stacked under the row placed before it.
    const bool chineseShown = equalsOrUnevaluable(AllChineseCheck, 1);
    const float lineHeight = AllWordTextLabel(0).height();
    const int labels = static_cast<int>(AllWordCount.toVal());
    for (size_t p = 0; p < sentences.size(); ++p) {
        const int n = sentences[p];
        f = n;
        float target = 0;
        if (p == 0) {
            platform::forms::Image& first = AllVoiceImage(1);
            first.setTop(AllWordTextLabel(1).top() + AllWordTextLabel(1).height() / 2 -
                         first.height() / 2 - 15 * r);
            target = first.top();
        } else if (const int m = sentences[p - 1]; chineseShown) {
            target = AllChineseLabel(m).top() + AllChineseLabel(m).height() + 45 * r +
                     lineHeight / 2 - AllVoiceImage(n).height() / 2;
        } else {
            target = NoteImage(m).top() + NoteImage(m).height() + 210 * r +
                     (lineHeight - 315 * r) * 1.3f;
        }
        const float delta = AllVoiceImage(n).top() - target;
        // The sentence's word labels: back from the label before its end label to the end label
        // of the sentence before (the labels its underline marks).
        if (const int end = SentenceEndLabel(n, labels); end > 0) {
            for (int k = end - 1; k >= 1; --k) {
                platform::forms::Label& label = AllWordTextLabel(k);
                label.setTop(label.top() - delta);
                platform::forms::Line& line = AllWordLine(k);
                const float y = line.y1() - delta;
                line.setPoints(line.x1(), y, line.x2(), y);
                WordShape(k).setTop(WordShape(k).top() - delta);
                if (label.caption().startsWith(QLatin1Char('#'))) {
                    break;
                }
            }
        }
        AllChineseLabel(n).setTop(AllChineseLabel(n).top() - delta);
        AllVoiceImage(n).setTop(AllVoiceImage(n).top() - delta);
        NoteImage(n).setTop(NoteImage(n).top() - delta);
    }
    SetNumForm();

    // The first sentence of the order; a relayout keeps the sentence in hand. A video plays in
    // time order whatever the text's order: in the video mode the opening keeps the sentence the
    // video has started from.
    const bool orderFirst = firstCurrent && !equalsOrUnevaluable(ModeIndex, 5);
    if (orderFirst) {
        SetOneSen();
    } else {
        f = kept;
    }

    // Covered-text rows from the top of the canvas.
    const bool yaHei = AllYaHei.toFlag().value_or(false);
    platform::forms::Label& anchor = ChineseTextLabel(0);
    anchor.setTop(-135 * r - (anchor.height() - (yaHei ? 255 : 210) * r));
    const int englishHeight =
        static_cast<int>(platform::runtime::roundHalfEven(EnglishTextLabel(0).height()));
    for (size_t p = 0; p < sentences.size(); ++p) {
        const int n = sentences[p];
        const int m = p == 0 ? 0 : sentences[p - 1];
        platform::forms::Label& english = EnglishTextLabel(n);
        english.setTop(ChineseTextLabel(m).top() + ChineseTextLabel(m).height() + 60 * r);
        Text2(n).setTop(english.top());
        const float under = english.top() + english.height();
        SenLine(n).setPoints(english.left(), under, english.left() + english.width(), under);
        ChineseTextLabel(n).setTop(under + (yaHei ? 15 : 60) * r);
        ChinesePointLabel(n).setTop(ChineseTextLabel(n).top() - 45 * r);
        platform::forms::Image& horn = HornImage(n);
        const int hornHeight = static_cast<int>(platform::runtime::roundHalfEven(horn.height()));
        horn.setTop(english.top() + static_cast<float>(englishHeight / 2 - hornHeight / 2));
    }
    HornImage(0).setVisible(false);

    // Row numbers by position, and the place of the current sentence.
    for (size_t i = 1; i <= sentences.size(); ++i) {
        platform::forms::Label& number = SenNumLabel(static_cast<int>(i));
        number.setTop(AllVoiceImage(sentences[i - 1]).top() - 15 * r);
        number.setLeft(SenNumLabel(0).left() - 75 * r);
    }
    const int current = static_cast<int>(f.toVal());
    const auto at = std::find(sentences.begin(), sentences.end(), current);
    List4Index = at == sentences.end() ? 0 : static_cast<int>(at - sentences.begin());
    // The sentence kept was shown before this order was made (the opening shows it first): its
    // counters and step buttons take its place in the order now shown.
    if (!orderFirst) {
        showPlaceInOrder(*this);
    }

    finish();
    LoadWordList();
    ListMode();
    SetWordTop();
    SetKeyImage();
}

}  // namespace Didede
