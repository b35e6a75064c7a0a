// Test fixture of the text views: the main window with lessons of any course written from tokens,
// opened as the user's choice of a lesson opens them, with label widths that the tests can fix.
#pragma once

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"

namespace Didede {

class TextViewTest : public CatalogueTest {
  protected:
    // A word token: its surface text, its dictionary form and, for a new word, the mark "◆".
    static QString word(const QString& text, bool isNew = false) {
        return text + QLatin1Char('$') + text.toLower() + QLatin1Char('$') +
               (isNew ? QStringLiteral("◆") : QString()) + QStringLiteral("$$$$");
    }
    // A sentence record from its tokens (words made with word(), blanks and punctuation as they
    // stand), its Chinese, note, speaker and key mark, in the normal form.
    struct Sentence {
        QStringList tokens;
        QString chinese = QStringLiteral("中文");
        QString note;
        QString speaker;
        bool key = false;
        QString endMarks;  // layout marks after the English ("|", "{", "`"), in field 6
    };
    static QString recordOf(const Sentence& s) {
        const QString english =
            QLatin1Char('^') + s.tokens.join(QLatin1Char('^')) + QLatin1Char('^');
        QString record = lessons::normaliseRecord(english + QStringLiteral("#") + s.chinese +
                                                  QStringLiteral("#1.5#1.9#") +
                                                  (s.key ? QStringLiteral("@") : QString()));
        record = lessons::replaceRecordField(record, lessons::kNoteField, s.note);
        record = lessons::replaceRecordField(record, lessons::kSpeakerField, s.speaker);
        record = lessons::replaceRecordField(record, lessons::kPictureBreakField, s.endMarks);
        return record;
    }
    // A sentence of n words "w1" ... with blanks between them and a full stop.
    static Sentence words(int n) {
        Sentence s;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                s.tokens << QStringLiteral(" ");
            }
            s.tokens << word(QStringLiteral("w%1").arg(i));
        }
        s.tokens << QStringLiteral(".");
        return s;
    }

    // Writes lesson `n` of `course` (with its recording) and opens it through LoadData.
    Form1& openLesson(const std::vector<Sentence>& sentences, const QString& course = {},
                      int n = 1) {
        const QString name = course.isEmpty() ? CatalogueTest::course(1) : course;
        QStringList records;
        for (const Sentence& s : sentences) {
            records << recordOf(s);
        }
        writeLesson(name, n, lessons::joinRecords(records));
        writeSound(name, n);
        Form1& f = window();
        f.CurrentBook = name;
        f.LessonIndex = n;
        f.StartSenIndex = 1;
        f.LoadData();
        return f;
    }
    // The main window loaded once.
    Form1& window() {
        Form1& f = made();
        if (!f.isLoaded()) {
            f.load();
        }
        return f;
    }
    // Fixes label i's width (the layouts read the widths the loader measured).
    static void fixWidth(Form1& f, int i, float width) {
        f.AllWordTextLabel(i).setAutoSize(false);
        f.AllWordTextLabel(i).setWidth(width);
    }
};

}  // namespace Didede
