// Every lumeno window and every panel a window shows on demand, as a learner sees it on a sample
// lesson: each control the design makes visible there is shown whole (nothing over it, nothing
// cut, its caption uncut) and a click at its centre reaches it; and every way of closing a study
// window brings the main window back. One program runs per test; its cases open and close the
// windows in turn.
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QRectF>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "lumeno/dictation/form13.h"
#include "lumeno/fillin/form8.h"
#include "lumeno/fulltext/form2.h"
#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/form9.h"
#include "lumeno/newwords/form12.h"
#include "lumeno/notes/form20.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/screen/screen_fixture.h"
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form10.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/translation/form15.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::Form;
using platform::testing::click;
using platform::testing::pickMenuItem;

std::string lines(const QStringList& list) {
    return list.join(QStringLiteral("\n")).toStdString();
}

// A window as the learner opens it, what lies under other controls by design, and how the case
// closes it again.
struct WindowCase {
    const char* name;
    std::function<Form&()> open;
    QSet<QString> underneath;
    std::function<void()> close;
    // A panel shown over the window: only it and what it holds are looked at.
    const char* panel = nullptr;
};

// What the design lays other controls over, or lets reach past the edge of its box, in every
// layout: the white boxes of the repeat count and the pause under their numbers, the sentence
// count's two halves that touch, the note box under its prompt while the note is empty, and the
// new-word colour swatch, whose line box is a pixel taller than its box while its letter fits.
const QSet<QString> kSentenceBrowseUnderneath = {"Label20(*)", "Label10(18)", "Text2", "Label3"};
// The reading pages: the skin pictures along the edges under the buttons and the page, the word
// runs under their underlines, the scroll bar's track longer than the view and the bar under the
// bottom strip's title.
const QSet<QString> kPageUnderneath = {"Image6(*)", "Image7(*)", "Label1(*)",
                                       "Image4",    "Image5",    "tla"};
// The typing drills: as sentence browse, and the letter cells and hints that the sentence's
// rows lay over one another.
// The current-blank mark Picture5 sits inside the blank it marks, the first one, Label1(1), as
// the drills open on the sample lesson.
const QSet<QString> kDrillUnderneath = {"Label20(*)", "Label10(18)", "Label11(*)",
                                        "Label3(*)",  "Picture5",    "Label1(1)"};

class WindowsOnScreenTest : public testing::ScreenTest {
  protected:
    // The main window's remembered layout of the full-text window and mode of the translation
    // drill, read when they open.
    static void fullTextLayout(int layout) {
        form6().Label10(0).setCaption(QString::number(layout));
    }
    static void translationMode(int mode) {
        form6().pim = mode;
        form6().pu.setCaption(QString::number(mode));
    }

    // Opens, looks at and closes each case; the main window is back after each.
    void check(const std::vector<WindowCase>& cases) {
        for (const WindowCase& c : cases) {
            SCOPED_TRACE(c.name);
            Form& window = c.open();
            ASSERT_TRUE(window.isVisible());
            const platform::forms::Control* panel =
                c.panel ? testing::findControl(window, QString::fromUtf8(c.panel)) : nullptr;
            EXPECT_EQ(lines(faults(window, c.underneath, panel)), "");
            if (c.close) {
                c.close();
                // (Asking an unloaded window whether it is visible would load it again.)
                if (!window.isLoaded() || !window.isVisible()) {
                    EXPECT_TRUE(form6().isVisible()) << "the main window is back";
                }
            }
        }
    }
};

TEST_F(WindowsOnScreenTest, TheLoginAndTheShellWindows) {
    startProgram();
    EXPECT_EQ(lines(faults(form4())), "") << "login";
    Form6& main = logIn();
    check({
        {"main window", [&]() -> Form& { return main; }, {}, nullptr},
        {"options panel",
         [&]() -> Form& {
             click(main.sounds);
             return main;
         },
         {},
         [&] { click(main.Command16); },
         "Picture2"},
        {"lesson chooser",
         [&]() -> Form& {
             click(main.Command3);
             return form7();
         },
         {"Image1(*)"},
         [] { click(form7().Command2); }},
        {"review",
         [&]() -> Form& {
             click(main.ReviewButton);
             return form11();
         },
         {},
         [] {
             // Its tips page opens with it while the tip flag is on.
             if (form10().isLoaded()) {
                 click(form10().Command5);
             }
             click(form11().Command1);
         }},
        {"tips",
         []() -> Form& {
             ShowTipsWindow();
             return form10();
         },
         {"Label2"},
         [] { click(form10().Command5); }},
        {"lesson notes",
         [&]() -> Form& {
             click(main.Label1);
             return form20();
         },
         {"Image1(*)", "Image10(0)"},
         [] { click(form20().Command3); }},
        {"phonetic chart",
         []() -> Form& {
             ShowPhoneticChart();
             return form19();
         },
         {},
         [] { form19().unload(); }},
    });
}

// Every setting the options panel carries can be seen and changed there: the voice and the
// automatic login as well as the speed and the engine. A click at each box's place reaches it,
// and the automatic-login box writes the flag the exit saves.
TEST_F(WindowsOnScreenTest, EverySettingOfTheOptionsPanelIsShownAndReached) {
    startProgram();
    Form6& main = logIn();
    click(main.sounds);
    platform::testing::paintNow();
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &main.Frame4, &main.Frame2, &main.Frame1}) {
        EXPECT_EQ(platform::testing::notFullyVisible(*c).toStdString(), "")
            << testing::nameOf(*c).toStdString();
    }
    for (platform::forms::Control* c : std::initializer_list<platform::forms::Control*>{
             &main.Option6, &main.Option7, &main.Option1, &main.Option5, &main.Option2,
             &main.Option3, &main.Option4, &main.Check2, &main.Check1}) {
        SCOPED_TRACE(testing::nameOf(*c).toStdString());
        EXPECT_EQ(platform::testing::notFullyVisible(*c).toStdString(), "");
        EXPECT_EQ(platform::testing::topControlAt(main, *c), c) << "a click at its place";
    }
    const int before = main.Check1.value();
    platform::testing::clickOnScreen(main.Check1);
    EXPECT_NE(main.Check1.value(), before);
    EXPECT_EQ(form4().RichTextBox6.text(),
              main.Check1.value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    platform::testing::clickOnScreen(main.Option4);
    EXPECT_TRUE(main.Option4.value());
    EXPECT_EQ(main.ppr.caption(), QStringLiteral("2")) << "the American voice is chosen";
    click(main.Command16);
}

