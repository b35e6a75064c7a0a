// The main window's side of the lesson-editing windows: the whole lesson's records, their save and
// the reopening at the same sentence, the lesson sound's length and place, and the windows
// following the lesson after every opening.
#include <algorithm>
#include <cmath>

#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/catalogue/lesson_edit.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"
#include "Didede/dictionary/add_word_window.h"
#include "Didede/dictionary/new_word_chooser_window.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/sound/real_voice_window.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

int wholeOrZero(const platform::runtime::Variant& v) {
    const double d = v.toNumber().value_or(0);
    return d == std::trunc(d) ? static_cast<int>(d) : 0;
}

template <class Window>
void follow(Form1& main) {
    if (platform::forms::Forms::exists<Window>()) {
        Window& window = platform::forms::Forms::get<Window>();
        if (window.isLoaded() && window.isVisible()) {
            window.followLesson(main);
        }
    }
}

}  // namespace

QStringList Form1::WholeLessonRecords() {
    QStringList records;
    if (WholeLessonCopiesHeld()) {
        for (int i = 1; i <= Label2.ubound(); ++i) {
            records.append(Label2(i).caption());
        }
    } else {
        const int count = wholeOrZero(AllSenCount);
        for (int i = 1; i <= count && BasicLabel.isLoaded(i); ++i) {
            records.append(BasicLabel(i).caption());
        }
    }
    return records;
}

bool Form1::SaveLessonRecords(const QStringList& records, int current) {
    // A note being typed goes into the record store first, as every save takes it.
    flushPendingRecordNote();
    const QString text = lessons::joinRecords(records);
    if (loadedLessonBook_.isEmpty() ||
        !lessons::saveLessonFile(loadedLessonBook_, loadedLessonIndex_, text)) {
        lessonedit::tell(QStringLiteral("课文保存失败"));
        return false;
    }
    // The lesson being left is written, not opened again: another one opens next.
    if (leavingLesson_) {
        return true;
    }
    LessonData = text;
    LessonRichTextBox.setText(text);
    VoicePause();
    f = std::max(1, current);
    StartSenIndex = f;
    LoadData();
    return true;
}

double Form1::LessonSoundLength() {
    if (Option3.value()) {
        return static_cast<double>(MMControl2.length()) / 1000.0;
    }
    platform::media::MediaPlayer& player = videoForm().WindowsMediaPlayer1();
    return player.isCreated() ? player.duration() : 0.0;
}

double Form1::LessonSoundPosition() {
    if (Option3.value()) {
        return static_cast<double>(MMControl2.position()) / 1000.0;
    }
    platform::media::MediaPlayer& player = videoForm().WindowsMediaPlayer1();
    return player.isCreated() ? player.currentPosition() : 0.0;
}

void Form1::FollowLessonInEditWindows() {
    follow<SentenceEditWindow>(*this);
    follow<SentenceSplitWindow>(*this);
    follow<AddSentenceWindow>(*this);
    follow<KeySentenceManagerWindow>(*this);
    follow<NewWordChooserWindow>(*this);
    follow<AddWordWindow>(*this);
    follow<RealVoiceWindow>(*this);
}

}  // namespace Didede
