// What the learner sees of the word study panel (mode 6): its buttons "上一词", "下一词", "读词"
// and "读句" (and "首词" at the last new word) drawn in full and taking their click, the word,
// its phonetic and meaning, and the word's picture under the sentence, at the design size and
// maximised.
#include <QImage>
#include <QPainter>

#include "Didede/dictionary/dictionary_fixture.h"
#include "platform/files/paths.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

QPointF centreInWindow(const Control& c) {
    QPointF at(c.left() + c.width() / 2, c.top() + c.height() / 2);
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return at;
}

void expectSeen(Form1& f, Control& c, bool takesClick) {
    SCOPED_TRACE(c.name().toStdString());
    EXPECT_TRUE(fullyVisible(c)) << notFullyVisible(c).toStdString();
    EXPECT_TRUE(inkIn(c));
    if (takesClick) {
        const QPointF at = centreInWindow(c);
        EXPECT_EQ(topControlAt(f, float(at.x()), float(at.y())), &c);
    }
}

class WordPanelScreen : public WordTest {};

TEST_F(WordPanelScreen, TheButtonsTheWordAndItsPictureAreDrawnInFull) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        platform::files::makeFolder(u"\\Picture"_s);
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.fillRect(QRect(100, 80, 200, 140), QColor(200, 70, 60));
        painter.end();
        ASSERT_TRUE(image.save(platform::files::resolve(u"\\Picture\\like.jpg"_s), "JPG"));
        Form1& f = onWords();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        f.SelectModePicture.setVisible(false);
        choose(f, 2);  // "like", the second of three new words
        ASSERT_EQ(f.Label1(142).caption(), u"like"_s);
        paintNow();
        for (int i : {1, 2, 4, 6}) {
            expectSeen(f, f.VoiceModeCommand(i), true);
        }
        expectSeen(f, f.Label1(142), true);
        expectSeen(f, f.Label1(144), true);
        ASSERT_TRUE(f.Picture7(99).isVisible());
        expectSeen(f, f.IconImage(81), true);
        // The last new word: "首词" (or "下一课") in the next word's place.
        f.Command1_Click();
        ASSERT_FALSE(f.Command1.isEnabled());
        paintNow();
        expectSeen(f, f.VoiceModeCommand(0), true);
        EXPECT_FALSE(f.Picture7(99).isVisible()) << "no picture of apple";
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
