// The word-sound file names of the upkeep routines: the keyed name, the two trees, and names that
// cannot be one path component.
#include "lumeno/sentence/word_sound_upkeep.h"

#include <gtest/gtest.h>

#include "lumeno/shell/word_sound_name.h"

namespace lumeno {
namespace {

TEST(WordSoundUpkeep, KeyedNamesUseTheFixedKeyWithAtForBar) {
    for (const char* word : {"book", "Hello", "play", "a", ", "}) {
        const QString w = QString::fromUtf8(word);
        QString expected = Module1::WordSoundName(w, Module1::kWordSoundKey);
        expected.replace(QLatin1Char('|'), QLatin1Char('@'));
        EXPECT_EQ(KeyedWordSoundName(w), expected) << word;
        EXPECT_FALSE(KeyedWordSoundName(w).contains(QLatin1Char('|'))) << word;
    }
}

TEST(WordSoundUpkeep, PathsLieInTheSubFolderOfTheFirstCharacter) {
    struct Case {
        const char* tree;
        const char* initialOf;
        const char* name;
        const char* path;  // "" when refused
    };
    const Case cases[] = {
        {"words", "book", "book", "\\words\\b\\book.wav"},
        {"wordsd", "Hello", "xyz", "\\wordsd\\H\\xyz.wav"},
        {"words", ", ", "q", "\\words\\,\\q.wav"},
        // Not one path component: no file at all.
        {"words", "book", "", ""},
        {"words", "", "book", ""},
        {"words", ".", "x", ""},
        {"words", "\\", "x", ""},
        {"words", "/", "x", ""},
        {"words", "b", "a/b", ""},
        {"words", "b", "..\\b", ""},
        {"words", "b", "c:x", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WordSoundWavPath(QString::fromUtf8(c.tree), QString::fromUtf8(c.initialOf),
                                   QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.path))
            << c.tree << " " << c.initialOf << " " << c.name;
    }
}

}  // namespace
}  // namespace lumeno
