// The maintainers' lesson-file and record tools of the main window, each over the lesson open at
// start (lesson 1 of the first course), with what it leaves in the records and in the file.
#include "Didede/authoring/authoring_fixture.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// Helpers for telling what a tool saved. A save leaves its trace in the file's records, in its
// change from plain text to RTF, or in its return after being deleted, whichever the tool under
// test makes visible.
class LessonTools : public AuthoringTest {
  protected:
    // The texts of the messages recorded since the last clearRecords, in the order shown.
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
    // The records of the lesson file.
    QStringList fileRecords() { return lessons::splitRecords(lessonFile()); }
    // The lesson file written as plain text first, so that a save shows as RTF.
    void writePlainLesson(const QStringList& records) {
        // To be called before opened(), since the window takes its lesson from this file when it
        // opens.
        writeAllCourses();
        makeFolder(QStringLiteral("\\Book\\") + course(1));
        writePlain(lessons::lessonFilePath(course(1), 1), lessons::joinRecords(records));
    }
    // The lesson file taken away, so that a save shows as its return.
    void removeLessonFile() {
        // To be called after the lesson is loaded: the tool then works on the copy in memory, and
        // the file exists again only if the tool wrote it.
        QFile::remove(platform::files::resolve(lessons::lessonFilePath(course(1), 1)));
    }
    bool savedAsRtf() { return bytes(lessons::lessonFilePath(course(1), 1)).startsWith("{\\rtf"); }
};