// "复习" stands whole in the main window's column of mode buttons, its caption uncut, at the
// design size and with the window maximised, and a click where it shows opens the review window
// over the hidden main window; closing the review window brings the main window back.
TEST_F(WindowsOnScreenTest, TheReviewButtonIsInTheMainWindowAndOpensTheReviewWindow) {
    startProgram();
    Form6& main = logIn();
    for (const int state : {0, 2}) {
        SCOPED_TRACE(state == 0 ? "design size" : "maximised");
        main.setWindowState(state);
        platform::testing::paintNow();
        ASSERT_TRUE(main.ReviewButton.isVisible());
        EXPECT_EQ(main.ReviewButton.caption(), QStringLiteral("复习"));
        EXPECT_EQ(lines(faults(main)), "");
        // Below "迷你", in the column, inside the window.
        EXPECT_FLOAT_EQ(main.ReviewButton.left(), main.Command8.left());
        EXPECT_GT(main.ReviewButton.top(), main.Command8.top() + main.Command8.height());
        EXPECT_LE(main.ReviewButton.top() + main.ReviewButton.height(), 9000);
        platform::testing::clickOnScreen(main.ReviewButton);
        Form11& review = form11();
        ASSERT_TRUE(review.isVisible());
        EXPECT_FALSE(main.isVisible());
        platform::testing::paintNow();
        EXPECT_EQ(lines(faults(review)), "");
        EXPECT_EQ(lines(blankPictures(review)), "");
        if (form10().isLoaded()) {
            click(form10().Command5);
        }
        click(review.Command1);
        EXPECT_TRUE(main.isVisible());
    }
    main.setWindowState(0);
}

TEST_F(WindowsOnScreenTest, TheReadingWindows) {
    startProgram();
    Form6& main = logIn();
    std::vector<WindowCase> cases = {
        {"sentence browse",
         [&]() -> Form& {
             click(main.Command1);
             return form1();
         },
         kSentenceBrowseUnderneath, [] { click(form1().Command7(0)); }},
        {"new-word browse",
         [&]() -> Form& {
             click(main.Command12);
             return form12();
         },
         {"Label13", "Text3"},
         nullptr},
        {"new-word spelling panel",
         []() -> Form& {
             platform::testing::typeText(form12().Text3, form12().Label1.caption());
             EXPECT_TRUE(form12().Picture7(10).isVisible());
             return form12();
         },
         // The white panel reaches 45 twips below its white frame by design; its text is whole.
         {"Picture7(10)"},
         [] { click(form12().Command7(0)); },
         "Picture7(10)"},
        {"mini bar",
         [&]() -> Form& {
             click(main.Command8);
             return form3();
         },
         {},
         nullptr},
        {"mini bar dialog",
         []() -> Form& {
             form3().AR4_Click();
             return form9();
         },
         {},
         [] {
             form9().Command1_Click(1);
             form3().AR5_Click();
         }},
    };
    // In layouts 2 to 4 the status strip Frame3 with the lesson's name lies over the bar of the
    // current sentence's Chinese, which only layout 1 shows.
    QSet<QString> pageUnderTheStrip = kPageUnderneath;
    pageUnderTheStrip.unite({"Label17", "Label12(9)"});
    for (int layout = 1; layout <= 4; ++layout) {
        cases.push_back({"full text",
                         [&, layout]() -> Form& {
                             fullTextLayout(layout);
                             click(main.Command5);
                             return form2();
                         },
                         layout == 1 ? kPageUnderneath : pageUnderTheStrip,
                         [] { click(form2().Command7(0)); }});
    }
    // Where the Chinese is covered (点出中文, 点出全部), each line lies under its cover, which
    // reaches a little into the next row and, for the last line, past the page's end; where the
    // English is covered (点出英文), each word's cover reaches under the Chinese line below it,
    // and a sentence's last cover runs to the page's edge.
    QSet<QString> pageWithCovers = kPageUnderneath;
    pageWithCovers.unite({"Label2(*)", "wil(*)"});
    QSet<QString> pageWithWordCovers = kPageUnderneath;
    pageWithWordCovers.unite({"Label7(*)"});
    for (int mode = 1; mode <= 5; ++mode) {
        cases.push_back({"translation drill",
                         [&, mode]() -> Form& {
                             translationMode(mode);
                             click(main.Command14);
                             return form15();
                         },
                         mode == 3 || mode == 5 ? pageWithCovers
                         : mode == 4            ? pageWithWordCovers
                                                : kPageUnderneath,
                         [] { click(form15().Command7(0)); }});
    }
    check(cases);
}

TEST_F(WindowsOnScreenTest, TheTypingDrills) {
    startProgram();
    Form6& main = logIn();
    check({
        {"fill-in drill",
         [&]() -> Form& {
             click(main.Command4);
             return form8();
         },
         kDrillUnderneath, [] { click(form8().Command7(0)); }},
        {"dictation test",
         [&]() -> Form& {
             click(main.Command13);
             return form13();
         },
         kDrillUnderneath, nullptr},
        {"dictation progress curve",
         []() -> Form& {
             form18().ShowPicture_Click();
             return form13();
         },
         kDrillUnderneath, [] { click(form13().Command7(0)); }, "Picture3"},
    });
}

