/*
 * Checks the lesson text format from the outside: small literal lessons and records go through the
 * split, field, token, normal-form, mending and study-figure functions, and the results are
 * compared with written-out expectations. kHello and fourFields build the sentence that many tests
 * vary. The fast one-pass cut is tested differently: its records, field places and star counts
 * must agree with a reference that searches for one mark at a time, over generated lessons and
 * over marks shifted through the blocks. Further tests carry a lesson through RTF and back, or cut
 * into a vector that is already filled, so stability after saving and reuse of memory are covered
 * too. The tests share only constants and helper functions, so they can run in any order.
 */
#include "Didede/lessons/lesson_record.h"

#include <gtest/gtest.h>

#include "Didede/lessons/lesson_reference_for_tests.h"
#include "Didede/test_support.h"
#include "platform/files/rtf.h"
#include "platform/files/text_file.h"

namespace Didede::lessons {
namespace {

// An English field with two word tokens, "Hello$hello$$$$$" and ".". It holds no "#", so whoever
// builds a record from it must add the one that closes field 0.
const QString kHello = QStringLiteral("^Hello$hello$$$$$^.^");

// Fields 0 to 3, each closed, so the text has four "#" and ends in one. `tail` therefore starts in
// field 4, and a tail of 13 "#" joins the last "#" to make the run of 14 that marks the normal
// form.
QString fourFields(const QString& tail = {}) {
    return kHello + QStringLiteral(u"#你好#1.5#3.2#") + tail;
}

TEST(LessonText, CountsAndSplitsRecords) {
    struct Case {
        const char* name;
        QString text;
        QStringList records;
    };
    // Only text between two "*" counts. "*a#*tail" has two stars and so one record, while "*a#"
    // has one star and so none, although it holds a closed field.
    const Case cases[] = {
        {"star alone holds no record", QStringLiteral("*"), {}},
        {"two stars hold one empty record", QStringLiteral("**"), {QString()}},
        {"empty text", QString(), {}},
        {"two records", QStringLiteral("*a#*b#*"), {QStringLiteral("a#"), QStringLiteral("b#")}},
        {"text after the last star is no record",
         QStringLiteral("*a#*tail"),
         {QStringLiteral("a#")}},
        {"truncated file without a closing star", QStringLiteral("*a#"), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitRecords(c.text), c.records) << c.name;
        // The floor at 0 matters for the empty text, where no "*" minus one would give -1.
        EXPECT_EQ(recordCount(c.text), qMax(0, int(c.text.count(QLatin1Char('*'))) - 1)) << c.name;
        // The round trip holds only for a text that starts and ends with "*": joinRecords writes
        // nothing outside the records, so "*a#*tail" would come back as "*a#*".
        if (c.text.startsWith(QLatin1Char('*')) && c.text.endsWith(QLatin1Char('*'))) {
            EXPECT_EQ(joinRecords(splitRecords(c.text)), c.text) << c.name;
        }
    }
}

TEST(LessonText, ReadsTheFieldsOfTheHelloRecord) {
    const QString lesson = QStringLiteral("*") + fourFields() + QStringLiteral("*");
    const QStringList records = splitRecords(lesson);
    // An assertion rather than an expectation, because records[0] is read next and an empty list
    // must end the test first.
    ASSERT_EQ(records.size(), 1);
    const QString record = normaliseRecord(records[0]);
    EXPECT_EQ(wordTokens(recordField(record, kEnglishField)).size(), 2);
    EXPECT_EQ(recordField(record, kStartField), QStringLiteral("1.5"));
    EXPECT_EQ(recordField(record, kEndField), QStringLiteral("3.2"));
    // The fields after the end time exist only because of the padding, and each of them must read
    // as empty.
    for (int k = 4; k <= 16; ++k) {
        EXPECT_TRUE(recordField(record, k).isEmpty()) << "field " << k;
    }
    // Four "#" of the sentence plus the 13 appended give 17, one for each field from 0 to 16.
    EXPECT_EQ(record.count(QLatin1Char('#')), 17);
    EXPECT_FALSE(isKeySentence(record));
    EXPECT_TRUE(recordField(record, 40).isEmpty()) << "a field the record lacks reads empty";
}

TEST(LessonText, NormalisesRecordsAtLoad) {
    const QString pad(13, QLatin1Char('#'));
    // Has 17 "#", and the one closing field 3 together with the 13 of `pad` forms the run of 14.
    // That run, not the total, decides whether a record counts as normal.
    const QString normal = fourFields(pad);
    struct Case {
        const char* name;
        QString record;
        QString expected;
    };
    // The scored cases follow from the run rule. With "80" in field 5, the 17 "#" are split into 5
    // before the score and 12 after it, so no run reaches 14 and 13 more are appended, making 25
    // after the score. In the keyed form the "@" is removed first, its "#" joins the 12, then the
    // 13 and a new "@#" follow.
    const Case cases[] = {
        {"four fields get 13 more", fourFields(), fourFields(pad)},
        {"a last field without its hash is closed first", fourFields(QStringLiteral("note")),
         fourFields(QStringLiteral("note#") + pad)},
        {"a record without any hash", QStringLiteral("abc"), QStringLiteral("abc#") + pad},
        {"a key record without its last hash", fourFields(QStringLiteral("no@te")),
         fourFields(QStringLiteral("note#") + pad + QStringLiteral("@#"))},
        {"a key mark alone", QStringLiteral("@"), QStringLiteral("#") + pad + QStringLiteral("@#")},
        {"a key mark after the last hash", fourFields(QStringLiteral("@@")),
         fourFields(pad + QStringLiteral("@#"))},
        {"a run of 13 at the end is not yet normal", fourFields(QStringLiteral("x") + pad),
         fourFields(QStringLiteral("x") + pad + pad)},
        {"four fields with a key mark", fourFields(QStringLiteral("@")),
         fourFields(pad + QStringLiteral("@#"))},
        {"normal form unchanged", normal, normal},
        {"normal key form unchanged", normal + QStringLiteral("@#"), normal + QStringLiteral("@#")},
        {"empty record", QString(), QStringLiteral("#") + pad},
        {"a scored record is padded once more",
         replaceRecordField(normal, kDictationScoreField, QStringLiteral("80")),
         replaceRecordField(normal, kDictationScoreField, QStringLiteral("80")) + pad},
        {"a scored key record keeps its key mark at the end",
         replaceRecordField(normal, kDictationScoreField, QStringLiteral("80")) +
             QStringLiteral("@#"),
         replaceRecordField(normal, kDictationScoreField, QStringLiteral("80")) +
             QStringLiteral("#") + pad + QStringLiteral("@#")},
        {"an @ in a note of a short record becomes the key mark",
         kHello + QStringLiteral("#x#1#2#a@b#"),
         kHello + QStringLiteral("#x#1#2#ab#") + pad + QStringLiteral("@#")},
        {"an @ in a record with a run of 14 stays put", normal + QStringLiteral("a@b#"),
         normal + QStringLiteral("a@b#")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(normaliseRecord(c.record), c.expected) << c.name;
        // Guards against growth: a record that is saved and loaded again must not get another set
        // of "#" each time.
        EXPECT_EQ(normaliseRecord(normaliseRecord(c.record)), c.expected)
            << c.name << ": loading twice gives the same record";
        // Padding adds empty fields only; a record it pads loses its "@"s.
        for (int k = 0; k < kRecordFieldCount && c.expected != c.record; ++k) {
            // Skips fields that read as empty in the input, which includes an unclosed last one:
            // "note" without its "#" reads as empty before padding and as "note" after it, so the
            // two could not be compared.
            if (!recordField(c.record, k).isEmpty()) {
                EXPECT_EQ(recordField(c.expected, k), recordField(c.record, k).remove(u'@'))
                    << c.name << ": field " << k;
            }
        }
        // The one-pass cut makes the same normal form, with the same field places.
        const CutLesson cut = cutLessonRecords(QLatin1Char('*') + c.record + QLatin1Char('*'));
        // No case holds a "*", so the two stars put around the record must give exactly one
        // record, even when it is empty.
        ASSERT_EQ(cut.records.size(), 1u) << c.name;
        EXPECT_EQ(cut.records[0].record, c.expected) << c.name << ": cut";
        // Stops at 15 because a cut record keeps the places of 16 "#", which close fields 0 to 15.
        // Field 16 cannot be read this way.
        for (int k = 0; k < 16; ++k) {
            EXPECT_EQ(cut.records[0].field(k), recordField(c.expected, k)) << c.name << ": " << k;
        }
    }
    EXPECT_TRUE(isKeySentence(normaliseRecord(fourFields(QStringLiteral("@")))));
}

// Lesson files the fuzzer found, whose first character is not "*": the cut takes it as the
// leading "*" whatever it is, so the first record can start with what a save cannot store (the LF
// of a line end, which the RTF save writes as a paragraph end and the next load reads as CR LF;
// half a character beyond the basic plane, which GB18030 cannot hold). From the first save on,
// the lesson file and its records stay as they are.
TEST(LessonText, ALessonNotStartingWithAStarIsStableFromItsFirstSave) {
    // The literal is broken after hex escapes that a hex digit follows: an escape takes in all the
    // hex digits after it, so "\x00" and "fs18" in one piece would be read as a different
    // character.
    static const char lineEnd[] =
        "{\\rtf1\\ansi\\ansicpg936\\deff0\\deflang1033\\deflangfe2052{\\fonttbl{\\f0\\fnil"
        "\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\x0d\x0a\\viewkind4\\uc1\\pard\\lang2052\\f0"
        "\\\x0d\x00"
        "fs18 *^We$we$$$$228have$$$$3017/14\xe4"
        "0/957/544$$^ ^English$Engli"
        "sh$$$$4108/144051409/544$$^ ^on$on$$$$5651/1440/486/544$$^ ^Monday$Mond";
    struct Case {
        const char* name;
        QByteArray bytes;
        QString firstRecordStart;  // how the saved lesson's first record starts
    };
    // Lengths are given explicitly where the text holds a NUL, as a scan for the terminator would
    // stop there. `sizeof lineEnd - 1` leaves out only the closing NUL of the array, and 8 counts
    // CR, LF, NUL and the five characters of "fs18 ".
    const Case cases[] = {
        {"a control symbol ending a line, a NUL and a broken byte",
         QByteArray(lineEnd, sizeof lineEnd - 1), QStringView(u"\r\n\0fs18 ", 8).toString()},
        {"a character beyond the basic plane",
         QByteArray("\x94\x39\xfc\x36"
                    "789/826#*"),
         QStringLiteral(u"\x1a"
                        "789/826#")},
    };
    // Cuts the text, which brings each record to its normal form, joins the records between "*"
    // and writes the result as RTF. Whatever the text began with, the saved lesson begins with
    // "*".
    const auto save = [](const QString& text) {
        QStringList records;
        for (const CutRecord& r : cutLessonRecords(text).records) {
            records << r.record;
        }
        return platform::files::plainTextToRtf(joinRecords(records));
    };
    for (const Case& c : cases) {
        const QByteArray first = save(platform::files::textOfBytes(c.bytes));
        const QString back = platform::files::textOfBytes(first);
        // splitRecords looks for real "*" marks, unlike the cut, which skips the first character.
        // It can be used here because the text read back comes from joinRecords.
        const QStringList records = splitRecords(back);
        ASSERT_EQ(records.size(), 1) << c.name;
        EXPECT_TRUE(records[0].startsWith(c.firstRecordStart)) << c.name;
        // Compares whole files byte by byte, so a record that grew or a character written
        // differently the second time would show.
        EXPECT_EQ(save(back), first) << c.name << ": the second save writes the same file";
        // The first save already stored the normal form, so cutting the text again must leave the
        // record as splitRecords reads it.
        EXPECT_EQ(cutLessonRecords(back).records[0].record, records[0])
            << c.name << ": loads as saved";
    }
}

TEST(LessonText, ReplacesOneFieldAndKeepsTheRest) {
    const QString record = normaliseRecord(fourFields());
    const QString changed = replaceRecordField(record, kNoteField, QStringLiteral("note"));
    EXPECT_EQ(recordField(changed, kNoteField), QStringLiteral("note"));
    EXPECT_EQ(changed.count(QLatin1Char('#')), 17);
    EXPECT_EQ(recordField(changed, kEndField), QStringLiteral("3.2"));
    // Emptying the field again gives the very same text, so replacing a field disturbs neither its
    // neighbours nor the "#" around it.
    EXPECT_EQ(replaceRecordField(changed, kNoteField, QString()), record);
    // "a#b#" closes fields 0 and 1 only. Three more "#" stand for the empty fields 2, 3 and 4, and
    // "x" then follows the fifth "#".
    const QString padded = replaceRecordField(QStringLiteral("a#b#"), 5, QStringLiteral("x"));
    EXPECT_EQ(padded, QStringLiteral("a#b####x")) << "missing fields are added empty";
    // The value was placed after the last "#" and nothing closed it, so field 5 would read as
    // empty until a "#" is added.
    EXPECT_EQ(recordField(padded + QLatin1Char('#'), 5), QStringLiteral("x"));
    EXPECT_EQ(recordField(padded, 1), QStringLiteral("b"));
    // Field 1 has no closing "#" here, so everything after the first "#" is replaced and no "#" is
    // added behind the new value.
    EXPECT_EQ(replaceRecordField(QStringLiteral("a#b"), 1, QStringLiteral("x")),
              QStringLiteral("a#x"));
}

TEST(LessonText, AFieldIsClosedByItsHash) {
    struct Case {
        const char* name;
        const char* record;
        int k;
        const char* field;
    };
    // The field number may lie outside the record in either direction: -1 and 40 both read as
    // empty. In "a#b" the "b" is not a field, since no "#" closes it.
    const Case cases[] = {
        {"first field", "a#b#", 0, "a"},
        {"middle field", "a#b#c#", 1, "b"},
        {"empty field", "a##c#", 1, ""},
        {"text after the last hash is no field", "a#b", 1, ""},
        {"past the last hash", "a#b#", 2, ""},
        {"far past it", "a#b#", 40, ""},
        {"no hash at all", "abc", 0, ""},
        {"empty record", "", 0, ""},
        {"negative field", "a#b#", -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordField(QString::fromUtf8(c.record), c.k), QString::fromUtf8(c.field))
            << c.name;
    }
}

// Lessons made to hit the edges of the split: empty and unclosed records, records that are
// already normal, scored, keyed, with "@" in odd places, runs of "#" just under and over 14, and
// texts that do not start with "*".
QStringList generatedLessons() {
    // Already in the normal form: four "#" in the sentence and 13 after it, of which the last 14
    // stand in a row.
    const QString normal = QStringLiteral(u"^Hi$hi$$$$$^#你好#1#2#") + QString(13, u'#');
    const QStringList pieces = {
        kHello + QStringLiteral(u"#你好#1.5#3.2#"),
        normal,
        normal + QStringLiteral("@#"),
        replaceRecordField(normal, kDictationScoreField, QStringLiteral("80")),
        replaceRecordField(normal, kDictationScoreField, QStringLiteral("0")) +
            QStringLiteral("@#"),
        QString(),
        QStringLiteral("a@b#c@"),
        QString(13, u'#'),
        QString(14, u'#'),
        QStringLiteral("x") + QString(14, u'#') + QStringLiteral("y@z"),
        QStringLiteral(u"只有中文"),
        QStringLiteral("#####85#"),
        QString(40, u'#'),
    };
    // Fixed texts for the smallest shapes: no star, one star, an empty record, a first character
    // other than "*", and a record left open at the end.
    QStringList lessons = {QString(), QStringLiteral("*"), QStringLiteral("**"),
                           QStringLiteral("x*a#*"), QStringLiteral("*a#b")};
    // A fixed seed gives the same 300 lessons in each run, so a failure can be repeated.
    quint32 seed = 7;
    auto next = [&seed](quint32 bound) {
        // The multiplication wraps at 32 bits as unsigned arithmetic does. The low 8 bits are
        // dropped because in such a generator they repeat after short periods, the lowest one
        // simply alternating.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % bound;
    };
    for (int t = 0; t < 300; ++t) {
        // About one lesson in eight starts with "x", which the cut must skip just as it skips a
        // leading "*".
        QString lesson = next(8) == 0 ? QStringLiteral("x") : QStringLiteral("*");
        const int records = int(next(12));
        for (int r = 0; r < records; ++r) {
            lesson += pieces[int(next(quint32(pieces.size())))];
            // About one time in ten the "*" is left out. Two pieces then run together into one
            // record, or the last one stays open at the end of the text.
            if (next(10) != 0) {
                lesson += QLatin1Char('*');
            }
        }
        lessons << lesson;
    }
    return lessons;
}

TEST(LessonText, OnePassSplitEqualsOneSearchAtATime) {
    for (const QString& lesson : generatedLessons()) {
        const auto expected = reference::splitOneSearchAtATime(lesson);
        const auto got = reference::splitInOnePass(lesson);
        // Checked before the loop, which indexes `expected` by the positions of `got`. The lesson
        // is printed because generated texts have no case name.
        ASSERT_EQ(got.size(), expected.size()) << lesson.toStdString();
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].record, expected[i].record) << lesson.toStdString() << " #" << i;
            EXPECT_EQ(got[i].hashPos, expected[i].hashPos) << lesson.toStdString() << " #" << i;
            EXPECT_EQ(got[i].score, expected[i].score) << lesson.toStdString() << " #" << i;
        }
        EXPECT_EQ(cutLesson(lesson).stars, int(lesson.count(QLatin1Char('*'))));
    }
}

