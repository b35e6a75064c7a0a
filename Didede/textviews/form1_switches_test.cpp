// The switches of the full text: Chinese sentences on and off (flowing text for a listed course,
// English-only rows otherwise), the stored style laid out again, the sentence numbers with the
// number item's caption, the numbers restored at start and written back, and the covered-text
// panel's mouse-up.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/textviews/textviews_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

// Opens a small lesson, or only the form, for each case, sets the switch variables by hand, drives
// one handler and reads the result back from the controls. Form1 and form2 are shared single
// windows, so the tests that loop over cases end each pass with Forms::reset() and the next case
// starts from new forms. The static helpers tell the three layouts apart by what is enabled and
// visible, not by the stored switch value, which the tests check separately.
class ViewSwitches : public TextViewTest {
  protected:
    // The click test compares the end of the switch's picture path, and that path stays empty when
    // the file is missing, so both pictures must exist on disk before the click.
    void writeCheckPictures() {
        makeFolder(QStringLiteral("\\Bitmap"));
        for (const char* name : {"check_0.jpg", "check_1.jpg"}) {
            QImage image(13, 13, QImage::Format_RGB32);
            image.fill(Qt::white);
            ASSERT_TRUE(image.save(
                platform::files::resolve(QStringLiteral("\\Bitmap\\") + QString::fromLatin1(name)),
                "JPG"));
        }
    }
    // ShowIndex is disabled only in the flowing text, and the Chinese label of sentence 1
    // separates the two row views. At most one of the three helpers can be true; a disabled
    // ShowIndex with visible Chinese matches none, so a half-finished switch fails.
    static bool flowing(Form1& f) {
        return !form2().ShowIndex.isEnabled() && !f.AllChineseLabel(1).isVisible();
    }
    static bool chineseRows(Form1& f) {
        return form2().ShowIndex.isEnabled() && f.AllChineseLabel(1).isVisible();
    }
    static bool englishRows(Form1& f) {
        return form2().ShowIndex.isEnabled() && !f.AllChineseLabel(1).isVisible();
    }
};