// C13 marks the record in memory whatever the switch says; the switch decides whether the saver
// behind SaveData passes the mark on to the file.
TEST_F(LessonTools, C13MarksField6OfTheCurrentRecordAndSavesOnlyWithTheSwitchOff) {
    for (const bool authoring : {false, true}) {
        SCOPED_TRACE(authoring ? "mfd 1" : "mfd 0");
        Form1& f = onWords();
        f.mfd = authoring ? 1 : 0;
        const QString before = f.BasicLabel(2).caption();
        f.f = 2;
        f.C13();
        const QString after = f.BasicLabel(2).caption();
        EXPECT_EQ(lessons::recordField(after, 6), u"|"_s);
        // Emptying field 6 again must give back the old record, which proves that no other field
        // was touched.
        EXPECT_EQ(lessons::replaceRecordField(after, 6, QString()), before);
        EXPECT_EQ(after.count(QLatin1Char('#')), before.count(QLatin1Char('#')));
        // The list counts from 0, so value(1) is sentence 2.
        EXPECT_EQ(lessons::recordField(fileRecords().value(1), 6), authoring ? u""_s : u"|"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonTools, EnterLineMarksTheRecordBeforeWhenItEndsWithSeventeenHashes) {
    // A record from sentence() ends in 14 "#", too few for EnterLine's search for 17; six more
    // bring it to 20.
    const QString tail(6, QLatin1Char('#'));  // 20 "#" at the end of a record
    const QString a = sentence({token(u"Hello"_s, u"hello"_s), u"."_s}, 1) + tail;
    const QString b = sentence({token(u"Tom"_s, u"tom"_s), u"."_s}, 2);
    const QString c = sentence({token(u"Yes"_s, u"yes"_s), u"."_s}, 3);
    // The search takes the last 17 of the 20 "#". The 3 before them stay, and the replacement adds
    // "###|" and 14 more, so the mark stands after the sixth "#" of the tail.
    const QString marked = a.chopped(17) + u"###|##############"_s;
    struct Case {
        const char* name;
        QStringList records;
        int current;
        QStringList expected;
    };
    // Sentence 1 is studied at the opening (its mark changes its tail): the cases start at 2.
    const QString d = sentence({token(u"I"_s, u"i"_s), u"."_s}, 9);
    // The expected lists begin at the second record, because the check skips the first. In the
    // last case the pair a, b stands twice and both places gain the mark, though just one of them
    // is current.
    const Case cases[] = {
        {"the record before ends in 20 #", {d, a, b, c}, 3, {marked, b, c}},
        {"the record before ends in 14 #", {d, b, c, a}, 3, {b, c, a}},
        {"the first sentence: nothing before it", {a, b, c}, 1, {b, c}},
        {"every place with the same pair", {d, a, b, c, a, b}, 3, {marked, b, c, marked, b}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writePlainLesson(k.records);
        Form1& f = opened();
        f.f = k.current;
        removeLessonFile();
        // EnterLine edits the lesson text and not the record captions, so the second record must
        // read the same afterwards even where its copy in the file gained the mark.
        const QString second = f.BasicLabel(2).caption();
        f.EnterLine();
        EXPECT_TRUE(exists(lessons::lessonFilePath(course(1), 1)))
            << "saved also when nothing changed";
        EXPECT_EQ(fileRecords().mid(1), k.expected);
        EXPECT_EQ(f.BasicLabel(2).caption(), second) << "the records in memory keep theirs";
        platform::forms::Forms::reset();
    }
}

// c15 reads the record captions alone, so the test puts its records there directly and needs no
// lesson file of its own.
TEST_F(LessonTools, C15NamesTheSentencesWithASplitItS) {
    Form1& f = onWords();
    const QString split = u"^it$it$$$$$^'^s$s$$$$$^#a#"_s;
    // The capital form is a separate search in c15, so it gets its own sentence.
    const QString capital = u"^It$it$$$$$^'^s$s$$$$$^#b#"_s;
    const QString merged = u"^it's$it's$$$$$^#c#"_s;
    f.BasicLabel(1).setCaption(merged);
    f.BasicLabel(2).setCaption(split);
    f.BasicLabel(3).setCaption(merged);
    f.BasicLabel(4).setCaption(capital);
    dialogs.clearRecords();
    f.c15();
    EXPECT_EQ(messages(), (QStringList{u"2"_s, u"4"_s}));
    // With the split form gone from all four sentences no message may appear, not even a closing
    // one.
    for (int i = 1; i <= 4; ++i) {
        f.BasicLabel(i).setCaption(merged);
    }
    dialogs.clearRecords();
    f.c15();
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LessonTools, C17ClearsLessonByLessonAndStopsWhenTheCourseWrapsOrTheMoveIsRefused) {
    // Both lessons of the course studied: counts in field 13, studied marks in field 14.
    const auto studied = [](const QStringList& records) {
        QStringList marked;
        for (const QString& record : records) {
            marked << lessons::replaceRecordField(lessons::replaceRecordField(record, 13, u"3"_s),
                                                  14, u"■"_s);
        }
        return lessons::joinRecords(marked);
    };
    const auto lessonFileOf = [this](int n) {
        return lessons::splitRecords(read(lessons::lessonFilePath(course(1), n)));
    };
    // An empty list counts as not clean, so a lesson file that is missing or unreadable cannot
    // pass for a cleared one.
    const auto clean = [](const QStringList& records) {
        for (const QString& record : records) {
            if (!lessons::recordField(record, 13).isEmpty() || record.contains(u"■"_s)) {
                return false;
            }
        }
        return !records.isEmpty();
    };
    Form1& f = onWords();
    writeLesson(course(1), 2, studied(lessons::splitRecords(lesson(3))));
    writeLesson(course(1), 1, studied(lessonFileOf(1)));
    // The node is clicked after the files were marked, so that the run starts from the marked
    // lesson and not from what the window read at opening.
    clickNode(f, 2);
    f.show();
    dialogs.clearRecords();
    // The run clears lesson 1, moves on and clears lesson 2, then comes back to a node already in
    // its set of cleared nodes. That ends it, since node 7001 is not met in this course.
    f.c17();
    // Lesson 1 and 2, then the course wraps: both files hold no study count and no studied mark
    // (lesson 1, shown again at the end, marks the sentence it shows).
    EXPECT_TRUE(clean(lessonFileOf(2)));
    QStringList first = lessonFileOf(1);
    // f counts sentences from 1 and the list from 0.
    first.removeAt(static_cast<int>(f.f.toVal()) - 1);
    EXPECT_TRUE(clean(first));
    EXPECT_EQ(messages(), QStringList{u"dd"_s});
    EXPECT_TRUE(f.isVisible()) << "the window shows again";

    // In an exam the move is refused: one lesson, and the run ends.
    writeLesson(course(1), 2, studied(lessons::splitRecords(lesson(3))));
    dialogs.clearRecords();
    // With this picture showing, the move to the next lesson is refused. The node stays the same,
    // which c17 takes as the end of the run; lesson 2, marked again just before, must keep its
    // marks.
    f.Picture7(89).setVisible(true);
    f.c17();
    EXPECT_FALSE(clean(lessonFileOf(2))) << "the next lesson is not reached";
    // Only the last message is compared, which leaves room for one from the refused move before
    // it.
    EXPECT_EQ(messages().last(), u"dd"_s);
    EXPECT_TRUE(f.isVisible());
}

TEST_F(LessonTools, Text4MarksTheFirstOccurrenceOfTheChosenWord) {
    struct Case {
        const char* name;
        QString text;
        int start, length;
        QString find;      // the text that changes in the lesson
        QString replaced;  // what it becomes
    };
    // Start and length describe the selection in the box: in "the  tree is", 4 and 5 select "
    // tree" with its leading blank. An empty find text means that the lesson must stay as it was.
    const Case cases[] = {
        {"a word", u"the tree is tall"_s, 4, 4, u"$tree$$"_s, u"$tree$◆$"_s},
        {"blanks around it trimmed", u"the  tree is"_s, 4, 5, u"$tree$$"_s, u"$tree$◆$"_s},
        {"marked already: a second mark", u"like"_s, 0, 4, u"$like$◆$"_s, u"$like$◆◆$"_s},
        {"case counts: no change", u"Tree"_s, 0, 4, QString(), QString()},
        {"blanks only: nothing", u"a   b"_s, 1, 3, QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePlainLesson(wordLesson());
        Form1& f = opened();
        const QString before = f.LessonData.toText();
        removeLessonFile();
        f.Text4.setText(c.text);
        f.Text4.setSelStart(c.start);
        f.Text4.setSelLength(c.length);
        f.Text4_DblClick();
        EXPECT_EQ(f.Text1(8).text(), QString());
        if (c.find.isEmpty()) {
            EXPECT_EQ(f.LessonData.toText(), before);
        } else {
            QString expected = before;
            // Only the first place is changed in the expected text, so marking a later occurrence
            // as well would fail the comparison.
            expected.replace(expected.indexOf(c.find), c.find.size(), c.replaced);
            EXPECT_EQ(f.LessonData.toText(), expected);
            EXPECT_EQ(lessonFile(), expected);
        }
        // A selected word leads to a save even if the lesson does not contain it, as "Tree" shows;
        // a selection of blanks ends before the save.
        EXPECT_EQ(exists(lessons::lessonFilePath(course(1), 1)),
                  QString::fromLatin1(c.name) != u"blanks only: nothing"_s)
            << "saved also when unchanged, but not for blanks";
        platform::forms::Forms::reset();
    }
}

// Sentences 1 and 2 keep their speakers, and from 3 on the names repeat: with three names,
// sentence n takes name (n - 3) mod 3 counted from 0, so 6 gets A again and 8 gets C.
TEST_F(LessonTools, KvsFillsTheSpeakersOfSentence3OnCyclically) {
    QStringList records;
    for (int n = 1; n <= 8; ++n) {
        records << spokenRecord({token(u"Hello"_s, u"hello"_s), u"."_s}, n, u"s%1"_s.arg(n));
    }
    writePlainLesson(records);
    Form1& f = opened();
    f.Text1(5).setText(u"A*B*C*"_s);
    dialogs.clearRecords();
    f.kvs();
    QStringList speakers;
    for (const QString& r : fileRecords()) {
        speakers << lessons::recordField(r, 11);
    }
    EXPECT_EQ(speakers,
              (QStringList{u"s1"_s, u"s2"_s, u"A"_s, u"B"_s, u"C"_s, u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(messages(), QStringList{u"dd"_s});
    EXPECT_EQ(f.f.toVal(), 8);
    // The box is left with the expanded list, a leading "*" and 31 rounds of the three names, 93
    // in all, and not with what was typed.
    EXPECT_EQ(f.Text1(5).text(), u"*"_s + u"A*B*C*"_s.repeated(31));
}

TEST_F(LessonTools, KvsRefusesAnEmptyListOrAShortRecordAndSavesNothing) {
    for (const bool emptyList : {true, false}) {
        SCOPED_TRACE(emptyList ? "empty list" : "short record");
        writePlainLesson(wordLesson());
        Form1& f = opened();
        f.Text1(5).setText(emptyList ? QString() : u"A*"_s);
        if (!emptyList) {
            // This record has four "#", too few to hold the speaker in field 11.
            f.BasicLabel(4).setCaption(u"^Yes$yes$$$$$^#中文4#4.5#4.9#"_s);
        }
        const QString record3 = f.BasicLabel(3).caption();
        const QByteArray file = bytes(lessons::lessonFilePath(course(1), 1));
        dialogs.clearRecords();
        f.kvs();
        EXPECT_EQ(bytes(lessons::lessonFilePath(course(1), 1)), file);
        // Sentence 3 would be filled before the short sentence 4 is reached, so its unchanged
        // record proves that the records are checked before the first one is altered.
        EXPECT_EQ(f.BasicLabel(3).caption(), record3);
        ASSERT_EQ(messages().size(), 1);
        // "dd" is the message of a finished run, so a refusal has to show another text.
        EXPECT_NE(messages().first(), u"dd"_s);
        if (!emptyList) {
            EXPECT_TRUE(messages().first().contains(u"第4句"_s))
                << messages().first().toStdString();
            EXPECT_EQ(f.Text1(5).text(), u"A*"_s) << "the list is not expanded";
        }
        platform::forms::Forms::reset();
    }
}

// The "}" marks leave the token texts for field 16 of their record. In sentence 2 "Tom}}" and
// "went}" both carry marks, and the field ends up with "}}".
TEST_F(LessonTools, TwlMovesTheCoursewareMarksAndWidensTheTokens) {
    const QStringList records = {
        sentence({token(u"Hello}"_s, u"hello"_s), u"."_s}, 1),
        sentence({token(u"Tom}}"_s, u"tom"_s), token(u"went}"_s, u"go"_s)}, 2),
        sentence({token(u"Yes"_s, u"yes"_s)}, 3),
    };
    for (const bool authoring : {false, true}) {
        SCOPED_TRACE(authoring ? "mfd 1" : "mfd 0");
        writePlainLesson(records);
        Form1& f = opened();
        // Taken from the window and not from the test's records, because opening the lesson
        // already changes the tail of sentence 1.
        const QString loaded = f.LessonData.toText();
        f.mfd = authoring ? 1 : 0;
        f.twl();
        EXPECT_FALSE(savedAsRtf()) << "the last save is plain text";
        if (authoring) {
            // The saver keeps the lesson: the text as loaded, widened.
            EXPECT_EQ(lessonFile(), authoring::widenedTokens(loaded));
        } else {
            const QStringList saved = lessons::splitRecords(lessonFile());
            ASSERT_EQ(saved.size(), 3);
            EXPECT_EQ(lessons::recordField(saved[0], 16), u"}"_s);
            EXPECT_EQ(lessons::recordField(saved[1], 16), u"}}"_s);
            EXPECT_EQ(lessons::recordField(saved[2], 16), u""_s);
            EXPECT_FALSE(lessonFile().contains(u"Hello}"_s));
            EXPECT_TRUE(lessonFile().contains(u"^Hello$hello$$$$$$$$$^"_s)) << "widened";
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonTools, TwlRefusesARecordWithFewerThan17Hashes) {
    writePlainLesson(wordLesson());
    Form1& f = opened();
    // Sentence 2 has a mark to move but just four "#", so it has no field 16 to take it.
    f.BasicLabel(2).setCaption(u"^I}$i$$$$$^#中文2#2.5#2.9#"_s);
    const QString first = f.BasicLabel(1).caption();
    const QByteArray file = bytes(lessons::lessonFilePath(course(1), 1));
    dialogs.clearRecords();
    f.twl();
    EXPECT_EQ(bytes(lessons::lessonFilePath(course(1), 1)), file);
    EXPECT_EQ(f.BasicLabel(1).caption(), first);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().contains(u"第2句"_s));
}

// "tom" occurs again in sentence 5 and is listed once, "hello" is left out because its sound
// exists, and "a\evil" is left out because it is not one path component. The rest stand in the
// order in which the lesson first uses them.
TEST_F(LessonTools, NctListsEachMissingWordSoundOnceAfterTheLessonSound) {
    QStringList records = wordLesson();
    records << sentence({token(u"Tom"_s, u"tom"_s), token(u"evil"_s, u"a\\evil"_s), u"."_s}, 5);
    writeAllCourses();
    writeLesson(course(1), 1, lessons::joinRecords(records));
    makeFolder(u"\\Word\\h"_s);
    writePlain(u"\\Word\\h\\hello.wav"_s, u"x"_s);
    Form1& f = opened();
    f.nct();
    EXPECT_EQ(
        read(u"\\downloadfile.dat"_s),
        u"|1.mp3|tom.wav|i.wav|like.wav|apple.wav|the.wav|tree.wav|is.wav|tall.wav|yes.wav|"_s);
    // read gives the text without its format, so the RTF form is checked on the raw bytes.
    EXPECT_TRUE(bytes(u"\\downloadfile.dat"_s).startsWith("{\\rtf"));
    EXPECT_EQ(read(u"\\downloadlesson.dat"_s), course(1));
    EXPECT_TRUE(bytes(u"\\downloadlesson.dat"_s).startsWith("{\\rtf"));
}

// The blank token "^ ^" right after the "*" that begins a record shrinks to "^", so that "Hello"
// becomes the first token.
TEST_F(LessonTools, VctRemovesABlankFirstToken) {
    const QStringList blank = {lessons::normaliseRecord(u"^ ^Hello$hello$$$$$^.^#中文1#1.5#1.9#"_s),
                               sentence({token(u"Tom"_s, u"tom"_s)}, 2)};
    for (const bool withBlank : {true, false}) {
        SCOPED_TRACE(withBlank ? "blank first token" : "none");
        writePlainLesson(withBlank ? blank : wordLesson());
        Form1& f = opened();
        const QString loaded = f.LessonData.toText();
        f.vct();
        // The file was written as plain text, so RTF proves a save in both rounds, also when there
        // was no blank to remove.
        EXPECT_TRUE(savedAsRtf());
        QString expected = loaded;
        expected.replace(u"*^ ^"_s, u"*^"_s);
        EXPECT_EQ(lessonFile(), expected);
        EXPECT_EQ(lessonFile() == loaded, !withBlank);
        platform::forms::Forms::reset();
    }
}

TEST_F(LessonTools, CopyWordSoundsCopiesIntoTheCopyFolderThatExists) {
    writeAllCourses();
    writeLesson(course(1), 1, lessons::joinRecords(wordLesson()));
    for (const QString& w : {u"hello"_s, u"tom"_s, u"tree"_s}) {
        makeFolder(u"\\Word\\"_s + w.left(1));
        // Each sound holds its own word, so a copy under the wrong name would show.
        writePlain(u"\\Word\\"_s + w.left(1) + u"\\"_s + w + u".wav"_s, w);
    }
    makeFolder(u"\\copy\\h"_s);
    makeFolder(u"\\copy\\t"_s);
    Form1& f = opened();
    // Lesson order and sentence 1 are set first, so that the tool's walk passes through all four
    // sentences.
    f.om = 1;  // lesson order
    f.f = 1;
    f.ShowSentence();
    f.CopyWordSounds();
    EXPECT_EQ(read(u"\\copy\\h\\hello.wav"_s), u"hello"_s);
    EXPECT_EQ(read(u"\\copy\\t\\tom.wav"_s), u"tom"_s);
    EXPECT_EQ(read(u"\\copy\\t\\tree.wav"_s), u"tree"_s) << "sentence 3 reached";
    // "i" occurs in the lesson but has neither a sound nor a letter folder under "\copy"; the walk
    // must pass over it and still reach "tree".
    EXPECT_FALSE(exists(u"\\copy\\i\\i.wav"_s)) << "no sound, no copy folder";
    EXPECT_EQ(f.f.toVal(), 4) << "stays at the last sentence";
}

}  // namespace
}  // namespace Didede
