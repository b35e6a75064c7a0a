/*
 * Checks, with real image files in a temporary program folder, which picture each control of a
 * window ends up with and how large a button draws it. Each test plants its files first and then
 * loads or shows the window, because the pictures are given at the first load. The fixture resets
 * the windows and restores the program folder and the picture folder setting, which the whole
 * program shares, so no test sees another's files.
 */
#include "platform/forms/design_pictures.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/files/paths.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"

namespace {

using namespace platform::forms;

class PicturedForm : public Form {
  public:
    PicturedForm() : Form(QStringLiteral("PicturedForm")) {
        move(0, 0, 6000, 4500);
        Command1.move(120, 120, 600, 600);
        Command2.move(120, 900, 1500, 375);
        Command2.setCaption(QStringLiteral("朗读"));
        Picture1.move(900, 120, 1500, 1500);
        Image1.add(0).move(2600, 120, 300, 300);
        Image1.add(2).move(3000, 120, 300, 300);
        Image2.move(3400, 120, 300, 300);
        Image2.setPicture(kept);
    }
    CommandButton Command1{this, QStringLiteral("Command1")};
    CommandButton Command2{this, QStringLiteral("Command2")};
    PictureBox Picture1{this, QStringLiteral("Picture1")};
    ControlArray<Image> Image1{this, QStringLiteral("Image1")};
    Image Image2{this, QStringLiteral("Image2")};
    QString kept;
};

class DesignPicturesTest : public ::testing::Test {
  protected:
    // The old program folder is remembered before it is replaced, since TearDown puts it back. The
    // reset makes the test's window go through a first load of its own.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        before_ = platform::files::programFolder();
        platform::files::setProgramFolder(dir_.path());
        Forms::reset();
    }
    void TearDown() override {
        Forms::reset();
        platform::files::setProgramFolder(before_);
        // The last test turns the pictures off, so the default is set again for whatever runs
        // next.
        setDesignPictureFolder(QStringLiteral("\\Bitmap"));
    }
    // Writes a picture of `size` pixels in one colour at `relative` below the program folder.
    QString plant(const QString& relative, QSize size = QSize(20, 20)) {
        const QString path = dir_.path() + u'/' + relative;
        // QImage::save does not create missing folders.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        // The suffix decides the format written, so a kind of picture that Qt cannot write fails
        // here and not later as a missing picture.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir dir_;
    QString before_;
};

TEST_F(DesignPicturesTest, AWindowsFirstLoadGivesEachControlItsPictureByName) {
    // The folder and names in another letter case, as the program folder's files may be.
    const QString form = plant(QStringLiteral("bitmap/picturedform/PicturedForm.jpg"));
    // Both files have the key "command1"; bmp has rank 0 and png rank 4, so the bmp is expected.
    const QString command = plant(QStringLiteral("bitmap/picturedform/command1.bmp"));
    const QString commandPng = plant(QStringLiteral("bitmap/picturedform/Command1.png"));
    const QString sign = plant(QStringLiteral("bitmap/picturedform/Command2.ico"), QSize(16, 16));
    const QString box = plant(QStringLiteral("bitmap/picturedform/Picture1.jpg"));
    const QString member = plant(QStringLiteral("bitmap/picturedform/Image1_2.bmp"));
    // This file matches Image2 by name and must still lose to the picture set before the load.
    plant(QStringLiteral("bitmap/picturedform/Image2.bmp"));
    auto& f = Forms::get<PicturedForm>();
    f.kept = plant(QStringLiteral("mine.bmp"));
    f.Image2.setPicture(f.kept);
    f.load();
    // The expected path is the planted one, so the result must carry the letter case of the disk
    // and not that of the window's name.
    EXPECT_EQ(f.picture(), QDir::cleanPath(form));
    // The first extension in the order bmp, jpg, gif, ico, png wins.
    EXPECT_EQ(f.Command1.picture(), QDir::cleanPath(command));
    EXPECT_NE(f.Command1.picture(), commandPng);
    EXPECT_EQ(f.Command2.picture(), QDir::cleanPath(sign));
    EXPECT_EQ(f.Picture1.picture(), QDir::cleanPath(box));
    EXPECT_EQ(f.Image1(2).picture(), QDir::cleanPath(member));
    // No file for member 0; a picture the design already set stays.
    EXPECT_EQ(f.Image1(0).picture(), QString());
    EXPECT_EQ(f.Image2.picture(), f.kept);

    // They are design values: code changes them, an unload puts them back.
    f.Command1.setPicture(QString());
    f.unload();
    EXPECT_EQ(f.Command1.picture(), QDir::cleanPath(command));
}

TEST_F(DesignPicturesTest, APictureAloneFillsItsButtonAndASignBesideACaptionStaysSmall) {
    plant(QStringLiteral("Bitmap/PicturedForm/Command1.bmp"), QSize(40, 40));
    plant(QStringLiteral("Bitmap/PicturedForm/Command2.ico"), QSize(16, 16));
    auto& f = Forms::get<PicturedForm>();
    f.show();
    auto* alone = qobject_cast<QPushButton*>(f.Command1.widget());
    auto* beside = qobject_cast<QPushButton*>(f.Command2.widget());
    ASSERT_TRUE(alone && beside);
    // A picture without a caption fills the button less 4 pixels each way: at 15 twips to a pixel,
    // 600 twips are 40 pixels and the icon is 36.
    EXPECT_EQ(alone->iconSize(), QSize(twipsToPixels(600) - 4, twipsToPixels(600) - 4));
    EXPECT_EQ(beside->iconSize(), QSize(16, 16));
    // The icon must follow a resize made after the picture was set: at the same scale, 900 twips
    // give 60 - 4 = 56.
    f.Command1.setWidth(900);
    EXPECT_EQ(alone->iconSize().width(), twipsToPixels(900) - 4);
    // With a caption the picture becomes a sign again.
    f.Command1.setCaption(QStringLiteral("停"));
    // The file is 40 by 40 pixels, so the size of a sign does not come from the picture.
    EXPECT_EQ(alone->iconSize(), QSize(16, 16));
}

TEST_F(DesignPicturesTest, NoFolderOrTurnedOffLeavesTheDesignAsItIs) {
    auto& f = Forms::get<PicturedForm>();
    f.load();
    EXPECT_EQ(f.Command1.picture(), QString());
    f.unload();
    // Without this reset the second half could get the window that was already loaded, and a later
    // load gives no design pictures.
    Forms::reset();
    plant(QStringLiteral("Bitmap/PicturedForm/Command1.bmp"));
    // The file now exists, so only the empty setting can keep the picture away:
    // applyDesignPictures returns before it looks at the folder.
    setDesignPictureFolder(QString());
    auto& g = Forms::get<PicturedForm>();
    g.load();
    EXPECT_EQ(g.Command1.picture(), QString());
}

}  // namespace
