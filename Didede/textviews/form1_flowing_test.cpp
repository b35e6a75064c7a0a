// The flowing text of the listed courses: the plain layout with its paragraphs and title, and the
// speaker layout with its speaker column, course pictures and the even-lesson course.
#include <QImage>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/textviews/textviews_fixture.h"

namespace Didede {
namespace {

using platform::forms::Label;

class FlowingText : public TextViewTest {
  protected:
    static QString british() { return QString::fromUtf16(catalogue::kSpeakerCourseBritish); }
    static QString american() { return QString::fromUtf16(catalogue::kSpeakerCourseAmerican); }
    static QString evenCourse() { return QString::fromUtf16(catalogue::kEvenLessonSpeakerCourse); }
    static QString plainCourse() { return QStringLiteral("英语美文朗诵"); }

    // Course picture n of lesson `lesson`, `height` twips high (15 twips a pixel).
    void writePicture(int lesson, int n, int height) {
        makeFolder(QStringLiteral("\\Picture\\%1").arg(lesson));
        QImage image(40, height / 15, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // Saved as PNG data under the ".gif" name: pictures are recognised by their content.
        ASSERT_TRUE(image.save(
            platform::files::resolve(QStringLiteral("\\Picture\\%1\\%2.gif").arg(lesson).arg(n)),
            "PNG"));
    }
    // Lays the open lesson out as the Chinese switch does when it hides the Chinese.
    static void flow(Form1& f) {
        f.ShowEnglishChinese();
        f.ShowTextMode();
    }
};

float right(const platform::forms::Control& c) {
    return c.left() + c.width();
}

TEST_F(FlowingText, PlainParagraphsRunOnAndBreakAtTheBarMark) {
    Sentence first = words(1);  // w1 "." end
    Sentence second = words(1);
    second.endMarks = QStringLiteral("|");
    Sentence third = words(1);
    Form1& f = openLesson({first, second, third}, plainCourse());
    const float r = f.DpiRatio;
    flow(f);
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).left(), 855 * r);
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), 855 * r + f.AllWordTextLabel(0).width());
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).top(), 140 * r);
    // The end label ends where the sentence ends; the next sentence follows without a gap.
    EXPECT_FLOAT_EQ(right(f.AllWordTextLabel(3)), right(f.AllWordTextLabel(2)));
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(4).left(), right(f.AllWordTextLabel(2)));
    EXPECT_FALSE(f.AllWordTextLabel(3).isVisible());
    // After the "|" of sentence 2 a new paragraph at the first label's left, 60 lower.
    const Label& broken = f.AllWordTextLabel(7);
    EXPECT_FLOAT_EQ(broken.left(), f.AllWordTextLabel(1).left());
    EXPECT_FLOAT_EQ(broken.top(), f.AllWordTextLabel(6).top() + broken.height() + 60 * r);
    // The row layouts' adornments are out of sight; numbers are offered with rows only.
    EXPECT_FLOAT_EQ(f.NoteImage(2).left(), -580 * r);
    EXPECT_FLOAT_EQ(f.KeyImage(2).left(), -580 * r);
    EXPECT_FALSE(f.AllChineseLabel(1).isVisible());
    EXPECT_FALSE(f.SenNumLabel(2).isVisible());
    EXPECT_FALSE(f.AllVoiceImage(2).isVisible());
    EXPECT_FALSE(form2().ShowIndex.isEnabled());
    EXPECT_FALSE(form2().ShowNumForm.isEnabled());
    EXPECT_FALSE(f.AllWordTextLabel(1).fontBold());
}

