// What the learner sees after choosing larger fonts: the words of the current sentence in the
// sentence panels and the rows of the full text and the covered text are drawn in full, none over
// another, and each takes the click at its place.
#include <functional>

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::forms::FontChoice;
using platform::forms::Label;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

QRectF onWindow(const Control& c) {
    QPointF at(c.left(), c.top());
    for (const Control* p = c.container(); p; p = p->container()) {
        at += QPointF(p->left(), p->top());
    }
    return {at, QSizeF(c.width(), c.height())};
}

FontChoice font(const QString& name, float size) {
    FontChoice f;
    f.name = name;
    f.size = size;
    return f;
}

// Three sentences of `words` words ending in letters (a word ending in a letter may start a row).
QString lettersLesson(int words) {
    static const char* const kWords[] = {"children", "played", "happily", "in",
                                         "the",      "garden", "after",   "school",
                                         "every",    "sunny",  "spring",  "afternoon"};
    QStringList records;
    for (int n = 1; n <= 3; ++n) {
        QString english = u"^"_s;
        for (int w = 0; w < words; ++w) {
            english += QStringLiteral("%1$%1$$$$$^").arg(QLatin1String(kWords[w % 12]));
        }
        records << english + QStringLiteral(u"#孩子们放学后在花园里玩耍%1#%1.5#%1.9#").arg(n);
    }
    return lessons::joinRecords(records);
}

class ViewFontsScreen : public SteppingTest {
  protected:
    // The lesson open in the full text, its sentences `words` long, the window maximised.
    Form1& shownLesson(int words) {
        Form1& f = lessonOf(3, 1);
        writeLesson(course(1), 2, lettersLesson(words));
        f.show();
        f.WinMax();
        return f;
    }
    void chooseFont(Form1& f, const char16_t* menu, const char16_t* item, FontChoice answer) {
        dialogs.queueFont(std::move(answer));
        dialogs.queueMenuPick(QString::fromUtf16(menu) + u" > "_s + QString::fromUtf16(item));
        platform::testing::click(f.AllWordMainPicture, platform::forms::vbRightButton);
    }
    // Each control drawn in full (with its text unless `inked` is off: a blank still to be
    // typed), reached by a click at its centre (or the control `reaching` names for the k-th),
    // and clear of the controls before it.
    template <class C>
    void expectReadable(Form1& f, const QList<C*>& controls, bool inked = true,
                        std::function<Control*(int)> reaching = {}) {
        platform::testing::paintNow();
        QList<QRectF> seen;
        for (int k = 0; k < controls.size(); ++k) {
            Control* c = controls[k];
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(notFullyVisible(*c).isEmpty()) << notFullyVisible(*c).toStdString();
            EXPECT_EQ(inkIn(*c), inked);
            const QRectF box = onWindow(*c);
            EXPECT_EQ(topControlAt(f, static_cast<float>(box.center().x()),
                                   static_cast<float>(box.center().y())),
                      reaching ? reaching(k) : c);
            for (const QRectF& other : seen) {
                EXPECT_FALSE(box.intersects(other)) << "overlaps one before it";
            }
            seen << box;
        }
    }
};

TEST_F(ViewFontsScreen, SentenceWordsAndChineseStayReadableInALargerFont) {
    const struct {
        int mode;
        Form1::LabelArray Form1::*words;
        bool inked;  // reverse dictation shows each word as a blank to type
    } cases[] = {{2, &Form1::SenWordLabel, true}, {11, &Form1::BackLabel, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = shownLesson(12);
        chooseFont(f, u"单句模式字体设置", u"英文字体", font(u"Arial"_s, 28));
        chooseFont(f, u"单句模式字体设置", u"中文字体", font(u"新宋体"_s, 16));
        f.ModeIndex = c.mode;
        f.ModeSelect();
        const int count = static_cast<int>(f.SenWordCount.toVal());
        ASSERT_EQ(count, 12);
        QList<Label*> words;
        for (int i = 1; i <= count; ++i) {
            words << &(f.*c.words)(i);
        }
        EXPECT_GT(words.last()->top(), words.first()->top()) << "the sentence wraps";
        expectReadable(f, words, c.inked);
        if (c.mode == 2) {
            expectReadable(f, QList<Label*>{&f.SenChineseLabel});
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewFontsScreen, FullTextAndCoveredTextRowsStayReadableInALargerFont) {
    Form1& f = shownLesson(6);
    chooseFont(f, u"全文模式字体设置", u"英文字体", font(u"Times New Roman"_s, 20));
    chooseFont(f, u"全文模式字体设置", u"中文字体", font(u"新宋体"_s, 15));
    QList<Label*> words;
    for (int i = 1; i <= static_cast<int>(f.AllWordCount.toVal()); ++i) {
        if (f.AllWordTextLabel(i).isVisible()) {  // each sentence's data token stays hidden
            words << &f.AllWordTextLabel(i);
        }
    }
    ASSERT_EQ(words.size(), 18);
    expectReadable(f, words);

    f.ModeIndex = 3;
    f.ModeSelect();
    // The English rows are the text boxes laid over them; the Chinese rows take their clicks
    // through the transparent point labels over them.
    QList<Control*> english;
    for (int i = 1; i <= 3; ++i) {
        english << &f.Text2(i);
    }
    expectReadable(f, english);
    QList<Control*> chinese;
    for (int i = 1; i <= 3; ++i) {
        chinese << &f.ChineseTextLabel(i);
    }
    expectReadable(f, chinese, true,
                   [&f](int k) -> Control* { return &f.ChinesePointLabel(k + 1); });
}

}  // namespace
}  // namespace Didede
