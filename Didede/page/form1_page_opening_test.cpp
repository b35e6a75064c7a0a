// The page regions, the current-sentence underline, the page image and the dictation score of
// the lesson opening, on full-text labels made by the test.
#include <QImage>

#include "Didede/catalogue/catalogue_fixture.h"

namespace Didede {
namespace {

// Each test puts the state that ShowPageRegionsAndScore reads (captions, AllWordCount,
// CurrentBook, the sentence number f) straight into the window, calls it, and then reads back
// visibility, pictures, sizes and captions.
class PageOpening : public CatalogueTest {
  protected:
    // The main window with full-text labels of these captions (label k = captions[k - 1]) and
    // their regions and underlines, all hidden.
    Form1& withLabels(const QStringList& captions, const QString& course) {
        writeAllCourses();
        Form1& f = opened();
        for (int k = 1; k <= captions.size(); ++k) {
            f.AllWordTextLabel.load(k).setCaption(captions[k - 1]);
            f.AllWordLine.load(k).setVisible(false);
            f.PictureClickLabel.load(k).setVisible(false);
            f.PictureClickLine.load(k).setVisible(false);
        }
        // This count bounds the loops that show words and look for sentence ends. The loop that
        // hides regions runs to the highest created text label instead, so the two can differ.
        f.AllWordCount = static_cast<int>(captions.size());
        f.CurrentBook = course;
        return f;
    }

