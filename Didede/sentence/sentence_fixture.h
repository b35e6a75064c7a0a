// Test fixture of the current-sentence routine: the main window with a lesson put straight into
// its record store and per-sentence controls (as the lesson opening leaves them), and optionally
// the full-text word labels of the lesson.
#pragma once

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/lessons/lesson_record.h"

namespace Didede {

class SentenceTest : public CatalogueTest {
  public:
    // A record in the normal form with these fields (the English field as word tokens).
    static QString sentence(const QStringList& words, const QString& chinese, const QString& start,
                            const QString& end) {
        QString english = QStringLiteral("^");
        for (const QString& w : words) {
            english += w + QLatin1Char('$') + w.toLower() + QStringLiteral("$$$$$^");
        }
        return lessons::normaliseRecord(english + QLatin1Char('#') + chinese + QLatin1Char('#') +
                                        start + QLatin1Char('#') + end + QLatin1Char('#'));
    }
    // Sentence n of a plain lesson: "Sentence n", its Chinese, n..n+0.5 seconds.
    static QString plain(int n) {
        return sentence({QStringLiteral("Sentence"), QString::number(n)},
                        QStringLiteral("句子%1").arg(n), QString::number(n),
                        QString::number(n) + QStringLiteral(".5"));
    }
    static QString withField(const QString& record, int k, const QString& value) {
        return lessons::replaceRecordField(record, k, value);
    }
    // Another lesson of the same course into the same window, its word labels over the ones
    // already made.
    void reload(Form1& f, const QStringList& records) {
        const auto course = f.CurrentBook;
        withLesson(records);
        loadWordLabels(f);
        f.CurrentBook = course;
    }

  protected:
    // The main window loaded with these records as its lesson, in lesson order, sentence browse.
    Form1& withLesson(const QStringList& records) {
        Form1& f = opened();
        const int n = static_cast<int>(records.size());
        for (int i = 1; i <= n; ++i) {
            const QString& record = records[i - 1];
            f.BasicLabel.load(i).setCaption(record);
            QStringList english;
            for (const QString& token : lessons::recordField(record, 0).split(QLatin1Char('^'))) {
                if (!token.isEmpty()) {
                    english << token.section(QLatin1Char('$'), 0, 0);
                }
            }
            f.EnglishTextLabel.load(i).setCaption(english.join(QLatin1Char(' ')));
            f.ChineseTextLabel.load(i).setCaption(lessons::recordField(record, 1));
            f.Label3.load(i);
            f.SenLine.load(i);
        }
        f.SenCountLabel.setCaption(QString::number(n));
        f.AllSenCount = n;
        f.om = 1;
        f.ModeIndex = 2;
        f.CurrentBook = QStringLiteral("测试课程");
        return f;
    }
    Form1& withPlainLesson(int n) {
        QStringList records;
        for (int i = 1; i <= n; ++i) {
            records << plain(i);
        }
        return withLesson(records);
    }

    // The full-text word labels of the loaded lesson: one per token of each record, then the
    // boundary label; the page regions shown for words (as the loader does in a click-to-read
    // course), everything underlined hidden.
    void loadWordLabels(Form1& f) {
        int k = 0;
        const int n = static_cast<int>(f.AllSenCount.toVal());
        for (int i = 1; i <= n; ++i) {
            const QString record = f.BasicLabel(i).caption();
            for (const QString& token : lessons::recordField(record, 0).split(QLatin1Char('^'))) {
                if (!token.isEmpty()) {
                    addWordLabel(f, ++k, token.section(QLatin1Char('$'), 0, 0));
                }
            }
            addWordLabel(f, ++k, record.mid(record.indexOf(QLatin1Char('#'))));
        }
        f.AllWordCount = k;
    }
    static void addWordLabel(Form1& f, int k, const QString& caption) {
        f.AllWordTextLabel.load(k).setCaption(caption);
        f.AllWordLine.load(k).setVisible(false);
        const QChar first = caption.isEmpty() ? QChar() : caption.at(0).toLower();
        f.PictureClickLabel.load(k).setVisible(first >= QLatin1Char('a') &&
                                               first <= QLatin1Char('z'));
        f.PictureClickLine.load(k).setVisible(false);
    }
    // The indexes of the visible underlines among labels 1 to AllWordCount.
    static QList<int> shownLines(Form1& f, bool page) {
        QList<int> shown;
        for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
            if ((page ? f.PictureClickLine(k) : f.AllWordLine(k)).isVisible()) {
                shown << k;
            }
        }
        return shown;
    }

    // Shows sentence n.
    static void show(Form1& f, const Variant& n) {
        f.f = n;
        f.ShowSentence();
    }
};

}  // namespace Didede