// The panels sentence browse shows on demand, each alone over the window. The recording panel's
// sentence lies on its white frame Label10(23); the spelling box's hint strip Picture11 lies over
// the top of its typing area Text1.
TEST_F(WindowsOnScreenTest, TheSentenceBrowsePanels) {
    startProgram();
    click(logIn().Command1);
    Form1& w = form1();
    check({
        {"editor",
         [&]() -> Form& {
             form18().ChangeSen_Click();
             return w;
         },
         {},
         [&] { click(w.Command15); },
         "Picture8"},
        {"recording panel",
         [&]() -> Form& {
             form18().RecordPlay_Click();
             return w;
         },
         {"Label10(23)"},
         [&] { click(w.Command11); },
         "Picture5"},
        {"spelling box",
         [&]() -> Form& {
             form18().OpenSenWrite_Click();
             return w;
         },
         {"Text1"},
         nullptr,
         "Picture2"},
        {"spelling notice",
         [&]() -> Form& {
             platform::testing::typeText(w.Text1, w.SenEnglishTextLabel.caption());
             platform::testing::pressKey(w.Text1, 13);
             return w;
         },
         {},
         // F1 takes the notice away to try the sentence again; then the box closes.
         [&] {
             platform::testing::pressKey(w, 112);
             EXPECT_FALSE(w.Picture10.isVisible());
             form18().OpenSenWrite_Click();
         },
         "Picture10"},
        {"Chinese cover",
         [&]() -> Form& {
             platform::testing::click(w.Image2);  // "显示中文" off
             return w;
         },
         {},
         [&] { platform::testing::click(w.Image2); },
         "Picture7"},
        {"word card",
         [&]() -> Form& {
             click(w.Label1(1));
             return w;
         },
         {"Label16", "Label5"},
         [&] { click(w.Command7(0)); },
         "Picture1"},
    });
}

// With "显示中文" off the cover lies over the Chinese line with its mask, and a click where the
// Chinese was reaches the mask and reveals the line and the note.
TEST_F(WindowsOnScreenTest, TheChineseCoverShowsItsMaskAndAClickOnItReveals) {
    startProgram();
    click(logIn().Command1);
    Form1& w = form1();
    click(w.Image2);
    platform::testing::paintNow();
    ASSERT_TRUE(w.Picture7.isVisible());
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_EQ(platform::testing::notFullyVisible(w.Picture7).toStdString(), "");
    EXPECT_TRUE(platform::testing::inkIn(w.Label10(26))) << "the mask";
    const QPointF chinese = testing::centreOf(w.Label10(26));
    platform::forms::Control* hit =
        platform::testing::topControlAt(w, float(chinese.x()), float(chinese.y()));
    ASSERT_EQ(hit, &w.Label10(26));
    click(*hit);
    platform::testing::paintNow();
    EXPECT_TRUE(w.Label4.isVisible());
    EXPECT_FALSE(w.Picture7.isVisible());
    EXPECT_EQ(platform::testing::notFullyVisible(w.Label4).toStdString(), "");
}

