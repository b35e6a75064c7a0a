/*
 * Composes the backslash paths of the sample lumeno and Didede folders and writes three small list
 * files: lesson titles, tips and phrases. The list writers share one route: items are appended
 * with the record helpers under one separator, then writeDataFile makes the folder and stores the
 * text. The path builders only join strings and touch no file; the keyed ones return an empty path
 * when the headword gives no usable name.
 */
#include "sample/sample_files.h"

#include "common/records.h"
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/shell/tips_file.h"
#include "lumeno/shell/word_sound_name.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/phonetic_table.h"

#include <QDir>
#include <QFileInfo>

namespace sample {

namespace files = platform::files;

QString preparedRealPath(const QString& programPath) {
    const QString real = files::resolve(programPath);
    // An unresolved path comes back empty and makes no folder. mkpath also creates missing parents
    // and accepts a folder that is already there.
    if (!real.isEmpty()) {
        QDir().mkpath(QFileInfo(real).path());
    }
    return real;
}

namespace {

// Writes `text` as the programs store their data files (RTF-wrapped GB18030), making the folder.
bool writeDataFile(const QString& programPath, const QString& text) {
    // The order matters: the folder has to exist before the file is written, and an unresolved
    // path stops here without a write.
    return !preparedRealPath(programPath).isEmpty() && files::writeRtfFile(programPath, text);
}

}  // namespace

QString lumenoReviewPath(const QString& user) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\review.sim");
}

QString lessonTitlesPath(int book) {
    return QStringLiteral("\\Title\\%1.knt").arg(book);
}

bool writeLessonTitles(const QString& programPath, const QStringList& titles) {
    QString text;
    for (const QString& title : titles) {
        // Inserting at count + 1 puts each title last, so the list order is kept: A, then B, gives
        // "^A^B^".
        text = common::insertRecord(text, common::recordCount(text, u'^') + 1, title, u'^');
    }
    // An empty list is stored as the lone opening separator, not as an empty file.
    return writeDataFile(programPath, text.isEmpty() ? QStringLiteral("^") : text);
}

QString tipsPath(int helpIndex) {
    return lumeno::TipsFilePath(helpIndex);
}

bool writeTips(const QString& programPath, const QStringList& tips) {
    QString text;
    for (const QString& tip : tips) {
        text = common::insertRecord(text, common::recordCount(text, u'$') + 1, tip, u'$');
    }
    return writeDataFile(programPath, text.isEmpty() ? QStringLiteral("$") : text);
}

QString phoneticText(const char* ipa) {
    QString text = QString::fromUtf8(ipa);
    // Affricates have one stored letter each; the sample writes the open "ɒ" as its nearest letter
    // symbol "ɔ" (as in the fonts' own example "hot"), not as the digit the keypad types.
    text.replace(QStringLiteral("dʒ"), QStringLiteral("ʤ"))
        .replace(QStringLiteral("tʃ"), QStringLiteral("ʧ"))
        .replace(QChar(0x0252), QChar(0x0254));
    // Characters without a table entry stay as they are.
    for (QChar& c : text) {
        for (const auto& [stored, symbol] : platform::forms::kPhoneticTable) {
            if (c.unicode() == symbol) {
                c = QChar(stored);
                // One replacement per character: going on could match the stored letter just
                // written against a later symbol.
                break;
            }
        }
    }
    return text;
}

bool writePhraseList(const QString& programPath, const QStringList& phrases) {
    QString text;
    for (const QString& phrase : phrases) {
        text = common::insertRecord(text, common::recordCount(text, u'$') + 1, phrase, u'$');
    }
    return writeDataFile(programPath, text.isEmpty() ? QStringLiteral("$") : text);
}

QString lumenoWordSoundPath(const QString& headword) {
    return lumeno::WordCardSoundPath(headword);
}

QString lumenoSpareWordSoundPath(const QString& headword) {
    return QStringLiteral("\\wordsd\\") + headword.left(1) + QLatin1Char('\\') + headword +
           QStringLiteral(".wav");
}

QString lumenoKeyedSoundName(const QString& headword) {
    const QString name =
        lumeno::Module1::WordSoundName(headword).replace(QLatin1Char('|'), QLatin1Char('@'));
    // Checked after "|" has become "@", since Windows allows no "|" in a file name.
    return files::isSafeComponent(name) ? name : QString();
}

QString lumenoKeyedWordSoundPath(const QString& headword) {
    const QString name = lumenoKeyedSoundName(headword);
    // The folder letter comes from the headword, not from the keyed name.
    return name.isEmpty() ? QString()
                          : QStringLiteral("\\words\\") + headword.left(1) + QLatin1Char('\\') +
                                name + QStringLiteral(".mp3");
}

QString lumenoKeyedSpareWordSoundPath(const QString& headword) {
    const QString name = lumenoKeyedSoundName(headword);
    return name.isEmpty() ? QString()
                          : QStringLiteral("\\wordsd\\") + headword.left(1) + QLatin1Char('\\') +
                                name + QStringLiteral(".wav");
}

QString didedePageImagePath(const QString& course, int lesson) {
    // "0.9" is fixed text here, so a change of kPageZoom has to be made in this path too.
    return QStringLiteral("\\Image\\") + course + QStringLiteral("\\0.9\\无标题-") +
           QString::number(lesson) + QStringLiteral(".jpg");
}

QString didedeLessonSoundPath(const QString& course, int lesson) {
    return QStringLiteral("\\Sound\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".mp3");
}

QString didedeWordSoundPath(const QString& word) {
    return QStringLiteral("\\Word\\") + word.left(1) + QLatin1Char('\\') + word +
           QStringLiteral(".wav");
}

}  // namespace sample
