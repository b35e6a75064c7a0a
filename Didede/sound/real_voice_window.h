// Didede::RealVoiceWindow, "添加真人语音": the learner records their own reading of the current
// sentence of a self-built textbook, listens to it, and keeps it as that sentence's sound. An
// untimed sentence is then read in that voice instead of the synthetic one (Form1::VoicePlay).
//
// "录音" records with the recorder the reading practice uses (replacing an earlier take), "停止"
// ends it, "试听" plays the take back, "保存" keeps it as the sentence's recording, "关闭" (or Esc,
// or the close box) drops the take and changes nothing. Refused with a message: a course that is
// not self-built, no current sentence, a filtered view, "保存" with no take, "录音" without a
// microphone. The window works on the sentence it was opened on; when another lesson opens it
// moves to that lesson's current sentence (a take not saved is dropped), or closes when that one
// cannot have a recording.
//
// A recording is kept in the textbook's own folder as "\Book\<course>\Voice\<lesson>-<sentence>-
// <text>.wav": the lesson and sentence numbers and eight hex digits of the sentence's English, so
// a sentence that moves or whose words change no longer plays a recording made for another text.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "Didede/catalogue/lesson_edit.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace platform::media {
class InterfaceSound;
}

namespace Didede {

class Form1;
class SecondRecorder;

class RealVoiceWindow : public platform::forms::Form {
  public:
    RealVoiceWindow();
    ~RealVoiceWindow() override;

    // Opens the window over the main window on its current sentence; a sentence that cannot
    // have a recording is refused with a message and nothing opens.
    void openOn(Form1& main);
    // Another lesson was opened: the window follows its current sentence or closes.
    void followLesson(Form1& main);

    void Command1_Click();  // "录音"
    void Command2_Click();  // "停止"
    void Command3_Click();  // "试听"
    void Command4_Click();  // "保存"
    void Command5_Click();  // "关闭"
    void Form_KeyDown(int& keyCode, int shift);

    // The recorder of the takes (made on first use).
    SecondRecorder& recorder();

    platform::forms::Label Label1{this, QStringLiteral("Label1")};  // the sentence's number
    platform::forms::Label Label2{this, QStringLiteral("Label2")};  // its English
    platform::forms::Label Label3{this, QStringLiteral("Label3")};  // what the take is
    platform::forms::CommandButton Command1{this, QStringLiteral("Command1")};
    platform::forms::CommandButton Command2{this, QStringLiteral("Command2")};
    platform::forms::CommandButton Command3{this, QStringLiteral("Command3")};
    platform::forms::CommandButton Command4{this, QStringLiteral("Command4")};
    platform::forms::CommandButton Command5{this, QStringLiteral("Command5")};

  private:
    // Takes the main window's current sentence; false (with `refusal` set) when it cannot have a
    // recording.
    bool anchor(Form1& main, QString* refusal);
    // True while the main window holds the lesson with the sentence the window was opened on.
    bool stillThere(Form1& main) const;
    // Drops the take: recording and play-back stopped, the take forgotten.
    void dropTake();
    void showState();

    std::optional<lessonedit::OpenedSentence> opened_;
    std::unique_ptr<SecondRecorder> recorder_;
    bool hasTake_ = false;
};

RealVoiceWindow& realVoiceWindow();

// The program path of the own recording of sentence `sentence` (its number in the whole lesson)
// of lesson `lesson` of the self-built textbook `course`, the sentence's record being `record`;
// "" when the course is not self-built or its name cannot stand as a folder.
QString sentenceVoicePath(const QString& course, int lesson, int sentence, const QString& record);
// Plays the own recording of the main window's current sentence; false when it has none.
bool playSentenceVoice(Form1& main);
// Stops a sentence's own recording that is playing.
void stopSentenceVoice();
// The player of the sentences' own recordings (made on first use).
platform::media::InterfaceSound& sentenceVoicePlayer();

}  // namespace Didede
