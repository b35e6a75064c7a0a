// The real-voice window walked as the learner uses it: opened through the self-built textbook's
// menu on an untimed sentence, a take recorded from the (tone) microphone, played back, saved into
// the textbook's folder, and the sentence then read in that voice instead of the synthetic one;
// what it refuses, closing without saving, and another lesson opened under it.
#include <QFile>

#include "Didede/catalogue/lesson_edit_fixture.h"
#include "Didede/modes/second_recorder.h"
#include "Didede/sound/real_voice_window.h"
#include "Didede/sound/sound_fixture.h"
#include "platform/forms/keys.h"
#include "platform/media/engine.h"
#include "platform/media/interface_sound.h"
#include "platform/media/recorder.h"
#include "platform/testing/tone_microphone.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class RealVoice : public LessonEditTest {
  protected:
    void SetUp() override {
        LessonEditTest::SetUp();
        platform::media::Speech::setBackend(std::make_unique<RecordingSpeech>(&spoken, &speaking));
    }
    void TearDown() override {
        LessonEditTest::TearDown();
        platform::media::Speech::setBackend(nullptr);
    }
    // The first lesson with sentences 2 and 3 untimed.
    static QStringList untimedLesson() {
        QStringList records = selfLesson();
        for (int i : {1, 2}) {
            records[i] = lessons::replaceRecordField(records[i], lessons::kStartField, u"0"_s);
            records[i] = lessons::replaceRecordField(records[i], lessons::kEndField, u"0"_s);
        }
        return records;
    }
    // The program path of the own recording of sentence n of lesson `lesson`, as saved.
    QString voicePath(int lesson, int n) {
        return sentenceVoicePath(selfBook(), lesson, n, saved(lesson).value(n - 1));
    }
    // The files of the textbook's recordings folder.
    QStringList voiceFiles() {
        return platform::files::listFolder(u"\\Book\\"_s + selfBook() + u"\\Voice"_s);
    }
    // A take of `ms` milliseconds, recorded with the window's buttons.
    void record(RealVoiceWindow& w, int ms) {
        w.Command1.click();
        clock_.advance(ms);
        w.Command2.click();
    }
    // Whether an English text ending in `end` was spoken since `spoken` was cleared.
    bool spoke(const QString& end) const {
        for (const QString& s : spoken) {
            if (s.startsWith(u"en: "_s) && s.endsWith(end)) {
                return true;
            }
        }
        return false;
    }
    platform::media::Engine* voiceEngine() { return sentenceVoicePlayer().engine(); }

    QStringList spoken;
    bool speaking = false;
};

