// The cells of a sentence: which words become blanks in each way the drills ask for them.
#include "lumeno/drills/drill_cells.h"

#include <gtest/gtest.h>

#include "platform/forms/form.h"

namespace lumeno::drills {
namespace {

// The smallest window LayOutCells can work on: both control arrays hold only element 0, the hidden
// template the cells and underlines start from.
class CellsForm : public platform::forms::Form {
  public:
    CellsForm() : Form(QStringLiteral("CellsForm")) {
        platform::forms::Label& cell = Label1.add(0);
        cell.setAutoSize(true);
        // The template's two colours must differ: IsBlank compares a cell's text colour with this
        // back colour, so equal colours would make an ordinary word count as a blank.
        cell.setBackColor(0xFFFFFF);
        cell.setForeColor(0);
        cell.setVisible(false);
        Line1.add(0).setVisible(false);
    }
    Labels Label1{this, "Label1"};
    Lines Line1{this, "Line1"};
};

// Returns the captions of the blanks in the order of indexes(), which the expected lists take to
// be sentence order, and checks that the underline with the same index is shown.
QStringList blanks(const CellsForm& form) {
    QStringList texts;
    for (const int i : form.Label1.indexes()) {
        if (i > 0 && IsBlank(form.Label1, i)) {
            EXPECT_TRUE(form.Line1(i).isVisible()) << i;
            texts.append(form.Label1(i).caption());
        }
    }
    return texts;
}

TEST(LayOutCells, BlanksEveryWordOrTheNewWordsOrBoth) {
    struct Case {
        const char* english;
        bool everyWord;
        bool newWords;
        QStringList blanks;
        int words;
    };
    // An apostrophe ends a run of letters, so "He's at home." has four word cells: He, s, at,
    // home.
    const Case cases[] = {
        {"I like tea☆.", true, false, {"I", "like", "tea"}, 3},
        {"I like tea☆.", false, true, {"tea"}, 3},
        {"He's at home.", true, false, {"He", "s", "at", "home"}, 4},
        {"He's at home.", false, true, {}, 4},
        {"A new☆ student☆ here.", false, true, {"new", "student"}, 4},
        // A star first in the text follows no word: it marks nothing.
        {"☆Hello there☆.", false, true, {"there"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        CellsForm form;
        form.load();
        CellPlaces places;
        // blankEveryWord is true by default, so the new-words cases have to switch it off.
        places.blankEveryWord = c.everyWord;
        places.blankNewWords = c.newWords;
        EXPECT_EQ(LayOutCells(form.Label1, form.Line1, QString::fromUtf8(c.english), places),
                  c.words);
        EXPECT_EQ(blanks(form), c.blanks);
        for (const int i : form.Label1.indexes()) {
            EXPECT_FALSE(form.Label1(i).caption().contains(QStringLiteral("☆"))) << i;
        }
        // Blanking recolours the word cells only; the template keeps its text colour.
        EXPECT_TRUE(form.Label1(0).foreColor() == 0);
        form.unload();
    }
}

}  // namespace
}  // namespace lumeno::drills