TEST_F(ViewSwitches, TheChineseSwitchTogglesBetweenRowsAndBackTwice) {
    const struct {
        const char* name;
        QString course;
        int start;
        bool listed;
    } cases[] = {
        {"grade book, Chinese shown", course(1), 1, false},
        {"grade book, Chinese hidden", course(1), 0, false},
        {"listed course, Chinese shown", QStringLiteral("英语美文朗诵"), 1, true},
        {"listed by a part of a name", QStringLiteral("英语美文"), 1, true},
        {"stored value 2", course(1), 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeCheckPictures();
        Form1& f = openLesson({words(2), words(1)}, c.course);
        f.AllChineseCheck = c.start;
        f.SetEnglishMode();
        // The re-lay takes any value but 0 as shown, and stores 1 for it.
        const int first = c.start == 0 ? 0 : 1;
        EXPECT_EQ(f.AllChineseCheck.toVal(), first);
        if (c.start == 2) {
            // SetEnglishMode has just stored 1 for this case, so the 2 is put back for the click
            // to meet it.
            f.AllChineseCheck = 2;  // the toggle takes any value but 1 as hidden
        }
        // Each switch builds the new-word list again and paints it in its view (a self-test
        // view shows the reset box).
        f.WordStudyIndex = 1;
        for (int round = 1; round <= 2; ++round) {
            // 99 and the hidden box are markers: only a click that builds and paints the list
            // again turns them into 0 and visible, and they are set anew for each round.
            f.WordListCount = 99;
            f.Picture7(45).setVisible(false);
            platform::testing::click(f.AllChineseCheckLabel);
            EXPECT_EQ(f.WordListCount.toVal(), 0) << round;
            EXPECT_TRUE(f.Picture7(45).isVisible()) << round;
            // Start 1 gives hidden in round 1 and shown in round 2. Starts 0 and 2 give shown
            // first, then hidden, since 2 toggles like 0.
            const bool shown = (c.start == 1) == (round == 2);
            EXPECT_EQ(f.AllChineseCheck.toVal(), shown ? 1 : 0) << round;
            EXPECT_TRUE(f.AllChineseCheckImage.picture().endsWith(
                shown ? QStringLiteral("check_1.jpg") : QStringLiteral("check_0.jpg")))
                << round;
            // The hint beside the switch is the opposite of the Chinese: visible exactly while the
            // sentences are hidden.
            EXPECT_EQ(f.Picture7(8).isVisible(), !shown) << round;
            if (shown) {
                EXPECT_TRUE(chineseRows(f)) << round;
            } else if (c.listed) {
                EXPECT_TRUE(flowing(f)) << round;
            } else {
                EXPECT_TRUE(englishRows(f)) << round;
            }
            EXPECT_FALSE(f.Picture7(16).isVisible());
            EXPECT_EQ(f.HoverRowIndex.toVal(), 0);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewSwitches, AMissingCheckPictureStillSwitches) {
    Form1& f = openLesson({words(1)});
    f.AllChineseCheck = 1;
    f.kmb();
    EXPECT_EQ(f.AllChineseCheck.toVal(), 0);
    EXPECT_TRUE(englishRows(f));
    EXPECT_TRUE(f.AllChineseCheckImage.picture().isEmpty());
}

// Unlike a click, a re-lay leaves the hint hidden although the Chinese is off, and the 99 survives
// because no list is built.
TEST_F(ViewSwitches, TheRelayKeepsTheHintAndDoesNothingFurther) {
    Form1& f = openLesson({words(1)}, QStringLiteral("英语美文朗诵"));
    f.AllChineseCheck = 0;
    f.Picture7(8).setVisible(false);
    f.WordListCount = 99;
    f.SetEnglishMode();
    EXPECT_TRUE(flowing(f));
    EXPECT_FALSE(f.Picture7(8).isVisible());
    EXPECT_EQ(f.WordListCount.toVal(), 99) << "the list is not built again";
}

TEST_F(ViewSwitches, TheNumberSwitchReloadsOnlyInASortedOrder) {
    for (int order : {1, 2}) {
        SCOPED_TRACE(order);
        Form1& f = openLesson({words(1), words(1)});
        f.om = order;
        const float r = f.DpiRatio;
        // The dash is a marker: it survives in order 1 and is overwritten in order 2, where the
        // lesson opens again.
        f.Label1(41).setCaption(QStringLiteral("-"));
        form32().show(&f);
        f.TheSenIndex();
        // The caption names what the next use will do, so it offers to hide the numbers while they
        // are shown.
        EXPECT_EQ(form2().ShowIndex.caption(), QStringLiteral("隐藏句子序号"));
        EXPECT_EQ(f.ShowIndexMode.toVal(), 1);
        EXPECT_TRUE(f.SenNumLabel(2).isVisible());
        EXPECT_FALSE(f.AllVoiceImage(2).isVisible());
        // The first word starts 60 twips further right with numbers than without, 570 against 510,
        // both scaled by DpiRatio.
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), 570 * r);
        EXPECT_FALSE(form32().isVisible()) << "the strip placed again: hidden, the counts are off";
        // A sorted order opens the lesson again, which writes the recall hint line.
        EXPECT_EQ(f.Label1(41).caption() != QStringLiteral("-"), order > 1);
        f.TheSenIndex();
        EXPECT_EQ(form2().ShowIndex.caption(), QStringLiteral("显示句子序号"));
        EXPECT_EQ(f.ShowIndexMode.toVal(), 0);
        EXPECT_FALSE(f.SenNumLabel(2).isVisible());
        EXPECT_TRUE(f.AllVoiceImage(2).isVisible());
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), 510 * r);
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewSwitches, TheNumbersAreRestoredAtStartAndWrittenBack) {
    const QString setFile = QStringLiteral("\\SETTING\\SetFile.dat");
    const struct {
        const char* name;
        std::optional<QString> stored;
        const char* caption;
    } cases[] = {
        {"shown", QStringLiteral("1"), "隐藏句子序号"},
        {"hidden", QStringLiteral("0"), "显示句子序号"},
        {"not a number", QStringLiteral("x"), "显示句子序号"},
        {"no settings file", std::nullopt, "显示句子序号"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored) {
            QStringList values;
            for (int k = 1; k <= startup::kSetFileValueCount; ++k) {
                values << QString();
            }
            // Setting numbers count from 1, so value 35 sits at index 34; the others stay empty.
            values[35 - 1] = *c.stored;
            writeRtf(setFile, startup::buildSetFileLine(values));
        } else {
            // The case before wrote this file through SetDat, so it has to go.
            QFile::remove(platform::files::resolve(setFile));
        }
        // The form takes the stored value as it starts, so the file must be in place, or removed,
        // before this call.
        Form1& f = form();
        EXPECT_EQ(form2().ShowIndex.caption(), QString::fromUtf8(c.caption));
        // The switch survives a restart: SetDat writes the current state.
        f.TheSenIndex();
        ASSERT_TRUE(f.SetDat());
        const QString text = read(setFile);
        const auto written = startup::setFileValue(text, startup::findSetFilePositions(text), 35);
        // The switch was flipped once before writing, so a stored 1 comes back as 0, and 0, x or
        // no file as 1. A value that cannot be found becomes empty text and matches neither.
        EXPECT_EQ(written.value_or(QString()),
                  QString::fromUtf8(c.caption) == QStringLiteral("显示句子序号")
                      ? QStringLiteral("1")
                      : QStringLiteral("0"));
        platform::forms::Forms::reset();
    }
}

TEST_F(ViewSwitches, ReleasingTheMouseOnTheCoveredTextClosesTheWordCard) {
    Form1& f = window();
    // Both states are set first, so that their clearing can only come from the mouse-up that the
    // click ends with.
    f.WordEditMode = true;
    wordPictureForm().show();
    platform::testing::click(f.TextModePicture);
    EXPECT_FALSE(f.WordEditMode);
    EXPECT_FALSE(wordPictureForm().isVisible());
}

}  // namespace
}  // namespace Didede
