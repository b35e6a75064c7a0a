// Sentence ordering: the sentence stands as slots (OrderLabel hidden over its underline OrderLine)
// and its words lie below as tiles ShowClickLabel, sorted by their letters or their length; the
// learner clicks the tiles in the sentence's order. A right tile fills the next slot, a wrong one
// is counted; the last slot gives the sentence's accuracy (form1_ordering_results.cpp). The tiles,
// the placed words, the panel's buttons and its blank background answer the mouse here.
#include <algorithm>
#include <utility>
#include <vector>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kWordPointer = 99;
// The pressed look of a tile: one pixel at 96 dpi, whatever the display scale.
constexpr float kPressedShift = 15;

bool beginsWithLetter(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

int tileCount(const Form1& f) {
    return static_cast<int>(f.TestWordCount.toVal());
}

int wordCount(const Form1& f) {
    return static_cast<int>(f.SenWordCount.toVal());
}

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

void information(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

// The tile texts in ascending order of the menu's key, the lower-cased text or the length, equal
// keys in the order they came.
QStringList sortedTiles(QStringList texts, bool byLetters) {
    if (!byLetters) {
        std::stable_sort(texts.begin(), texts.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); });
        return texts;
    }
    std::vector<std::pair<QString, QString>> keyed;  // (key, text)
    keyed.reserve(static_cast<size_t>(texts.size()));
    for (const QString& text : texts) {
        keyed.emplace_back(text.toLower(), text);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    sorted.reserve(texts.size());
    for (const auto& [key, text] : keyed) {
        sorted << text;
    }
    return sorted;
}

// Steps on as the player's next button does, or takes its first-sentence action.
void stepOn(Form1& f) {
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
}

// From the first sentence on, in the order the steps take, to the first one whose ordering has
// not passed (the last one when every sentence has).
void toFirstUnpassed(Form1& f) {
    const auto passed = [&f] {
        const int current = static_cast<int>(f.f.toVal());
        return current >= 1 && f.BasicLabel.isLoaded(current) &&
               f.OrderPassed(platform::runtime::val(lessons::recordField(
                   f.BasicLabel(current).caption(), lessons::kOrderAccuracyField)));
    };
    f.SenFrist();
    while (passed() && f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    }
}

// The word at sentence position i becomes the current word and its card shows and reads it.
void showWordCard(Form1& f, int i) {
    f.ClickWordIndex = i;
    f.GetWord();
    f.SenWordIndex = i;
    f.GetWordToken();
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
    f.ReadWord();
    f.WordPictureSet();
    f.ShowWordPicture();
    f.SetWordButtons();
}

// The exam's dictation subject: word-order dictation when the learner's writing sub-mode, as the
// exam's start kept it (the fifth field of its record), is that dictation (WriteMode 2), else
// reverse dictation. The record comes back with an exam resumed after a restart, while the ticks
// of the writing-mode lists are set again only by a writing mode opened; a record without the
// field (kept by an earlier version) leaves the choice to the ticks.
bool examDictationIsWordOrder(Form1& f) {
    const QStringList fields = f.Label1(387).caption().split(QLatin1Char('^'));
    if (fields.size() >= 6 && !fields[4].isEmpty()) {
        return fields[4] == QStringLiteral("2");
    }
    return form2().LookWriteModeSet(0).isChecked();
}

}  // namespace

