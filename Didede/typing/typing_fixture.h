// Test fixture of the dictation: lesson 2 of the first grade book written with the sentences a
// case needs (each a list of tokens, "went|go" giving a token its dictionary form), opened and
// shown in the dictation (study mode 4) in practice or in the test mode; keys typed into the
// dictation box as a learner types them.
#pragma once

#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class DictationTest : public SteppingTest {
  protected:
    static QString tokens(int n, const QStringList& words) {
        QString english = QStringLiteral("^");
        for (const QString& w : words) {
            const QStringList parts = w.split(QLatin1Char('|'));
            const QString lemma = parts.size() > 1 ? parts[1] : parts[0].toLower();
            english += parts[0] + QLatin1Char('$') + lemma + QStringLiteral("$$$$$^");
        }
        return english + QStringLiteral("#中文%1#%1.5#%1.9#").arg(n);
    }
    // The lesson with these sentences open in the dictation (practice or test), sentence 1 shown.
    Form1& dictation(const QList<QStringList>& sentences, bool test = false) {
        QStringList records;
        for (int i = 0; i < sentences.size(); ++i) {
            records << tokens(i + 1, sentences[i]);
        }
        return dictationOf(records, test);
    }
    // The same with the records as written.
    Form1& dictationOf(const QStringList& records, bool test = false) {
        writeAllCourses(2, 3);
        writeLesson(course(1), 2, lessons::joinRecords(records));
        Form1& f = opened();
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        clickNode(f, 3);
        f.om = 1;
        f.ModeIndex = 4;
        f.WriteMode = 2;
        f.ModeSelect();
        form2().BackTestSet(test ? 1 : 0).choose();
        f.SetFraction = -1000;
        showSentence(f, 1);
        return f;
    }
    // Sentence n made current, the clock and the logs cleared after.
    void showSentence(Form1& f, int n) {
        f.f = n;
        f.ShowSentence();
        f.ReadTimer.setEnabled(false);
        f.CloseTimer();
        media_.clearLog();
    }
    static void type(Form1& f, const QString& text) {
        platform::testing::typeText(f.WriteWordText, text);
    }
    // A key pressed with the window itself focused (the box is hidden at the sentence end).
    static void key(Form1& f, int code) { platform::testing::pressKey(f, code); }

    // The words still to be written, by index.
    static QList<int> toWrite(Form1& f) {
        QList<int> words;
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            if (f.WriteWordLine(i).isVisible()) {
                words << i;
            }
        }
        return words;
    }
    static int at(const Form1& f) { return static_cast<int>(f.WriteWordIndex.toVal()); }
    static QString score(const Form1& f) { return f.SenFractionLabel.caption(); }
    // Field k of record n of the lesson held.
    static QString field(Form1& f, int n, int k) {
        return lessons::recordField(f.BasicLabel(n).caption(), k);
    }
    // The lesson file as saved.
    QString savedLesson() { return read(lessons::lessonFilePath(course(1), 2)); }
    QString wrongWordFile() { return read(lessons::wrongWordFilePath(course(1), 2)); }
};

// "Hello, I am Lily.": four words to write, "am" of dictionary form "be".
inline const QStringList kHello = {QStringLiteral("Hello"), QStringLiteral(","),
                                   QStringLiteral("I"),     QStringLiteral("am|be"),
                                   QStringLiteral("Lily"),  QStringLiteral(".")};

}  // namespace Didede
