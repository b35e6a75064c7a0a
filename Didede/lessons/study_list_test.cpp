/*
 * Checks the study-list text functions on literal strings, with no window or file involved. Most
 * tests build a list with buildStudyList, change or search it, and read the result back through
 * studyListField. Entries are passed around in two forms: enclosed in "*" for the functions that
 * search a list, and bare for those that read or change one entry, so several tests add or strip
 * the outer stars between calls.
 */
#include "Didede/lessons/study_list.h"

#include "Didede/lessons/lesson_record.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

namespace Didede::lessons {
namespace {

// Written out in full instead of taken from studyListTemplate(), so that a change in the
// function's output fails the first test.
const QString kTemplate = QStringLiteral(u"###########①②③④⑤⑥⑦#########");

TEST(StudyList, IsBuiltFromTheTemplate) {
    EXPECT_EQ(studyListTemplate(), kTemplate);
    EXPECT_EQ(kTemplate.count(QLatin1Char('#')), 20);
    EXPECT_EQ(buildStudyList({QStringLiteral("One"), QStringLiteral("Two")}),
              QStringLiteral("*One") + kTemplate + QStringLiteral("*Two") + kTemplate +
                  QStringLiteral("*"));
    EXPECT_EQ(buildStudyList({}), QStringLiteral("*"));
    const QString entry = newStudyListEntry(QStringLiteral("One"));
    EXPECT_EQ(studyListField(entry, kStudyTitle), QStringLiteral("One"));
    EXPECT_EQ(studyListField(entry, 11), QStringLiteral(u"①②③④⑤⑥⑦"));
    EXPECT_TRUE(studyListField(entry, 20).isEmpty());
    // The last of the 21 fields is the text after the 20th "#".
    const QString written = setStudyListField(buildStudyList({QStringLiteral("One")}),
                                              QStringLiteral("One"), 20, QStringLiteral("last"));
    // Removes the opening and closing "*". With the closing one left on, field 20 would read
    // "last*".
    EXPECT_EQ(studyListField(written.mid(1).chopped(1), 20), QStringLiteral("last"));
    EXPECT_TRUE(studyListField(entry, 21).isEmpty());
}

TEST(StudyList, FindsAnEntryByItsExactTitle) {
    // The longer title comes first and "Lesson 1" stands twice, so a search by prefix would stop
    // at entry 0, and an exact one has to pick the first of the two equals.
    const QString list = buildStudyList(
        {QStringLiteral("Lesson 10"), QStringLiteral("Lesson 1"), QStringLiteral("Lesson 1")});
    struct Case {
        const char* name;
        QString title;
        int entryIndex;  // -1: not found
    };
    const Case cases[] = {
        {"exact title after a longer one that begins with it", QStringLiteral("Lesson 1"), 1},
        {"the longer title", QStringLiteral("Lesson 10"), 0},
        {"part of a title is no title", QStringLiteral("Lesson"), -1},
        {"a title that is not there", QStringLiteral("Lesson 2"), -1},
    };
    for (const Case& c : cases) {
        const auto pos = findStudyListEntry(list, c.title);
        if (c.entryIndex < 0) {
            EXPECT_FALSE(pos.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(pos.has_value()) << c.name;
        // The stars up to the entry's start tell which entry was found: entry 0 has one before it,
        // entry 1 has two.
        EXPECT_EQ(list.left(pos->start).count(QLatin1Char('*')), c.entryIndex + 1) << c.name;
        EXPECT_EQ(studyListField(studyListEntryText(list, *pos), kStudyTitle), c.title) << c.name;
    }
}

TEST(StudyList, AnEntryWithoutItsClosingStarIsNotFound) {
    // B has its opening "*" but the text ends before a closing one, so a change to it must leave
    // the list as it was.
    const QString cut = QStringLiteral("*A") + kTemplate + QStringLiteral("*B###");
    EXPECT_TRUE(findStudyListEntry(cut, QStringLiteral("A")).has_value());
    EXPECT_FALSE(findStudyListEntry(cut, QStringLiteral("B")).has_value());
    EXPECT_EQ(setStudyListField(cut, QStringLiteral("B"), 3, QStringLiteral("x")), cut);
    EXPECT_FALSE(findStudyListEntry(QString(), QStringLiteral("A")).has_value());
}

TEST(StudyList, ChangesOnlyTheOneEntry) {
    const QString list = buildStudyList({QStringLiteral("A"), QStringLiteral("A")});
    const QString changed =
        setStudyListField(list, QStringLiteral("A"), kStudyFirstDate, QStringLiteral("2026-12-13"));
    // Dropping the opening "*" and the empty piece after the closing one leaves exactly the
    // entries.
    const QStringList entries = changed.mid(1).split(QLatin1Char('*'), Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(studyListField(entries[0], kStudyFirstDate), QStringLiteral("2026-12-13"));
    EXPECT_TRUE(studyListField(entries[1], kStudyFirstDate).isEmpty())
        << "an identical second entry is not changed";
    EXPECT_EQ(setStudyListField(list, QStringLiteral("B"), 3, QStringLiteral("x")), list);
}

TEST(StudyList, CountsPassMarks) {
    struct Case {
        const char* field;
        int passes;
    };
    // The last character is left out whatever it is: "$" gives 0, while "a$b" gives 1 because its
    // last character is the "b".
    const Case cases[] = {{"", 0}, {"$", 0}, {"$$", 1}, {"$$$", 2}, {"a$b", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(countPassMarks(QString::fromUtf8(c.field)), c.passes) << c.field;
    }
    EXPECT_EQ(countStudyPassMarks(QStringLiteral(u"□□")), 2);
    EXPECT_EQ(countStudyPassMarks(QString()), 0);
}

TEST(StudyList, ReadsWithoutLineBreaks) {
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("*A#\r\n#*\r\n")), QStringLiteral("*A##*"));
}

TEST(StudyList, WritesTheStudyFiguresAndKeepsTheRest) {
    QString entry = newStudyListEntry(QStringLiteral("T"));
    // The setter finds only entries enclosed in "*", so the bare entry is wrapped for the call and
    // unwrapped again.
    entry = setStudyListField(QStringLiteral("*") + entry + QStringLiteral("*"),
                              QStringLiteral("T"), kStudyFirstDate, QStringLiteral("2026-1-2"))
                .mid(1)
                .chopped(1);
    const QString updated = entryWithStudyFigures(entry, QStringLiteral("T"), QStringLiteral("30"),
                                                  QStringLiteral("2.3"));
    EXPECT_EQ(studyListField(updated, kStudyShare), QStringLiteral("30"));
    EXPECT_EQ(studyListField(updated, kStudyAverage), QStringLiteral("2.3"));
    EXPECT_EQ(studyListField(updated, kStudyFirstDate), QStringLiteral("2026-1-2"));
    // Twenty separators mean that the old tail was joined on with no "#" lost or doubled.
    EXPECT_EQ(updated.count(QLatin1Char('#')), 20);
}

// What is usable of a study list: a whole list as it is; any other keeps the entries with a usable
// title, their usable values, and a new entry's in place of the others and of a cut field.
TEST(StudyList, KeepsOnlyUsableEntriesAndValues) {
    const QString one = newStudyListEntry(QStringLiteral("One"));
    const QString dated = replaceRecordField(one, kStudyFirstDate, QStringLiteral("2026-12-01"));
    const QString whole =
        QStringLiteral("*") + dated + QStringLiteral("*Two") + kTemplate + QStringLiteral("*");
    struct Case {
        const char* name;
        QString text;
        QString usable;
        bool damaged;
    };
    const QString two = QStringLiteral("Two") + kTemplate;
    // A cut after "Tw" leaves no "#", so that entry goes. A cut after "2026-12" loses only the
    // date, which gives a new entry. "Two#x#y" makes 23 fields; the last two are dropped, so 7 "#"
    // follow the circled digits instead of 9.
    const Case cases[] = {
        {"whole", whole, whole, false},
        {"empty", QString(), QString(), true},
        {"no entry at all", QStringLiteral("abc"), QString(), true},
        {"cut inside the second title", whole.left(whole.indexOf(u"Two") + 2),
         QStringLiteral("*") + dated + QStringLiteral("*"), true},
        {"cut inside the first date", whole.left(whole.indexOf(u"2026-12-01") + 7),
         QStringLiteral("*") + one + QStringLiteral("*"), true},
        {"undecodable bytes in a value",
         QString(whole).replace(QStringLiteral("2026-12-01"), QStringLiteral(u"2026\uFFFD")),
         QStringLiteral("*") + one + QStringLiteral("*") + two + QStringLiteral("*"), true},
        {"a control character in a title",
         QString(whole).replace(QStringLiteral("Two"), QStringLiteral(u"T\u0001wo")),
         QStringLiteral("*") + dated + QStringLiteral("*"), true},
        {"more fields than an entry has",
         QString(whole).replace(QStringLiteral("Two"), QStringLiteral("Two#x#y")),
         QStringLiteral("*") + dated + QStringLiteral("*Two#x#y") + QString(11, u'#') +
             QStringLiteral(u"①②③④⑤⑥⑦") + QString(7, u'#') + QStringLiteral("*"),
         true},
        {"text after the last star", whole + QStringLiteral(u"\uFFFD"), whole, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected answer, so the check fails if the function leaves
        // it unset.
        bool damaged = !c.damaged;
        EXPECT_EQ(usableStudyList(c.text, &damaged), c.usable);
        EXPECT_EQ(damaged, c.damaged);
        bool again = true;
        usableStudyList(c.usable, &again);
        // The repaired text must pass as undamaged when read again. The empty result is exempt,
        // because a text without its stars counts as damaged.
        EXPECT_TRUE(c.usable.isEmpty() || !again) << "what is usable reads as it is";
    }
}

}  // namespace
}  // namespace Didede::lessons
