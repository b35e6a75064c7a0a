// The animation courseware of the click-to-read lessons: one movie per marked sentence, stored as
// "\Flash\<course>\<lesson>\<name>.swf", the name taken from the sentence's English text.
#pragma once

#include <QString>

namespace Didede::courseware {

// The file name of a sentence's courseware (without ".swf"): the text without its outer blanks,
// every "/", "?", "!" and ":" removed, one final "." dropped, and the outer blanks removed again.
// "Is it red?" gives "Is it red"; "Wait.." gives "Wait."; "It's 3:30, Mr. Li." gives
// "It's 330, Mr. Li".
QString coursewareName(const QString& sentence);

// The program path "\Flash\<course>\<lesson>\<name>.swf"; empty when the course, the lesson or
// the name is not one path component (such a courseware names no file).
QString coursewarePath(const QString& course, const QString& lesson, const QString& name);

// True when the program path names an existing courseware file below "\Flash\".
bool coursewareExists(const QString& path);

}  // namespace Didede::courseware