// On a lesson longer than the page, the full text and the translation drill show a thumb right
// under the up arrow that a press reaches, and dragging it down scrolls the page; the bar's
// bottom piece behind the down arrow is track, not a second thumb.
TEST_F(WindowsOnScreenTest, ALongPageScrollsByItsThumb) {
    chooseLesson(2, 2);
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<Form&()> window;
        std::function<platform::forms::PictureBox&()> page;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"full text", main.Command5, []() -> Form& { return form2(); },
         []() -> platform::forms::PictureBox& { return form2().Picture6; },
         [] { click(form2().Command7(0)); }},
        {"translation drill, sentence rows", main.Command14, []() -> Form& { return form15(); },
         []() -> platform::forms::PictureBox& { return form15().Picture7; },
         [] { click(form15().Command7(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main.pim = 2;  // the drill's sentence rows, taller than the view
        click(c.open);
        Form& window = c.window();
        platform::testing::paintNow();
        auto* thumb = testing::findControl(window, QStringLiteral("Image33"));
        auto* up = testing::findControl(window, QStringLiteral("Command32"));
        auto* bottom = testing::findControl(window, QStringLiteral("Image14"));
        ASSERT_TRUE(thumb && up && bottom);
        ASSERT_TRUE(thumb->isVisible());
        EXPECT_EQ(platform::testing::notFullyVisible(*thumb).toStdString(), "");
        EXPECT_EQ(platform::testing::topControlAt(window, *thumb), thumb);
        EXPECT_NEAR(thumb->top(), up->top() + up->height(), 1) << "the thumb starts at the top";
        // The bottom piece's visible part holds no grip: it is one colour inside its border.
        const QImage piece = platform::testing::shownPixels(*bottom);
        QSet<QRgb> inside;
        for (int y = 2; y < piece.height() / 3; ++y) {
            for (int x = 2; x < piece.width() - 2; ++x) {
                inside.insert(piece.pixel(x, y));
            }
        }
        EXPECT_EQ(inside.size(), 1) << "the bottom piece is track";
        platform::testing::drag(*thumb, 100, 100, 0, 1500, 3);
        platform::testing::paintNow();
        EXPECT_LT(c.page().top(), 0) << "the page scrolled with the thumb";
        EXPECT_GT(thumb->top(), up->top() + up->height() + 1000);
        EXPECT_EQ(platform::testing::notFullyVisible(*thumb).toStdString(), "");
        c.close();
    }
}

// The full text opened at the lesson's top stays at its top when it is maximised and restored:
// sentence 1 as far under the view's top edge as at the opening, drawn whole, and the thumb at the
// top of its track. As the learner saw it, the first maximise moved the page up by that margin
// (sentence 1 at the edge, the thumb off the top) and the restore kept it so.
TEST_F(WindowsOnScreenTest, TheFullTextAtTheLessonsTopStaysThereWhenMaximisedAndRestored) {
    chooseLesson(2, 2);
    startProgram();
    Form6& main = logIn();
    fullTextLayout(2);
    click(main.Command5);
    Form2& w = form2();
    // How far sentence 1 stands under the top edge of the page's view, in pixels.
    const auto sentenceOneBelow = [&w] {
        const float label =
            platform::testing::centreInWindow(w.Label1(1)).y() - w.Label1(1).height() / 2;
        const float view =
            platform::testing::centreInWindow(w.Picture1).y() - w.Picture1.height() / 2;
        return (label - view) / 15;
    };
    platform::testing::paintNow();
    ASSERT_TRUE(w.Image33.isVisible()) << "the sample lesson's page is longer than its view";
    const float below = sentenceOneBelow();
    EXPECT_GE(below, 15) << "sentence 1 stands under the page's top margin";
    for (const char* state : {"design size", "maximised", "restored", "maximised again"}) {
        SCOPED_TRACE(state);
        if (QByteArray(state) != "design size") {
            pickMenuItem(form18().WinMax);
        }
        Form2& page = form2();
        platform::testing::paintNow();
        EXPECT_EQ(form18().WinMax.isChecked(), QByteArray(state).startsWith("maximised"));
        EXPECT_FLOAT_EQ(sentenceOneBelow(), below);
        EXPECT_NEAR(page.Image33.top(), page.Command32.top() + page.Command32.height(), 1)
            << "the thumb at the top of its track";
        EXPECT_EQ(platform::testing::notFullyVisible(page.Image33).toStdString(), "");
    }
    pickMenuItem(form18().WinMax);
    click(form2().Command7(0));
}

// The translation drill's "重置" stands whole beside its settings button, at the design size and
// maximised, and a click on it covers a revealed line again.
TEST_F(WindowsOnScreenTest, TheTranslationDrillsResetIsShownAndCoversARevealedLineAgain) {
    chooseLesson(2, 2);
    startProgram();
    Form6& main = logIn();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        form18().WinMax.setChecked(maximised);
        translationMode(3);  // "点出中文": the Chinese lines covered until clicked
        main.pim = 3;
        click(main.Command14);
        Form15& w = form15();
        platform::testing::paintNow();
        ASSERT_TRUE(w.Label19.isVisible());
        EXPECT_EQ(platform::testing::notFullyVisible(w.Label19).toStdString(), "");
        EXPECT_TRUE(platform::testing::inkIn(w.Label19)) << "its caption is drawn";
        ASSERT_EQ(platform::testing::topControlAt(w, w.Label19), &w.Label19);
        // The first sentence's Chinese row, under its cover.
        int row = 1;
        while (row < w.wil.ubound() && !(w.wil.isLoaded(row) && w.wil(row).isVisible())) {
            ++row;
        }
        ASSERT_TRUE(w.wil.isLoaded(row) && w.wil(row).isVisible());
        const int covered = w.Label2(0).backColor();
        EXPECT_EQ(w.Label2(row).foreColor(), covered) << "the line is covered";
        click(w.wil(row));
        EXPECT_NE(form15().Label2(row).foreColor(), covered) << "the line is revealed";
        click(form15().Label19);
        platform::testing::paintNow();
        EXPECT_EQ(form15().Label2(row).foreColor(), covered) << "the line is covered again";
        click(form15().Command7(0));
    }
}

// The word card of the translation drill sets the meaning's characters side by side, as the
// full text's card does: each whole, none over its neighbour.
TEST_F(WindowsOnScreenTest, TheTranslationDrillsWordCardSetsItsCharactersSideBySide) {
    startProgram();
    Form6& main = logIn();
    translationMode(2);
    main.pim = 2;
    click(main.Command14);
    Form15& w = form15();
    int word = 0;
    for (int i = 1; i <= w.Label1.ubound() && word == 0; ++i) {
        if (w.Label1.isLoaded(i) && w.Label1(i).caption() == QStringLiteral("name")) {
            word = i;
        }
    }
    ASSERT_GT(word, 0) << "the sample's word \"name\"";
    click(w.Label1(word), platform::forms::vbRightButton);
    // The card stands by the pointer, which no test moves: brought into the view.
    w.Picture4.move(1200, 2400);
    platform::testing::paintNow();
    ASSERT_TRUE(w.Picture4.isVisible());
    ASSERT_GE(w.WordChineseLabel.ubound(), 4) << w.Label3.caption().toStdString();
    QStringList drawn;
    for (int k = 1; k <= w.WordChineseLabel.ubound(); ++k) {
        if (!w.WordChineseLabel.isLoaded(k) || !w.WordChineseLabel(k).isVisible()) {
            continue;
        }
        platform::forms::Label& c = w.WordChineseLabel(k);
        SCOPED_TRACE(c.caption().toStdString());
        EXPECT_EQ(platform::testing::notFullyVisible(c).toStdString(), "");
        const QRectF box(c.left(), c.top(), c.width(), c.height());
        if (k > 1 && w.WordChineseLabel(k - 1).isVisible()) {
            const platform::forms::Label& b = w.WordChineseLabel(k - 1);
            EXPECT_FALSE(box.intersects(QRectF(b.left(), b.top(), b.width(), b.height())))
                << "over " << b.caption().toStdString();
        }
        drawn.append(c.caption());
    }
    EXPECT_EQ(drawn.join(QString()), w.Label3.caption());
    click(w.Command7(0));
}

// The full text's note box as the learner saw it: the note's text touched the box's left border.
// It stands off the border, the panel and its box shown whole.
TEST_F(WindowsOnScreenTest, TheFullTextsNoteKeepsOffItsBoxsBorder) {
    startProgram();
    Form6& main = logIn();
    fullTextLayout(2);
    click(main.Command5);
    Form2& w = form2();
    int word = 0;
    for (int i = 1; i < w.Label1.count() && word == 0; ++i) {
        if (!w.Label1(i).caption().endsWith(QLatin1Char('*')) && w.Label1(i).isVisible()) {
            word = i;
        }
    }
    ASSERT_GT(word, 0);
    platform::testing::doubleClick(w.Label1(word));
    ASSERT_TRUE(w.Picture3.isVisible());
    w.Text1.setText(QStringLiteral("Look at this 注释"));
    platform::testing::paintNow();
    EXPECT_EQ(platform::testing::notFullyVisible(w.Picture3), QString());
    EXPECT_EQ(platform::testing::notFullyVisible(w.Text1), QString());
    const QImage box =
        platform::testing::shownPixels(w.Text1).convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(box.width(), 40);
    const QRgb white = box.pixel(box.width() / 2, box.height() - 6);
    // The first column of the text's ink, inside the border (two pixels) on the first line.
    int firstInk = -1;
    for (int x = 2; x < box.width() / 2 && firstInk < 0; ++x) {
        for (int y = 2; y < box.height() / 4; ++y) {
            if (qGray(box.pixel(x, y)) < qGray(white) - 80) {
                firstInk = x;
                break;
            }
        }
    }
    ASSERT_GE(firstInk, 0) << "the note is drawn";
    EXPECT_GE(firstInk, 5) << "the text keeps off the border";
    click(w.Command5);
    click(w.Command7(0));
}

// The lesson's name on the status strip of the full text and of the translation drill stands off
// the strip's left edge: it was drawn against the edge.
TEST_F(WindowsOnScreenTest, TheLessonTitleStripsKeepTheNameOffTheirLeftEdge) {
    startProgram();
    Form6& main = logIn();
    const struct {
        const char* name;
        std::function<std::pair<platform::forms::Control*, platform::forms::Control*>()> open;
        std::function<void()> close;
    } ways[] = {
        {"full text",
         [&] {
             fullTextLayout(2);
             click(main.Command5);
             return std::pair<platform::forms::Control*, platform::forms::Control*>{
                 &form2().Frame3, &form2().Label12(6)};
         },
         [] { click(form2().Command7(0)); }},
        {"translation drill",
         [&] {
             translationMode(2);
             click(main.Command14);
             return std::pair<platform::forms::Control*, platform::forms::Control*>{
                 &form15().Frame3, &form15().Label12(6)};
         },
         [] { click(form15().Command7(0)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const auto [strip, title] = way.open();
        platform::testing::paintNow();
        ASSERT_TRUE(strip->isVisible());
        EXPECT_EQ(platform::testing::notFullyVisible(*title), QString());
        const QImage pixels =
            platform::testing::shownPixels(*strip).convertToFormat(QImage::Format_RGB32);
        ASSERT_GT(pixels.width(), 40);
        const QRgb ground = pixels.pixel(pixels.width() - 2, pixels.height() / 2);
        int firstInk = -1;
        for (int x = 0; x < pixels.width() / 2 && firstInk < 0; ++x) {
            for (int y = 0; y < pixels.height(); ++y) {
                if (qGray(pixels.pixel(x, y)) < qGray(ground) - 80) {
                    firstInk = x;
                    break;
                }
            }
        }
        ASSERT_GE(firstInk, 0) << "the name is drawn";
        EXPECT_GE(firstInk, 6) << "the name keeps off the strip's left edge";
        way.close();
    }
}

// Every colour dialog opens on the colour it changes: as the learner saw it, the mini bar's
// "背景颜色" opened on black whatever the bar's colour, as did the others on whatever colour was
// chosen last.
TEST_F(WindowsOnScreenTest, EveryColourDialogOpensOnTheColourItChanges) {
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<int()> current;
        std::function<void()> choose;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"mini bar, 背景颜色", [&main] { click(main.Command8); },
         [] { return form3().backColor(); }, [] { form3().AR13_Click(); },
         [] { form3().AR5_Click(); }},
        {"mini bar, 字体颜色",
         [&main] {
             click(main.Command8);
             form3().Label1(0).setForeColor(0x40C0FF);  // the sample's is black
         },
         [] { return form3().Label1(0).foreColor(); }, [] { form3().AR12_Click(); },
         [] { form3().AR5_Click(); }},
        {"full text, new-word colour",
         [&main] {
             fullTextLayout(2);
             click(main.Command5);
         },
         [] { return form2().Labelcol.foreColor(); }, [] { form2().Labelcol_Click(); },
         [] { click(form2().Command7(0)); }},
        {"sentence browse, new-word colour", [&main] { click(main.Command1); },
         [] { return form1().Label3.foreColor(); }, [] { form1().Label3_Click(); },
         [] { click(form1().Command7(0)); }},
        {"new-word browse, colour", [&main] { click(main.Command12); },
         [] { return int(form6().Label18(7).caption().toInt()); },
         [] { form12().Command3_Click(); }, [] { click(form12().Command7(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        const int current = c.current();
        ASSERT_NE(current, 0) << "a colour other than the dialog's black";
        dialogs.clearRecords();
        c.choose();  // the dialog answers cancel
        ASSERT_EQ(dialogs.colorInitials().size(), 1);
        EXPECT_EQ(dialogs.colorInitials().last(), current);
        EXPECT_EQ(c.current(), current) << "cancelled: nothing changed";
        c.close();
    }
}

// The sentence editor of sentence browse ("设置 > 修改句子") as the learner saw it: the texts
// touched the boxes' left borders. Each stands off its border, the editor shown whole.
TEST_F(WindowsOnScreenTest, TheSentenceEditorsTextsKeepOffTheirBoxesBorders) {
    startProgram();
    click(logIn().Command1);
    Form1& w = form1();
    form18().ChangeSen_Click();
    ASSERT_TRUE(w.Picture8.isVisible());
    const std::pair<platform::forms::TextBox*, const char*> boxes[] = {
        {&w.Text3, "Look at this."}, {&w.Text4, "看这个。"}, {&w.Text5, "注释 note"}};
    for (const auto& [box, text] : boxes) {
        box->setText(QString::fromUtf8(text));
    }
    platform::testing::paintNow();
    EXPECT_EQ(lines(faults(w, {}, &w.Picture8)), "");
    for (const auto& [box, text] : boxes) {
        SCOPED_TRACE(platform::testing::controlName(*box).toStdString());
        const int ink = platform::testing::firstInkColumn(*box);
        ASSERT_GE(ink, 0) << "the text is drawn";
        EXPECT_GE(ink, 5) << "the text keeps off the border";
    }
    click(w.Command15);
}

// The answer boxes of the fill-in drill and the dictation test keep what is typed off their left
// border, as every other box of running text does; the review list's only entry
// "没有要复习的课程" keeps off its list's frame; the note typed in sentence browse is drawn
// black, not in the grey of the prompt that says the box is empty; the lesson chooser shows no
// line beside its list.
TEST_F(WindowsOnScreenTest, TypedTextAndListRowsKeepOffTheirBordersInTheirOwnColour) {
    startProgram();
    Form6& main = logIn();
    const auto inkFrom = [](platform::forms::Control& control) {
        const QImage shown =
            platform::testing::shownPixels(control).convertToFormat(QImage::Format_RGB32);
        const QRgb white = shown.pixel(shown.width() - 4, shown.height() - 4);
        int top = -1;
        int darkest = 255;
        for (int y = 2; y < shown.height() - 2; ++y) {
            for (int x = 2; x < shown.width() - 2; ++x) {
                const int grey = qGray(shown.pixel(x, y));
                if (grey < qGray(white) - 80 && top < 0) {
                    top = y;
                }
                darkest = std::min(darkest, grey);
            }
        }
        return std::pair{top, darkest};
    };
    const struct {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<platform::forms::TextBox&()> box;
        std::function<void()> close;
    } drills[] = {
        {"fill-in drill", main.Command4,
         []() -> platform::forms::TextBox& { return form8().Text1; },
         [] { click(form8().Command7(0)); }},
        {"dictation test", main.Command13,
         []() -> platform::forms::TextBox& { return form13().Text1; },
         [] { click(form13().Command7(0)); }},
    };
    for (const auto& c : drills) {
        SCOPED_TRACE(c.name);
        click(c.open);
        platform::testing::typeText(c.box(), QStringLiteral("Look"));
        platform::testing::paintNow();
        EXPECT_EQ(platform::testing::notFullyVisible(c.box()).toStdString(), "");
        const int ink = platform::testing::firstInkColumn(c.box());
        ASSERT_GE(ink, 0) << "the text is drawn";
        EXPECT_GE(ink, 5) << "the text keeps off the border";
        c.close();
    }
    {
        SCOPED_TRACE("review list");
        platform::testing::clickOnScreen(main.ReviewButton);
        Form11& review = form11();
        if (form10().isLoaded()) {
            click(form10().Command5);
        }
        platform::testing::paintNow();
        ASSERT_GE(review.List1.listCount(), 1);
        const int ink = platform::testing::firstInkColumn(review.List1);
        ASSERT_GE(ink, 0) << "the entry is drawn";
        EXPECT_GE(ink, 5) << "the entry keeps off the list's left edge";
        EXPECT_GE(inkFrom(review.List1).first, 4) << "and off its top edge";
        click(review.Command1);
    }
    {
        SCOPED_TRACE("sentence note");
        click(main.Command1);
        Form1& w = form1();
        QApplication::setActiveWindow(w.widget());
        click(w.Label18);
        w.Text2.setText(QString());
        platform::testing::typeText(w.Text2, QStringLiteral("note"));
        platform::testing::paintNow();
        EXPECT_EQ(platform::testing::notFullyVisible(w.Text2).toStdString(), "");
        EXPECT_LT(inkFrom(w.Text2).second, 0x40) << "the typed note is drawn black";
        w.ExitSen();
    }
    {
        SCOPED_TRACE("lesson chooser");
        click(main.Command3);
        Form7& chooser = form7();
        platform::testing::paintNow();
        EXPECT_EQ(lines(faults(chooser, {"Image1(*)"})), "");  // the tabs lie under their captions
        EXPECT_FALSE(chooser.Label6.isVisible()) << "no bar beside the list";
        EXPECT_FALSE(chooser.Line1.isVisible()) << "no line beside the tabs";
        click(chooser.Command2);
    }
}

// The free spelling boxes of the full text and of the translation drill, opened from their
// menus, as the learner saw them: the typed sentence touched the box's left border. It stands
// off the border, and the box is shown whole.
TEST_F(WindowsOnScreenTest, TheFreeSpellingBoxesKeepTheTypedTextOffTheirBorders) {
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<void()> showBox;
        std::function<platform::forms::TextBox&()> box;
        std::function<platform::forms::PictureBox&()> panel;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"full text", main.Command5, [] { form18().OpenWrite_Click(); },
         []() -> platform::forms::TextBox& { return form2().Text4; },
         []() -> platform::forms::PictureBox& { return form2().Picture7; },
         [] { click(form2().Command7(0)); }},
        {"translation drill", main.Command14, [] { form18().OpenLyWrite_Click(); },
         []() -> platform::forms::TextBox& { return form15().Text1; },
         []() -> platform::forms::PictureBox& { return form15().Picture3; },
         [] { click(form15().Command7(0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.open);
        c.showBox();
        ASSERT_TRUE(c.panel().isVisible());
        platform::testing::typeText(c.box(), QStringLiteral("Look at this."));
        platform::testing::paintNow();
        EXPECT_EQ(c.box().text(), QStringLiteral("Look at this."));
        EXPECT_EQ(platform::testing::notFullyVisible(c.panel()).toStdString(), "");
        const int ink = platform::testing::firstInkColumn(c.box());
        ASSERT_GE(ink, 0) << "the text is drawn";
        EXPECT_GE(ink, 5) << "the text keeps off the border";
        c.close();
    }
}

// The free spelling boxes at the design size and maximised, and over the size change with text
// in them: the box, its text box, its title and (the translation drill's) close button stand
// whole inside it, a click on the text box reaches it, and a click on the close button closes
// the box. Maximised, the drill's text box ran past the box's bottom and the close button stood
// half-way along the title strip.
TEST_F(WindowsOnScreenTest, TheFreeSpellingBoxesStandWholeAtBothSizes) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040));
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<void()> showBox;
        std::function<Form&()> window;
        std::function<platform::forms::TextBox&()> box;
        std::function<platform::forms::PictureBox&()> panel;
        // The title and the close button inside the box (none for the full text's box).
        std::function<std::vector<platform::forms::Control*>()> strip;
        std::function<void()> sizeSwitch;
    };
    const Case cases[] = {
        {"full text", main.Command5, [] { form18().OpenWrite_Click(); },
         []() -> Form& { return form2(); },
         []() -> platform::forms::TextBox& { return form2().Text4; },
         []() -> platform::forms::PictureBox& { return form2().Picture7; },
         [] { return std::vector<platform::forms::Control*>{}; },
         [] { pickMenuItem(form18().WinMax); }},
        {"translation drill", main.Command14, [] { form18().OpenLyWrite_Click(); },
         []() -> Form& { return form15(); },
         []() -> platform::forms::TextBox& { return form15().Text1; },
         []() -> platform::forms::PictureBox& { return form15().Picture3; },
         [] {
             return std::vector<platform::forms::Control*>{&form15().Label12(0),
                                                           &form15().Command5};
         },
         [] { form15().Form_DblClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.open);
        c.showBox();
        platform::testing::typeText(c.box(), QStringLiteral("Look at"));
        for (const char* state : {"design size", "maximised", "restored"}) {
            SCOPED_TRACE(state);
            if (QByteArray(state) != "design size") {
                c.sizeSwitch();
            }
            EXPECT_EQ(form18().WinMax.isChecked(), QByteArray(state) == "maximised");
            Form& window = c.window();
            platform::testing::paintNow();
            ASSERT_TRUE(c.panel().isVisible());
            EXPECT_EQ(c.box().text(), QStringLiteral("Look at"));
            std::vector<platform::forms::Control*> looked = c.strip();
            looked.insert(looked.begin(), {&c.panel(), &c.box()});
            for (platform::forms::Control* control : looked) {
                SCOPED_TRACE(platform::testing::controlName(*control).toStdString());
                EXPECT_EQ(platform::testing::notFullyVisible(*control).toStdString(), "");
            }
            EXPECT_EQ(platform::testing::topControlAt(window, c.box()), &c.box());
            EXPECT_LE(c.box().top() + c.box().height(), c.panel().height());
            if (!c.strip().empty()) {
                platform::forms::Control& close = *c.strip().back();
                ASSERT_EQ(platform::testing::topControlAt(window, close), &close);
                // At the strip's right end, as at the design size.
                EXPECT_NEAR(close.left() + close.width(), c.panel().width(), 60);
            }
        }
        if (!c.strip().empty()) {
            platform::testing::clickOnScreen(*c.strip().back());
            EXPECT_FALSE(c.panel().isVisible()) << "the close button closed the box";
        }
        c.window().widget()->close();
        ASSERT_TRUE(main.isVisible());
    }
    form18().WinMax.setChecked(false);
    platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
}

// New-word browse shows the word's sentence in English and, under it, in Chinese, at every step.
TEST_F(WindowsOnScreenTest, NewWordBrowseShowsTheSentenceInChinese) {
    startProgram();
    click(logIn().Command12);
    Form12& w = form12();
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(w.Label1.caption().toStdString());
        platform::testing::paintNow();
        EXPECT_FALSE(w.Label2.caption().isEmpty());
        EXPECT_EQ(platform::testing::notFullyVisible(w.Label2).toStdString(), "");
        EXPECT_TRUE(platform::testing::inkIn(w.Label2)) << "the Chinese is drawn";
        click(w.Command1);  // 下一词
    }
    click(w.Command7(0));
}

// Every icon button and picture a window shows holds its picture, so that a learner can tell
// the buttons apart.
TEST_F(WindowsOnScreenTest, EveryPictureButtonHoldsItsPicture) {
    startProgram();
    EXPECT_EQ(lines(blankPictures(form4())), "") << "login";
    Form6& main = logIn();
    EXPECT_EQ(lines(blankPictures(main)), "") << "main window";
    struct Case {
        const char* name;
        platform::forms::Control& open;
        std::function<Form&()> window;
    };
    const Case cases[] = {
        {"lesson notes", main.Label1, []() -> Form& { return form20(); }},
        {"sentence browse", main.Command1, []() -> Form& { return form1(); }},
        {"new-word browse", main.Command12, []() -> Form& { return form12(); }},
        {"full text", main.Command5, []() -> Form& { return form2(); }},
        {"translation drill", main.Command14, []() -> Form& { return form15(); }},
        {"fill-in drill", main.Command4, []() -> Form& { return form8(); }},
        {"dictation test", main.Command13, []() -> Form& { return form13(); }},
        {"lesson chooser", main.Command3, []() -> Form& { return form7(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.open);
        Form& window = c.window();
        EXPECT_EQ(lines(blankPictures(window)), "");
        window.widget()->close();
        ASSERT_TRUE(main.isVisible());
    }
}

// Each study window closed by its own close button and by the window manager: the main window
// shows again either way.
TEST_F(WindowsOnScreenTest, EveryWayOfClosingAStudyWindowBringsTheMainWindowBack) {
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<Form&()> window;
        std::function<void()> closeButton;
    };
    const Case cases[] = {
        {"sentence browse", main.Command1, []() -> Form& { return form1(); },
         [] { click(form1().Command7(0)); }},
        {"new-word browse", main.Command12, []() -> Form& { return form12(); },
         [] { click(form12().Command7(0)); }},
        {"full text", main.Command5, []() -> Form& { return form2(); },
         [] { click(form2().Command7(0)); }},
        {"translation drill", main.Command14, []() -> Form& { return form15(); },
         [] { click(form15().Command7(0)); }},
        {"fill-in drill", main.Command4, []() -> Form& { return form8(); },
         [] { click(form8().Command7(0)); }},
        {"dictation test", main.Command13, []() -> Form& { return form13(); },
         [] { click(form13().Command7(0)); }},
        {"mini bar", main.Command8, []() -> Form& { return form3(); }, [] { form3().AR5_Click(); }},
    };
    for (const Case& c : cases) {
        for (const bool windowManager : {false, true}) {
            SCOPED_TRACE(std::string(c.name) +
                         (windowManager ? ", window manager" : ", own button"));
            click(c.open);
            Form& window = c.window();
            ASSERT_TRUE(window.isVisible());
            EXPECT_FALSE(main.isVisible());
            if (windowManager) {
                window.widget()->close();
            } else {
                c.closeButton();
            }
            platform::testing::paintNow();
            EXPECT_FALSE(window.isLoaded() && window.isVisible());
            EXPECT_TRUE(main.isVisible());
        }
    }
}

// The full text and the translation drill maximised on a 1280 x 800 screen: the frame's right
// edge stands whole from the top corner to the bottom corner (the pieces tiled along the top and
// the bottom edges do not lie over it), and nothing but the frame stands between the page's
// scroll bar and that edge.
TEST_F(WindowsOnScreenTest, MaximisedPagesKeepTheirRightEdgeWhole) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800));
    startProgram();
    Form6& main = logIn();
    form18().WinMax.setChecked(true);
    struct Case {
        const char* name;
        platform::forms::CommandButton& open;
        std::function<Form&()> window;
    };
    const Case cases[] = {
        {"full text", main.Command5, []() -> Form& { return form2(); }},
        {"translation drill", main.Command14, []() -> Form& { return form15(); }},
    };
    const QSet<QString> rightEdge = {"Image10", "Image12", "Image13"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.open);
        Form& window = c.window();
        platform::testing::paintNow();
        ASSERT_FLOAT_EQ(window.width(), 1280 * 15);
        // The edge line: the last two pixels of each row.
        const float x = window.width() - 15;
        QStringList covered;
        for (float y = 15; y < window.height() - 15; y += 15) {
            const platform::forms::Control* top = platform::testing::topControlAt(window, x, y);
            const QString name = top ? platform::testing::controlName(*top) : QStringLiteral("-");
            if (!rightEdge.contains(name.section(QLatin1Char('('), 0, 0))) {
                covered << QStringLiteral("%1 at y %2 px").arg(name).arg(y / 15);
            }
        }
        EXPECT_EQ(covered.join(QStringLiteral("\n")).toStdString(), "");
        window.widget()->close();
        ASSERT_TRUE(main.isVisible());
    }
    form18().WinMax.setChecked(false);
    platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
}

