// Rich-text (RTF) documents: their plain text, a minimal RTF document wrapping a plain text, and
// formatted runs (font, size, colour, bold, italic, underline, bullets) to and from RTF.
//
// The readers take only the body text: font, colour and style tables, pictures, embedded objects,
// "\*" destinations and binary data are skipped, and nothing embedded is ever loaded or run.
// "\'hh" bytes are decoded as GB18030, "\uN" escapes honoured with their "\ucN" fallback count,
// "\par" and "\line" become CR LF, "\tab" a tab, and the N bytes after "\binN" are data, never
// text. A damaged document never crashes and loses no text it can read: a closing brace that
// would end the document before its text ends counts as nothing (the text goes on), a document
// cut off gives its text up to the cut; the readers say when they met such damage. A "\'"
// escape without its two hex digits (a stray character put inside it) loses the byte it stood
// for and the one character that byte belonged to: each escape stands on its own, so the reader
// is back in step at the next whole escape (a lead byte left without its trail is dropped, the
// trail of a lost lead byte passed over, with the escape's hex digits that stand apart from it),
// and one U+FFFD marks the place. Raw bytes
// outside ASCII (never written by rich-edit boxes, which escape them) are in the document's code
// page, unless together they are well-formed UTF-8 text (a document saved by a text editor in
// UTF-8): they are then read as UTF-8, and the readers report the document as damaged, so that
// its first save keeps the guessed-at original aside. The writer's
// output reads back identically here and in a classic RTF reader (code page 936, non-ASCII as
// "\'hh" pairs or
// "\uN" escapes).
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

namespace platform::files {

// True when the bytes start (after blanks) with "{\rtf".
bool looksLikeRtf(QByteArrayView bytes);
// The plain text of an RTF document; `damaged` (when given) tells whether the document's groups
// were unbalanced (a stray closing brace, text after its end, a group left open), it was cut off
// inside an escape or held a broken one, its text held bytes that are no text in its code page
// (each read as U+FFFD), or its raw bytes were read as UTF-8.
QString rtfToPlainText(QByteArrayView rtf, bool* damaged = nullptr);
// The same by the general reader alone, without the direct pass that decodes as it reads (the
// two always agree; tests and fuzzing compare them).
QString rtfToPlainTextGeneral(QByteArrayView rtf, bool* damaged = nullptr);
// A minimal RTF document wrapping `text`: CR LF (and a lone CR or LF) become paragraph ends.
QByteArray plainTextToRtf(QStringView text);

// A stretch of text with one look, as a visible rich-text box shows it.
struct RichRun {
    QString text;            // the characters; paragraph ends as CR LF
    QString fontName;        // font family; empty = the default (reads back as the default's name)
    double fontSize = 0;     // points; 0 = the box's default size
    quint32 color = 0;       // 0xRRGGBB
    bool bold = false;       // bold
    bool italic = false;     // italic
    bool underline = false;  // underlined
    bool bullet = false;     // the run's paragraph has a bullet

    // True when both runs have the same look (text aside).
    bool sameLook(const RichRun& other) const;
    friend bool operator==(const RichRun&, const RichRun&) = default;
};

// The formatted runs of an RTF document, neighbours with the same look merged.
QList<RichRun> rtfToRuns(QByteArrayView rtf, bool* damaged = nullptr);
// An RTF document showing `runs`.
QByteArray runsToRtf(const QList<RichRun>& runs);
// The plain text of runs (their texts one after another).
QString runsText(const QList<RichRun>& runs);

}  // namespace platform::files