TEST(LessonText, RecordsCutAsThePassClosesThemEqualOneSearchAtATime) {
    for (const QString& lesson : generatedLessons()) {
        const auto expected = reference::splitOneSearchAtATime(lesson);
        const CutLesson cut = cutLessonRecords(lesson);
        EXPECT_EQ(cut.stars, int(lesson.count(QLatin1Char('*'))));
        // The reference yields at most one record less than there are stars. When the first
        // character is not "*", the cut closes one more: "x*a#*" has two stars and so one turn,
        // but the cut closes "" and "a#". Only the records within the turns are compared.
        const size_t turns = static_cast<size_t>(std::max(0, cut.stars - 1));
        ASSERT_EQ(std::min(turns, cut.records.size()), expected.size()) << lesson.toStdString();
        for (size_t i = 0; i < expected.size(); ++i) {
            const CutRecord& got = cut.records[i];
            EXPECT_EQ(got.record, expected[i].record) << lesson.toStdString() << " #" << i;
            EXPECT_EQ(got.hashPos, expected[i].hashPos) << lesson.toStdString() << " #" << i;
            EXPECT_EQ(got.field(kDictationScoreField), expected[i].score)
                << lesson.toStdString() << " #" << i;
        }
    }
}

// Records cut into a vector that already holds records (of a lesson opened before, handed back by
// the record store) equal a fresh cut, whatever those held; their memory is written over only
// where it is unshared and large enough, so a copy kept elsewhere never changes.
TEST(LessonText, RecordsCutOverEarlierRecordsEqualAFreshCut) {
    const QStringList lessons = generatedLessons();
    // Uses neighbouring lessons as old and new content, so the vector has to grow in some rounds
    // and shrink in others.
    for (qsizetype l = 0; l + 1 < lessons.size(); ++l) {
        const QString& lesson = lessons[l + 1];
        const CutLesson fresh = cutLessonRecords(lesson);
        // Earlier records: those of another lesson, some shared, some empty, some very long.
        std::vector<CutRecord> records = cutLessonRecords(lessons[l]).records;
        QStringList keptCopies;
        for (size_t i = 0; i < records.size(); ++i) {
            // The copy shares its characters with the record, as QString copies do until one is
            // changed, so this record's memory is not free to be reused. Records 0, 3, 6 and 9
            // take this path, 5 and 10 are emptied, and 7 becomes far longer than the pieces.
            if (i % 3 == 0) {
                keptCopies << records[i].record;
            } else if (i % 5 == 0) {
                records[i].record = QString();
            } else if (i % 7 == 0) {
                records[i].record = QString(500, u'x');
            }
            // A value the cut has to replace in each slot. A place left over from the earlier
            // record would stay 99 and differ from the fresh cut, which has 0 for a missing "#".
            records[i].hashPos.fill(99);
        }
        const QStringList copiesBefore = keptCopies;
        const int stars = cutLessonRecords(lesson, &records);
        EXPECT_EQ(stars, fresh.stars) << lesson.toStdString();
        ASSERT_EQ(records.size(), fresh.records.size()) << lesson.toStdString();
        for (size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].record, fresh.records[i].record)
                << lesson.toStdString() << " #" << i;
            EXPECT_EQ(records[i].hashPos, fresh.records[i].hashPos)
                << lesson.toStdString() << " #" << i;
        }
        EXPECT_EQ(keptCopies, copiesBefore) << "a record shared elsewhere is never written over";
    }
}

