// Word study ("单词浏览", browse view) on a copy of the sample folder, clicked as a learner clicks
// it: every word of the example sentence under the word, clicked at the middle of where it is
// drawn, makes that word the panel's word, on a short sentence and on one of 17 words that wraps,
// at the design size, maximised, and at the design size again after a maximise and a restore.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
namespace screen = platform::testing;
using Didede::Form1;

class SampleWordStudyClicks : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
        // The start in word study (settings value 3 is the mode).
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 3);
        values[2] = QStringLiteral("6");
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }
    Form1& started() {
        Form1& f = platform::forms::Forms::get<Form1>();
        f.show();
        clock.advance(2000);
        return f;
    }
    // "上一词" pressed to the first new word, then "下一词" until the panel's word is `word` (at
    // most 20 steps each).
    void stepTo(Form1& f, const QString& word) {
        for (int i = 0; i < 20 && f.Command5.isEnabled(); ++i) {
            screen::clickOnScreen(f.VoiceModeCommand(1));
            clock.advance(100);
        }
        for (int i = 0; i < 20 && f.Label1(142).caption().compare(word, Qt::CaseInsensitive) != 0 &&
                        f.Command1.isEnabled();
             ++i) {
            screen::clickOnScreen(f.VoiceModeCommand(2));
            clock.advance(100);
        }
    }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

// Each word label of the sentence, clicked through the window at the middle of its box, as it is
// laid out at that moment: the panel's word becomes that word, and the label stays on its row
// inside the panel.
void clickEveryWord(Form1& f, platform::testing::VirtualClock& clock, const char* when) {
    const int words = static_cast<int>(f.SenWordCount.toVal());
    ASSERT_GE(words, 3) << when;
    for (int i = 1; i <= words; ++i) {
        platform::forms::Label& label = f.RecordWordLabel(i);
        const QString caption = label.caption();
        if (caption.isEmpty() || !caption.at(0).isLetter()) {
            continue;
        }
        screen::clickPlaceOnScreen(label);
        clock.advance(300);
        EXPECT_EQ(f.Label1(142).caption().toLower(), caption.toLower())
            << when << ": word " << i << " \"" << caption.toStdString() << "\" clicked, \""
            << f.Label1(142).caption().toStdString() << "\" opened";
        EXPECT_EQ(f.ClickWordIndex.toVal(), i) << when << ": word " << i;
    }
}

TEST_F(SampleWordStudyClicks, AClickOnAWordOfTheSentenceOpensThatWord) {
    // 3: "Goodbye, Lily." on one row; 4: 17 words that wrap at the design size.
    const struct {
        const char* name;
        const char* word;  // the new word whose sentence the panel shows
        int sentence;
        bool wraps;  // at the design size
    } sentences[] = {
        {"short sentence", "Goodbye", 3, false},
        {"17-word sentence", "school", 4, true},
    };
    enum class Size { Design, Maximised, Restored };
    for (const auto& s : sentences) {
        for (const Size size : {Size::Design, Size::Maximised, Size::Restored}) {
            const char* when = size == Size::Design      ? "design size"
                               : size == Size::Maximised ? "maximised"
                                                         : "maximised, then restored";
            SCOPED_TRACE(std::string(s.name) + ", " + when);
            Form1& f = started();
            ASSERT_EQ(f.ModeIndex.toVal(), 6);
            ASSERT_TRUE(Didede::form2().WordLate(0).isChecked()) << "the browse view";
            f.SelectModePicture.setVisible(false);
            if (size != Size::Design) {
                screen::click(f.MaxCommand);
                clock.advance(1000);
            }
            if (size == Size::Restored) {
                screen::click(f.NormalCommand);
                clock.advance(1000);
            }
            stepTo(f, QString::fromUtf8(s.word));
            ASSERT_EQ(f.Label1(142).caption().toLower(), QString::fromUtf8(s.word).toLower());
            ASSERT_EQ(f.f.toVal(), s.sentence);
            const int words = static_cast<int>(f.SenWordCount.toVal());
            if (size != Size::Maximised) {
                EXPECT_EQ(f.RecordWordLabel(words).top() > f.RecordWordLabel(1).top(), s.wraps)
                    << "the sentence's rows";
            }
            clickEveryWord(f, clock, when);
            platform::forms::Forms::reset();
        }
    }
}

}  // namespace