TEST_F(RealVoice, ATakeIsRecordedSavedAndReadsItsUntimedSentenceFromThenOn) {
    platform::testing::ToneMicrophone microphone;
    Form1& f = inSelfBook(untimedLesson(), 2);
    // Before: the synthetic voice reads the untimed sentence.
    makeCurrent(f, 3);
    spoken.clear();
    makeCurrent(f, 2);
    EXPECT_TRUE(spoke(u"apples."_s)) << spoken.join(u'|').toStdString();

    ASSERT_TRUE(form2().ytm(8).isEnabled());
    choose(f, u"添加真人语音"_s);
    RealVoiceWindow& w = realVoiceWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1.caption(), u"第2句"_s);
    EXPECT_EQ(w.Label2.caption(), u"I like apples."_s);
    EXPECT_TRUE(w.Label3.caption().contains(u"电子语音"_s));

    // Two takes: the second replaces the first.
    record(w, 800);
    record(w, 1500);
    EXPECT_EQ(microphone.recordingsStarted(), 2);
    EXPECT_TRUE(w.Label3.caption().contains(u"1.5秒"_s)) << w.Label3.caption().toStdString();
    w.Command3.click();
    platform::media::Engine* playBack = w.recorder().recorder().playBackEngine();
    ASSERT_NE(playBack, nullptr);
    clock_.advance(0);
    EXPECT_EQ(playBack->state(), platform::media::PlayState::Playing);
    EXPECT_NEAR(playBack->duration(), 1.5, 0.001);
    const QByteArray take = [&] {
        QFile file(w.recorder().recorder().fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_TRUE(take.startsWith("RIFF"));
    EXPECT_TRUE(voiceFiles().isEmpty()) << "nothing is kept before 保存";

    dialogs.clearRecords();
    w.Command4.click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messageTexts(), QStringList{u"真人语音已保存，本句将用你的声音朗读"_s});
    const QString path = voicePath(1, 2);
    EXPECT_TRUE(path.startsWith(u"\\Book\\[自建]课本1\\Voice\\1-2-"_s)) << path.toStdString();
    EXPECT_EQ(voiceFiles().size(), 1);
    EXPECT_EQ(bytes(path), take);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(content(saved()[i]), content(untimedLesson()[i])) << "the lesson is not touched";
    }

    // The sentence is read in that voice now; its neighbour still by the synthetic one.
    makeCurrent(f, 3);
    EXPECT_TRUE(spoke(u"too."_s));
    spoken.clear();
    makeCurrent(f, 2);
    ASSERT_NE(voiceEngine(), nullptr);
    EXPECT_EQ(voiceEngine()->file(), platform::files::resolve(path));
    EXPECT_EQ(voiceEngine()->state(), platform::media::PlayState::Playing);
    EXPECT_FALSE(spoke(u"apples."_s)) << spoken.join(u'|').toStdString();
    // A pause stops it, as it stops every sentence.
    f.VoicePause();
    EXPECT_NE(voiceEngine()->state(), platform::media::PlayState::Playing);
    // Opened again, the window says the sentence has its voice.
    choose(f, u"添加真人语音"_s);
    EXPECT_TRUE(w.Label3.caption().contains(u"已有真人语音"_s));
    w.Command5.click();
}

TEST_F(RealVoice, WhatCannotBeRecordedOrSavedIsRefusedAndClosingKeepsNothing) {
    platform::testing::ToneMicrophone microphone;
    Form1& f = inSelfBook(untimedLesson(), 1);
    RealVoiceWindow& w = realVoiceWindow();
    // A timed sentence has its lesson recording.
    choose(f, u"添加真人语音"_s);
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts()[0].startsWith(u"当前句子有课文录音"_s));

    makeCurrent(f, 2);
    choose(f, u"添加真人语音"_s);
    ASSERT_TRUE(w.isVisible());
    // Saving or playing before any take.
    for (platform::forms::CommandButton* button : {&w.Command4, &w.Command3}) {
        dialogs.clearRecords();
        button->click();
        EXPECT_EQ(messageTexts(), QStringList{u"还没有录音，请先点击“录音”"_s});
    }
    // No microphone: nothing records.
    platform::media::Recorder::setInputDisabled(true);
    dialogs.clearRecords();
    w.Command1.click();
    platform::media::Recorder::setInputDisabled(false);
    EXPECT_EQ(messageTexts(), QStringList{u"没有找到可以使用的麦克风，无法录音"_s});
    EXPECT_EQ(microphone.recordingsStarted(), 0);
    dialogs.clearRecords();
    w.Command4.click();
    EXPECT_EQ(messageTexts(), QStringList{u"还没有录音，请先点击“录音”"_s});

    // A take closed away by "关闭", by Esc and by the close box, finished or still recording, is
    // not kept, and the microphone is let go.
    const std::function<void()> closings[] = {
        [&] { w.Command5.click(); },
        [&] {
            int key = platform::forms::vbKeyEscape;
            w.Form_KeyDown(key, 0);
        },
        [&] { w.requestClose(); },
    };
    for (const auto& closeIt : closings) {
        for (const bool finished : {true, false}) {
            choose(f, u"添加真人语音"_s);
            ASSERT_TRUE(w.isVisible());
            record(w, 700);
            if (!finished) {
                w.Command1.click();
                clock_.advance(400);
            }
            closeIt();
            EXPECT_FALSE(w.isVisible());
            EXPECT_FALSE(w.recorder().recorder().isRecording());
        }
        // Opened again, the take is gone.
        choose(f, u"添加真人语音"_s);
        dialogs.clearRecords();
        w.Command4.click();
        EXPECT_EQ(messageTexts(), QStringList{u"还没有录音，请先点击“录音”"_s});
        w.Command5.click();
    }
    EXPECT_TRUE(voiceFiles().isEmpty());

    // Outside a self-built textbook (the menu item is disabled there; the window refuses too).
    clickNode(f, 2);
    ASSERT_FALSE(f.CurrentBook.contains(u"自建"_s));
    EXPECT_FALSE(form2().ytm(8).isEnabled());
    dialogs.clearRecords();
    w.openOn(f);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(messageTexts(), QStringList{u"只有自建课本的句子可以添加真人语音"_s});
    EXPECT_TRUE(voiceFiles().isEmpty());
}

