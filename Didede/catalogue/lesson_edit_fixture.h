// Test fixture of the lesson-editing windows: the eight grade books of one lesson each and the
// self-built textbook "[自建]课本1" with two lessons, its first of three timed sentences over a
// ten-second recording, opened from the course tree in the full text. The menus are answered by
// scripted picks; files are read back as the program wrote them.
#pragma once

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/dictionary/word_data.h"
#include "platform/forms/dialogs.h"
#include "platform/testing/user_actions.h"

namespace Didede {

using namespace Qt::StringLiterals;

class LessonEditTest : public CatalogueTest {
  protected:
    static QString selfBook() { return QStringLiteral(u"[自建]课本1"); }

    // A word token; `marked` gives it the new-word mark.
    static QString token(const QString& w, bool marked = false) {
        return w + QLatin1Char('$') + w.toLower() + QLatin1Char('$') +
               (marked ? dictionary::kNewWordMark : QString()) + QStringLiteral("$$$$");
    }
    // A record of `words` (a blank between them, a full stop at the end).
    static QString sentence(const QStringList& words, const QString& chinese, const QString& start,
                            const QString& end, const QString& note = {}) {
        QStringList tokens;
        for (const QString& w : words) {
            if (!tokens.isEmpty()) {
                tokens << QStringLiteral(" ");
            }
            tokens << w;
        }
        tokens << QStringLiteral(".");
        QString record = lessons::normaliseRecord(
            QLatin1Char('^') + tokens.join(QLatin1Char('^')) + QStringLiteral("^#") + chinese +
            QLatin1Char('#') + start + QLatin1Char('#') + end + QLatin1Char('#'));
        if (!note.isEmpty()) {
            record = lessons::replaceRecordField(record, lessons::kNoteField, note);
        }
        return record;
    }
    // "Hello Tom ." 1 to 2.5; "I like apples ." 3 to 5 ("apples" new, a note); "Tom likes apples
    // too ." 5.5 to 8.
    static QStringList selfLesson() {
        return {sentence({token(u"Hello"_s), token(u"Tom"_s)}, u"你好，汤姆。"_s, u"1"_s, u"2.5"_s),
                sentence({token(u"I"_s), token(u"like"_s), token(u"apples"_s, true)},
                         u"我喜欢苹果。"_s, u"3"_s, u"5"_s, u"注释二"_s),
                sentence({token(u"Tom"_s), token(u"likes"_s), token(u"apples"_s), token(u"too"_s)},
                         u"汤姆也喜欢苹果。"_s, u"5.5"_s, u"8"_s)};
    }
    static QStringList secondLesson() {
        return {sentence({token(u"Good"_s), token(u"night"_s)}, u"晚安。"_s, u"1"_s, u"2"_s),
                sentence({token(u"See"_s), token(u"you"_s)}, u"再见。"_s, u"3"_s, u"4"_s)};
    }

    // What a learner edits of a record: English, Chinese, times and note, and the key mark (the
    // study fields change as the sentence is studied).
    static QString content(const QString& record) {
        QStringList fields;
        for (int k = 0; k <= lessons::kNoteField; ++k) {
            fields << lessons::recordField(record, k);
        }
        return fields.join(QLatin1Char('#')) +
               (lessons::isKeySentence(record) ? u"@#"_s : QString());
    }

    QString selfLessonPath(int n = 1) { return lessons::lessonFilePath(selfBook(), n); }
    QStringList saved(int n = 1) { return lessons::splitRecords(read(selfLessonPath(n))); }

    // The tree node of lesson n of the self-built textbook.
    static int selfNode(Form1& f, int n) {
        for (int node = 1; node <= f.TreeView1.nodeCount(); ++node) {
            if (f.TreeView1.nodeText(node) == selfBook()) {
                return node + n;
            }
        }
        return 0;
    }

    // The main window on lesson 1 of the self-built textbook in the full text, sentence
    // `current` current.
    Form1& inSelfBook(const QStringList& records = selfLesson(), int current = 2) {
        writeAllCourses(1, 2);
        writeBookList(selfBook(), catalogue::buildBookList({u"第1课"_s, u"第2课"_s}));
        writeLesson(selfBook(), 1, lessons::joinRecords(records));
        writeSound(selfBook(), 1);
        writeLesson(selfBook(), 2, lessons::joinRecords(secondLesson()));
        writeSound(selfBook(), 2);
        Form1& f = opened();
        f.ModeIndex = 1;
        f.AllReadCount = 1;
        const int node = selfNode(f, 1);
        EXPECT_GT(node, 0);
        clickNode(f, node);
        EXPECT_EQ(f.CurrentBook, selfBook());
        makeCurrent(f, current);
        dialogs.clearRecords();
        return f;
    }
    // Sentence n made current as the learner makes it: a click on its first word in the full
    // text.
    void makeCurrent(Form1& f, int n) {
        const int words = static_cast<int>(f.AllWordCount.toVal());
        int sentence = 1;
        for (int j = 1; j <= words; ++j) {
            const QString caption = f.AllWordTextLabel(j).caption();
            if (caption.startsWith(QLatin1Char('#'))) {
                ++sentence;
                continue;
            }
            if (sentence == n && !caption.trimmed().isEmpty()) {
                platform::testing::click(f.AllWordTextLabel(j));
                break;
            }
        }
        clock_.advance(100);
        ASSERT_EQ(f.f.toVal(), n);
    }
    // The full text's settings menu, popped by a right press on the text, answered by `pick`.
    void choose(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, platform::forms::vbRightButton);
    }
    // The texts of the messages shown since the records were cleared.
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : shownMessages()) {
            texts << m.text;
        }
        return texts;
    }
};

}  // namespace Didede
