// Didede::Form4, the second never-shown holder of pop-up menus (the two score-display menus, the
// hint menu of word fill, the video window's menu, the "更多" menu and the page menu with its
// switch to the animated edition) and of the ten word-level lists: three star levels and seven
// vocabulary classes, each "$" word "$" word ... "$". Made and loaded on first use; its load
// empties the lists and the main window's word data, reads the lists from "\SETTING\WordLevel.dat"
// (dictionary/word_levels.h), then gives the six display-mode items the radio mark.
#pragma once

#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/text_box.h"

namespace Didede {

class Form4 : public platform::forms::Form {
  public:
    Form4();

    using Menu = platform::forms::Menu;
    using MenuArray = platform::forms::ControlArray<Menu>;

    void Form_Load();
    // "常见问题": the local help page "\SETTING\question.htm" of the program folder, and
    // "访问主页": the maker's home page, each opened with the desktop's handler. Neither checks
    // or reports anything; the program's state does not change.
    void tsn_Click();
    void WebSite_Click();
    // The display mode n (0 to 2) of the single-test scores (TM61) and of the exam scores (TM60):
    // the item ticked, the score window switched, the mode kept for the settings file.
    void StudyWin_Click(int Index);
    void BookStudyList_Click(int Index);
    // The word-fill hint picker: pmk := the item (0 meaning … 4 word), then the hint applied to
    // the current fill-in word.
    void WordCueMenuSet_Click(int Index);
    // "视频窗口" (Didede/video/form1_video_geometry.cpp): 0 "放大视频" and 1 "缩小视频" step the
    // video's size (1 to 4, kept for the next start) and lay the window out again; 3 "关闭视频"
    // hides the picture until a click on the video window ("打开视频" meanwhile does nothing).
    void VideoSize_Click(int Index);
    // "切换至动画版" of the page menu: the cartoon that covers the page and its sentence (nfh).
    void ToVideo_Click();
    // "下载离线语音包": the offline voice pack's page "\SETTING\download.rtf" in the text viewer,
    // titled "离线语音包", modeless, owned by the main window.
    void DownLoadLesson_Click();

    // 0 "单项成绩" and 1 "考试成绩": the display modes of the score window (never popped).
    Menu ModeWin{this, QStringLiteral("ModeWin")};
    MenuArray StudyWin{this, QStringLiteral("StudyWin")};
    Menu TestList{this, QStringLiteral("TestList")};
    MenuArray BookStudyList{this, QStringLiteral("BookStudyList")};
    // 2 "填空提示": the hints of word fill.
    Menu WordCueMenu{this, QStringLiteral("WordCueMenu")};
    MenuArray WordCueMenuSet{this, QStringLiteral("WordCueMenuSet")};
    // 3 "视频窗口": the video window.
    Menu VideoWin{this, QStringLiteral("VideoWin")};
    MenuArray VideoSize{this, QStringLiteral("VideoSize")};
    // 4 "更多": popped from the main window's registration label.
    Menu MoreSoftware{this, QStringLiteral("MoreSoftware")};
    Menu tsn{this, QStringLiteral("tsn")};
    Menu WebSite{this, QStringLiteral("WebSite")};
    Menu DownLoadLesson{this, QStringLiteral("DownLoadLesson")};
    // "点读菜单": the page's menu, with the switch to the animated edition.
    Menu PictureClikMenu{this, QStringLiteral("PictureClikMenu")};
    Menu ToVideo{this, QStringLiteral("ToVideo")};

    // The star levels (three, two, one star) and the classes 初中, 高中, 四级, 六级, 雅思, 托福,
    // GRE; readers take the first list of each kind, in this order, that holds the word.
    QString WordLevel3;
    QString WordLevel2;
    QString WordLevel1;
    QString WordSort1;
    QString WordSort2;
    QString WordSort3;
    QString WordSort4;
    QString WordSort5;
    QString WordSort6;
    QString WordSort7;

    // The maintainers' tool window "维护工具" (Didede/authoring/form4_tools.cpp), shown only when
    // "\SETTING\Authoring.ini" turns the tools on; its menus are never shown. Eight conversion
    // buttons over the boxes Text2 to Text5, and one button per main-window routine that nothing
    // else calls (RoutineCommand 0 to 8: c17, C13, EnterLine, c15, kvs, twl, nct, vct,
    // CopyWordSounds).
    using CommandButton = platform::forms::CommandButton;
    using TextBox = platform::forms::TextBox;
    using Label = platform::forms::Label;

    void DesignTools();
    // Shows the window as the tool window, owned by `owner`.
    void ShowTools(platform::forms::Form* owner);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void RoutineCommand_Click(int Index);

    CommandButton Command1{this, QStringLiteral("Command1")};
    CommandButton Command2{this, QStringLiteral("Command2")};
    CommandButton Command3{this, QStringLiteral("Command3")};
    CommandButton Command4{this, QStringLiteral("Command4")};
    CommandButton Command5{this, QStringLiteral("Command5")};
    CommandButton Command6{this, QStringLiteral("Command6")};
    CommandButton Command7{this, QStringLiteral("Command7")};
    CommandButton Command8{this, QStringLiteral("Command8")};
    platform::forms::ControlArray<CommandButton> RoutineCommand{this,
                                                                QStringLiteral("RoutineCommand")};
    // The current dictionary block, the title list, the reversed titles, the lesson's text.
    TextBox Text2{this, QStringLiteral("Text2")};
    TextBox Text3{this, QStringLiteral("Text3")};
    TextBox Text4{this, QStringLiteral("Text4")};
    TextBox Text5{this, QStringLiteral("Text5")};
    // Label1(0) heads the titles of the last reversal, Label1(1) to (n) one each.
    platform::forms::ControlArray<Label> Label1{this, QStringLiteral("Label1")};
    Label SenCountLabel{this, QStringLiteral("SenCountLabel")};

    // The dictionary text of tagged word blocks that the split cuts into files.
    QString strSend;
    // The separator scan's places: before and after the current piece, and the text's length.
    int ScanPrev = 0;
    int ScanPos = 1;
    int ScanLen = 0;
};

// True when the word-level list holds `word`: "$" + word + "$" occurs in it, letters compared
// without regard to case.
bool wordListHolds(const QString& list, const QString& word);

// The holder, made and loaded on first use.
Form4& form4();

// The maker's home page: the https address of the setting "主页网址" of section "网络" in
// "\program.ini", or the built-in one when that is missing or not https.
QString homePageAddress();
// Opens the home page with the desktop's handler (never through a command line); a failure shows
// nothing.
void openHomePage();

}  // namespace Didede
