// Merging the current sentence with its neighbour through "将当前句与上一句合并" and
// "将当前句与下一句合并": the merged record written into the lesson file, the lesson one shorter
// and reloaded with the merged sentence current, the refusals, and a file that cannot be written.
#include <QDir>

#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/merged_record.h"
#include "Didede/menus/form2.h"
#include "Didede/textviews/textviews_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class SentenceMerge : public TextViewTest {
  public:
    // Record n of a lesson: its English tokens, Chinese "中n", start and end, note and tail.
    static QString rec(const QString& english, int n, const QString& start, const QString& end,
                       const QString& note = {}, const QString& tail = u"#甲#乙######0#"_s) {
        return english + u"#中%1#"_s.arg(n) + start + u"#"_s + end + u"#"_s + note + tail;
    }
    static QString wordEnglish(const QString& w) { return u"^"_s + w + u"$"_s + w + u"$$$$$^"_s; }
    static QString dotEnglish(const QString& w) { return u"^"_s + w + u"$"_s + w + u"$$$$$^.^"_s; }

  protected:
    Form1& openRecords(const QStringList& records, int current) {
        const QString name = course(1);
        writeLesson(name, 1, lessons::joinRecords(records));
        writeSound(name, 1);
        Form1& f = window();
        f.CurrentBook = name;
        f.LessonIndex = 1;
        f.StartSenIndex = current;
        f.om = 1;  // lesson order (no settings file here)
        f.LoadData();
        dialogs.clearRecords();
        return f;
    }
    QStringList fileRecords() {
        return lessons::splitRecords(lessons::readLessonFile(course(1), 1).value_or(QString()));
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
};

QStringList fiveSentences() {
    return {
        SentenceMerge::rec(SentenceMerge::wordEnglish(u"one"_s), 1, u"0.1"_s, u"1.5"_s),
        SentenceMerge::rec(SentenceMerge::wordEnglish(u"two"_s), 2, u"1"_s, u"1.5"_s),
        SentenceMerge::rec(SentenceMerge::wordEnglish(u"three"_s), 3, u"1.5"_s, u"2.8"_s, u"甲注"_s,
                           u"#x#y######7#@#"_s),
        SentenceMerge::rec(SentenceMerge::wordEnglish(u"four"_s), 4, u"2.8"_s, u"4.0"_s, u"乙注"_s),
        SentenceMerge::rec(SentenceMerge::dotEnglish(u"five"_s), 5, u"4"_s, u"5"_s)};
}

TEST_F(SentenceMerge, BothDirectionsMakeOneRecordAndKeepTheMergedSentenceCurrent) {
    const struct {
        const char* name;
        int current, index;
    } cases[] = {{"with the next", 3, 1}, {"with the previous", 4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = openRecords(fiveSentences(), c.current);
        const QString second = f.BasicLabel(2).caption(), fifth = f.BasicLabel(5).caption();
        form2().TwoSen_Click(c.index);
        const QStringList records = fileRecords();
        ASSERT_EQ(records.size(), 4) << "the lesson is one sentence shorter";
        const QString merged = records[2];
        EXPECT_EQ(lessons::recordField(merged, 0), u"^three$three$$$$$^ ^four$four$$$$$^"_s)
            << "a blank token after a word";
        EXPECT_EQ(lessons::recordField(merged, 1), u"中3 中4"_s);
        EXPECT_EQ(lessons::recordField(merged, 2), u"1.5"_s);
        EXPECT_EQ(lessons::recordField(merged, 3), u"4.0"_s);
        EXPECT_EQ(lessons::recordField(merged, 4), u"甲注乙注"_s);
        // Fields 5 on come empty (the reload's study pass may mark the sentence studied since).
        EXPECT_TRUE(lessons::recordField(merged, 5).isEmpty());
        EXPECT_TRUE(lessons::recordField(merged, 6).isEmpty());
        EXPECT_FALSE(merged.contains(u'@')) << "the key mark goes";
        EXPECT_FALSE(merged.contains(u"x#y"_s)) << "scores and marks go";
        EXPECT_EQ(records[1].section(u'#', 0, 4), second.section(u'#', 0, 4));
        EXPECT_EQ(records[3].section(u'#', 0, 4), fifth.section(u'#', 0, 4));
        EXPECT_EQ(f.AllSenCount.toVal(), 4);
        EXPECT_EQ(f.f.toVal(), 3);
        EXPECT_EQ(f.BasicLabel(3).caption().section(u'#', 0, 0), lessons::recordField(merged, 0));
        EXPECT_EQ(messageTexts(), QStringList{u"句子合并完成！"_s});
        platform::forms::Forms::reset();
    }
}

// The first sentence's closing mark and the second's first word would read "Sam.Goodbye": a
// blank token separates them.
TEST_F(SentenceMerge, AfterPunctuationABlankSeparatesTheSentences) {
    QStringList records = fiveSentences();
    records[3] = rec(dotEnglish(u"four"_s), 4, u"2.8"_s, u"4.0"_s);
    openRecords(records, 4);
    form2().TwoSen_Click(1);
    EXPECT_EQ(lessons::recordField(fileRecords()[3], 0),
              u"^four$four$$$$$^.^ ^five$five$$$$$^.^"_s);
}

TEST_F(SentenceMerge, TheEndsOfTheLessonAndASortedOrderChangeNothing) {
    const struct {
        const char* name;
        int current, index, order;
        QStringList messages;
    } cases[] = {
        {"first with the previous", 1, 0, 1, {}},
        {"last with the next", 5, 1, 1, {}},
        {"sorted order", 3, 1, 2, {u"请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = openRecords(fiveSentences(), c.current);
        const QStringList before = fileRecords();
        f.om = c.order;
        form2().TwoSen_Click(c.index);
        EXPECT_EQ(fileRecords(), before);
        EXPECT_EQ(f.AllSenCount.toVal(), 5);
        EXPECT_EQ(messageTexts(), c.messages);
        platform::forms::Forms::reset();
    }
}

TEST_F(SentenceMerge, TheRecordsInMemoryAreMergedNotTheStoredTexts) {
    // Two equal records, and a note edited in memory since the file was read.
    QStringList records = fiveSentences();
    records[1] = records[2];
    Form1& f = openRecords(records, 3);
    f.BasicLabel(4).setCaption(
        lessons::replaceRecordField(f.BasicLabel(4).caption(), 4, u"新注"_s));
    form2().TwoSen_Click(1);
    const QStringList written = fileRecords();
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(written[1], f.BasicLabel(2).caption()) << "the equal record before stays";
    EXPECT_EQ(lessons::recordField(written[1], 0), u"^three$three$$$$$^"_s);
    EXPECT_EQ(lessons::recordField(written[2], 4), u"甲注新注"_s);
}

TEST_F(SentenceMerge, ALessonFileThatCannotBeWrittenLeavesEverythingAsItWas) {
    Form1& f = openRecords(fiveSentences(), 3);
    // The file's place taken by a folder that holds a file: the save cannot replace it.
    const QString path = platform::files::resolve(lessons::lessonFilePath(course(1), 1));
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path + u"/kept"_s));
    const QString before = f.BasicLabel(3).caption();
    form2().TwoSen_Click(1);
    EXPECT_EQ(messageTexts(), QStringList{u"课文保存失败"_s});
    EXPECT_EQ(f.AllSenCount.toVal(), 5);
    EXPECT_EQ(f.BasicLabel(3).caption(), before);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

}  // namespace
}  // namespace Didede
