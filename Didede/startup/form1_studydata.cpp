// The four study-data files of the main window: read once at start, written once at the exit; and
// the user word dictionary, read at start (it is written at every change).
#include "Didede/dictionary/word_data.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"

#include <QStringList>

namespace Didede {

using namespace Didede::startup;

void Form1::OpenData() {
    // Each file is read by itself: a missing or unreadable one is the empty list, and the others
    // are still read, so the exit never writes one run's entries over a list that did not load.
    // A list that is not a whole one (undecodable bytes, a cut last entry, pieces that are no
    // entry) is kept aside and the run starts from its readable entries, closed, so that nothing
    // appended runs into a cut entry.
    // A file of which nothing could be read is named to the learner with the copy kept of it, in
    // the message the start pass shows.
    QStringList lost;
    const auto read = [&lost](StudyDataFile file) {
        QString copy;
        QString list = readStudyDataFile(file, &copy);
        if (!copy.isEmpty()) {
            lost << copy;
        }
        return list;
    };
    SenStudyData = read(StudyDataFile::Sentences);
    SenStudyData2 = read(StudyDataFile::TodaySentences);
    WordStudyData = read(StudyDataFile::Words);
    WordStudyData2 = read(StudyDataFile::TodayWords);
    Label1(167).setCaption(QString::number(countStudyEntries(SenStudyData.toText())));
    Label1(282).setCaption(QString::number(countStudyEntries(SenStudyData2.toText())));
    Label1(171).setCaption(QString::number(countStudyEntries(WordStudyData.toText())));
    Label1(286).setCaption(QString::number(countStudyEntries(WordStudyData2.toText())));
    // The user word dictionary as the last run left it: its next save keeps every entry.
    QString dictionaryCopy;
    WordData = dictionary::readWordDataFile(&dictionaryCopy);
    if (!dictionaryCopy.isEmpty()) {
        lost << dictionaryCopy;
    }
    if (!lost.isEmpty()) {
        damagedLessonNotice_ =
            (damagedLessonNotice_ ? *damagedLessonNotice_ + QStringLiteral("\n\n") : QString()) +
            QStringLiteral(u"学习记录文件已损坏，读不出内容，已重新开始。原文件已另存为：\n") +
            lost.join(QLatin1Char('\n'));
        if (!isLoading() || isVisible()) {
            ShowDamagedLessonNotice();
        }
    }
}

bool Form1::SaveWordLib() {
    // In order; the first save that fails ends the writing, the later files keep their contents.
    return saveStudyDataFile(StudyDataFile::Sentences, SenStudyData.toText()) &&
           saveStudyDataFile(StudyDataFile::TodaySentences, SenStudyData2.toText()) &&
           saveStudyDataFile(StudyDataFile::Words, WordStudyData.toText()) &&
           saveStudyDataFile(StudyDataFile::TodayWords, WordStudyData2.toText());
}

}  // namespace Didede
