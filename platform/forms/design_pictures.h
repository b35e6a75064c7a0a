// The pictures a window's design gives its controls, kept as files below the program folder.
//
// A window's first load gives each of its controls that can show a picture (picture boxes,
// images, buttons) and has none yet the file "<folder>\<window>\<control>.<ext>" ("<control>_<n>"
// for member n of a control array), and the window itself "<window>.<ext>" as its background,
// where <ext> is the first of bmp, jpg, gif, ico and png that exists. Names are matched without
// regard to letter case. The pictures become the controls' design values: an unload puts them
// back, and code may still change them.
#pragma once

#include <QString>

namespace platform::forms {

class Form;

// The folder of the design pictures as a program path (default "\Bitmap"); "" turns them off.
void setDesignPictureFolder(const QString& folder);
QString designPictureFolder();

// Platform internal: gives `form` and its controls their design pictures (Form's first load).
void applyDesignPictures(Form& form);

}  // namespace platform::forms