TEST(LessonText, RecordsCutAgainIntoTheirOwnMemoryNeedNoNewMemory) {
    // Three records for three ways through the normal form: one already normal, one that is
    // padded, and one that is padded and gets its key mark moved to the end.
    const QString lesson = QStringLiteral("*") + normaliseRecord(fourFields()) +
                           QStringLiteral("*") + fourFields() + QStringLiteral("*") +
                           fourFields(QStringLiteral("@")) + QStringLiteral("*");
    std::vector<CutRecord> records;
    // The return value counts stars, not records: three records have four stars around and between
    // them.
    ASSERT_EQ(cutLessonRecords(lesson, &records), 4);
    ASSERT_EQ(records.size(), 3u);
    // Plain addresses are kept, not QString copies. A copy would share the memory, and a shared
    // record may not be written over.
    std::vector<const QChar*> memory;
    for (const CutRecord& r : records) {
        memory.push_back(r.record.constData());
    }
    cutLessonRecords(lesson, &records);
    for (size_t i = 0; i < records.size(); ++i) {
        // The second cut gives records of the same length, so each one fits where it was. An equal
        // address shows that its characters were not moved to new memory.
        EXPECT_EQ(records[i].record.constData(), memory[i]) << "#" << i;
    }
    // Equal addresses alone would also hold if nothing had been written, so the content of the
    // record with the most rewriting is checked as well.
    EXPECT_EQ(records[2].record, normaliseRecord(fourFields(QStringLiteral("@"))));
}