void Form1::DesignOrderingControls() {
    // The results panel: its captions and values on two rows, the bar along its foot; the pass
    // label Label1(294) and the link "再次测试" after the count of passed sentences.
    Control* const results = &Picture7(55);
    const auto text = [results](int index, const char16_t* caption, float left, float top,
                                Visibility shown = Visibility::Keep) {
        return Row{.index = index,
                   .container = results,
                   .place = Place{left, top},
                   .caption = caption,
                   .autoSize = true,
                   .transparent = true,
                   .visibility = shown};
    };
    const Row labels[] = {
        text(242, u"单词数量：", 120, 90),
        text(243, u"点击次数：", 2400, 90),
        text(244, u"正确率：", 4680, 90),
        text(245, u"完成句子：", 120, 510),
        text(246, u"0", 1260, 90),
        text(247, u"0", 3540, 90),
        text(248, u"-", 5580, 90),
        text(249, u"0", 1260, 510),
        text(250, u"/", 1500, 510),
        text(251, u"0", 1700, 510),
        text(252, u"平均正确率：", 4680, 510),
        text(253, u"0%", 5940, 510),
        text(254, u"每句平均：", 6720, 90),
        text(255, u"", 6300, 90),
        text(256, u"句", 2000, 510),
        text(295, u"再次测试", 3600, 510, Visibility::Hidden),
        text(318, u"0%", 7740, 90),
    };
    design::applyDesign(Label1, labels);
    // The bar: its track along the panel's foot and its fill, hidden while nothing has passed.
    const Row track[] = {{.index = 56, .container = results, .place = Place{120, 960, 7800, 90}}};
    design::applyDesign(Picture7, track);
    const Row fill[] = {{.index = 257,
                         .container = &Picture7(56),
                         .place = Place{0, 0, 0, 90},
                         .caption = u"",
                         .visibility = Visibility::Hidden}};
    design::applyDesign(Label1, fill);
    Label1(257).setBackColor(platform::forms::rgb(0x2a, 0x8a, 0x3a));
    const Row icons[] = {{.index = 58,
                          .container = results,
                          .place = Place{6000, 90, 240, 240},
                          .visibility = Visibility::Hidden}};
    design::applyDesign(IconImage, icons);
    // The pass label and the icon of a complete lesson join the row of passed sentences.
    Label1(294).setContainer(results);
    Label1(294).setTop(510);
    IconImage(59).setContainer(results);
    IconImage(59).setTop(510);

    // The read, reset and hint buttons on the row of the panel's other buttons.
    const Row buttons[] = {
        {.index = 3,
         .container = &OrderModePicture,
         .place = Place{2700, 7650, 1095, 375},
         .caption = u"朗读"},
        {.index = 4,
         .container = &OrderModePicture,
         .place = Place{3900, 7650, 1095, 375},
         .caption = u"重置"},
        {.index = 6,
         .container = &OrderModePicture,
         .place = Place{5100, 7650, 1095, 375},
         .caption = u"提示",
         .toolTip = u"注意：提示次数计入点击次数内"},
    };
    design::applyDesign(OrderModeCommand, buttons);

    OrderModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        OrderModePicture_MouseDown(Button, Shift, X, Y);
    });
    OrderModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        OrderModePicture_MouseMove(Button, Shift, X, Y);
    });
    OrderModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        OrderModePicture_MouseUp(Button, Shift, X, Y);
    });
}

void Form1::ShowClickSet() {
    const int n = tileCount(*this);
    const bool byLetters = form2().WordOrderTab(0).isChecked();
    QStringList texts;
    texts.reserve(n);
    for (int k = 1; k <= n; ++k) {
        texts << ShowClickLabel(k).caption();
    }
    // Ascending by the key, equal keys keeping their order: the order of taking the largest key
    // (the highest index among equals) round by round and putting it in front, found by one sort
    // instead of a pass over every tile per tile, which a sentence of thousands of words could not
    // afford.
    const QStringList sorted = sortedTiles(texts, byLetters);

    const float r = DpiRatio;
    const float size = SenWordLabel(1).font().size;
    for (int k = 1; k <= n; ++k) {
        Label& tile = ShowClickLabel(k);
        const Label& before = ShowClickLabel(k - 1);
        tile.setCaption(sorted[k - 1]);
        platform::forms::Font font = tile.font();
        font.size = size;
        tile.setFont(font);
        tile.setLeft(before.left() + before.width() + 180 * r);
        tile.setTop(before.top());
        tile.setVisible(true);
        tile.zOrder(0);
        // A word that runs past the margin starts a new row under the sentence's first word; a
        // tile ending in anything but a small letter ("I") stays on its row.
        const QString caption = tile.caption();
        const QChar last = caption.isEmpty() ? QChar() : caption.back();
        if (last >= QLatin1Char('a') && last <= QLatin1Char('z') &&
            tile.left() + tile.width() > OrderModePicture.width() - 300 * r) {
            tile.setTop(before.top() + before.height() + 60 * r);
            tile.setLeft(ShowClickLabel(1).left());
        }
        ShowClickLabel(1).setLeft(OrderLabel(1).left());
    }
}

bool Form1::OrderPassed(double accuracy) const {
    return accuracy > OrderRightRes.toVal() || accuracy == 100;
}

