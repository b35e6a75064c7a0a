#include "lumeno/shell/lesson_text.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

const QString kTwo = QStringLiteral(
    "*Hello, Tom☆.#你好，汤姆。#000#问候#1.5#3#1.25#2.75*"
    "Good morning.#早上好。#000085100010##3#5.5#2.75#5*");

TEST(LessonText, CountsAndCutsRecords) {
    struct Case {
        const char* name;
        QString text;
        int count;
        QString first;
    };
    const Case cases[] = {
        {"two sentences", kTwo, 2,
         QStringLiteral("Hello, Tom☆.#你好，汤姆。#000#问候#1.5#3#1.25#2.75")},
        {"empty text", QString(), 0, QString()},
        {"only a star", QStringLiteral("*"), 0, QString()},
        {"no final star", QStringLiteral("*a#b*c#d"), 2, QStringLiteral("a#b")},
        {"no leading star", QStringLiteral("x*a*"), 1, QStringLiteral("a")},
        // A plain-text copy saved by an editor ends with a line break after the final star.
        {"line break after the final star", kTwo + QStringLiteral("\r\n"), 2,
         QStringLiteral("Hello, Tom☆.#你好，汤姆。#000#问候#1.5#3#1.25#2.75")},
        {"blank lines after the final star", QStringLiteral("*a*b*\n\n  "), 2, QStringLiteral("a")},
    };
    for (const Case& c : cases) {
        const LessonText lesson(c.text);
        EXPECT_EQ(lesson.sentenceCount(), c.count) << c.name;
        EXPECT_EQ(lesson.record(1), c.first) << c.name;
        EXPECT_EQ(lesson.record(0), QString()) << c.name;
        EXPECT_EQ(lesson.record(c.count + 1), QString()) << c.name;
    }
}

TEST(LessonText, SplitsFields) {
    const LessonSentence s = LessonText(kTwo).sentence(2);
    EXPECT_EQ(s.english, QStringLiteral("Good morning."));
    EXPECT_EQ(s.chinese, QStringLiteral("早上好。"));
    EXPECT_EQ(s.scores, QStringLiteral("000085100010"));
    EXPECT_EQ(s.currentScore(), QStringLiteral("010"));
    EXPECT_EQ(s.note, QString());
    EXPECT_EQ(s.britishStart, QStringLiteral("3"));
    EXPECT_EQ(s.americanEnd, QStringLiteral("5"));
    EXPECT_EQ(s.record(), LessonText(kTwo).record(2));

    // A damaged record: missing fields read empty, field 8 takes any further "#".
    const LessonSentence shortRecord = LessonSentence::fromRecord(QStringLiteral("a#b"));
    EXPECT_EQ(shortRecord.chinese, QStringLiteral("b"));
    EXPECT_EQ(shortRecord.americanEnd, QString());
    const LessonSentence longRecord =
        LessonSentence::fromRecord(QStringLiteral("1#2#3#4#5#6#7#8#9"));
    EXPECT_EQ(longRecord.americanEnd, QStringLiteral("8#9"));
}

TEST(LessonText, RewrittenRecordForm) {
    struct Case {
        const char* name;
        QString record;
        QString rewritten;
    };
    const Case cases[] = {
        {"empty note becomes one blank", QStringLiteral("a#b#000##1#2#3#4"),
         QStringLiteral("a#b#000# #1#2#3#4")},
        {"times in shortest form", QStringLiteral("a#b#000#n#12.50#7.0#0.5#x"),
         QStringLiteral("a#b#000# n#12.5#7#0.5#0")},
        {"note trimmed before the blank", QStringLiteral("a#b#000#  n  #1#2#3#4"),
         QStringLiteral("a#b#000# n#1#2#3#4")},
    };
    for (const Case& c : cases) {
        const LessonSentence s = LessonSentence::fromRecord(c.record);
        EXPECT_EQ(s.rewrittenRecord(), c.rewritten) << c.name;
        // Read back, the note shows without its blank once trimmed.
        EXPECT_EQ(LessonSentence::fromRecord(s.rewrittenRecord()).note.trimmed(), s.note.trimmed())
            << c.name;
    }
}