// Every study window's settings menu, and the menu of its play button, opens whole inside the
// window, as a learner expects of a desktop program: a button near the window's right edge opens
// its menu leftwards from the pointer, never past the edge. As the learner saw it, sentence
// browse's "设置" menu ran past the window's right edge onto the desktop. The real menus show
// here; the screen has room right of the window, as a learner's larger screen has.
TEST_F(WindowsOnScreenTest, EverySettingsMenuOpensWholeInsideItsWindow) {
    startProgram();
    Form6& main = logIn();
    struct Case {
        const char* name;
        platform::forms::Control& open;
        std::function<Form&()> window;
        std::function<platform::forms::Control&()> button;
        int mouse;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"sentence browse 设置", main.Command1, []() -> Form& { return form1(); },
         []() -> platform::forms::Control& { return form1().Command13; },
         platform::forms::vbLeftButton, [] { click(form1().Command7(0)); }},
        {"new-word browse 设置", main.Command12, []() -> Form& { return form12(); },
         []() -> platform::forms::Control& { return form12().Command11; },
         platform::forms::vbLeftButton, [] { click(form12().Command7(0)); }},
        {"full text 设置", main.Command5, []() -> Form& { return form2(); },
         []() -> platform::forms::Control& { return form2().Command4; },
         platform::forms::vbLeftButton, [] { click(form2().Command7(0)); }},
        {"translation drill 设置", main.Command14, []() -> Form& { return form15(); },
         []() -> platform::forms::Control& { return form15().Command13; },
         platform::forms::vbLeftButton, [] { click(form15().Command7(0)); }},
        {"fill-in drill 朗读", main.Command4, []() -> Form& { return form8(); },
         []() -> platform::forms::Control& { return form8().Command4; },
         platform::forms::vbRightButton, [] { click(form8().Command7(0)); }},
        {"dictation test 设置", main.Command13, []() -> Form& { return form13(); },
         []() -> platform::forms::Control& { return form13().Command14; },
         platform::forms::vbLeftButton, [] { click(form13().Command7(0)); }},
    };
    platform::forms::Dialogs::setCurrent(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.open);
        Form& window = c.window();
        ASSERT_TRUE(window.isVisible());
        QWidget* top = window.widget()->window();
        const QRect screen = top->screen()->availableGeometry();
        top->move(screen.right() + 1 - top->width() - 300, top->y());
        platform::testing::paintNow();
        QWidget* button = c.button().widget();
        ASSERT_NE(button, nullptr);
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        // The menu shows inside the click's handling; it is looked at and closed there.
        QRect shown;
        QTimer look;
        look.setInterval(0);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                shown = menu->geometry();
                menu->close();
                look.stop();
            }
        });
        look.start();
        platform::testing::clickOnScreen(c.button(), c.mouse);
        look.stop();
        ASSERT_FALSE(shown.isEmpty()) << "a menu showed";
        EXPECT_TRUE(top->geometry().contains(shown))
            << "menu at " << shown.x() << "," << shown.y() << " " << shown.width() << "x"
            << shown.height() << ", window at " << top->x() << "," << top->y() << " "
            << top->width() << "x" << top->height();
        c.close();
    }
    platform::forms::Dialogs::setCurrent(&dialogs);
}

}  // namespace
}  // namespace lumeno
