// The catalogue batch: the button "单词" arms Timer25(58), whose tick runs one step over the
// current sentence (cnk), which moves on and presses the button again, until the lesson of node
// 7043 ends the program. Each step gathers, for every word of the sentence, its word-data entry,
// its word sound and its dictionary file, and lists the words without a meaning with where they
// were met. The maintainer's sources and outputs lie below "\SETTING\Authoring\"
// (maintainer_files.h); a word that is not one path component gets no file copied.
#include "Didede/authoring/maintainer_files.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/strings.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;
namespace rt = platform::runtime;

namespace {

constexpr int kWordPointer = 99;  // the pointer of a word label (its text starts with a letter)
const QString kNoMeaning = QStringLiteral("暂无解释");
const QString kListFile = QStringLiteral("d:\\mds.dat");
const QString kListCopy = QStringLiteral("f:\\mds.dat");
const QString kCollectedFile = QStringLiteral("f:\\1.dat");
const QString kSounds = QStringLiteral("\\SETTING\\Authoring\\F\\voice");
const QString kDictionaryFiles = QStringLiteral("\\SETTING\\Authoring\\D\\Word");

// Copies a word's file from the maintainer's folder into the program's, over any file there.
void copyWordFile(const QString& from, const QString& to, const QString& word,
                  const QString& type) {
    const QString source = authoring::wordFilePath(from, word, type);
    const QString target = authoring::wordFilePath(to, word, type);
    if (!source.isEmpty() && !target.isEmpty()) {
        platform::files::copyFile(source, target);
    }
}

// The entry of a phrase part from its card row (text, "[" phonetic "]", meaning), into the
// collected data unless it holds it, then the part's sound and dictionary file copied in.
void collectPart(QString* collected, const QString& part, const QString& phonetic,
                 const QString& meaning) {
    if (part.isEmpty()) {
        return;
    }
    if (!collected->contains(QLatin1Char('$') + part + QLatin1Char('['))) {
        *collected += part + phonetic + meaning + QLatin1Char('$');
    }
}

}  // namespace

void Form1::Command3_Click() {
    // The list goes to the maintainer's second drive too; a failed save stops the batch.
    if (!NoMeaningList.isEmpty() && !authoring::writeMaintainerFile(kListCopy, NoMeaningList)) {
        return;
    }
    if (equalsOrUnevaluable(NodeIndex, 7043)) {
        platform::forms::MsgBox(QStringLiteral("dd"), platform::forms::vbOKOnly);
        // The ordinary exit, so that the run's settings and study data are saved.
        ExitCommand_Click();
        return;
    }
    Timer25(58).setEnabled(true);
}