    // The procedure takes its page branches only when the course name contains 点读版; the name is
    // also a folder in the page image's path.
    const QString clickRead = QStringLiteral("三年级上册点读版");
};

// Two sentences: words 1-4 with the end label 5, words 6-10 with the end label 11.
QStringList twoSentences() {
    return {QStringLiteral("Hello"), QStringLiteral(","),  QStringLiteral("Tom"),
            QStringLiteral("."),     QStringLiteral("#1"), QStringLiteral("I"),
            QStringLiteral("am"),    QStringLiteral("3"),  QStringLiteral("years"),
            QStringLiteral("old"),   QStringLiteral("#2")};
}

TEST_F(PageOpening, OnlyTheRegionsOfWordsCanBeClicked) {
    // The first character decides, after lowering its case: "Zoo" passes as z, while a digit, an
    // apostrophe or a Chinese character falls outside a to z.
    const struct {
        QString caption;
        bool shown;
    } cases[] = {{QStringLiteral("apple"), true}, {QStringLiteral("Zoo"), true},
                 {QStringLiteral(""), true},      {QStringLiteral(","), false},
                 {QStringLiteral("3rd"), false},  {QStringLiteral("#1"), false},
                 {QStringLiteral("'tis"), false}, {QStringLiteral("中"), false}};
    QStringList captions;
    for (const auto& c : cases) {
        captions << c.caption;
    }
    // Eight captions make AllWordCount 8, so labels 9 and 20 below lie beyond the lesson. Loading
    // text label 20 raises the upper bound that the hiding loop runs to.
    Form1& f = withLabels(captions, clickRead);
    // A region left shown from a longer lesson is hidden too.
    f.AllWordTextLabel.load(20);
    f.PictureClickLabel.load(20).setVisible(true);
    f.PictureClickLine.load(20).setVisible(true);
    f.AllWordTextLabel.load(9);
    f.PictureClickLabel.load(9).setVisible(true);
    // Only one caption starts with "#", so there is no fifth sentence and the call draws no
    // underline.
    f.f = 5;
    f.ShowPageRegionsAndScore();
    for (int k = 1; k <= int(std::size(cases)); ++k) {
        EXPECT_EQ(f.PictureClickLabel(k).isVisible(), cases[k - 1].shown)
            << "\"" << cases[k - 1].caption.toStdString() << "\"";
    }
    EXPECT_FALSE(f.PictureClickLabel(9).isVisible());
    EXPECT_FALSE(f.PictureClickLabel(20).isVisible());
    EXPECT_FALSE(f.PictureClickLine(20).isVisible());
}

TEST_F(PageOpening, TheCurrentSentenceIsUnderlinedBackToTheEndOfTheSentenceBefore) {
    // Sentence 2 ends at label 11: the walk goes from 10 down to 5, the end label of sentence 1,
    // and leaves the offset 5. Its page lines skip 5 ("#1") and 8 ("3"), whose regions are hidden.
    // Sentence 1 has no end label before it, so the walk runs out at 0. Sentence 3 does not exist,
    // so the preset 99 stays.
    const struct {
        int sentence;
        QList<int> lines, pageLines;
        int offset;
    } cases[] = {
        {2, {5, 6, 7, 8, 9, 10}, {6, 7, 9, 10}, 5},
        {1, {1, 2, 3, 4}, {1, 3}, 0},
        {3, {}, {}, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        Form1& f = withLabels(twoSentences(), clickRead);
        f.f = c.sentence;
        f.SenWordOffset = 99;
        f.ShowPageRegionsAndScore();
        QList<int> lines, pageLines;
        for (int k = 1; k <= 11; ++k) {
            if (f.AllWordLine(k).isVisible()) {
                lines << k;
            }
            if (f.PictureClickLine(k).isVisible()) {
                pageLines << k;
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(pageLines, c.pageLines);
        EXPECT_EQ(f.SenWordOffset.toVal(), c.offset);
        // The procedure never hides a full-text underline itself, so those of one case must not
        // carry over into the next.
        platform::forms::Forms::reset();
    }
}

TEST_F(PageOpening, OutsideClickToReadCoursesOnlyTheFullTextIsUnderlined) {
    Form1& f = withLabels(twoSentences(), course(1).replace(QStringLiteral("点读版"), QString()));
    f.PictureClickLabel(3).setVisible(true);
    f.f = 1;
    // An odd height that sizing the panel would overwrite, so finding it unchanged shows that the
    // sizing did not run.
    f.ImageModePicture.setHeight(100);
    const QString picture = f.Picture2.picture();
    f.ShowPageRegionsAndScore();
    EXPECT_TRUE(f.AllWordLine(3).isVisible());
    EXPECT_FALSE(f.PictureClickLine(3).isVisible());
    EXPECT_TRUE(f.PictureClickLabel(3).isVisible()) << "regions untouched";
    EXPECT_FALSE(f.PictureClickLabel(1).isVisible());
    EXPECT_EQ(f.Picture2.picture(), picture);
    EXPECT_FLOAT_EQ(f.ImageModePicture.height(), 100) << "no panel size";
}

TEST_F(PageOpening, ThePageImageLoadsAtTheCurrentZoom) {
    Form1& f = withLabels(twoSentences(), clickRead);
    // The folder has to match the path the procedure builds: course name, then the zoom as text,
    // then the file name ending in the lesson number. The zoom is checked below, as another value
    // would look in another folder.
    const QString folder = QStringLiteral("\\Image\\") + clickRead + QStringLiteral("\\0.9");
    makeFolder(folder);
    const QString page = platform::files::resolve(folder + QStringLiteral("\\无标题-7.jpg"));
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(page, "JPG"));
    EXPECT_EQ(f.PictureZoomIndex.toText(), QStringLiteral("0.9"));
    f.LessonIndex = 7;
    f.f = 1;
    f.ImageModePicture.setHeight(100);
    f.ShowPageRegionsAndScore();
    EXPECT_EQ(f.Picture2.picture(), page);
    EXPECT_FLOAT_EQ(f.ImageModePicture.height(), 8530 * f.DpiRatio) << "the panel is sized";

    // A damaged page keeps the picture it had.
    const QString damaged = platform::files::resolve(folder + QStringLiteral("\\无标题-8.jpg"));
    // The file exists, so the procedure tries to load it and does not fall into the branch that
    // leaves a dot.
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
    file.close();
    f.LessonIndex = 8;
    f.ShowPageRegionsAndScore();
    EXPECT_EQ(f.Picture2.picture(), page);
}

TEST_F(PageOpening, AMissingPageLeavesADotAndStillSizesThePanel) {
    Form1& f = withLabels(twoSentences(), clickRead);
    // A start size far from the dot's, so that the shrinking shows.
    f.Picture2.move(0, 0, 9000, 12000);
    f.LessonIndex = 5;
    f.f = 1;
    f.ImageModePicture.setHeight(100);
    f.ShowPageRegionsAndScore();
    EXPECT_FLOAT_EQ(f.Picture2.width(), 15 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.Picture2.height(), 15 * f.DpiRatio);
    EXPECT_TRUE(f.Picture2.picture().isEmpty());
    EXPECT_FLOAT_EQ(f.ImageModePicture.height(), 8530 * f.DpiRatio) << "the panel is sized";
}

TEST_F(PageOpening, TheDictationScoreHasThreeDigits) {
    // The total is divided by the count as whole numbers and padded: 255 / 3 = 85 gives "085", 5 /
    // 1 = 5 gives "005". A count of 0 has no quotient and gives "000", even with a total of 7.
    const struct {
        double total;
        const char* tested;
        const char* score;
    } cases[] = {{255, "3", "085"}, {5, "1", "005"},   {300, "3", "100"},
                 {0, "0", "000"},   {170, "2", "085"}, {7, "0", "000"}};
    Form1& f = withLabels(twoSentences(), course(1));
    f.f = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        // Set anew for each case, because the window is shared and the "0" of the call before
        // would otherwise satisfy the check.
        f.Label1(316).setCaption(QStringLiteral("55"));
        f.WriteTotal = c.total;
        f.WriteCountLabel.setCaption(QString::fromLatin1(c.tested));
        f.ShowPageRegionsAndScore();
        EXPECT_EQ(f.Label1(306).caption(), QString::fromLatin1(c.score));
        EXPECT_EQ(f.Label1(316).caption(), QStringLiteral("0"));
    }
}

TEST_F(PageOpening, TheUnderlinesDrawAboveTheWords) {
    Form1& f = withLabels(twoSentences(), clickRead);
    // Stacking can only be compared between children of one parent, so the word and its underline
    // go into the same container before the call raises the lines.
    f.AllWordTextLabel(3).setContainer(&f.AllWordTextPicture);
    f.AllWordLine(3).setContainer(&f.AllWordTextPicture);
    f.f = 1;
    f.ShowPageRegionsAndScore();
    ASSERT_NE(f.AllWordLine(3).widget(), nullptr);
    // Qt keeps a parent's child widgets in stacking order and moves a raised one to the end, so
    // the higher index is drawn on top.
    const QObjectList& siblings = f.AllWordTextPicture.widget()->children();
    EXPECT_GT(siblings.indexOf(f.AllWordLine(3).widget()),
              siblings.indexOf(f.AllWordTextLabel(3).widget()));
}

}  // namespace
}  // namespace Didede
