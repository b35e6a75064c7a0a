/*
 * Gives each test a temporary program folder and drives the program inside it. SetUp points the
 * program folder at the new directory before writeFixture fills it, because the write helpers
 * resolve their paths against that setting. The forms, the end action and the program folder are
 * shared by the whole process, so TearDown resets them for the next test.
 */
#include "lumeno/shell/shell_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/text_files.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/form.h"
#include "platform/testing/user_actions.h"

namespace lumeno::testing {

// Asterisks bound the two sentences and # parts the eight fields of each. The tag, "1-3" for
// lesson 3 of book 1, makes every lesson's text distinct. The fourth field of the second sentence
// is empty, so a reader that drops empty fields would shift the rest.
QString sampleLesson(int book, int lesson) {
    const QString tag = QString::number(book) + u'-' + QString::number(lesson);
    return QStringLiteral("*Hello, Tom☆. ") + tag +
           QStringLiteral(
               "#你好，汤姆。#000#问候#1.5#3#1.25#2.75*Good morning.#早上好。#000##3#5.5#2.75#5*");
}

void ShellTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    platform::files::setProgramFolder(dir_.path());
    platform::forms::Forms::reset();
    // Counts the end instead of carrying it out. The action holds this, so it must be cleared
    // before the test object goes.
    platform::forms::Forms::setEndAction([this] { ++ends_; });
    writeFixture();
}

// Windows are reset before the folder changes. Earlier folders stay in moreDirs_ until the test
// object is destroyed, and ends_ keeps counting across the move.
void ShellTest::startInNewFolder() {
    platform::forms::Forms::reset();
    dialogs.clearRecords();
    moreDirs_.push_back(std::make_unique<QTemporaryDir>());
    ASSERT_TRUE(moreDirs_.back()->isValid());
    platform::files::setProgramFolder(moreDirs_.back()->path());
    writeFixture();
}

void ShellTest::writeFixture() {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$"));
    writeRtf(kUserIndexFile, QStringLiteral("0"));
    writeRtf(kUserAutoFile, QStringLiteral("0"));
    writePlain(kMasterSettingsFile, masterSettingsText());
    writeRtf(QStringLiteral("\\review.sim"), QStringLiteral("^"));
    writeRtf(QStringLiteral("\\dkl.ocb"),
             QStringLiteral("$hello[hə'ləu]int. 你好$morning['mɔ:niŋ]n. 早晨"));
    writeRtf(QStringLiteral("\\ab.scc"), QStringLiteral("$good morning$excuse me$"));
    // The first start has been made once already: the stored font names hold.
    writeRtf(QStringLiteral("\\User\\1.dat"), QString());
    const QString def = userFolder(kDefaultUserName);
    for (int lesson : {1, 3}) {
        writeRtf(lessonMasterPath(1, lesson), sampleLesson(1, lesson));
        writeRtf(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QString::number(lesson)),
                 sampleLesson(1, lesson));
    }
    writePlain(settingsPath(kDefaultUserName), masterSettingsText());
    writeRtf(def + QStringLiteral("\\review.sim"), QStringLiteral("^"));
}

// Writes masters only, without user copies: 72+96+60+48, or 276 files.
void ShellTest::writeAllMasters() {
    for (int book = 1; book <= 4; ++book) {
        for (int lesson : lessonsCopiedForBook(book)) {
            writeRtf(lessonMasterPath(book, lesson), sampleLesson(book, lesson));
        }
    }
}

void ShellTest::TearDown() {
    platform::forms::Forms::reset();
    // Comes after the reset, so the counting action is still in place while the windows go.
    platform::forms::Forms::setEndAction(nullptr);
    platform::files::setProgramFolder(QString());
}

QString ShellTest::real(const QString& programPath) const {
    return platform::files::resolve(programPath);
}

void ShellTest::writePlain(const QString& programPath, const QString& text) {
    const QString path = real(programPath);
    // Creates missing parent folders first, since the new temporary folder starts empty. A failed
    // assertion leaves only this helper, and the calling test goes on.
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(common::writeTextFile(programPath, text)) << programPath.toStdString();
}

void ShellTest::writeRtf(const QString& programPath, const QString& text) {
    const QString path = real(programPath);
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(common::writeRtfFile(programPath, text)) << programPath.toStdString();
}

QString ShellTest::read(const QString& programPath) const {
    return common::readTextFile(programPath);
}

bool ShellTest::exists(const QString& programPath) const {
    return platform::files::fileExists(programPath);
}

QByteArray ShellTest::bytes(const QString& programPath) const {
    QByteArray data;
    platform::files::readBytes(programPath, &data);
    return data;
}

// Keeps the program folder and the dialog records, unlike startInNewFolder, so the new run finds
// the files the last one left.
void ShellTest::restart() {
    platform::forms::Forms::reset();
    StartLumeno();
}

void ShellTest::logIn(const QString& name, const QString& password) {
    Form4& login = form4();
    // Empties the name box so that the typed name stands alone.
    login.Combo1.setText(QString());
    platform::testing::typeText(login.Combo1, name);
    platform::testing::typeText(login.Text1, password);
    platform::testing::click(login.Command1);
}

}  // namespace lumeno::testing
