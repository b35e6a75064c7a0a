#include "Didede/catalogue/notebook_entry.h"

#include <gtest/gtest.h>

namespace Didede::catalogue {
namespace {

using namespace Qt::StringLiterals;

TEST(NotebookEntry, EntriesCarryTheirSourceAndKeepTheKeyMarkAtTheEnd) {
    const struct {
        const char16_t* record;
        const char16_t* course;
        const char16_t* lesson;
        const char16_t* entry;
    } cases[] = {
        {u"^Hi$hi$$$$$^#你好#1#2#", u"三年级上册点读版", u"3",
         u"^Hi$hi$$$$$^#你好#1#2##三年级上册点读版~3#"},
        // A key sentence: every "@#" goes, the entry ends "#@#".
        {u"^Hi$hi$$$$$^#你好#1#2#@#", u"A", u"12", u"^Hi$hi$$$$$^#你好#1#2##A~12#@#"},
        {u"^a@#b^#c#1#2#@#", u"A", u"1", u"^ab^#c#1#2##A~1#@#"},
        // An "@#" that does not end the record is no key mark and stays.
        {u"^a@#b^#c#1#2#", u"A", u"1", u"^a@#b^#c#1#2##A~1#"},
        // A "~" of the record becomes full-width, so the source's is the first.
        {u"^a^#c#1#2#x~y#", u"B", u"7", u"^a^#c#1#2#x～y##B~7#"},
        // A notebook sentence put in again carries a second source behind its first.
        {u"^a^#c#1#2##A~1#", u"我的笔记本", u"2", u"^a^#c#1#2##A～1##我的笔记本~2#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.record).toStdString());
        const QString entry =
            notebookEntry(QString::fromUtf16(c.record), QString::fromUtf16(c.course),
                          QString::fromUtf16(c.lesson));
        EXPECT_EQ(entry, QString::fromUtf16(c.entry));
        const auto source = notebookSource(entry);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->course, QString::fromUtf16(c.course));
        EXPECT_EQ(source->lesson, QString::fromUtf16(c.lesson));
    }
}

TEST(NotebookEntry, TheSourceIsReadAtTheFirstTilde) {
    const struct {
        const char16_t* entry;
        bool found;
        const char16_t* course;
        const char16_t* lesson;
    } cases[] = {
        // Fields the loader appended after the source do not move it.
        {u"^a^#c#1#2##A~4########", true, u"A", u"4"},
        {u"^a^#c#1#2##A~4#@#", true, u"A", u"4"},
        // An entry stored with a "~" in its record reads from that earlier place, as before.
        {u"^a^#c#x~y##A~4#", true, u"x", u"y"},
        {u"~5#", true, u"", u"5"},
        {u"^a^#c#A~9", true, u"A", u"9"},
        {u"^a^#c#1#2#", false, u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.entry).toStdString());
        const auto source = notebookSource(QString::fromUtf16(c.entry));
        ASSERT_EQ(source.has_value(), c.found);
        if (source) {
            EXPECT_EQ(source->course, QString::fromUtf16(c.course));
            EXPECT_EQ(source->lesson, QString::fromUtf16(c.lesson));
        }
    }
}

TEST(NotebookEntry, TheKeyIsTheEnglishBeforeTheFirstHash) {
    EXPECT_EQ(notebookEntryKey(u"^Hi$hi$$$$$^#你好#1#2##A~1#"_s), u"^Hi$hi$$$$$^"_s);
    EXPECT_EQ(notebookEntryKey(u"#你好#1#2##A~1#"_s), QString()) << "an empty English field";
    EXPECT_EQ(notebookFilePath(20), u"\\Book\\我的笔记本\\20.dat"_s);
}

}  // namespace
}  // namespace Didede::catalogue
