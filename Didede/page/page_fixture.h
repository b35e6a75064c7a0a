// Test fixture of the page of mode 13: the grade books of the catalogue fixture, with the first
// lesson of the first course replaced by a click-to-read lesson whose word tokens carry page
// rectangles, its page image in the "0.9" folder and a ten-second recording. The start-up opens
// that lesson; the page then stands centred in its panel.
#pragma once

#include <QImage>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/video/form32.h"

namespace Didede {

class PageTest : public CatalogueTest {
  public:
    // A word token with its page rectangle (twips at zoom 1) and an empty underline field.
    static QString word(const QString& w, int left, int top, int width = 600, int height = 400) {
        return w + QLatin1Char('$') + w.toLower() +
               QStringLiteral("$$$$%1/%2/%3/%4$$").arg(left).arg(top).arg(width).arg(height);
    }
    // A record of these tokens with its Chinese and times, in the normal form.
    static QString pageRecord(const QStringList& tokens, const QString& chinese,
                              const QString& start, const QString& end) {
        return lessons::normaliseRecord(QLatin1Char('^') + tokens.join(QLatin1Char('^')) +
                                        QStringLiteral("^#") + chinese + QLatin1Char('#') + start +
                                        QLatin1Char('#') + end + QLatin1Char('#'));
    }
    // The lesson: labels 1-4 "Hello , Tom ." (boundary 5); labels 6-10 "\" I am Sam ." (boundary
    // 11), a sentence that begins with a quotation mark; labels 12-15 "Every day we walk"
    // (boundary 16), printed at the page's right edge.
    static QStringList pageLesson() {
        return {
            pageRecord({word(QStringLiteral("Hello"), 1500, 1500, 900), QStringLiteral(","),
                        word(QStringLiteral("Tom"), 2600, 1500), QStringLiteral(".")},
                       QStringLiteral("你好，汤姆。"), QStringLiteral("1"), QStringLiteral("2")),
            pageRecord({QStringLiteral("\""), word(QStringLiteral("I"), 1800, 2200, 200),
                        word(QStringLiteral("am"), 2200, 2200),
                        word(QStringLiteral("Sam"), 3000, 2200), QStringLiteral(".")},
                       QStringLiteral("我是萨姆。"), QStringLiteral("3"), QStringLiteral("4")),
            pageRecord({word(QStringLiteral("Every"), 10600, 2900),
                        word(QStringLiteral("day"), 11300, 2900),
                        word(QStringLiteral("we"), 11900, 2900, 400),
                        word(QStringLiteral("walk"), 12400, 2900)},
                       QStringLiteral("我们每天都走路。"), QStringLiteral("5"),
                       QStringLiteral("6.5")),
        };
    }

  protected:
    // The program folder with the page lesson; the window is not made yet.
    void writePageLesson(const QStringList& records = pageLesson()) {
        writeAllCourses();
        writeLesson(course(1), 1, lessons::joinRecords(records));
        writePage(course(1), 1, QSize(810, 567));
    }
    // A page image of `size` pixels for lesson `n` of `course` in the "0.9" folder.
    void writePage(const QString& course, int n, QSize size) {
        const QString folder = QStringLiteral("\\Image\\") + course + QStringLiteral("\\0.9");
        makeFolder(folder);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(
            platform::files::resolve(folder + QStringLiteral("\\无标题-%1.jpg").arg(n)), "JPG"));
    }
    // The main window on the page lesson in mode 13, reading each clicked sentence once.
    Form1& onPage() {
        writePageLesson();
        Form1& f = opened();
        f.ModeIndex = 13;
        f.AllReadCount = 1;
        media_.clearLog();
        return f;
    }

    // The sentence player's commands since the log was last cleared ("seek 3 exact", "play" ...).
    QStringList playerCommands() const {
        QStringList lines;
        for (const QString& line : media_.log()) {
            if (line.contains(QLatin1String("event"))) {
                continue;
            }
            for (const char* command : {" seek ", " play", " pause", " stop"}) {
                if (line.contains(QLatin1String(command))) {
                    lines << line.mid(line.indexOf(QLatin1Char(' ')) + 1);
                    break;
                }
            }
        }
        return lines;
    }
    // The labels among 1 to AllWordCount whose page (or full-text) underline shows.
    static QList<int> shownLines(Form1& f, bool page) {
        QList<int> shown;
        for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
            if ((page ? f.PictureClickLine(k) : f.AllWordLine(k)).isVisible()) {
                shown << k;
            }
        }
        return shown;
    }
};

}  // namespace Didede
