// Test fixture of the tests of subsystem 19: lesson 2 of the first grade book written with the
// sentences a case needs (each a list of tokens), opened, and shown in a chosen study mode in
// practice or in the test mode; keys typed into the answer box as a learner types them.
#pragma once

#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class QuizTest : public SteppingTest {
  protected:
    // A record of these tokens (the lemma the lower-cased token), sentence n's timing.
    static QString tokens(int n, const QStringList& words) {
        QString english = QStringLiteral("^");
        for (const QString& w : words) {
            english += w + QLatin1Char('$') + w.toLower() + QStringLiteral("$$$$$^");
        }
        return english + QStringLiteral("#中文%1#%1.5#%1.9#").arg(n);
    }
    static QString lessonText(const QList<QStringList>& sentences) {
        QStringList records;
        for (int i = 0; i < sentences.size(); ++i) {
            records << tokens(i + 1, sentences[i]);
        }
        return lessons::joinRecords(records);
    }
    // The lesson with these sentences open in `mode` (practice or test), sentence 1 shown.
    Form1& lessonIn(const QList<QStringList>& sentences, int mode, bool test = false) {
        writeAllCourses(2, 3);
        writeLesson(course(1), 2, lessonText(sentences));
        Form1& f = opened();
        f.Option3.setValue(false);
        f.Option4.setValue(true);
        clickNode(f, 3);
        f.om = 1;
        f.ModeIndex = mode;
        form2().BackTestSet(test ? 1 : 0).choose();
        f.SetFraction = 60;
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
        platform::testing::typeText(f.BackText, text);
    }
    static void key(Form1& f, int code) { platform::testing::pressKey(f.BackText, code); }

    // The words still covered, by index.
    static QList<int> coveredWords(Form1& f) {
        QList<int> covered;
        for (int i = 1; i <= f.SenWordCount.toVal(); ++i) {
            if (f.BackLabel(i).backColor() == f.Label1(220).backColor()) {
                covered << i;
            }
        }
        return covered;
    }
    static int blank(const Form1& f) { return static_cast<int>(f.BackIndex.toVal()); }
};

}  // namespace Didede
