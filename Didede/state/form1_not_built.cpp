// The procedures of the main window (and of its menu holder) whose subsystems are not built yet,
// by subsystem. Each does nothing visible: a one-shot timer's tick switches its timer off, and
// every one notes its name in the window's notBuiltLog when a test has set one, so the tests see
// what built code asked for and in which order. The work that builds a procedure moves its
// definition into its subsystem's folder; its callers already call it by its own name.
#include <QString>
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::noteNotBuilt(const char* name) {
    if (notBuiltLog) {
        notBuiltLog->append(QString::fromLatin1(name));
    }
}

void Form2::noteNotBuilt(const char* name) {
    if (notBuiltLog) {
        notBuiltLog->append(QString::fromLatin1(name));
    }
}

// --- 10 Course catalogue, book lists, notebook and notes ---

void Form1::NotebookSoundSource() {
    noteNotBuilt("NotebookSoundSource");
}

void Form1::SetAllKeySen() {
    noteNotBuilt("SetAllKeySen");
}

void Form1::SetNote() {
    noteNotBuilt("SetNote");
}

void Form1::SetNoteTreeView() {
    noteNotBuilt("SetNoteTreeView");
}

void Form1::ToDel() {
    noteNotBuilt("ToDel");
}

void Form1::wsv() {
    noteNotBuilt("wsv");
}

void Form1::wsf() {
    noteNotBuilt("wsf");
}

void Form1::KeySentenceManager() {
    noteNotBuilt("KeySentenceManager");
}

void Form1::AutoWordSen() {
    noteNotBuilt("AutoWordSen");
}

void Form1::AutoNoteSen() {
    noteNotBuilt("AutoNoteSen");
}

void Form1::AutoDelSen() {
    noteNotBuilt("AutoDelSen");
}

void Form1::smw() {
    noteNotBuilt("smw");
}

void Form1::LessonSave() {
    noteNotBuilt("LessonSave");
}

void Form1::CopyTo() {
    noteNotBuilt("CopyTo");
}

void Form1::AllSenCopyTo() {
    noteNotBuilt("AllSenCopyTo");
}

void Form1::SenCopyTo() {
    noteNotBuilt("SenCopyTo");
}

void Form1::SenDel() {
    noteNotBuilt("SenDel");
}

// --- 11 Study modes, sentence player, timers and hotkeys ---

void Form1::Timer12_Timer() {
    Timer12.setEnabled(false);
    noteNotBuilt("Timer12_Timer");
}

void Form1::Timer20_Timer() {
    Timer20.setEnabled(false);
    noteNotBuilt("Timer20_Timer");
}

// --- 12 Lesson text views and sentence order ---

void Form1::LessonShowOrder() {
    noteNotBuilt("LessonShowOrder");
}

void Form1::ListOrder() {
    noteNotBuilt("ListOrder");
}

void Form1::LoadLen() {
    noteNotBuilt("LoadLen");
}

void Form1::SetUseNum() {
    noteNotBuilt("SetUseNum");
}

void Form1::SetWriteSenWords() {
    noteNotBuilt("SetWriteSenWords");
}

void Form1::ShowKeySen() {
    noteNotBuilt("ShowKeySen");
}

void Form1::SelectOrder() {
    noteNotBuilt("SelectOrder");
}

void Form1::ShowAllSen() {
    noteNotBuilt("ShowAllSen");
}

void Form1::NextSaveAdd() {
    noteNotBuilt("NextSaveAdd");
}

void Form1::LastSaveAdd() {
    noteNotBuilt("LastSaveAdd");
}

std::optional<int> Form1::LastSentenceOfOrder() {
    return std::nullopt;
}

// --- 14 Window layout and input ---

void Form1::C18() {
    noteNotBuilt("C18");
}

// --- 15 Current word and the word timer array ---

void Form1::SetAllKeyWord() {
    noteNotBuilt("SetAllKeyWord");
}

void Form1::Command1_Click() {
    noteNotBuilt("Command1_Click");
}

void Form1::Timer25SlotNotBuilt(int index) {
    Timer25(index).setEnabled(false);
    switch (index) {
        case 11:
        case 12:
        case 34:
        case 37:
        case 39:
        case 41:
        case 42:
        case 47:
        case 48:
        case 52:
            if (notBuiltLog) {
                notBuiltLog->append(QStringLiteral("Timer25(%1)").arg(index));
            }
            break;
        default:
            break;
    }
}

void Form1::WordHelp() {
    noteNotBuilt("WordHelp");
}

// --- 16 New words, word levels and word study records ---

void Form1::IntoRecord() {
    noteNotBuilt("IntoRecord");
}

void Form1::IntoWordMode() {
    noteNotBuilt("IntoWordMode");
}

void Form1::ListMode() {
    noteNotBuilt("ListMode");
}

void Form1::LoadWordList() {
    noteNotBuilt("LoadWordList");
}