// The one-pass cut against one search at a time on `lesson`, every record and field place.
void expectCutAsOneSearchAtATime(const QString& lesson) {
    const auto expected = reference::splitOneSearchAtATime(lesson);
    const CutLesson cut = cutLessonRecords(lesson);
    EXPECT_EQ(cut.stars, int(lesson.count(QLatin1Char('*')))) << lesson.toStdString();
    // The same limit as in the test of the generated lessons: a text that does not start with "*"
    // closes one record more than the reference takes. The floor covers texts without a star.
    const size_t turns = static_cast<size_t>(std::max(0, cut.stars - 1));
    // A failed assertion leaves only this helper, not the calling test, so the caller goes on with
    // its next lesson.
    ASSERT_EQ(std::min(turns, cut.records.size()), expected.size()) << lesson.toStdString();
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(cut.records[i].record, expected[i].record) << lesson.toStdString() << " #" << i;
        EXPECT_EQ(cut.records[i].hashPos, expected[i].hashPos) << lesson.toStdString() << " #" << i;
    }
}

// The pass looks at sixteen characters at a time: every mark and every run of "#" is tried at
// each place in a block and across the edge of two blocks, with the text ending anywhere.
TEST(LessonText, CutFindsEveryMarkWhereverItFallsInTheBlocks) {
    const QStringList records = {
        QString(13, u'#'),  // one short of the normal form
        QString(14, u'#'),  // just the normal form
        QStringLiteral("a") + QString(15, u'#') + QStringLiteral("@"),
        QString(31, u'#') + QStringLiteral("@#"),  // a run across two blocks
        QStringLiteral("@@x#y#") + QString(14, u'#'),
        QStringLiteral("#@#") + QString(13, u'#') + QStringLiteral("z#"),  // 13, then one apart
        QString(),
        QStringLiteral(u"中#文#"),
    };
    // Shifts of 0 to 33 move each mark through more than two blocks of sixteen, so it falls on
    // every place of a block and on both sides of an edge.
    for (int shift = 0; shift < 34; ++shift) {
        for (qsizetype first = 0; first < records.size(); ++first) {
            // Each record first once, the others after it, all moved by `shift` characters.
            QString lesson = QStringLiteral("*") + QString(shift, u'x');
            // Goes round the list from `first`, so each record once stands directly behind the
            // shifted start, where its place in the block is set by `shift` alone.
            for (qsizetype k = 0; k < records.size(); ++k) {
                lesson += records[(first + k) % records.size()] + QLatin1Char('*');
            }
            expectCutAsOneSearchAtATime(lesson);
            // Runs that stand right before the "*", and a text cut off at every length.
            expectCutAsOneSearchAtATime(lesson + QString(shift, u'#') + QLatin1Char('*'));
            // Takes 0 to 33 characters off the end. This can remove the closing "*", cut through a
            // run of "#" or drop whole records.
            expectCutAsOneSearchAtATime(lesson.left(lesson.size() - shift));
        }
    }
    // Several records inside one block, and a run of 14 that a "*" splits.
    expectCutAsOneSearchAtATime(QStringLiteral("*#*@*##*a@b*") + QString(7, u'#') +
                                QLatin1Char('*') + QString(7, u'#') + QLatin1Char('*'));
    // No star at all: the "x" is taken as the leading mark and the run of "#" is never closed, so
    // there is no record to compare.
    expectCutAsOneSearchAtATime(QStringLiteral("x#") + QString(20, u'#'));
}

