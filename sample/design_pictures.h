// The pictures of the two programs' windows: backgrounds, frame and skin pieces, caption buttons,
// picture buttons, mode tabs, icons and marks, each drawn in its control's design size.
//
// A control's design picture lies below the program folder at
//   \Bitmap\<window>\<control>.bmp          a single control ("\Bitmap\Form6\Command16.bmp")
//   \Bitmap\<window>\<control>_<index>.bmp  a member of a control array ("Command7_0.bmp")
//   \Bitmap\<window>\<window>.jpg           the window's own background picture
//   \Bitmap\<window>\<PictureN>.jpg         the background picture of a panel
// and a button that carries a caption beside its sign has a 16 × 16 icon with a transparent
// ground, "<control>.ico". The pictures the programs name themselves (the check and tab
// pictures, the star and speaker icons, …) are written under those names.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace sample {

// One picture file: its path below the program folder, the picture and the file format
// ("BMP", "JPG", "ICO" or "GIF").
struct PictureFile {
    QString path;
    QImage image;
    QByteArray format;
};

// Every design picture of lumeno's windows.
std::vector<PictureFile> lumenoDesignPictures();
// Every design picture of Didede's main window, and the pictures the program names that the other
// writers do not make (the pressed speaker, the star levels, the option marks).
std::vector<PictureFile> didedeDesignPictures();

}  // namespace sample
