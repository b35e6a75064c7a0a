// The show and hide switches: the Chinese line of six study views, the English and Chinese
// lines of free spelling, the mini window's Chinese line and the two subtitle lines of the video.
// Each item's caption names what its next click does ("隐藏中文" while the line shows, "显示中文"
// while it is hidden); the main window's variable holds the state that the start-up and the
// current-sentence routine apply. A check picture that is missing keeps the picture shown; the
// variable, the caption and the lines change all the same.
#include <QString>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

const QString kShowChinese = QStringLiteral(u"显示中文");
const QString kHideChinese = QStringLiteral(u"隐藏中文");
// The pointer a hidden Chinese label keeps (its own mouse icon): it stays after a reveal.
constexpr int kCustomPointer = 99;

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

void showCheck(platform::forms::Image& image, bool shown) {
    const QString picture =
        shown ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg");
    if (common::fileExists(picture)) {
        image.setPicture(platform::files::resolve(picture));
    }
}

// A true test of `value` = `number`; a value that cannot be compared (text, empty) counts as not
// equal, so a damaged setting takes the switch's other branch.
bool is(const Variant& value, int number) {
    return platform::runtime::isEqual(value, number).value_or(false);
}

// The five views whose Chinese line has a placeholder and no note: tested against 0, so any
// value but 0 counts as shown.
void flipChinese(Variant& check, platform::forms::Menu& item, platform::forms::Label& chinese,
                 platform::forms::Label& placeholder) {
    if (is(check, 0)) {
        check = 1;
        item.setCaption(kHideChinese);
        chinese.setVisible(true);
        placeholder.setVisible(false);
    } else {
        check = 0;
        item.setCaption(kShowChinese);
        chinese.setMousePointer(kCustomPointer);
        chinese.setVisible(false);
        placeholder.setVisible(true);
    }
}

}  // namespace

void Form2::SenModeChinese_Click() {
    Form1& m = mainWindow();
    if (is(m.SenChineseCheck, 1)) {
        m.SenChineseCheck = 0;
        SenModeChinese.setCaption(kShowChinese);
        showCheck(m.SenChineseCheckImage, false);
        m.SenChineseLabel.setMousePointer(kCustomPointer);
        m.SenChineseLabel.setVisible(false);
        m.Label1(114).setVisible(true);
        m.ShowNoteLine(false);
    } else {
        m.SenChineseCheck = 1;
        SenModeChinese.setCaption(kHideChinese);
        showCheck(m.SenChineseCheckImage, true);
        m.SenChineseLabel.setVisible(true);
        m.Label1(114).setVisible(false);
        m.ShowNoteLine(true);
    }
}

void Form2::SenSetChinese_Click() {
    Form1& m = mainWindow();
    flipChinese(m.WordChineseCheck, SenSetChinese, m.WriteWordChineseLabel, m.Label1(115));
}

void Form2::ClickSetChinese_Click() {
    Form1& m = mainWindow();
    flipChinese(m.ClickChineseCheck, ClickSetChinese, m.ClickWordChineseLabel, m.Label1(122));
}

void Form2::GetChinese_Click() {
    Form1& m = mainWindow();
    flipChinese(m.GetChineseCheck, GetChinese, m.Label1(118), m.Label1(119));
}

void Form2::OrderSetChinese_Click() {
    Form1& m = mainWindow();
    flipChinese(m.OrderChineseCheck, OrderSetChinese, m.Label1(120), m.Label1(121));
}

void Form2::BackSetChinese_Click() {
    Form1& m = mainWindow();
    flipChinese(m.BackChineseCheck, BackSetChinese, m.Label1(116), m.Label1(117));
}