TEST(LessonText, CutRecordReadsEachFieldLikeRecordField) {
    const QString lesson =
        QStringLiteral("*") +
        replaceRecordField(normaliseRecord(fourFields()), kNoteField, QStringLiteral("n")) +
        QStringLiteral("*");
    // The note "n" leaves only 13 "#" in a row behind it, so cutRecord pads this record again. The
    // fields are therefore compared with `record.record`, not with the text that went in.
    const LessonCut cut = cutLesson(lesson);
    ASSERT_EQ(cut.records.size(), 1u);
    const CutRecord record = cutRecord(cut, cut.records[0]);
    // Goes one below and two beyond the fields a cut record can read. From field 16 on it has no
    // place to read from and must give an empty text.
    for (int k = -1; k <= 17; ++k) {
        EXPECT_EQ(record.field(k), k > 15 ? QString() : recordField(record.record, k))
            << "field " << k;
    }
    EXPECT_EQ(record.field(kNoteField), QStringLiteral("n"));
}

TEST(LessonText, ReadsTokensAndSubfields) {
    const QStringList tokens = wordTokens(kHello);
    ASSERT_EQ(tokens.size(), 2);
    EXPECT_EQ(tokenSubfield(tokens[0], kTokenSurface), QStringLiteral("Hello"));
    EXPECT_EQ(tokenSubfield(tokens[0], kTokenDictionaryForm), QStringLiteral("hello"));
    EXPECT_TRUE(tokenSubfield(tokens[1], kTokenDictionaryForm).isEmpty())
        << "punctuation has no dictionary form";
    // The four "$" after the second "w" close subfield 1 and the empty subfields 2, 3 and 4, so
    // the first group of numbers is subfield 5 and the second is subfield 6.
    EXPECT_EQ(tokenSubfield(QStringLiteral("w$w$$$$1/2/3/4$0/0/0/0$"), kTokenPageRectangle),
              QStringLiteral("1/2/3/4"));
}

