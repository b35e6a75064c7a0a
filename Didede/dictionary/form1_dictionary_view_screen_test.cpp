// What the learner sees of the dictionary view of the word study panel: the entry box with the
// rendered entry and its header line over it, drawn in full and taking a click, at the design size
// and maximised.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/menus/form2.h"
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

class DictionaryViewScreen : public WordTest {};

TEST_F(DictionaryViewScreen, TheEntryAndItsHeaderAreDrawnInFullAndTakeTheirClick) {
    makeFolder(u"\\Dic\\l"_s);
    writePlain(u"\\Dic\\l\\like.txt"_s,
               u"<单词块>\n<单词><![CDATA[like]]></单词>\n<单词原型><![CDATA[like]]></单词原型>\n"
               u"<词典音标><![CDATA[laik]]></词典音标>\n<单词词性><![CDATA[v.]]></单词词性>\n"
               u"<解释项><![CDATA[喜欢；喜爱]]></解释项>\n</单词块>\n"_s);
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        Form1& f = onWords();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        for (int i = 0; i <= 2; ++i) {
            form2().WordLate(i).setChecked(i == 0);
        }
        f.SelectModePicture.setVisible(false);
        choose(f, 2);  // "like"
        f.WordView();
        ASSERT_EQ(f.Label1(142).caption(), u"like"_s);
        ASSERT_TRUE(f.RichTextBox5.text().contains(u"喜欢；喜爱"_s));
        paintNow();
        EXPECT_TRUE(fullyVisible(f.RichTextBox5)) << notFullyVisible(f.RichTextBox5).toStdString();
        EXPECT_TRUE(inkIn(f.RichTextBox5));
        // The header stands over the entry, whose top edge lies over the header's last 30
        // twips, so the two borders make one line: nothing else covers it.
        const QString header = notFullyVisible(f.Picture7(62));
        EXPECT_TRUE(header.contains(u": covered by RichTextBox5 at"_s) &&
                    header.endsWith(u", 30) twips"_s))
            << header.toStdString();
        EXPECT_TRUE(inkIn(f.Picture7(62)));
        const QPointF at = centreInWindow(f.RichTextBox5);
        EXPECT_EQ(topControlAt(f, float(at.x()), float(at.y())), &f.RichTextBox5);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
