// The word-sound files that the upkeep routines of sentence browse fill: the tree "\words\" the
// word cards play from and its spare copy "\wordsd\", each with one sub-folder per initial
// character. A file is named either by the headword itself or by the word-sound routine's keyed
// name (lumeno::Module1::WordSoundName with its fixed key, every "|" made "@").
//
// Names come from the lesson and the dictionary: a folder letter or a file name that is not one
// path component names no file, so nothing is looked for or copied under it.
#pragma once

#include <QString>

namespace lumeno {

// The keyed base name of `word`'s sound: the word-sound routine with the fixed key, "|" → "@".
QString KeyedWordSoundName(const QString& word);

// The program path "\<tree>\<first character of initialOf>\<name>.wav" (tree "words" or
// "wordsd"); "" when the folder letter or the file name is not one path component.
QString WordSoundWavPath(const QString& tree, const QString& initialOf, const QString& name);

// Copies "\wordsd\<c>\<name>.wav" to "\words\<c>\<name>.wav" (c the first character of
// `initialOf`) when the latter does not exist; an existing file is never overwritten. True when
// a file was copied; false when it was there already, the names are unusable or the copy failed
// (no spare file, no sub-folder).
bool FillMissingWordSound(const QString& initialOf, const QString& name);

}  // namespace lumeno