TEST_F(FlowingText, ALabelWrapsOnlyWhenItEndsInALetter) {
    const struct {
        const char* name;
        QString token;
        bool wraps;
    } cases[] = {
        {"small letter", word(QStringLiteral("on")), true},
        {"capital letter", word(QStringLiteral("ON")), true},
        {"comma", QStringLiteral("on,"), false},
        {"blank", word(QStringLiteral("on ")), false},
        {"digit", QStringLiteral("42"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence s;
        s.tokens = {word(QStringLiteral("a")), c.token};
        Form1& f = openLesson({s}, plainCourse());
        const float r = f.DpiRatio;
        fixWidth(f, 1, 1000);
        fixWidth(f, 2, 1000);
        const float start = 855 * r + f.AllWordTextLabel(0).width();
        f.AllWordTextPicture.setWidth(start + 1500 + 600 * r);
        flow(f);
        const Label& second = f.AllWordTextLabel(2);
        if (c.wraps) {
            EXPECT_FLOAT_EQ(second.left(), 360 * r);
            EXPECT_FLOAT_EQ(second.top(), 140 * r + second.height() + 60 * r);
        } else {
            EXPECT_FLOAT_EQ(second.left(), start + 1000);
            EXPECT_FLOAT_EQ(second.top(), 140 * r);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(FlowingText, TheHeadingMarkMakesTheFirstSentenceACentredBoldTitle) {
    const struct {
        const char* name;
        QString course;
        int factor;
    } cases[] = {
        {"plain course", plainCourse(), 3},
        {"British volume one", british(), 5},
        {"American volume one", american(), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sentence title = words(1);
        title.endMarks = QStringLiteral("`");
        Form1& f = openLesson({title, words(2)}, c.course, 1);
        // Fixed widths: bold does not change them, so the title's width is known.
        for (int k = 1; k <= 2; ++k) {
            fixWidth(f, k, 600);
        }
        flow(f);
        const float w0 = f.AllWordTextLabel(0).width();
        const float r = f.DpiRatio;
        const qint64 canvas = std::llround(f.AllWordMainPicture.width());
        const qint64 width = std::llround(1200 - 15 * r);
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).left(),
                        static_cast<float>(canvas / 2 - width / 2) - w0 - c.factor * w0);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_TRUE(f.AllWordTextLabel(k).fontBold()) << k;
        }
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(), f.AllWordTextLabel(0).left() + w0);
        EXPECT_FALSE(f.AllWordTextLabel(4).fontBold());
        // The next row layout takes the title back.
        f.ShowEnglishChinese();
        EXPECT_FALSE(f.AllWordTextLabel(1).fontBold());
        platform::forms::Forms::reset();
    }
}

TEST_F(FlowingText, SpeakersStandInTheirColumnAndPicturesFollowTheirBreaks) {
    // Breaks after sentences 1 ("|{"), 2 ("|"), 3 ("|{"), 4 ("|{`"); sentence 5 ends with "{".
    std::vector<Sentence> sentences(5, words(1));
    const char* marks[] = {"|{", "|", "|{", "|{", "{"};
    const char* speakers[] = {"Tom", "Ann", "", "Tom", "Ann"};
    for (int i = 0; i < 5; ++i) {
        sentences[i].endMarks = QString::fromLatin1(marks[i]);
        sentences[i].speaker = QString::fromLatin1(speakers[i]);
    }
    for (int n = 1; n <= 4; ++n) {
        writePicture(2, n, 300 * n);
    }
    Form1& f = openLesson(sentences, british(), 2);
    const float r = f.DpiRatio;
    flow(f);
    // The text right of the widest speaker.
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).left(),
                    f.CharLabel(1).left() + f.CharLabel(1).width() +
                        static_cast<float>(f.MaxCharLabelWidth.toVal()) + 30 * r);
    EXPECT_FLOAT_EQ(f.LessonImage(0).left(), f.AllWordTextLabel(0).left() - 90 * r);
    // One slot per break and one after the text; pictures only where "{" asks.
    EXPECT_EQ(f.LessonImageIndex.toVal(), 5);
    const bool shown[] = {true, false, true, true, true};
    for (int slot = 1; slot <= 5; ++slot) {
        EXPECT_EQ(f.LessonImage(slot).isVisible(), shown[slot - 1]) << slot;
    }
    // The third "{" shows picture 3 (slot 4); the last sentence's picture 4 follows the text.
    EXPECT_TRUE(f.LessonImage(4).picture().endsWith(QStringLiteral("3.gif")));
    EXPECT_FLOAT_EQ(f.LessonImage(4).height(), 900);
    EXPECT_TRUE(f.LessonImage(5).picture().endsWith(QStringLiteral("4.gif")));
    EXPECT_FLOAT_EQ(f.LessonImage(5).top(),
                    f.AllWordTextLabel(15).top() + f.AllWordTextLabel(1).height() + 60 * r);
    // After a shown picture the paragraph starts 60 under it; after a "|" alone 90 lower.
    const Label& afterPicture = f.AllWordTextLabel(4);
    EXPECT_FLOAT_EQ(afterPicture.top(),
                    f.LessonImage(1).top() + f.LessonImage(1).height() + 60 * r);
    EXPECT_FLOAT_EQ(afterPicture.left(), f.AllWordTextLabel(1).left());
    const Label& afterBar = f.AllWordTextLabel(7);
    EXPECT_FLOAT_EQ(afterBar.top(), f.AllWordTextLabel(6).top() + afterBar.height() + 90 * r);
    // Every sentence's speaker label, the empty one too, centred on its first line.
    EXPECT_EQ(f.SpeakerLabelCount, 5);
    for (int k = 1; k <= 5; ++k) {
        const Label& speaker = f.CharLabel(k);
        EXPECT_TRUE(speaker.isVisible()) << k;
        const Label& firstWord = f.AllWordTextLabel(3 * k - 2);
        EXPECT_FLOAT_EQ(speaker.top(), f.AllWordTextLabel(1).height() / 2 - speaker.height() / 2 +
                                           firstWord.top() - 15 * r)
            << k;
    }
    // The canvas is measured at the picture placed last while the word list is open.
    f.om = 1;
    f.CloseWord = 0;
    f.AllChineseCheck = 0;
    f.SetWordTop();
    EXPECT_FLOAT_EQ(f.WordListPicture.top(),
                    f.LessonImage(5).top() + f.LessonImage(5).height() + 135 * r);
}

