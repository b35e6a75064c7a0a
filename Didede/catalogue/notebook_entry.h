// A notebook entry: a sentence record followed by the course and lesson it was taken from, so
// that the notebook plays each sentence from the sound of its own lesson. The one writer and
// reader of the form, used by the imports, the current-sentence routine and the tests.
//
//   plain record:  record "#" course "~" lesson "#"
//   key record:    record without its "@#" "#" course "~" lesson "#@#"
//
// The source is read at the entry's first "~": a "~" inside the record is written as "～", so
// the first "~" is always the source's; entries stored before read as they did.
#pragma once

#include <QString>
#include <optional>

namespace Didede::catalogue {

// The relative path (program-folder form) of notebook n: "\Book\我的笔记本\<n>.dat".
QString notebookFilePath(int n);

// The entry of `record` taken from lesson `lesson` of `course`.
QString notebookEntry(const QString& record, const QString& course, const QString& lesson);

// The part of an entry before its first "#" (the sentence's English tokens): the key by which
// a single import finds a sentence already in the notebook.
QString notebookEntryKey(const QString& entry);

// Where a notebook entry came from.
struct NotebookSource {
    QString course;
    QString lesson;
};
// The source of an entry: the course between the last "#" before the first "~" and that "~",
// the lesson from after the "~" up to the next "#" (or the end). None without a "~".
std::optional<NotebookSource> notebookSource(const QString& entry);

}  // namespace Didede::catalogue