void Form1::RestOrder() {
    // A finished sentence done again is a new try: its clicks and its accuracy start from
    // nothing, not from the try that ended (a restart in the middle of a try keeps its clicks).
    if (Picture7(1).isVisible()) {
        OrderClickCount = 0;
        Label1(247).setCaption(QStringLiteral("0"));
        Label1(248).setCaption(QStringLiteral("-"));
    }
    for (int i = 1; i <= wordCount(*this); ++i) {
        const bool slot = beginsWithLetter(SenWordLabel(i).caption());
        OrderLabel(i).setVisible(!slot);
        OrderLine(i).setVisible(slot);
    }
    const int n = tileCount(*this);
    for (int k = 1; k <= n; ++k) {
        ShowClickLabel(k).setVisible(true);
    }
    OrderSlotIndex = 0;
    SentenceOrderDone();
    OrderWrongCount = 0;
    Picture7(1).setVisible(false);
    for (int k = 1; k <= n; ++k) {
        ShowClickLabel(k).setBackColor(AllWordTextPicture.backColor());
    }
    HoverTileIndex = 0;

    // The Chinese line under the last tile, the results under it.
    const float r = DpiRatio;
    const Label& last = ShowClickLabel(n);
    const float gap = SenYaHei.toFlag().value_or(false) ? 90 : 150;
    Label1(120).setTop(last.top() + last.height() + gap * r);
    Label1(121).setTop(Label1(120).top());
    Picture7(55).setTop(Label1(120).top() + Label1(120).height() + 135 * r);
    for (int k = 1; k <= wordCount(*this); ++k) {
        ShowClickLabel(k).setBorderStyle(0);
    }
}

void Form1::ShowClickLabel_MouseDown(int Index, int, int, float, float) {
    Label& tile = ShowClickLabel(Index);
    tile.move(tile.left() + kPressedShift, tile.top() + kPressedShift);
}

void Form1::ShowClickLabel_MouseMove(int Index, int, int, float, float) {
    if (!equalsOrUnevaluable(HoverTileIndex, Index)) {
        for (int k = 1; k <= tileCount(*this); ++k) {
            ShowClickLabel(k).setBackColor(AllWordTextPicture.backColor());
        }
        HoverTileIndex = Index;
    }
    ShowClickLabel(Index).setBackColor(Label1(220).backColor());
}

void Form1::ShowClickLabel_MouseUp(int Index, int Button, int, float, float) {
    Label& tile = ShowClickLabel(Index);
    tile.move(tile.left() - kPressedShift, tile.top() - kPressedShift);

    if (Button == vbLeftButton) {
        if (IconImage(59).isVisible()) {
            information(QStringLiteral("您已完成本课排序，请点击“再次测试”重新开始"));
            return;
        }
        OrderClickCount = OrderClickCount.toVal() + 1;
        Label1(247).setCaption(OrderClickCount.toText());
        HideWordCard();
        const int slot = static_cast<int>(OrderSlotIndex.toVal());
        if (tile.caption() != OrderLabel(slot).caption() || slot < 1 || slot > wordCount(*this)) {
            // Wrong: counted; the slot and the current word stay.
            for (int i = 1; i <= wordCount(*this); ++i) {
                if (SenWordLabel(i).caption() == tile.caption()) {
                    ClickWordIndex = i;
                    break;
                }
            }
            OrderWrongCount = OrderWrongCount.toVal() + 1;
            playSound("wrong.wav");
        } else {
            tile.setVisible(false);
            OrderLabel(slot).setBackColor(AllWordTextPicture.backColor());
            OrderLabel(slot).setVisible(true);
            OrderLine(slot).setVisible(false);
            ClickWordIndex = slot;
            GetWord();
            SentenceOrderDone();
            playSound("WordRight.wav");
        }

        // The click that makes every sentence of the lesson pass ends the lesson's ordering.
        if (Label1(249).caption() == Label1(251).caption()) {
            const bool exam = Picture7(89).isVisible();
            ScoreWindow& window = scoreWindow();
            if (exam) {
                window.load();
            } else {
                window.show(this);
            }
            window.wd1();
            if (exam) {
                information(QStringLiteral("排序练习得分：") +
                            platform::runtime::cStr(platform::runtime::val(OrderLesson.toText())) +
                            QStringLiteral("分，请点击确定或按回车继续\r\n下一考试科目：听写测试"));
                TestNum = TestNum.toVal() + platform::runtime::val(OrderLesson.toText()) * 0.3;
                window.unload();
                // The writing sub-mode follows, so that the mode switch keeps the scored test
                // asked for: with free spelling chosen it would open that unscored exercise and
                // the exam could never end.
                const bool wordOrder = examDictationIsWordOrder(*this);
                ModeIndex = wordOrder ? 4 : 11;
                WriteMode = wordOrder ? 2 : 5;
                ModeSelect();
                PlaceTabHighlight();
                SenFrist();
                if (equalsOrUnevaluable(ModeIndex, 4)) {
                    form2().wpk();
                } else {
                    form2().hsk();
                }
            }
        }
        return;
    }

    if (Button == vbRightButton) {
        int i = 0;
        for (int j = 1; j <= wordCount(*this); ++j) {
            if (SenWordLabel(j).caption() == tile.caption()) {
                i = j;
                break;
            }
        }
        if (i == 0) {
            return;
        }
        SenCurrentWord = i;
        if (SenWordLabel(i).mousePointer() != kWordPointer) {
            return;
        }
        SenWordIndex = i;
        CurrentWriteIndex = i;
        GetWordToken();
        // With Ctrl held the word's new-word mark turns over.
        SetSenKeyWord();
        showWordCard(*this, i);
    }
}

