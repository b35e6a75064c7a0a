// The font menus of the mini window ("迷你模式设置" > "字体设置", MiniSize) and of the video
// subtitles ("视频播放设置" > "字体设置", VideoSize of this holder; the video size menu of the
// same name is Form4's).
//
// The mini window's words are made anew from their template MiniEnglishTextLabel(0) whenever the
// strip is laid out, so the English item sets the template alone; the Chinese line
// MiniChineseTextLabel hands its font to the gauge Label1(76) and decides MiniYaHei. The subtitle
// words are members of Form15's Label1 that stay once made, so a change sets the template and
// every member; the Chinese line Label2 hands its font to the gauge Label1(55). The subtitle items
// first leave full screen and pause the video, so that the dialog never opens over a playing
// full-screen video; a cancelled dialog leaves it so, with no font changed. Nothing is saved here.
#include "Didede/appearance/font_menu.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

using appearance::ChosenFont;
using appearance::giveName;
using appearance::giveSize;
using appearance::kYaHei;
using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kArial = QStringLiteral("Arial");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kSong = QStringLiteral(u"新宋体");

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

// The size, then the name of `source` given to a gauge.
void copyToGauge(Label& gauge, const Label& source) {
    gauge.setFontSize(source.fontSize());
    gauge.setFontName(source.fontName());
}

// The Chinese default: "微软雅黑" where the screen has it, else "新宋体".
QString chineseDefault(const Form1& m) {
    return equalsOrUnevaluable(m.WinOrder, 0) ? kSong : kYaHei;
}

// The subtitle words made so far (the template's members 1 and up).
template <typename Step>
void eachSubtitleWord(Form15& subtitles, Step step) {
    for (int i = 1; i <= subtitles.Label1.ubound(); ++i) {
        if (subtitles.Label1.isLoaded(i)) {
            step(subtitles.Label1(i));
        }
    }
}

}  // namespace

void Form2::MiniSize_Click(int Index) {
    Form1& m = mainWindow();
    Label& english = m.MiniEnglishTextLabel(0);
    Label& chinese = m.MiniChineseTextLabel;

    if (Index == 0) {  // "英文字体"
        const std::optional<ChosenFont> font = appearance::askFont(english);
        if (!font) {
            return;
        }
        giveSize(english, font->size);
        giveName(english, font->name);
    } else if (Index == 1) {  // "中文字体"
        const std::optional<ChosenFont> font = appearance::askFont(chinese);
        if (!font) {
            return;
        }
        giveSize(chinese, font->size);
        giveName(chinese, font->name);
        copyToGauge(m.Label1(76), chinese);
        m.MiniYaHei = chinese.fontName() == kYaHei;
    } else if (Index == 3) {  // "恢复默认"
        english.setFontSize(14.25f);
        english.setFontName(kTimes);
        chinese.setFontSize(10.5f);
        chinese.setFontName(chineseDefault(m));
        m.MiniYaHei = chinese.fontName() == kYaHei;
        copyToGauge(m.Label1(76), chinese);
    } else {
        return;
    }
    m.LoadData();
    m.SetMiniMode();
}

void Form2::VideoSize_Click(int Index) {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    if (Index != 0 && Index != 1 && Index != 3) {
        return;
    }
    if (AllScreen.caption() == QStringLiteral(u"退出全屏")) {
        xxcc();
    }
    m.VideoPauseCommand_Click();

    Form15& subtitles = form15();
    Label& words = subtitles.Label1(0);
    Label& chinese = subtitles.Label2;
    if (Index == 0) {  // "英文"
        const std::optional<ChosenFont> font = appearance::askFont(words);
        if (!font) {
            return;
        }
        giveSize(words, font->size);
        giveName(words, font->name);
        // The template ends where the row of words starts.
        words.setLeft(320 * r - words.width());
        eachSubtitleWord(subtitles, [&font](Label& word) {
            giveSize(word, font->size);
            giveName(word, font->name);
        });
    } else if (Index == 1) {  // "中文"
        const std::optional<ChosenFont> font = appearance::askFont(chinese);
        if (!font) {
            return;
        }
        giveSize(chinese, font->size);
        giveName(chinese, font->name);
        copyToGauge(m.Label1(55), chinese);
    } else {  // "恢复默认"
        words.setFontSize(26.25f);
        words.setFontName(kArial);
        chinese.setFontSize(21.75f);
        chinese.setFontName(chineseDefault(m));
        words.setLeft(static_cast<float>(m.fwl.toVal()) * r - words.width());
        eachSubtitleWord(subtitles, [&words](Label& word) {
            word.setFontSize(words.fontSize());
            word.setFontName(kArial);
        });
        copyToGauge(m.Label1(55), chinese);
    }
    m.LoadData();
}

}  // namespace Didede