TEST(LessonText, ReplacesOnlyTheAddressedRecord) {
    // Two sentences with the same record text: only the addressed one changes.
    LessonText lesson(QStringLiteral("*a#b#000# #1#2#3#4*a#b#000# #1#2#3#4*"));
    LessonSentence s = lesson.sentence(2);
    s.scores += QStringLiteral("085");
    ASSERT_TRUE(lesson.replaceRecord(2, s.rewrittenRecord()));
    EXPECT_EQ(lesson.text(), QStringLiteral("*a#b#000# #1#2#3#4*a#b#000085# #1#2#3#4*"));
    EXPECT_FALSE(lesson.replaceRecord(3, QStringLiteral("x")));
    EXPECT_FALSE(lesson.replaceRecord(1, QStringLiteral("x*y")));
    EXPECT_EQ(lesson.sentenceCount(), 2);
}

TEST(LessonText, ResetsEveryScoreHistory) {
    LessonText lesson(kTwo);
    lesson.resetScores();
    EXPECT_EQ(lesson.sentence(1).scores, QStringLiteral("000"));
    EXPECT_EQ(lesson.sentence(2).scores, QStringLiteral("000"));
    EXPECT_EQ(lesson.sentence(2).britishStart, QStringLiteral("3"));
    EXPECT_EQ(lesson.sentenceCount(), 2);
}

TEST(LessonText, NewWordMarks) {
    EXPECT_TRUE(LessonText(kTwo).hasNewWords());
    EXPECT_FALSE(LessonText(QStringLiteral("*a#b#000# #1#2#3#4*")).hasNewWords());
}

TEST(LessonText, FilePaths) {
    EXPECT_EQ(lessonUserPath(QStringLiteral("小明"), QStringLiteral("2"), QStringLiteral("9")),
              QStringLiteral("\\user\\小明\\book\\2\\9.knt"));
    EXPECT_EQ(lessonMasterPath(1, 143), QStringLiteral("\\book\\1\\143.knt"));
}

// A sentence's start time is usable when it is a number of seconds from 0 to the longest lesson,
// however the number is spelt.
TEST(LessonText, TimesAreUsableFromNoSecondsToTheLongestLesson) {
    const struct {
        const char* time;
        bool usable;
    } cases[] = {
        {"0", true},        {"12.5", true},
        {" 7 ", true},      {"000012", true},
        {"86400", true},    {"86400.000", true},
        {"0086400", true},  {"86400.00000000000000001", true},  // the same number once read
        {"86400.5", false}, {"86401", false},
        {"100000", false},  {"2147483647", false},
        {"-1", false},      {"1E+308", false},
        {"1e3", true},      {".5", true},
        {"abc", false},     {"", false},
        {"1.2.3", false},
    };
    for (const auto& c : cases) {
        const QString text =
            QStringLiteral("*Hi.#你好。#000# #%1#3#1.25#2.75*").arg(QString::fromUtf8(c.time));
        EXPECT_EQ(isUsableLessonText(text), c.usable) << "start time \"" << c.time << "\"";
    }
}

// A lesson is usable when it opens with "*" and every record is closed and holds its eight fields.
TEST(LessonText, ALessonIsUsableOnlyWhenEveryRecordIsWholeAndClosed) {
    const struct {
        const char* text;
        bool usable;
    } cases[] = {
        {"*", true},
        {"*\r\n", true},
        {"*Hi.#你好。#000# #1#2#3#4*", true},
        {"*Hi.#你好。#000# #1#2#3#4*Bye.#再见。#000085#note#2#3#4#5*\r\n ", true},
        {"", false},
        {"Hi.#你好。#000# #1#2#3#4*", false},              // no opening "*"
        {"*Hi.#你好。#000# #1#2#3#4", false},              // the last record left open
        {"*Hi.#你好。#000# #1#2#3#4*Bye.#再见。", false},  // cut inside the second record
        {"*Hi.#你好。#000# #1#2#3*", false},               // seven fields
        {"*Hi.#你好。#000# #1#2#3#4#5*", false},           // nine fields
        {"**", false},                                     // an empty record
        {"* #你好。#000# #1#2#3#4*", false},               // no English
        {"*Hi.#你好。#00# #1#2#3#4*", false},              // a score cut short
        {"*Hi.#你好。#000# #1#2#3#4*x", false},            // text after the last record
        {"*Hi.#你\x01好。#000# #1#2#3#4*", false},         // a control character
        {"*Hi.#你好。#000#a\tb\r\nc#1#2#3#4*", true},      // a note over lines
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isUsableLessonText(QString::fromUtf8(c.text)), c.usable)
            << "lesson \"" << c.text << "\"";
    }
}