void Form1::NextNewWord() {
    noteNotBuilt("NextNewWord");
}

void Form1::SetSenKeyWord() {
    noteNotBuilt("SetSenKeyWord");
}

void Form1::SetCnTop() {
    noteNotBuilt("SetCnTop");
}

void Form1::SetWordLevel() {
    noteNotBuilt("SetWordLevel");
}

void Form1::WordView() {
    noteNotBuilt("WordView");
}

void Form1::WordChineseSet() {
    noteNotBuilt("WordChineseSet");
}

// --- 17 Dictionary and word card ---

void Form1::FindDic() {
    noteNotBuilt("FindDic");
}

void Form1::OpenWebDictionary(const QString& word) {
    if (notBuiltLog) {
        notBuiltLog->append(QStringLiteral("OpenWebDictionary(%1)").arg(word));
    }
}

void Form1::WordMoreSet() {
    noteNotBuilt("WordMoreSet");
}

void Form1::EditWordChinese() {
    noteNotBuilt("EditWordChinese");
}

void Form1::LostFocus4() {
    noteNotBuilt("LostFocus4");
}

void Form1::LostFocus5() {
    noteNotBuilt("LostFocus5");
}

void Form1::LostFocus6() {
    noteNotBuilt("LostFocus6");
}

void Form1::skl() {
    noteNotBuilt("skl");
}

void Form1::msl() {
    noteNotBuilt("msl");
}

// --- 18 Typing exercises ---

void Form1::SetCueStart() {
    noteNotBuilt("SetCueStart");
}

void Form1::SetFristCue() {
    noteNotBuilt("SetFristCue");
}

void Form1::SetOrderWidth() {
    noteNotBuilt("SetOrderWidth");
}

void Form1::SetWritePicture() {
    noteNotBuilt("SetWritePicture");
}

void Form1::SetWriteSenEnglishLabel() {
    noteNotBuilt("SetWriteSenEnglishLabel");
}

void Form1::tzm() {
    noteNotBuilt("tzm");
}

void Form1::WriteCueOrder() {
    noteNotBuilt("WriteCueOrder");
}

void Form1::WriteSenEnd() {
    noteNotBuilt("WriteSenEnd");
}

void Form1::hmk() {
    noteNotBuilt("hmk");
}

void Form1::Command5_Click() {
    noteNotBuilt("Command5_Click");
}

void Form1::Command6_Click() {
    noteNotBuilt("Command6_Click");
}

void Form1::Command8_Click() {
    noteNotBuilt("Command8_Click");
}

void Form1::WordFrist() {
    noteNotBuilt("WordFrist");
}

void Form1::WordReturn() {
    noteNotBuilt("WordReturn");
}

void Form1::WriteReturn() {
    noteNotBuilt("WriteReturn");
}

void Form1::WritWordBack() {
    noteNotBuilt("WritWordBack");
}

void Form1::WritWordNext() {
    noteNotBuilt("WritWordNext");
}

void Form1::WordFill() {
    noteNotBuilt("WordFill");
}

void Form1::WriteCueMode() {
    noteNotBuilt("WriteCueMode");
}

void Form1::ReturnWrite() {
    noteNotBuilt("ReturnWrite");
}

void Form1::WrongWordList() {
    noteNotBuilt("WrongWordList");
}

void Form1::WriteToRest() {
    noteNotBuilt("WriteToRest");
}

void Form1::WriteNextText() {
    noteNotBuilt("WriteNextText");
}

void Form1::WriteBackText() {
    noteNotBuilt("WriteBackText");
}

void Form1::CueChineseCommand_Click() {
    noteNotBuilt("CueChineseCommand_Click");
}

void Form1::CueEnglishCommand_Click() {
    noteNotBuilt("CueEnglishCommand_Click");
}

void Form1::CueCountAdd() {
    noteNotBuilt("CueCountAdd");
}

void Form1::SetCueChineseLabel() {
    noteNotBuilt("SetCueChineseLabel");
}

void Form1::SetCueFristLabel() {
    noteNotBuilt("SetCueFristLabel");
}

void Form1::SetWordReadLabel() {
    noteNotBuilt("SetWordReadLabel");
}

void Form1::SetCuePronLabel() {
    noteNotBuilt("SetCuePronLabel");
}

void Form1::SetCueWordTextLabel() {
    noteNotBuilt("SetCueWordTextLabel");
}

void Form1::SetCueWidth() {
    noteNotBuilt("SetCueWidth");
}

void Form1::PlaceClickWordCue() {
    noteNotBuilt("PlaceClickWordCue");
}

void Form1::ShowClickWordCue() {
    noteNotBuilt("ShowClickWordCue");
}

void Form1::SetBackLabel() {
    noteNotBuilt("SetBackLabel");
}