void Form1::OrderLabel_MouseDown(int, int, int, float, float) {}

void Form1::OrderLabel_MouseMove(int Index, int, int, float, float) {
    const QString caption = OrderLabel(Index).caption();
    if (!WordEditMode && !equalsOrUnevaluable(LastHoverWordIndex, Index) &&
        beginsWithLetter(caption)) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = Index;
}

void Form1::OrderLabel_MouseUp(int Index, int, int, float, float) {
    SenCurrentWord = Index;
    if (beginsWithLetter(SenWordLabel(Index).caption())) {
        SenWordIndex = Index;
        GetWordToken();
        // Ctrl marks the sentence as a key sentence, Shift puts it into the notebook.
        SetAllKeySen();
        if (CurrentBook != QStringLiteral("我的笔记本") && MarkWordFlag) {
            SetNote();
        }
        showWordCard(*this, Index);
    }
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::OrderModeCommand_Click(int Index) {
    switch (Index) {
        case 0:
            if (SenBegainCommand.isEnabled()) {
                SenBegainCommand_Click();
            }
            break;
        case 1:
            if (SenBackCommand.isEnabled()) {
                SenBackCommand_Click();
            }
            break;
        case 2:
            if (SenNextCommand.isEnabled()) {
                SenNextCommand_Click();
            }
            break;
        case 3:
            SenPlayCommand_Click();
            break;
        case 4:
            RestOrder();
            break;
        case 5:
            LookAlikeBack_Click();
            break;
        case 6:
            if (Picture7(1).isVisible()) {
                information(QStringLiteral("本句已排序完成！"));
                break;
            }
            OrderClickCount = OrderClickCount.toVal() + 1;
            Label1(247).setCaption(OrderClickCount.toText());
            OrderWrongCount = OrderWrongCount.toVal() + 1;
            if (const int slot = static_cast<int>(OrderSlotIndex.toVal());
                slot >= 1 && slot <= wordCount(*this)) {
                for (int k = 1; k <= wordCount(*this); ++k) {
                    if (ShowClickLabel(k).caption() == OrderLabel(slot).caption()) {
                        ShowClickLabel(k).setBorderStyle(1);
                        break;
                    }
                }
            }
            break;
        default:
            break;
    }
}

void Form1::OrderModeCommand_MouseDown(int Index, int Button, int, float X, float Y) {
    if (Index == 3) {
        PlayButton_MouseDown(Button, OrderModeCommand(Index), X, Y);
    }
}

void Form1::OrderModeCommand_MouseMove(int Index, int, int, float, float) {
    // The lesson-end button, as every panel's.
    if (Index == 0) {
        Picture7(17).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::OrderModePicture_MouseDown(int Button, int, float X, float Y) {
    ModePanel_MouseDown(form2().OrderSet, Button, OrderModePicture, X, Y);
}

void Form1::OrderModePicture_MouseMove(int, int, float, float) {
    if (const int k = static_cast<int>(HoverTileIndex.toVal()); k >= 1 && k <= tileCount(*this)) {
        ShowClickLabel(k).setBackColor(AllWordTextPicture.backColor());
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::OrderModePicture_MouseUp(int, int, float, float) {
    if (!wordPictureForm().isVisible() && Picture7(1).isVisible()) {
        if (!OrderPassed(OrderAccuracy.toVal())) {
            RestOrder();
        } else if (SenNextCommand.isEnabled() || Label1(249).caption() == Label1(251).caption()) {
            stepOn(*this);
        } else {
            // The last sentence passed while others have not: "进入下一句" goes round to the
            // first of those, so the lesson is neither left nor scored half done.
            toFirstUnpassed(*this);
        }
    }
    HideWordCard();
    WordEditMode = false;
}

}  // namespace Didede
