// The sample generator: writes the program folders of lumeno and Didede with everything the
// programs read, from the content of content.h, through the programs' own readers and writers.
//
// Sound comes from espeak-ng (British and American voices), one clip per sentence so that every
// start and end second is exact, joined into one lesson sound and encoded to MP3 with lame; the
// Didede page images are drawn with QPainter. Spoken clips are cached between runs.
#pragma once

#include <QString>

namespace sample {

// Where to write and which tools to use.
struct GeneratorOptions {
    QString lumenoFolder;  // lumeno's program folder (made when missing)
    QString didedeFolder;  // Didede's program folder, normally lumeno's "点读" subfolder
    QString cacheFolder;   // spoken clips kept between runs, and scratch files
    QString espeakProgram = QStringLiteral("espeak-ng");
    QString lameProgram = QStringLiteral("lame");
    int jobs = 0;  // outside tools run at a time; 0 = one per processor
};

// Writes both program folders. Needs a QGuiApplication (the pictures). False, with the reason in
// `error`, when a tool or a file write fails; files already written stay.
bool generateSampleContent(const GeneratorOptions& options, QString* error);

}  // namespace sample