void Form1::TextCueOrder() {
    noteNotBuilt("TextCueOrder");
}

void Form1::SetShowEnglish() {
    noteNotBuilt("SetShowEnglish");
}

void Form1::CueChineseClick() {
    noteNotBuilt("CueChineseClick");
}

void Form1::CueFristClick() {
    noteNotBuilt("CueFristClick");
}

void Form1::CueReadClick() {
    noteNotBuilt("CueReadClick");
}

void Form1::CuePronClick() {
    noteNotBuilt("CuePronClick");
}

void Form1::CueWordClick() {
    noteNotBuilt("CueWordClick");
}

void Form1::CueChineseLabelF1() {
    noteNotBuilt("CueChineseLabelF1");
}

void Form1::CueFristLabelF2() {
    noteNotBuilt("CueFristLabelF2");
}

void Form1::WordReadLabelF3() {
    noteNotBuilt("WordReadLabelF3");
}

void Form1::CuePronLabelF4() {
    noteNotBuilt("CuePronLabelF4");
}

void Form1::CueWordTextLabelF5() {
    noteNotBuilt("CueWordTextLabelF5");
}

void Form1::TextWordMenu() {
    noteNotBuilt("TextWordMenu");
}

// --- 19 Reverse dictation, ordering and choice tests ---

void Form1::BackCaption() {
    noteNotBuilt("BackCaption");
}

void Form1::ChineseSelect() {
    noteNotBuilt("ChineseSelect");
}

void Form1::ClickModeRest() {
    noteNotBuilt("ClickModeRest");
}

void Form1::ClickText() {
    noteNotBuilt("ClickText");
}

void Form1::FindNextBack() {
    noteNotBuilt("FindNextBack");
}

void Form1::OrderRes() {
    noteNotBuilt("OrderRes");
}

void Form1::PointChinese() {
    noteNotBuilt("PointChinese");
}

void Form1::PointEnglish() {
    noteNotBuilt("PointEnglish");
}

void Form1::PointEnglishChinese() {
    noteNotBuilt("PointEnglishChinese");
}

void Form1::SentenceOrderDone() {
    noteNotBuilt("SentenceOrderDone");
}

void Form1::SetBackLevel() {
    noteNotBuilt("SetBackLevel");
}

void Form1::SetBackXY() {
    noteNotBuilt("SetBackXY");
}

void Form1::SelectReturn() {
    noteNotBuilt("SelectReturn");
}

void Form1::BackToRest() {
    noteNotBuilt("BackToRest");
}

void Form1::SetBackNo() {
    noteNotBuilt("SetBackNo");
}

void Form1::OrderPointBack() {
    noteNotBuilt("OrderPointBack");
}

void Form1::OrderPointNext() {
    noteNotBuilt("OrderPointNext");
}

void Form1::ShowClickSet() {
    noteNotBuilt("ShowClickSet");
}

void Form1::RestOrder() {
    noteNotBuilt("RestOrder");
}

// --- 20 Exam mode, scores and study statistics ---

void Form1::ClearStudyCounterMemory() {
    noteNotBuilt("ClearStudyCounterMemory");
}

void Form1::SenStudyAdd() {
    noteNotBuilt("SenStudyAdd");
}

void Form1::ShowResults() {
    noteNotBuilt("ShowResults");
}

// The two clocks tick every second from the start; their ticks are not noted.
void Form1::mbw() {}

void Form1::mbl() {}

void Form1::ScoreWindowDisplayMode(int mode, const QString&, const QString&) {
    if (notBuiltLog) {
        notBuiltLog->append(QStringLiteral("ScoreWindowDisplayMode(%1)").arg(mode));
    }
}

void Form1::ClearToOrder() {
    noteNotBuilt("ClearToOrder");
}

void Form1::ClearToStudy() {
    noteNotBuilt("ClearToStudy");
}

void Form2::StudyFace() {
    noteNotBuilt("StudyFace");
}

// --- 23 Video lessons, editions, mini mode, downloads and small windows ---

void Form1::DownLoadBook() {
    noteNotBuilt("DownLoadBook");
}

void Form1::DownloadLessonSound() {
    noteNotBuilt("DownloadLessonSound");
}

void Form1::SetMiniMode() {
    noteNotBuilt("SetMiniMode");
}

void Form1::VideoReadCommandClick() {
    noteNotBuilt("VideoReadCommandClick");
}

void Form1::VideoPauseCommand_Click() {
    noteNotBuilt("VideoPauseCommand_Click");
}

void Form1::xdp() {
    noteNotBuilt("xdp");
}

void Form1::VideoWord() {
    noteNotBuilt("VideoWord");
}

void Form1::nfw() {
    noteNotBuilt("nfw");
}

void Form1::nfh() {
    noteNotBuilt("nfh");
}

void Form1::MiniClose() {
    noteNotBuilt("MiniClose");
}

}  // namespace Didede