// A field of a user's copy that is not usable as found keeps what can still be read of it: a
// number between stray characters put before or after it (a raw byte read as a character of its
// own) is that number, and a note loses only the characters that were no text. Anything else
// takes the master's field.
TEST(LessonText, AMendedCopyKeepsWhatCanStillBeReadOfAField) {
    const QString master = QStringLiteral(u"*Hi.#你好。#000# #1.5#2#3#4*");
    const auto copy = [](const char16_t* scores, const char16_t* note, const char16_t* start) {
        return QStringLiteral(u"*Hi.#你好。#") + QString::fromUtf16(scores) + u'#' +
               QString::fromUtf16(note) + u'#' + QString::fromUtf16(start) +
               QStringLiteral("#2#3#4*");
    };
    const struct {
        const char* name;
        QString copy;
        QString mended;
    } cases[] = {
        {"stray characters before a time", copy(u"000085", u"mine", u"\u00e97.5"),
         copy(u"000085", u"mine", u"7.5")},
        {"a stray character after a time", copy(u"000085", u"mine", u"7.5\u00e9"),
         copy(u"000085", u"mine", u"7.5")},
        {"a byte that was no text before a time", copy(u"000085", u"mine", u"\uFFFD7.5"),
         copy(u"000085", u"mine", u"7.5")},
        {"stray characters before the scores", copy(u"\u00e4\u00b8000085", u"mine", u"7.5"),
         copy(u"000085", u"mine", u"7.5")},
        {"a note with a character lost", copy(u"000085", u"my\uFFFD note", u"7.5"),
         copy(u"000085", u"my note", u"7.5")},
        {"a time whose digits are broken", copy(u"000085", u"mine", u"7\u00e95"),
         copy(u"000085", u"mine", u"1.5")},
        {"a note of nothing readable", copy(u"000085", u"\uFFFD", u"7.5"),
         copy(u"000085", u" ", u"7.5")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MendedLesson mended = mendedLesson(c.copy, master);
        EXPECT_TRUE(mended.damaged);
        EXPECT_FALSE(mended.fromMaster);
        EXPECT_EQ(mended.text, c.mended);
        EXPECT_TRUE(isUsableLessonText(mended.text));
    }
}

// The English and Chinese of a copy that lost a character come from the master, which holds them
// whole, the rest of the record staying the copy's; without a usable master field (a damaged
// master, mended on its own), what the copy still holds of them is kept.
TEST(LessonText, AnEnglishOrChineseThatLostACharacterIsTheMastersElseWhatIsLeft) {
    const auto record = [](const char16_t* english, const char16_t* chinese) {
        return QStringLiteral(u"*") + QString::fromUtf16(english) + u'#' +
               QString::fromUtf16(chinese) + QStringLiteral(u"#000085#mine#7.5#2#3#4*");
    };
    const QString master = QStringLiteral(u"*Hi.#你好。#000# #1.5#2#3#4*");
    const struct {
        const char* name;
        QString copy;
        QString master;
        QString mended;
    } cases[] = {
        {"the Chinese", record(u"Hi.", u"你\uFFFD。"), master, record(u"Hi.", u"你好。")},
        {"the English", record(u"H\uFFFDi.", u"你好。"), master, record(u"Hi.", u"你好。")},
        {"the Chinese, a master without it", record(u"Hi.", u"你\uFFFD。"), QStringLiteral("*"),
         record(u"Hi.", u"你。")},
        {"the English, a master without it", record(u"H\uFFFDi.", u"你好。"), QStringLiteral("*"),
         record(u"Hi.", u"你好。")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MendedLesson mended = mendedLesson(c.copy, c.master);
        EXPECT_TRUE(mended.damaged);
        EXPECT_FALSE(mended.fromMaster);
        EXPECT_EQ(mended.text, c.mended);
    }
}

}  // namespace
}  // namespace lumeno
