// Test fixture of the pointer on the covered text: a lesson written from word tokens and opened as
// the user's choice of a lesson opens it, the covered-text mode chosen with its tab and covered in
// one of its variants, the click sounds on disk and read back from the engine's log.
#pragma once

#include <QDir>

#include "Didede/sound/sound_fixture.h"
#include "platform/media/sound_file.h"
#include "platform/testing/user_actions.h"

namespace Didede {

class CoveredClicksTest : public SoundTest {
  protected:
    void SetUp() override {
        SoundTest::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\Sound"));
        for (const char* name : {"MouDown.wav", "MouUp.wav"}) {
            ASSERT_TRUE(platform::media::writeWavFile(
                platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") +
                                         QLatin1String(name)),
                QByteArray(2 * 441, '\0'), 22050, 1));
        }
    }

    // A word token (hand pointer in the sentence views) and the record of a sentence of tokens;
    // sentence n of a lesson runs from n.5 to n.9 seconds.
    static QString word(const QString& text) {
        return text + QLatin1Char('$') + text.toLower() + QStringLiteral("$$$$$");
    }
    static QString recordOf(const QStringList& tokens, int n) {
        return lessons::normaliseRecord(QLatin1Char('^') + tokens.join(QLatin1Char('^')) +
                                        QStringLiteral("^#中文%1#%1.5#%1.9#").arg(n));
    }
    // "Row n has words.": three words, blanks and a full stop.
    static QStringList plainTokens(int n) {
        return {word(QStringLiteral("Row")),   QStringLiteral(" "),
                word(QString::number(n)),      QStringLiteral(" "),
                word(QStringLiteral("has")),   QStringLiteral(" "),
                word(QStringLiteral("words")), QStringLiteral(".")};
    }

    // Writes lesson 1 of the first grade book from `sentences` (plain rows when empty, `count` of
    // them), opens it on the chosen engine and shows the covered text covered in `variant`.
    Form1& openCovered(int variant, const std::vector<QStringList>& sentences = {}, int count = 6,
                       bool backup = false) {
        std::vector<QStringList> rows = sentences;
        for (int n = 1; sentences.empty() && n <= count; ++n) {
            rows.push_back(plainTokens(n));
        }
        QStringList records;
        for (size_t i = 0; i < rows.size(); ++i) {
            records << recordOf(rows[i], static_cast<int>(i) + 1);
        }
        const QString name = course(1);
        writeLesson(name, 1, lessons::joinRecords(records));
        writeSound(name, 1);
        Form1& f = opened();
        f.Option3.setValue(backup);
        f.Option4.setValue(!backup);
        f.CurrentBook = name;
        f.LessonIndex = 1;
        f.StartSenIndex = 1;
        f.LoadData();
        platform::testing::click(f.TabImage(3));
        f.ClickMode = variant;
        f.ResetCommand_Click();
        f.VoicePause();
        media_.clearLog();
        dialogs.clearRecords();
        return f;
    }

    // The click sounds asked for since the log was cleared, by file name.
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
    // The sentence starts the player was sent to since the log was cleared.
    QStringList seeks() const {
        QStringList lines;
        for (const QString& line : media_.log()) {
            if (line.contains(QStringLiteral(" seek "))) {
                lines << line.section(u' ', 2, 2);
            }
        }
        return lines;
    }
    void clearRecords() {
        media_.clearLog();
        dialogs.clearRecords();
    }

    // Cover states, judged against the templates as the program judges them.
    static bool englishCovered(Form1& f, int i) {
        return f.Text2(i).foreColor() != f.Text2(0).foreColor();
    }
    static bool labelCovered(Form1& f, int i) {
        return f.EnglishTextLabel(i).foreColor() != f.EnglishTextLabel(0).foreColor();
    }
    static bool chineseCovered(Form1& f, int i) {
        return f.ChineseTextLabel(i).foreColor() != f.ChineseTextLabel(0).foreColor();
    }
};

}  // namespace Didede
