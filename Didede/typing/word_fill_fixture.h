// Test fixture of word fill (study mode 9) and of word study's spelling box: the word lesson of the
// dictionary fixture, or a lesson of three new words, opened in word fill in practice or in the
// test; the interface sounds written so that their plays are logged; keys typed into the answer
// box and pressed on the window as a learner does.
#pragma once

#include <QApplication>
#include <QKeyEvent>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/media/sound_file.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class WordFillTest : public WordTest {
  protected:
    void SetUp() override {
        WordTest::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\Sound"));
        for (const char* name : {"type.wav", "wrong.wav", "WordRight.wav"}) {
            ASSERT_TRUE(platform::media::writeWavFile(
                platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") +
                                         QLatin1String(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
    }

    // Three new words in three sentences: "Tom", "apples" (apple) and "goodbye".
    static QStringList threeWords() {
        return {
            sentence(
                {token(u"Hello"_s, u"hello"_s), u","_s, token(u"Tom"_s, u"tom"_s, true), u"."_s},
                1),
            sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s),
                      token(u"apples"_s, u"apple"_s, true), u"."_s},
                     2),
            sentence({token(u"Say"_s, u"say"_s), token(u"goodbye"_s, u"goodbye"_s, true), u"."_s},
                     3),
        };
    }

    // The lesson open in word fill (test or practice) on its first new word.
    Form1& wordFill(bool test = false, const QStringList& records = threeWords()) {
        Form1& f = onWords(records);
        Form2& m = form2();
        m.SetTheMode(test ? 1 : 0).choose();
        f.TM48 = test ? QStringLiteral("1") : QStringLiteral("0");
        f.ModeIndex = 9;
        f.ModeSelect();
        f.WordFrist();
        settle(f);
        return f;
    }
    // The clock and the logs cleared.
    void settle(Form1& f) {
        f.ReadTimer.setEnabled(false);
        media_.clearLog();
    }

    static void type(Form1& f, const QString& text) {
        platform::testing::typeText(f.CurrentWordWriteText, text);
    }
    static void key(Form1& f, int code) { platform::testing::pressKey(f, code); }
    // Letters typed as the keyboard sends them: to whatever holds the focus at that moment.
    static void typeAtFocus(const QString& letters) {
        for (const QChar ch : letters) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            const int code = Qt::Key_A + (ch.toUpper().unicode() - u'A');
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &release);
        }
    }

    // The interface sounds played since the log was cleared, by file name.
    QStringList sounds() const {
        QStringList names;
        for (const QString& line : media_.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("Sound/"))) {
                names << line.section(u'/', -1).section(u'"', 0, 0);
            }
        }
        return names;
    }
    // Token k of record n of the lesson held, and of the lesson as saved.
    static QString tokenOf(const QString& record, int k) {
        return record.section(QLatin1Char('^'), k, k);
    }
    QString savedLesson() { return read(lessons::lessonFilePath(course(1), 1)); }
    static QString fillMark(Form1& f, int n, int k) {
        return tokenOf(f.BasicLabel(n).caption(), k).section(QLatin1Char('$'), 3, 3);
    }
    static WordPictureForm& card() { return wordPictureForm(); }
};

}  // namespace Didede
