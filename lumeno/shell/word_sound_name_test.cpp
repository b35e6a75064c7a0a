#include "lumeno/shell/word_sound_name.h"

#include <gtest/gtest.h>

namespace lumeno::Module1 {
namespace {

TEST(WordSoundName, NamesWordsWithTheFixedKey) {
    struct Case {
        const char* word;
        const char* name;
    };
    const Case cases[] = {
        {"word", "xssg"},
        {"Word", "Xssg"},  // no case folding
        {"", ""},
        // Positions 1, 2, 3, 4, 5, 0, 1: the seventh character moves as the first did.
        {"abcdefa", "bfdgiib"},
        // "x" at position 2 becomes "|", which callers turn into "@".
        {"ax", "b|"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordSoundName(QString::fromUtf8(c.word)), QString::fromUtf8(c.name)) << c.word;
        EXPECT_EQ(WordSoundName(QString::fromUtf8(c.word), QStringLiteral("27183")),
                  QString::fromUtf8(c.name))
            << c.word;
    }
}

TEST(WordSoundName, SameWordSameNameEveryCall) {
    const QString first = WordSoundName(QStringLiteral("repeat"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(WordSoundName(QStringLiteral("repeat")), first);
    }
    EXPECT_EQ(first.size(), 6);
}

TEST(WordSoundName, CodesOutsideTheCodePageAreLeftOut) {
    // An empty key counts as a sum of 0: the shifts become large and "a" at position 1 lands
    // above 127, so it is left out while the next characters keep their positions.
    const QString name = WordSoundName(QStringLiteral("ab"), QString());
    EXPECT_EQ(name.size(), 1);
    // "~" at position 2 (+4) passes 127 and is left out; "a" at position 1 stays.
    EXPECT_EQ(WordSoundName(QStringLiteral("a~")), QStringLiteral("b"));
}

}  // namespace
}  // namespace lumeno::Module1