TEST(LessonText, RecognisesUntimedSentences) {
    // The times "0" and "0" make "#0#0#" in the record, which is what the function looks for. The
    // times 1.5 and 3.2 of the second record do not.
    EXPECT_TRUE(isUntimed(normaliseRecord(kHello + QStringLiteral("#x#0#0#"))));
    EXPECT_FALSE(isUntimed(normaliseRecord(fourFields())));
}

TEST(LessonText, SafeTextCannotBreakARecord) {
    const QString typed = QStringLiteral("a*b#c^d$e@f");
    const QString safe = safeRecordText(typed);
    EXPECT_EQ(safe, QStringLiteral(u"a＊b＃c＾d＄e＠f"));
    // The replaced text still looks alike to a reader, so each of the five separators is looked
    // for by its exact character.
    for (QChar sep : QStringLiteral("*#^$@")) {
        EXPECT_FALSE(safe.contains(sep)) << QString(sep).toStdString();
    }
    const QString record = normaliseRecord(fourFields());
    const QString changed = replaceRecordField(record, kNoteField, safe);
    // Still 17 "#", so the typed "#" opened no further field. The next two checks do the same for
    // "@" and "*".
    EXPECT_EQ(changed.count(QLatin1Char('#')), 17);
    EXPECT_FALSE(isKeySentence(changed));
    EXPECT_EQ(splitRecords(joinRecords({changed})).size(), 1);
}