TEST_F(FlowingText, AHeadingMarkWidensTheGapAndAMissingPictureLeavesItsSlotHidden) {
    std::vector<Sentence> sentences(3, words(1));
    sentences[0].endMarks = QStringLiteral("|`");
    sentences[1].endMarks = QStringLiteral("|{");  // no picture file
    Form1& f = openLesson(sentences, american(), 3);
    const float r = f.DpiRatio;
    flow(f);
    const Label& second = f.AllWordTextLabel(4);
    EXPECT_FLOAT_EQ(second.top(), f.AllWordTextLabel(3).top() + second.height() + 150 * r);
    EXPECT_FALSE(f.LessonImage(2).isVisible());
    EXPECT_TRUE(f.LessonImage(2).picture().isEmpty());
    const Label& third = f.AllWordTextLabel(7);
    EXPECT_FLOAT_EQ(third.top(), f.AllWordTextLabel(6).top() + third.height() + 90 * r);
    EXPECT_FALSE(f.LessonImage(3).isVisible());  // the closing slot: no "{" on the last sentence
}

TEST_F(FlowingText, TheEvenLessonCourseHasSpeakersInItsEvenLessonsOnly) {
    Sentence a = words(1);
    a.speaker = QStringLiteral("Tom");
    Sentence b = words(2);
    b.speaker = QStringLiteral("Ann");
    {
        Form1& f = openLesson({a, b, a}, evenCourse(), 3);
        flow(f);
        EXPECT_FLOAT_EQ(f.AllWordTextLabel(0).left(), 855 * f.DpiRatio);
        EXPECT_FALSE(f.CharLabel(1).isVisible());
        platform::forms::Forms::reset();
    }
    Form1& f = openLesson({a, b, a}, evenCourse(), 4);
    flow(f);
    EXPECT_TRUE(f.CharLabel(1).isVisible());
    // The second sentence (labels 4 to 8) moves into the speaker column, with its underlines.
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(4).left(), f.CharLabel(1).left());
    EXPECT_FLOAT_EQ(f.AllWordLine(4).x1(), f.CharLabel(1).left());
    EXPECT_FLOAT_EQ(f.WordShape(5).left(), f.AllWordTextLabel(5).left());
    // A lesson of one sentence has no second sentence to move.
    openLesson({a}, evenCourse(), 6);
    flow(f);
    EXPECT_FLOAT_EQ(f.AllWordTextLabel(1).left(),
                    f.AllWordTextLabel(0).left() + f.AllWordTextLabel(0).width());
}

}  // namespace
}  // namespace Didede