TEST_F(RealVoice, AnotherLessonMovesTheWindowToItsSentenceOrClosesIt) {
    platform::testing::ToneMicrophone microphone;
    Form1& f = inSelfBook(untimedLesson(), 2);
    // Lesson 2 opens on its first sentence, untimed.
    QStringList second = secondLesson();
    second[0] = lessons::replaceRecordField(second[0], lessons::kStartField, u"0"_s);
    second[0] = lessons::replaceRecordField(second[0], lessons::kEndField, u"0"_s);
    writeLesson(selfBook(), 2, lessons::joinRecords(second));

    choose(f, u"添加真人语音"_s);
    RealVoiceWindow& w = realVoiceWindow();
    record(w, 900);
    clickNode(f, selfNode(f, 2));
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.Label1.caption(), u"第1句"_s);
    EXPECT_EQ(w.Label2.caption(), u"Good night."_s);
    dialogs.clearRecords();
    w.Command4.click();
    EXPECT_EQ(messageTexts(), QStringList{u"还没有录音，请先点击“录音”"_s})
        << "the take of the other lesson's sentence is dropped";
    record(w, 600);
    dialogs.clearRecords();
    w.Command4.click();
    EXPECT_EQ(messageTexts(), QStringList{u"真人语音已保存，本句将用你的声音朗读"_s});
    EXPECT_EQ(voiceFiles().size(), 1);
    EXPECT_TRUE(platform::files::fileExists(voicePath(2, 1)));
    EXPECT_FALSE(platform::files::fileExists(voicePath(1, 2)));

    // Lesson 1 opens on a timed sentence: the window closes without writing.
    choose(f, u"添加真人语音"_s);
    record(w, 600);
    clickNode(f, selfNode(f, 1));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(voiceFiles().size(), 1);
}

TEST_F(RealVoice, ARecordingBelongsToItsSentencesTextAndPlaceAndNeverLeavesTheFolder) {
    const QString record = untimedLesson()[1];
    const QString path = sentenceVoicePath(selfBook(), 3, 2, record);
    EXPECT_TRUE(path.startsWith(u"\\Book\\[自建]课本1\\Voice\\3-2-"_s));
    EXPECT_TRUE(path.endsWith(u".wav"_s));
    // Another place, another text: another file.
    EXPECT_NE(sentenceVoicePath(selfBook(), 3, 3, record), path);
    EXPECT_NE(sentenceVoicePath(selfBook(), 4, 2, record), path);
    EXPECT_NE(sentenceVoicePath(selfBook(), 3, 2, untimedLesson()[2]), path);
    // New-word marks are no new text.
    int changed = 0;
    int found = 0;
    const QString marked =
        lessonedit::recordWithWordMarked(record, u"like"_s, true, &changed, &found);
    ASSERT_EQ(changed, 1);
    EXPECT_EQ(sentenceVoicePath(selfBook(), 3, 2, marked), path);
    // A course that is not self-built, or whose name is no folder, has none.
    for (const QString& course :
         {u"高中英语点读版"_s, u"自建\\..\\x"_s, u"自建/x"_s, u"..自建:"_s}) {
        EXPECT_EQ(sentenceVoicePath(course, 1, 1, record), QString()) << course.toStdString();
    }
    EXPECT_EQ(sentenceVoicePath(selfBook(), 0, 1, record), QString());
    EXPECT_EQ(sentenceVoicePath(selfBook(), 1, 0, record), QString());
}

}  // namespace
}  // namespace Didede