// Free spelling swaps the texts of its lines instead of hiding them.
void Form2::SetChineseText_Click() {
    Form1& m = mainWindow();
    if (is(m.WriteChineseCheck, 1)) {
        m.WriteChineseCheck = 0;
        showCheck(m.ChineseCheckImage, false);
        m.WriteSenChineseLabel.setCaption(m.Label1(114).caption());
        m.WriteSenChineseLabel.setForeColor(m.Label1(114).foreColor());
        SetChineseText.setCaption(kShowChinese);
    } else {
        m.WriteChineseCheck = 1;
        showCheck(m.ChineseCheckImage, true);
        m.WriteSenChineseLabel.setCaption(m.SenChineseLabel.caption());
        m.WriteSenChineseLabel.setForeColor(platform::forms::rgb(0, 0, 0));
        SetChineseText.setCaption(kHideChinese);
    }
}

void Form2::SetEnglishText_Click() {
    Form1& m = mainWindow();
    if (is(m.WriteEnglishCheck, 1)) {
        m.WriteEnglishCheck = 0;
        showCheck(m.EnglishCheckImage, false);
        m.SetWriteSenEnglishLabel();
        SetEnglishText.setCaption(QStringLiteral(u"显示英文"));
    } else {
        m.WriteEnglishCheck = 1;
        showCheck(m.EnglishCheckImage, true);
        const QString sentence = m.SenEnglishTextLabel.caption();
        m.WriteSenEnglishLabel.setCaption(sentence);
        SetEnglishText.setCaption(QStringLiteral(u"隐藏英文"));
        m.WriteSenEnglishLabel.setFontName(QStringLiteral("Arial"));
        m.RichTextBox2.setText(sentence);
        m.RichTextBox2.setFontName(QStringLiteral("Arial"));
    }
}

// The mini window goes by its item's caption, not by the variable (0 there means shown). The
// window is the main window shrunk to the mini strip, so its height follows the strip's.
void Form2::MiniChinese_Click() {
    Form1& m = mainWindow();
    const float r = m.DpiRatio;
    if (MiniChinese.caption() != kHideChinese) {
        MiniChinese.setCaption(kHideChinese);
        m.MiniModePicture.setHeight(m.MiniChineseTextLabel.top() + m.MiniChineseTextLabel.height() +
                                    90 * r);
        m.MiniChineseTextLabel.setVisible(true);
        m.MiniShowChinese = 0;
    } else {
        MiniChinese.setCaption(kShowChinese);
        const int last = static_cast<int>(m.SenWordCount.toVal());
        if (m.MiniEnglishTextLabel.isLoaded(last)) {
            platform::forms::Label& word = m.MiniEnglishTextLabel(last);
            m.MiniModePicture.setHeight(word.top() + word.height() + 90 * r);
        }
        m.MiniChineseTextLabel.setVisible(false);
        m.MiniShowChinese = 1;
    }
    m.setHeight(m.MiniModePicture.height());
}

void Form2::VideoSetEnglish_Click() {
    Form1& m = mainWindow();
    const bool show = is(m.VideoEnglishCheck, 0);
    m.VideoEnglishCheck = show ? 1 : 0;
    VideoSetEnglish.setCaption(show ? QStringLiteral(u"关闭英文字幕")
                                    : QStringLiteral(u"显示英文字幕"));
    Form15& subtitles = form15();
    const int words = static_cast<int>(m.SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        if (subtitles.Label1.isLoaded(i)) {
            subtitles.Label1(i).setVisible(show);
        }
    }
    // The bar's switch shows the same state; the overlay's shape follows the words shown.
    const QString picture = show ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg")
                                 : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg");
    if (common::fileExists(picture)) {
        m.Image12.setPicture(platform::files::resolve(picture));
    }
    subtitles.refreshColorKey();
}

void Form2::VideoSetChinese_Click() {
    Form1& m = mainWindow();
    const bool show = is(m.VideoChineseCheck, 0);
    m.VideoChineseCheck = show ? 1 : 0;
    VideoSetChinese.setCaption(show ? QStringLiteral(u"关闭中文字幕")
                                    : QStringLiteral(u"显示中文字幕"));
    form15().Label2.setVisible(show);
    const QString picture = show ? QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg")
                                 : QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg");
    if (common::fileExists(picture)) {
        m.Image13.setPicture(platform::files::resolve(picture));
    }
    m.xdp();
}

}  // namespace Didede
