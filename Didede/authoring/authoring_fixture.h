// Test fixture of the maintainers' tools: the word lesson of the dictionary fixture (or a lesson
// a test gives) open at start, the maintainer's folders below the program folder, and a check
// that no test writes anything outside the program folder (a drive path taken literally would
// land in the working folder).
#pragma once

#include <QDir>

#include "Didede/authoring/maintainer_files.h"
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/menus/form4.h"
#include "Didede/sound/sound_fixture.h"

namespace Didede {

class AuthoringTest : public WordTest {
  protected:
    void SetUp() override {
        WordTest::SetUp();
        outside_ = outsideEntries();
        platform::media::Speech::setBackend(std::make_unique<RecordingSpeech>(&spoken, &speaking));
    }
    void TearDown() override {
        EXPECT_EQ(outsideEntries(), outside_) << "something was written outside the program folder";
        WordTest::TearDown();
        platform::media::Speech::setBackend(nullptr);
    }

    // The tools' settings file.
    void writeAuthoringSettings(const QString& text) {
        writePlain(QStringLiteral("\\SETTING\\Authoring.ini"), text);
    }
    // A maintainer's file by its drive path, its folder made.
    void writeMaintainer(const QString& drivePath, const QString& text) {
        const QString path = authoring::maintainerPath(drivePath);
        makeFolder(path.left(path.lastIndexOf(QLatin1Char('\\'))));
        writePlain(path, text);
    }
    QString maintainer(const QString& drivePath) {
        return read(authoring::maintainerPath(drivePath));
    }
    bool maintainerExists(const QString& drivePath) {
        return exists(authoring::maintainerPath(drivePath));
    }
    // The open lesson's file (lesson 1 of the first course).
    QString lessonFile() { return read(lessons::lessonFilePath(course(1), 1)); }
    // A record of the word lesson's form (17 "#" once loaded) with `speaker` in field 11.
    static QString spokenRecord(const QStringList& tokens, int n, const QString& speaker) {
        return lessons::replaceRecordField(sentence(tokens, n), 11, speaker);
    }

    // What the speech window was asked to say.
    QStringList spoken;
    bool speaking = false;

  private:
    static QStringList outsideEntries() {
        return QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    QStringList outside_;
};

}  // namespace Didede