// A mended lesson says whether the learner lost by it: a record cut off, a time that was no
// number, a sentence's text with a byte that could not be read (the character it broke is lost);
// not characters no text holds beside the learner's, nor garbage outside the records.
TEST(LessonText, AMendedLessonSaysWhetherTheLearnersDataWasLost) {
    using namespace Qt::StringLiterals;
    // Two equal records. The damaged cases below keep at least one sound sentence where the lesson
    // is to stay readable, because a text with no readable sentence at all becomes the empty
    // lesson.
    const QString whole = u'*' + fourFields() + u'*' + fourFields() + u'*';
    struct Case {
        const char* name;
        QString text;
        bool damaged;
        bool lost;
    };
    // Damage and loss are separate answers. A control character in the Chinese is left out and
    // nothing of the learner's is gone, so only `damaged` is set; U+FFFD in the same place stands
    // for a character that could not be read, so `lost` is set too. After the last "*" the same
    // U+FFFD costs nothing.
    const Case cases[] = {
        {"whole", whole, false, false},
        {"a record cut off", whole + kHello, true, true},
        {"a time that is no number", QString(whole).replace(u"1.5"_s, u"abc"_s), true, true},
        {"a byte that was no text in the Chinese",
         u'*' + kHello + u"#你\uFFFD好#1.5#3.2#*"_s + fourFields() + u'*', true, true},
        {"a byte that was no text after the last record", whole + u"\uFFFD"_s, true, false},
        {"a control character in the Chinese",
         u'*' + kHello + u"#你\u0001好#1.5#3.2#*"_s + fourFields() + u'*', true, false},
        {"nothing readable", u"\uFFFD\u0001abc"_s, true, true},
        {"records of which none can be read", u"*\uFFFD\u0001*\u0002*"_s, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags start as the opposite of what is expected, so a call that left one of them
        // unset would fail the check.
        bool damaged = !c.damaged;
        bool lost = !c.lost;
        usableLesson(c.text, &damaged, &lost);
        EXPECT_EQ(damaged, c.damaged);
        EXPECT_EQ(lost, c.lost);
    }
}

// A mended lesson keeps what is read in step: a Chinese field whose escape was broken (by a "}"
// put inside it) loses only the character it broke, and a time with stray characters put before
// or after it (raw bytes read as characters of their own) is the number its digits still give.
TEST(LessonText, AMendedLessonKeepsWhatIsReadInStep) {
    using namespace Qt::StringLiterals;
    // A sound second record that each case must return untouched. It also keeps the lesson
    // readable whatever is done to the first one.
    const QString second = fourFields() + u'*';
    const auto lesson = [&second](const QString& chinese, const QString& start,
                                  const QString& end) {
        return u'*' + kHello + u'#' + chinese + u'#' + start + u'#' + end + u'#' + u'*' + second;
    };
    // "打招呼，明天见。" written by the lesson writer, "}" put inside the escape of 呼 (\'ba\'f4).
    QByteArray broken =
        platform::files::plainTextToRtf(lesson(u"打招呼，明天见。"_s, u"1.5"_s, u"3.2"_s));
    // The offset 3 lies behind the backslash, the quote and the "b", so the brace parts the two
    // hex digits of the first byte.
    broken.insert(broken.indexOf("\\'ba\\'f4") + 3, '}');
    struct Case {
        const char* name;
        QString text;
        QString mended;
        bool lost;
    };
    const Case cases[] = {
        {"\"}\" inside an escape of the Chinese", platform::files::rtfToPlainText(broken),
         lesson(u"打招，明天见。"_s, u"1.5"_s, u"3.2"_s), true},
        {"a byte that was no text at the Chinese's start",
         lesson(u"\uFFFD招呼"_s, u"1.5"_s, u"3.2"_s), lesson(u"招呼"_s, u"1.5"_s, u"3.2"_s), true},
        {"raw bytes before the start time", lesson(u"你好"_s, u"\u00e4\u00bd1.5"_s, u"3.2"_s),
         lesson(u"你好"_s, u"1.5"_s, u"3.2"_s), false},
        {"raw bytes after the end time", lesson(u"你好"_s, u"1.5"_s, u"3.2\u00e4"_s),
         lesson(u"你好"_s, u"1.5"_s, u"3.2"_s), false},
        {"a byte that was no text before the end time", lesson(u"你好"_s, u"1.5"_s, u"\uFFFD3.2"_s),
         lesson(u"你好"_s, u"1.5"_s, u"3.2"_s), false},
        {"raw bytes inside the digits", lesson(u"你好"_s, u"1\u00e4.5"_s, u"3.2"_s),
         lesson(u"你好"_s, u"0"_s, u"3.2"_s), true},
        {"a number changed", lesson(u"你好"_s, u"-1.5"_s, u"3.2"_s),
         lesson(u"你好"_s, u"0"_s, u"3.2"_s), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool damaged = false;
        bool lost = !c.lost;
        EXPECT_EQ(usableLesson(c.text, &damaged, &lost), c.mended);
        EXPECT_TRUE(damaged);
        EXPECT_EQ(lost, c.lost);
    }
}

TEST(StudyFigures, ShareAndAverageOfTheRecordStore) {
    const QString blank = normaliseRecord(fourFields());
    // Puts the count into field 13 of an otherwise equal record, so the cases differ in nothing
    // but the study counts.
    auto counted = [&](const QString& count) {
        return replaceRecordField(blank, kStudyCountField, count);
    };
    struct Case {
        const char* name;
        QStringList counts;
        const char* share;
        const char* average;
    };
    // The share divides by all records, the average only by those studied: counts 1, 1 and empty
    // give 2 of 3, or 66.6666666666667, but an average of 2 / 2 = 1. The average is cut, not
    // rounded, so 12.96 gives 12.9, and 2.05 gives 2.0, written as "2". A count of 0.5 is below 1
    // and does not count as studied.
    const Case cases[] = {
        {"10 records, counts 1, 2 and 4", {"1", "2", "4", "", "", "", "", "", "", ""}, "30", "2.3"},
        {"3 records, counts 1, 1, empty", {"1", "1", ""}, "66.6666666666667", "1"},
        {"4 records, counts 2, 2, 3, 1", {"2", "2", "3", "1"}, "100", "2"},
        {"average 2.05 writes 2", {"2.05"}, "100", "2"},
        {"average 12.96 writes 12.9", {"12.96"}, "100", "12.9"},
        {"average 2.5 stays", {"2", "3"}, "100", "2.5"},
        {"nothing studied", {"", ""}, "0", "0"},
        {"0 and 0.5 are not counted", {"0", "0.5"}, "0", "0"},
    };
    for (const Case& c : cases) {
        QStringList records;
        for (const QString& n : c.counts) {
            records.append(counted(n));
        }
        // The number of records serves as the sentence count here; it is a separate argument
        // because the function takes its divisor from the caller.
        const StudyFigures f = studyFigures(records, int(records.size()));
        EXPECT_EQ(f.share, QString::fromUtf8(c.share)) << c.name;
        EXPECT_EQ(f.average, QString::fromUtf8(c.average)) << c.name;
    }
}

TEST(LessonText, LessonFilePathHasNoLeadingZeros) {
    // The doubled backslashes are C++ escapes; the path itself has single ones and starts with
    // one, relative to the program folder.
    EXPECT_EQ(lessonFilePath(QStringLiteral("Book1"), 12), QStringLiteral("\\Book\\Book1\\12.dat"));
}

}  // namespace
}  // namespace Didede::lessons
