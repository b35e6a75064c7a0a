// What the lumeno shell tests share: a temporary program folder laid out as installed, the
// virtual clock, scripted dialogs, a recorded program end, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/virtual_clock.h"

namespace lumeno::testing {

// A lesson of two sentences as the masters hold it.
QString sampleLesson(int book, int lesson);

// A test with a fresh program folder as installed: the default user without a password and
// with its copies of lessons 1 and 3 of book 1, the master settings, schedule, dictionary,
// phrase list and the masters of those two lessons.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The real path of a program path ("\user\UserInfo.sim").
    QString real(const QString& programPath) const;
    // Writes a file as plain GB18030 text or as RTF.
    void writePlain(const QString& programPath, const QString& text);
    void writeRtf(const QString& programPath, const QString& text);
    // The plain text of a file ("" when missing).
    QString read(const QString& programPath) const;
    bool exists(const QString& programPath) const;
    // The raw bytes of a file.
    QByteArray bytes(const QString& programPath) const;
    // Writes every master lesson (book 1: the odd lessons 1 to 143; books 2 to 4: 96, 60, 48).
    void writeAllMasters();
    // Forgets every window and dialog record and moves to a new program folder holding the
    // fixture's files, as a fresh copy of the tree (nothing read or written before is remembered
    // for it).
    void startInNewFolder();
    // Forgets every window (as a new run of the program) and starts the program again.
    void restart();
    // Logs in as `name` with `password` through the login window (typing both, clicking "登录").
    void logIn(const QString& name, const QString& password);
    // Whether the program ended (Forms::end was called), and how often.
    int ends() const { return ends_; }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;

  private:
    void writeFixture();
    QTemporaryDir dir_;
    std::vector<std::unique_ptr<QTemporaryDir>> moreDirs_;
    int ends_ = 0;
};

}  // namespace lumeno::testing
