// Test fixture of the main window: a fresh Didede::Form1 in a temporary program folder, with the
// virtual clock set to a fixed day and the simulated media engine (the lesson opening opens the
// lesson's sound); files below the folder written and read by program path.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Didede/state/form1.h"
#include "Didede/test_support.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_codec.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace Didede {

class Form1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldFolder_ = platform::files::programFolder();
        platform::files::setProgramFolder(dir_.path());
        QDir(dir_.path()).mkpath(QStringLiteral("SETTING"));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::files::setProgramFolder(oldFolder_);
    }

    // The main window, made but not loaded.
    Form1& made() { return platform::forms::Forms::get<Form1>(); }
    // The main window, loaded (its start-up has run).
    Form1& form() {
        Form1& f = made();
        f.load();
        return f;
    }

    // Writes a program-path file as plain GB18030 text or as RTF.
    void writePlain(const QString& path, const QString& text) {
        ASSERT_TRUE(common::writeTextFile(path, text)) << path.toStdString();
    }
    void writeRtf(const QString& path, const QString& text) {
        ASSERT_TRUE(common::writeRtfFile(path, text)) << path.toStdString();
    }
    // The plain text of a program-path file ("" when missing).
    QString read(const QString& path) { return common::readTextFile(path); }
    // The raw bytes of a program-path file.
    QByteArray bytes(const QString& path) {
        QFile file(platform::files::resolve(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool exists(const QString& path) { return common::fileExists(path); }
    // Makes a program-path folder.
    void makeFolder(const QString& path) { platform::files::makeFolder(path); }

    platform::testing::VirtualClock clock_{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    platform::testing::SimulatedMedia media_;

  private:
    QTemporaryDir dir_;
    QString oldFolder_;
};

}  // namespace Didede
