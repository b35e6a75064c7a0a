// Playback speed: thirteen two-item lists ("常速", "慢速") in the modes' menus and the play
// buttons' menu, all one program-wide setting. A choice ticks the same item in every list, sets
// the media player's rate and plays the current sentence again from its start. The backup engine
// cannot change speed: the choice is refused with a message. The speed is not saved; every start
// is at normal speed, and the voice engine reads the tick of AllSpeedSet whenever it opens a
// sound.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/forms/dialogs.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

}  // namespace

void Form2::SetRateMenu() {
    Form1& m = mainWindow();
    if (m.Option3.value()) {
        platform::forms::MsgBox(
            QStringLiteral(u"您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“"
                           u"设置”-“选择发音引擎”，选择“默认引擎”。"),
            platform::forms::vbInformation, QStringLiteral(u"提示"));
        return;
    }
    const bool slow = SpeedIndex == 1;
    for (MenuArray* list : {&AllSpeedSet, &SenSpeedSet, &YlSpeedSet, &WriteSpeedSet, &VideoSpeedSet,
                            &RecordSpeedSet, &PenSpeedSet, &ClickSpeedSet, &CurrentWordSpeedSet,
                            &OrderSpeedSet, &BackSpeedSet, &MiniSpeedSet, &PlaySpeedSet}) {
        (*list)(0).setChecked(!slow);
        (*list)(1).setChecked(slow);
    }
    VideoForm& host = videoForm();
    if (host.playersCreated()) {
        host.WindowsMediaPlayer1().setRate(slow ? 0.5 : 1.0);
    }
    // The current sentence again from its start at the new rate (an A-B repeat ends).
    m.ReadTimer.setEnabled(false);
    m.VideoTimer.setEnabled(false);
    m.SenPlayCommand_Click();
}

namespace {

// The steps every speed list shares: the setting, then the list's own tick without the
// untick-all step, whether or not the setting was refused.
void chooseSpeed(Form2& holder, Form2::MenuArray& list, qint16& remembered, int index) {
    if (index < 0 || index > 1) {
        return;
    }
    holder.SpeedIndex = static_cast<qint16>(index);
    holder.SetRateMenu();
    Form2::MoveTick(list, index, remembered, false);
}

}  // namespace

void Form2::AllSpeedSet_Click(int Index) {
    chooseSpeed(*this, AllSpeedSet, AllSpeedSetIndex, Index);
}

void Form2::SenSpeedSet_Click(int Index) {
    chooseSpeed(*this, SenSpeedSet, SenSpeedSetIndex, Index);
}

void Form2::YlSpeedSet_Click(int Index) {
    chooseSpeed(*this, YlSpeedSet, YlSpeedSetIndex, Index);
}

void Form2::WriteSpeedSet_Click(int Index) {
    chooseSpeed(*this, WriteSpeedSet, WriteSpeedSetIndex, Index);
}

void Form2::VideoSpeedSet_Click(int Index) {
    chooseSpeed(*this, VideoSpeedSet, VideoSpeedSetIndex, Index);
}

void Form2::RecordSpeedSet_Click(int Index) {
    chooseSpeed(*this, RecordSpeedSet, RecordSpeedSetIndex, Index);
}

void Form2::PenSpeedSet_Click(int Index) {
    chooseSpeed(*this, PenSpeedSet, PenSpeedSetIndex, Index);
}

void Form2::ClickSpeedSet_Click(int Index) {
    chooseSpeed(*this, ClickSpeedSet, ClickSpeedSetIndex, Index);
}

void Form2::CurrentWordSpeedSet_Click(int Index) {
    chooseSpeed(*this, CurrentWordSpeedSet, CurrentWordSpeedSetIndex, Index);
}

void Form2::OrderSpeedSet_Click(int Index) {
    chooseSpeed(*this, OrderSpeedSet, OrderSpeedSetIndex, Index);
}

void Form2::BackSpeedSet_Click(int Index) {
    chooseSpeed(*this, BackSpeedSet, BackSpeedSetIndex, Index);
}

void Form2::MiniSpeedSet_Click(int Index) {
    chooseSpeed(*this, MiniSpeedSet, MiniSpeedSetIndex, Index);
}

void Form2::PlaySpeedSet_Click(int Index) {
    chooseSpeed(*this, PlaySpeedSet, PlaySpeedSetIndex, Index);
}

}  // namespace Didede