void Form1::cnk() {
    // The list as the last step (or an earlier run) left it; without the file the list in hand.
    QString stored;
    if (common::readTextFile(authoring::maintainerPath(kListFile), &stored)) {
        NoMeaningList = stored;
    }

    WordPictureForm& card = wordPictureForm();
    const int words = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        if (SenWordLabel(i).mousePointer() != kWordPointer) {
            continue;
        }
        SenCurrentWord = i;
        SenWordIndex = i;
        ClickWordIndex = i;
        GetWordToken();
        // The card still shows the word before this one: its phrase rows are what follows.
        WordPictureSet();
        CurrentWord = WordLemma;

        const int p =
            rt::inStr(1, WordData, QLatin1Char('$') + CurrentWord.toText() + QLatin1Char('['),
                      rt::Compare::Text);
        if (p > 0) {
            // An entry not closed by "$" runs to the end of the data.
            int e = rt::inStr(p + 1, WordData, QStringLiteral("$"));
            if (e == 0) {
                e = rt::len(WordData) + 1;
            }
            const QString mid = rt::mid(WordData, p, e - p);
            WordMid = mid;
            const int open = rt::inStr(mid, QStringLiteral("["));
            const int close = rt::inStr(mid, QStringLiteral("]"));
            const QString word = rt::mid(mid, 2, open - 2);
            const QString phonetic =
                close > open ? rt::mid(mid, open + 1, close - open - 1) : QString();
            const QString meaning = close > 0 ? rt::mid(mid, close + 1) : QString();
            card.WordEnglishTextLabel.setCaption(word);
            card.WordPronTextLabel.setCaption(phonetic);
            card.WordChineseTextLabel.setCaption(meaning);
            if (!CollectedWordData.contains(QLatin1Char('$') + word + QLatin1Char('['))) {
                CollectedWordData += word + QLatin1Char('[') + phonetic + QLatin1Char(']') +
                                     meaning + QLatin1Char('$');
            }
            // The phrase parts of the card's rows: parts 1 and 2, then 3 when its row is filled.
            QStringList parts;
            if (!card.Label1(153).caption().isEmpty()) {
                collectPart(&CollectedWordData, card.Label1(153).caption(),
                            card.Label1(156).caption(), card.Label1(157).caption());
                collectPart(&CollectedWordData, card.Label1(158).caption(),
                            card.Label1(159).caption(), card.Label1(160).caption());
                parts << card.Label1(153).caption() << card.Label1(158).caption();
                for (const QString& part : parts) {
                    copyWordFile(kSounds, QStringLiteral("\\Word"), part, QStringLiteral(".wav"));
                }
                for (const QString& part : parts) {
                    copyWordFile(kDictionaryFiles, QStringLiteral("\\Dic"), part,
                                 QStringLiteral(".txt"));
                }
            }
            if (!card.Label1(161).caption().isEmpty()) {
                const QString part = card.Label1(161).caption();
                collectPart(&CollectedWordData, part, card.Label1(162).caption(),
                            card.Label1(163).caption());
                copyWordFile(kSounds, QStringLiteral("\\Word"), part, QStringLiteral(".wav"));
                copyWordFile(kDictionaryFiles, QStringLiteral("\\Dic"), part,
                             QStringLiteral(".txt"));
            }
        } else {
            card.WordEnglishTextLabel.setCaption(CurrentWord.toText());
            card.WordPronTextLabel.setCaption(QString());
            card.WordChineseTextLabel.setCaption(kNoMeaning);
        }

        // The card word's sound and dictionary file, when the program folder lacks them.
        const QString w = card.WordEnglishTextLabel.caption();
        const QString sound =
            authoring::wordFilePath(QStringLiteral("\\Word"), w, QStringLiteral(".wav"));
        if (!sound.isEmpty() && !platform::files::fileExists(sound)) {
            const QString source = authoring::wordFilePath(kSounds, w, QStringLiteral(".wav"));
            if (platform::files::fileExists(source)) {
                platform::files::copyFile(source, sound);
            } else {
                // Nothing to copy: the speech window reads the word, and no file comes of it.
                SpeechWindow& speech = speechWindow();
                speech.setTop(-8888);
                speech.show();
                speech.WordRequest = true;
                speech.Command1_Click();
            }
        }
        const QString entry =
            authoring::wordFilePath(QStringLiteral("\\Dic"), w, QStringLiteral(".txt"));
        const QString entrySource =
            authoring::wordFilePath(kDictionaryFiles, w, QStringLiteral(".txt"));
        if (!entry.isEmpty() && !platform::files::fileExists(entry) &&
            platform::files::fileExists(entrySource)) {
            platform::files::copyFile(entrySource, entry);
        }

        // A word without a meaning, with where it was met; a word listed before is marked.
        if (card.WordChineseTextLabel.caption() == kNoMeaning) {
            const QString where =
                w + QStringLiteral("[]") + Label1(1).caption() + QStringLiteral("第") +
                QString::number(static_cast<int>(f.toVal())) + QStringLiteral("句\r\n");
            if (NoMeaningList.contains(QStringLiteral("\r\n") + w + QLatin1Char('['))) {
                NoMeaningList += QStringLiteral("[◆出现过]") + where;
            } else {
                NoMeaningList += where;
            }
        }
    }

    // On to the next sentence, or at the lesson's end to the next lesson or its start again.
    if (SenNextCommand.isEnabled()) {
        SenNextCommand_Click();
    } else {
        SenBegainCommand_Click();
    }

    if (!NoMeaningList.isEmpty()) {
        authoring::writeMaintainerFile(kListFile, NoMeaningList);
    }
    authoring::writeMaintainerFile(kCollectedFile, CollectedWordData);
    Command3_Click();
}

}  // namespace Didede
