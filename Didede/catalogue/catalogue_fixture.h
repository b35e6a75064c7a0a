// Test fixture of the course tree and the lesson opening: the main window in a temporary program
// folder holding the eight grade books, each with its book list, lesson files and recordings,
// and scripted dialogs.
#pragma once

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1_fixture.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {

class CatalogueTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\BookList"));
        makeFolder(QStringLiteral("\\setting\\studylist"));
    }

    // A record whose English field holds `words` word tokens, with its number in the Chinese and
    // its timing; `tail` follows.
    static QString record(int n, int words = 2, const QString& tail = {}) {
        QString english = QStringLiteral("^");
        for (int w = 1; w <= words; ++w) {
            english += QStringLiteral("word%1$word%1$$$$$^").arg(w);
        }
        return english + QStringLiteral("#中文%1#%1.5#%1.9#").arg(n) + tail;
    }
    // A lesson of `count` records of `words` tokens each.
    static QString lesson(int count, int words = 2) {
        QStringList records;
        for (int i = 1; i <= count; ++i) {
            records << record(i, words);
        }
        return lessons::joinRecords(records);
    }
    static QString course(int k) { return catalogue::gradeBookCourses().at(k - 1); }

    // The raw text of a course's book list, as a plain file.
    void writeBookList(const QString& course, const QString& text) {
        writePlain(catalogue::bookListFilePath(course), text);
    }
    void writeLesson(const QString& course, int n, const QString& text) {
        makeFolder(QStringLiteral("\\Book\\") + course);
        writeRtf(lessons::lessonFilePath(course, n), text);
    }
    // The program path of a lesson's sound.
    static QString soundPath(const QString& course, int lesson, const char* type = ".mp3") {
        return QStringLiteral("\\Sound\\") + course + QLatin1Char('\\') + QString::number(lesson) +
               QString::fromLatin1(type);
    }
    // Writes a lesson's recording, ten seconds long as the simulated engine knows it; returns its
    // real path.
    QString writeSound(const QString& course, int lesson, const char* type = ".mp3") {
        makeFolder(QStringLiteral("\\Sound\\") + course);
        const QString real = platform::files::resolve(soundPath(course, lesson, type));
        QFile file(real);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("recording");
        file.close();
        media_.setDuration(real, 10.0);
        return real;
    }
    // A course with the titles "<course> 第1课" ... and a lesson file of `sentences` records and
    // a recording for each title.
    void writeCourse(const QString& course, int titles = 2, int sentences = 3) {
        QStringList names;
        for (int n = 1; n <= titles; ++n) {
            names << course + QStringLiteral(" 第%1课").arg(n);
            writeLesson(course, n, lesson(sentences));
            writeSound(course, n);
        }
        writeBookList(course, catalogue::buildBookList(names));
    }
    void writeAllCourses(int titles = 2, int sentences = 3) {
        for (int k = 1; k <= 8; ++k) {
            writeCourse(course(k), titles, sentences);
        }
    }
    // The node of course k when every course has `titles` titles.
    static int courseNode(int k, int titles = 2) { return 1 + (k - 1) * (1 + titles); }

    // The main window loaded.
    Form1& opened() { return form(); }
    // A click on tree node `node`, as the user makes it.
    void clickNode(Form1& f, int node) {
        f.TreeView1.setNodeSelected(node, true);
        f.TreeView1.raiseNodeClick(node);
    }

    // The messages shown, without the usage note that a first start shows once the clock lets
    // the deferred start pass run.
    QList<platform::testing::ScriptedDialogs::Message> shownMessages() const {
        QList<platform::testing::ScriptedDialogs::Message> shown;
        for (const auto& message : dialogs.messages()) {
            if (!message.text.startsWith(QStringLiteral("使用说明"))) {
                shown << message;
            }
        }
        return shown;
    }

    platform::testing::ScriptedDialogs dialogs;
};

}  // namespace Didede
