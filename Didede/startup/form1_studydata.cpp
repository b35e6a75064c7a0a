// The four study-data files of the main window: read once at start, written once at the exit; and
// the user word dictionary, read at start (it is written at every change).
#include "Didede/dictionary/word_data.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"

namespace Didede {

using namespace Didede::startup;

void Form1::OpenData() {
    // Each file is read by itself: a missing or unreadable one is the empty list, and the others
    // are still read, so the exit never writes one run's entries over a list that did not load.
    // A list that is not a whole one (undecodable bytes, a cut last entry, pieces that are no
    // entry) is kept aside and the run starts from its readable entries, closed, so that nothing
    // appended runs into a cut entry.
    SenStudyData = readStudyDataFile(StudyDataFile::Sentences);
    SenStudyData2 = readStudyDataFile(StudyDataFile::TodaySentences);
    WordStudyData = readStudyDataFile(StudyDataFile::Words);
    WordStudyData2 = readStudyDataFile(StudyDataFile::TodayWords);
    Label1(167).setCaption(QString::number(countStudyEntries(SenStudyData.toText())));
    Label1(282).setCaption(QString::number(countStudyEntries(SenStudyData2.toText())));
    Label1(171).setCaption(QString::number(countStudyEntries(WordStudyData.toText())));
    Label1(286).setCaption(QString::number(countStudyEntries(WordStudyData2.toText())));
    // The user word dictionary as the last run left it: its next save keeps every entry.
    WordData = dictionary::readWordDataFile();
}

bool Form1::SaveWordLib() {
    // In order; the first save that fails ends the writing, the later files keep their contents.
    return saveStudyDataFile(StudyDataFile::Sentences, SenStudyData.toText()) &&
           saveStudyDataFile(StudyDataFile::TodaySentences, SenStudyData2.toText()) &&
           saveStudyDataFile(StudyDataFile::Words, WordStudyData.toText()) &&
           saveStudyDataFile(StudyDataFile::TodayWords, WordStudyData2.toText());
}

}  // namespace Didede
