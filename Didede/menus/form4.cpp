#include "Didede/menus/form4.h"

#include "Didede/dictionary/text_view_window.h"
#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_levels.h"
#include "Didede/menus/menu_build_p.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/shell/shell.h"

namespace Didede {

using namespace menus;

namespace {

constexpr Captions kDisplayModes = {u"显示模式1：分数列表（本册每课和每次成绩）",
                                    u"显示模式2：柱形图（本册每课最近一次成绩）",
                                    u"显示模式3：柱形图（当前课每一次成绩）"};

}  // namespace

Form4::Form4() : Form(QStringLiteral("Form4")) {
    topLevel(ModeWin, u"单项成绩");
    items(StudyWin, ModeWin, 0, kDisplayModes);
    topLevel(TestList, u"考试成绩");
    items(BookStudyList, TestList, 0, kDisplayModes);
    topLevel(WordCueMenu, u"填空提示");
    items(WordCueMenuSet, WordCueMenu, 0,
          {u"词义(F1)", u"字母(F2)", u"读词(F3)", u"音标(F4)", u"单词(F5)"});
    topLevel(VideoWin, u"视频窗口");
    items(VideoSize, VideoWin, 0, {u"放大视频", u"缩小视频", u"-", u"关闭视频"});
    topLevel(MoreSoftware, u"更多");
    entry(tsn, MoreSoftware, u"常见问题");
    entry(WebSite, MoreSoftware, u"访问主页");
    entry(DownLoadLesson, MoreSoftware, u"下载离线语音包");
    topLevel(PictureClikMenu, u"点读菜单");
    entry(ToVideo, PictureClikMenu, u"切换至动画版");

    tsn.onClick([this] { tsn_Click(); });
    WebSite.onClick([this] { WebSite_Click(); });
    DownLoadLesson.onClick([this] { DownLoadLesson_Click(); });
    ToVideo.onClick([this] { ToVideo_Click(); });
    StudyWin.onClick([this](int Index) { StudyWin_Click(Index); });
    BookStudyList.onClick([this](int Index) { BookStudyList_Click(Index); });
    WordCueMenuSet.onClick([this](int Index) { WordCueMenuSet_Click(Index); });
    VideoSize.onClick([this](int Index) { VideoSize_Click(Index); });

    DesignTools();
    onLoad([this] { Form_Load(); });
}

void Form4::Form_Load() {
    // Every run starts with empty word-level lists, and the tools with no dictionary text and
    // their scan at its start. The user word dictionary is the main window's, read at its start.
    strSend.clear();
    ScanPos = 1;
    WordLevel1.clear();
    WordLevel2.clear();
    WordLevel3.clear();
    for (QString* list :
         {&WordSort1, &WordSort2, &WordSort3, &WordSort4, &WordSort5, &WordSort6, &WordSort7}) {
        list->clear();
    }
    // Then the lists of the word-level file, which only holds data: without it every list stays
    // empty and no word has a level or a class.
    const dictionary::WordLevelLists read = dictionary::readWordLevelFile();
    QString* const lists[] = {&WordLevel3, &WordLevel2, &WordLevel1, &WordSort1, &WordSort2,
                              &WordSort3,  &WordSort4,  &WordSort5,  &WordSort6, &WordSort7};
    for (std::size_t i = 0; i < read.size(); ++i) {
        *lists[i] = read[i];
    }
    // The six display-mode items show their tick as a bullet: first the exam scores', then the
    // single tests'.
    for (MenuArray* list : {&BookStudyList, &StudyWin}) {
        for (int i = 0; i <= 2; ++i) {
            (*list)(i).setRadioMark(true);
        }
    }
}

namespace {

// Ticks item n of a display-mode list, switches the score window and keeps the mode.
void chooseDisplayMode(Form4::MenuArray& list, int n, bool examScores, Variant& stored) {
    static const char16_t* const kModeNames[] = {u"显示模式1", u"显示模式2", u"显示模式3"};
    static const char16_t* const kExplanations[] = {u"列表中的分数为本册每课和每次的考试得分",
                                                    u"列表中的分数为本册每课最近一次的考试得分",
                                                    u"列表中的分数为当前课每次考试得分"};
    if (n < 0 || n > 2) {
        return;
    }
    for (int i = 0; i <= 2; ++i) {
        list(i).setChecked(false);
    }
    list(n).setChecked(true);
    platform::forms::Forms::get<Form1>().ScoreWindowDisplayMode(
        n + 1, QString::fromUtf16(kModeNames[n]),
        examScores ? QString::fromUtf16(kExplanations[n]) : QString());
    stored = QString::number(n);
}

}  // namespace

void Form4::StudyWin_Click(int Index) {
    chooseDisplayMode(StudyWin, Index, false, platform::forms::Forms::get<Form1>().TM61);
}

void Form4::BookStudyList_Click(int Index) {
    chooseDisplayMode(BookStudyList, Index, true, platform::forms::Forms::get<Form1>().TM60);
}

void Form4::tsn_Click() {
    // A missing page opens nothing and says nothing.
    platform::shell::openDocument(
        platform::files::resolve(QStringLiteral("\\SETTING\\question.htm")));
}

void Form4::WebSite_Click() {
    openHomePage();
}

void Form4::DownLoadLesson_Click() {
    showTextView(QStringLiteral("离线语音包"), QStringLiteral("\\SETTING\\download.rtf"),
                 &platform::forms::Forms::get<Form1>());
}

QString homePageAddress() {
    const QString address = platform::files::readProfileString(
        QStringLiteral("\\program.ini"), QStringLiteral("网络"), QStringLiteral("主页网址"));
    return address.startsWith(QLatin1String("https://"))
               ? address
               : QStringLiteral("https://didede.example.org/");
}

void openHomePage() {
    platform::shell::openWebAddress(homePageAddress());
}

bool wordListHolds(const QString& list, const QString& word) {
    return list.contains(QLatin1Char('$') + word + QLatin1Char('$'), Qt::CaseInsensitive);
}

Form4& form4() {
    Form4& holder = platform::forms::Forms::get<Form4>();
    holder.load();
    return holder;
}

void Form4::ToVideo_Click() {
    platform::forms::Forms::get<Form1>().nfh();
}

}  // namespace Didede
