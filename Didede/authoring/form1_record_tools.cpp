// The maintainers' record tools of the main window: the new-word mark of a word chosen in Text4,
// the speaker list into field 11 (kvs), the courseware marks into field 16 with the word tokens
// widened (twl), the download list of the lesson's missing sounds (nct), the blank first tokens
// removed (vct) and the lesson's word sounds copied into "\copy\" (CopyWordSounds). A lesson is
// written to the file it was loaded from; a tool that cannot do its work on the lesson in hand
// (an empty choice, a record too short for the field it writes) changes and saves nothing.
#include <optional>

#include "Didede/authoring/maintainer_files.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace Didede {

namespace rt = platform::runtime;

namespace {

constexpr int kWordPointer = 99;  // the pointer of a word label (its text starts with a letter)

void notice(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly);
}

}  // namespace

void Form1::Text4_DblClick() {
    QString word = Text4.selText().trimmed();
    word.remove(QLatin1Char(' '));
    Text1(8).setText(word);
    // A choice of blanks only would mark an arbitrary token.
    if (word.isEmpty()) {
        return;
    }
    const QString find = QLatin1Char('$') + word + QLatin1Char('$');
    LessonData = rt::replace(LessonData.toText(), find, find + QStringLiteral(u"◆"), 1, 1);
    TreeToNum();
    if (!loadedLessonBook_.isEmpty()) {
        lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, LessonData.toText());
    }
    Text1(8).setText(QString());
}

void Form1::kvs() {
    const QString speakers = Text1(5).text();
    const int count = static_cast<int>(rt::val(SenCountLabel.caption()));
    if (speakers.isEmpty()) {
        notice(QStringLiteral("说话人列表是空的，课文未作改动。"));
        return;
    }
    const QString expanded = authoring::expandedSpeakerList(speakers);
    const QStringList pieces = authoring::separatorPieces(expanded, QStringLiteral("*"));
    for (int n = 3; n <= count; ++n) {
        if (BasicLabel(n).caption().count(QLatin1Char('#')) < 12) {
            notice(QStringLiteral("第%1句的记录不完整，课文未作改动。").arg(n));
            return;
        }
        if (n - 3 >= pieces.size()) {
            notice(QStringLiteral("说话人列表不够第%1句用，课文未作改动。").arg(n));
            return;
        }
    }
    Text1(5).setText(expanded);
    if (count >= 3) {
        f = 2;
        ShowSentence();
        for (int i = 2; i <= count - 1; ++i) {
            f = f.toVal() + 1;
            ShowSentence();
            const int n = static_cast<int>(f.toVal());
            BasicLabel(n).setCaption(
                lessons::replaceRecordField(BasicLabel(n).caption(), 11, pieces.at(i - 2)));
        }
    }
    SaveData();
    notice(QStringLiteral("dd"));
}

void Form1::twl() {
    const int count = static_cast<int>(AllSenCount.toVal());
    QStringList marked;
    for (int i = 1; i <= count; ++i) {
        const std::optional<QString> record =
            authoring::recordWithCoursewareMark(BasicLabel(i).caption());
        if (!record) {
            notice(QStringLiteral("第%1句的记录不完整，课文未作改动。").arg(i));
            return;
        }
        marked << *record;
    }
    for (int i = 1; i <= count; ++i) {
        BasicLabel(i).setCaption(marked.at(i - 1));
    }
    SaveData();
    LessonData = authoring::widenedTokens(LessonData.toText());
    TreeToNum();
    if (!loadedLessonBook_.isEmpty()) {
        lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, LessonData.toText(), false);
    }
}

void Form1::nct() {
    // A dictionary form that is no file name is left off the list.
    const QString list = authoring::downloadList(
        LessonData.toText(), rt::cStr(LessonIndex.toVal()), [](const QString& w) {
            const QString path =
                authoring::wordFilePath(QStringLiteral("\\Word"), w, QStringLiteral(".wav"));
            return !path.isEmpty() && !platform::files::fileExists(path);
        });
    common::writeRtfFile(QStringLiteral("\\downloadfile.dat"), list);
    common::writeRtfFile(QStringLiteral("\\downloadlesson.dat"), CurrentBook);
}

void Form1::vct() {
    LessonData = rt::replace(LessonData.toText(), QStringLiteral("*^ ^"), QStringLiteral("*^"));
    TreeToNum();
    if (!loadedLessonBook_.isEmpty()) {
        lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, LessonData.toText());
    }
}

void Form1::CopyWordSounds() {
    WordPictureForm& card = wordPictureForm();
    const int rounds = static_cast<int>(rt::val(SenCountLabel.caption()));
    for (int round = 1; round <= rounds; ++round) {
        const int words = static_cast<int>(SenWordCount.toVal());
        for (int i = 1; i <= words; ++i) {
            if (SenWordLabel(i).mousePointer() != kWordPointer) {
                continue;
            }
            SenCurrentWord = i;
            SenWordIndex = i;
            ClickWordIndex = i;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            // A missing sound or copy folder, or a word that is no file name, copies nothing.
            const QString w = card.WordEnglishTextLabel.caption();
            const QString from =
                authoring::wordFilePath(QStringLiteral("\\Word"), w, QStringLiteral(".wav"));
            const QString to =
                authoring::wordFilePath(QStringLiteral("\\copy"), w, QStringLiteral(".wav"));
            if (!from.isEmpty() && !to.isEmpty()) {
                platform::files::copyFile(from, to);
            }
            WordPictureSet();
        }
        SenNextCommand_Click();
    }
}

}  // namespace Didede
