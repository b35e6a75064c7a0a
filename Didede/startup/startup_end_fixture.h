// Test fixture of the end of the start-up: a program folder with every grade book, the settings
// file written as the program writes it, the main window started from it, restarted, and the
// settings read back from disk value by value.
#pragma once

#include <QImage>

#include "Didede/catalogue/catalogue_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/startup/setfile_format.h"
#include "platform/forms/fonts.h"

namespace Didede {

using Values = std::vector<std::pair<int, QString>>;

class StartupEndTest : public CatalogueTest {
  protected:
    static inline const QString kSetFile = QStringLiteral("\\SETTING\\SetFile.dat");
    static inline const QString kToday = QStringLiteral("2026-12-13");

    void SetUp() override {
        CatalogueTest::SetUp();
        platform::forms::Forms::setEndAction([] {});
        // The screen's font list of these tests: the design faces, without "微软雅黑".
        fonts_.emplace(QStringList{QStringLiteral("Arial"), QStringLiteral(u"新宋体"),
                                   QStringLiteral(u"宋体")});
    }
    // A screen whose font list holds "微软雅黑" from the next start on.
    void withYaHei() {
        fonts_.reset();
        fonts_.emplace(QStringList{QStringLiteral("Arial"), QStringLiteral(u"新宋体"),
                                   QStringLiteral(u"宋体"), QStringLiteral(u"微软雅黑")});
    }
    // A settings line of empty values, but a new learner's where the file must hold a value (the
    // settings taken as text, the font names), with `values` put in place.
    void writeSettings(const Values& values) {
        QStringList line = startup::newLearnerValues();
        for (const auto& [k, text] : values) {
            line[k - 1] = text;
        }
        writeRtf(kSetFile, startup::buildSetFileLine(line));
    }
    Form1& started() {
        Form1& f = made();
        f.load();
        return f;
    }
    void restart() {
        platform::forms::Forms::reset();
        platform::forms::Forms::setEndAction([] {});
        media_.clearLog();
    }
    QStringList valuesOnDisk() {
        const QString text = read(kSetFile);
        const startup::SetFilePositions pos = startup::findSetFilePositions(text);
        QStringList values;
        for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
            values << startup::setFileValue(text, pos, k).value_or(QStringLiteral("<missing>"));
        }
        return values;
    }
    // Writes a small picture below the program folder.
    void writePicture(const QString& path, const char* format) {
        makeFolder(QStringLiteral("\\Bitmap"));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(platform::files::resolve(path), format)) << path.toStdString();
    }
    static QList<int> ticked(Form2::MenuArray& list) {
        QList<int> on;
        for (int i : list.indexes()) {
            if (list(i).isChecked()) {
                on << i;
            }
        }
        return on;
    }

  private:
    std::optional<platform::forms::FontListOverride> fonts_;
};

}  // namespace Didede
