#include "sample/sample_files.h"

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
    if (!real.isEmpty()) {
        QDir().mkpath(QFileInfo(real).path());
    }
    return real;
}

namespace {

// Writes `text` as the programs store their data files (RTF-wrapped GB18030), making the folder.
bool writeDataFile(const QString& programPath, const QString& text) {
    return !preparedRealPath(programPath).isEmpty() && files::writeRtfFile(programPath, text);
}

}  // namespace

QString lumenoReviewPath(const QString& user) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\review.sim");
}

QString lumenoLessonText(const QStringList& records) {
    QString text = QStringLiteral("*");
    for (const QString& record : records) {
        text += record + QLatin1Char('*');
    }
    return text;
}

QString lessonTitlesPath(int book) {
    return QStringLiteral("\\Title\\%1.knt").arg(book);
}

bool writeLessonTitles(const QString& programPath, const QStringList& titles) {
    QString text = QStringLiteral("^");
    for (const QString& title : titles) {
        text += title + QLatin1Char('^');
    }
    return writeDataFile(programPath, text);
}

bool writeWordDictionary(const QString& programPath, const std::vector<DictionaryEntry>& entries) {
    QString text;
    for (const DictionaryEntry& entry : entries) {
        text += QLatin1Char('$') + entry.headword + QLatin1Char('[') + entry.phonetic +
                QLatin1Char(']') + entry.meaning;
    }
    text += QLatin1Char('$');
    return writeDataFile(programPath, text);
}

QString phoneticText(const char* ipa) {
    QString text = QString::fromUtf8(ipa);
    // Affricates have one stored letter each; the phonetic fonts have no open "ɒ", whose nearest
    // symbol is "ɔ" (as in their own example "hot").
    text.replace(QStringLiteral("dʒ"), QStringLiteral("ʤ"))
        .replace(QStringLiteral("tʃ"), QStringLiteral("ʧ"))
        .replace(QChar(0x0252), QChar(0x0254));
    for (QChar& c : text) {
        for (const auto& [stored, symbol] : platform::forms::kPhoneticTable) {
            if (c.unicode() == symbol) {
                c = QChar(stored);
                break;
            }
        }
    }
    return text;
}

bool writePhraseList(const QString& programPath, const QStringList& phrases) {
    QString text = QStringLiteral("$");
    for (const QString& phrase : phrases) {
        text += phrase + QLatin1Char('$');
    }
    return writeDataFile(programPath, text);
}

QString lumenoWordSoundPath(const QString& headword) {
    return QStringLiteral("\\words\\") + headword.left(1) + QLatin1Char('\\') + headword +
           QStringLiteral(".wav");
}

QString lumenoSpareWordSoundPath(const QString& headword) {
    return QStringLiteral("\\wordsd\\") + headword.left(1) + QLatin1Char('\\') + headword +
           QStringLiteral(".wav");
}

QString lumenoKeyedSoundName(const QString& headword) {
    const QString name =
        lumeno::Module1::WordSoundName(headword).replace(QLatin1Char('|'), QLatin1Char('@'));
    return files::isSafeComponent(name) ? name : QString();
}

QString lumenoKeyedWordSoundPath(const QString& headword) {
    const QString name = lumenoKeyedSoundName(headword);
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

QString emptyDidedeRecord() {
    return QString(17, QLatin1Char('#'));
}

QString didedeEnglishField(const QStringList& tokens) {
    QString field = QStringLiteral("^");
    for (const QString& token : tokens) {
        field += token + QLatin1Char('^');
    }
    return field;
}

QString didedeWordToken(const QString& surface, const QString& dictionaryForm, const QRect& twips) {
    const QString rectangle = QStringLiteral("%1/%2/%3/%4")
                                  .arg(twips.left())
                                  .arg(twips.top())
                                  .arg(twips.width())
                                  .arg(twips.height());
    return surface + QLatin1Char('$') + dictionaryForm + QStringLiteral("$$$$") + rectangle +
           QStringLiteral("$$");
}

}  // namespace sample
