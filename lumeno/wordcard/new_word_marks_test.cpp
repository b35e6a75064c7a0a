#include "lumeno/wordcard/new_word_marks.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

TEST(StoredNewWordMarks, ReadsTheMarkAfterEachLabelFromTheStoredEnglish) {
    struct Case {
        const char* english;
        QStringList captions;
        QList<bool> marks;  // empty: the English does not spell the labels
    };
    const Case cases[] = {
        {"Tom☆ has a red☆ car.",
         {"Tom", " ", "has", " ", "a", " ", "red", " ", "car", "."},
         {true, false, false, false, false, false, true, false, false, false}},
        {"No marks.", {"No", " ", "marks", "."}, {false, false, false, false}},
        // A marked last word: its "☆" stands alone in a label of its own with nothing in it.
        {"a book☆", {"a", " ", "book", ""}, {false, false, true, false}},
        {"a book☆", {"a", " ", "book"}, {false, false, true}},
        {"|Hi☆, you.", {"|", "Hi", ", ", "you", "."}, {false, true, false, false, false}},
        {"", {}, {}},
        // Damaged: the labels say something else.
        {"Tom has", {"Tim", " ", "has"}, {}},
        {"Tom has a car", {"Tom", " ", "has"}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredNewWordMarks(QString::fromUtf8(c.english), c.captions), c.marks)
            << c.english;
    }
}

}  // namespace
}  // namespace lumeno
