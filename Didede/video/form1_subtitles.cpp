// The subtitles over the video: the current sentence's words in balanced rows with the Chinese
// line below, on the video's bottom edge (xdp); the word action of a press on a subtitle word
// (VideoWord); the backup engine's video area, whose release finds the word under the pointer
// itself; and the English and Chinese switches of the video panel's bar.
//
// The word labels live in the overlay window Form15, which is drawn into the video picture
// itself (SubtitlesDrawn): each whole drawing replaces the last in the picture's own frames, so no
// frame holds two sentences, whatever the window system does between steps. The window keeps the
// labels' places and shows nothing of its own; a press on the video finds the word by the labels'
// rectangles. That test ignores whether the labels show, so the words are found with the English
// subtitles off too.
#include <QApplication>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

// a \ b as the layouts take it: both rounded to whole twips, the quotient's whole part.
double wholeQuotient(double a, double b) {
    return static_cast<double>(platform::runtime::intDiv(a, b).value_or(0));
}

// The pointer in twips as the video area compares it: pixels × 15 × DpiRatio on both axes.
QPointF pointerTwips(const Form1& f) {
    const QPointF p = platform::forms::Screen::pointerPosition();
    const float perPixel = platform::forms::Screen::twipsPerPixelX();
    return {p.x() / perPixel * 15 * f.DpiRatio, p.y() / perPixel * 15 * f.DpiRatio};
}

// The label of subtitle word i, or nullptr when it is not there.
Label* subtitleWord(int i) {
    Form15& overlay = form15();
    return overlay.Label1.isLoaded(i) ? &overlay.Label1(i) : nullptr;
}

// Shows a switch's picture; a missing file leaves the picture as it was.
void showSwitchPicture(platform::forms::Image& image, const QString& path) {
    if (common::fileExists(path)) {
        image.setPicture(platform::files::resolve(path));
    }
}

}  // namespace

void Form1::xdp() {
    Form15& overlay = form15();
    const float r = DpiRatio;
    const int m = static_cast<int>(SenWordCount.toVal());
    const double W = SubtitleLineWidth.toVal();
    const double F = overlay.width();
    Label* first = subtitleWord(1);
    Label* last = m >= 1 ? subtitleWord(m) : nullptr;

    if (first != nullptr) {
        const double n = wholeQuotient(W, F) + 1;
        const bool oneRow = W < F;
        first->setLeft(static_cast<float>(oneRow ? F / 2 - W / 2 : F / 2 - (W / n) / 2));
        for (int i = 2; i <= m; ++i) {
            Label* word = subtitleWord(i);
            Label* before = subtitleWord(i - 1);
            if (word == nullptr || before == nullptr) {
                continue;
            }
            word->setTop(before->top());
            word->setLeft(before->left() + before->width());
            if (oneRow) {
                continue;
            }
            // A row ends once it passes the average row's width (and a share of the word's own);
            // only a word ending in a small letter starts the next, never a capital, a digit or a
            // punctuation mark.
            const QString caption = word->caption();
            const QChar end = caption.isEmpty() ? QChar() : caption.back();
            const bool small = end >= QLatin1Char('a') && end <= QLatin1Char('z');
            if (small && word->left() + word->width() - first->left() > (W + word->width()) / n) {
                word->setTop(before->top() + before->height());
                word->setLeft(first->left());
            }
        }
        if (equalsOrUnevaluable(VideoEnglishCheck, 1)) {
            for (int i = 1; i <= m; ++i) {
                if (Label* word = subtitleWord(i)) {
                    word->setVisible(true);
                }
            }
        }
    }

    // The Chinese line: one line, or as many of about equal length as its width needs.
    Label& chinese = overlay.Label2;
    chinese.setWordWrap(false);
    chinese.setAutoSize(true);
    const double w = chinese.width();
    const double lines = wholeQuotient(w, F) + 1;
    if (w > F) {
        chinese.setAutoSize(false);
        chinese.setWordWrap(true);
        chinese.setHeight(static_cast<float>(lines * Label1(55).height()));
        chinese.setWidth(static_cast<float>((w + Label1(55).width()) / lines));
    }
    chinese.setLeft(static_cast<float>(F / 2 - chinese.width() / 2));
    if (last != nullptr) {
        chinese.setTop(last->top() + last->height() + 30 * r);
    }

    if (equalsOrUnevaluable(VideoChineseCheck, 1)) {
        overlay.setHeight(chinese.top() + chinese.height() + 160 * r);
    } else if (last != nullptr) {
        overlay.setHeight(last->top() + last->height() + 235 * r);
    }

    // While the new video opens nothing of its subtitles shows, whatever has laid them out.
    if (overlay.WaitingForPicture) {
        for (int i = 1; i <= m; ++i) {
            if (Label* word = subtitleWord(i)) {
                word->setVisible(false);
            }
        }
        chinese.setVisible(false);
    }

    // The overlay's bottom edge on the video's.
    if (!Option3.value()) {
        if (platform::forms::Forms::exists<VideoForm>()) {
            const VideoForm& video = videoForm();
            overlay.setTop(video.top() + video.height() - overlay.height());
            overlay.setLeft(video.left());
        }
    } else {
        overlay.setTop(top() + VideoModePicture.top() + Picture8.top() + Picture8.height() -
                       overlay.height());
        overlay.setLeft(left() + VideoModePicture.left() + Picture8.left());
    }
    // The one step: the new words, their Chinese and their place reach the picture together.
    overlay.refreshColorKey();
}

void SubtitlesDrawn(const QImage& drawing) {
    if (!platform::forms::Forms::exists<Form1>() || !platform::forms::Forms::exists<Form15>()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    if (!main.isLoaded()) {
        return;
    }
    const Form15& overlay = form15();
    const QPoint at(platform::forms::twipsToPixels(overlay.left()),
                    platform::forms::twipsToPixels(overlay.top()));
    // Into the picture of the engine that plays: the video window's player, or the backup
    // engine's display in the video area. The other one draws none.
    const bool backup = main.Option3.value();
    if (platform::forms::Forms::exists<VideoForm>() && videoForm().isLoaded()) {
        videoForm().DrawSubtitles(backup ? QImage() : drawing, at);
    }
    main.MMControl2.setOverlay(backup ? drawing : QImage(), at);
}

void WaitForPicture() {
    Form15& overlay = form15();
    overlay.WaitingForPicture = true;
    overlay.PictureWaitTimer.setEnabled(false);
    overlay.PictureWaitTimer.setEnabled(true);
    const int m = overlay.Label1.ubound();
    for (int i = 1; i <= m; ++i) {
        if (Label* word = subtitleWord(i)) {
            word->setVisible(false);
        }
    }
    overlay.Label2.setVisible(false);
    overlay.refreshColorKey();
}

void PictureArrived() {
    if (!platform::forms::Forms::exists<Form15>() || !platform::forms::Forms::exists<Form1>()) {
        return;
    }
    Form15& overlay = form15();
    if (!overlay.WaitingForPicture) {
        return;
    }
    overlay.WaitingForPicture = false;
    overlay.PictureWaitTimer.setEnabled(false);
    Form1& main = platform::forms::Forms::get<Form1>();
    overlay.Label2.setVisible(equalsOrUnevaluable(main.VideoChineseCheck, 1));
    main.xdp();
}

void Form1::VideoWord() {
    const int k = static_cast<int>(form15().VideoIndex.toVal());
    SenCurrentWord = k;
    // The main window's own label of the token tells a word from a punctuation mark.
    if (!SenWordLabel.isLoaded(k) || SenWordLabel(k).mousePointer() != 99) {
        return;
    }
    SenWordIndex = k;
    GetWordToken();
    if (equalsOrUnevaluable(VideoButton, 2)) {
        CurrentWriteIndex = k;
        SetSenKeyWord();
    } else {
        SetAllKeySen();
        if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse) && MarkWordFlag) {
            SetNote();
        }
    }
    ClickWordIndex = k;
    GetWord();
    SenWordIndex = k;
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    ReadWord();
    WordPictureSet();
    RememberCardWord();
    // The card above the video and then above the subtitles (the backup engine has no video
    // window).
    WordPictureForm& card = wordPictureForm();
    if (platform::forms::Forms::exists<VideoForm>()) {
        card.showWithoutActivation(&videoForm());
    }
    card.showWithoutActivation(&form15());
    SetWordButtons();
}

namespace {

// Whether the pointer lies in the subtitle words' box (bottom lowered by `margin`, inclusive).
bool inSubtitleWords(const Form1& f, const QPointF& p, float margin) {
    const int m = static_cast<int>(f.SenWordCount.toVal());
    Label* first = subtitleWord(1);
    Label* last = m >= 1 ? subtitleWord(m) : nullptr;
    if (first == nullptr || last == nullptr) {
        return false;
    }
    const Form15& overlay = form15();
    return p.x() >= overlay.left() + first->left() &&
           p.x() <= overlay.left() + last->left() + last->width() &&
           p.y() >= overlay.top() + first->top() &&
           p.y() <= overlay.top() + last->top() + last->height() + margin;
}

}  // namespace

void Form1::Picture8_MouseMove(int, int, float, float) {
    Picture7(36).setVisible(false);
    if (inSubtitleWords(*this, pointerTwips(*this), 90)) {
        return;
    }
    if (platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

void Form1::Picture8_MouseUp(int Button, int, float, float) {
    VideoButton = Button;
    const QPointF p = pointerTwips(*this);
    const Form15& overlay = form15();
    const int m = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= m; ++i) {
        Label* word = subtitleWord(i);
        if (word == nullptr || word->mousePointer() != 99) {
            continue;
        }
        if (overlay.left() + word->left() + word->width() > p.x() &&
            overlay.top() + word->top() + word->height() > p.y()) {
            form15().VideoIndex = i;
            VideoWord();
            return;
        }
    }
}

void Form1::Image12_MouseUp(int, int, float, float) {
    const bool on = !equalsOrUnevaluable(VideoEnglishCheck, 1);
    VideoEnglishCheck = on ? 1 : 0;
    showSwitchPicture(Image12, on ? QStringLiteral("\\Bitmap\\EnglishCheck_1.jpg")
                                  : QStringLiteral("\\Bitmap\\EnglishCheck_0.jpg"));
    form2().VideoSetEnglish.setCaption(on ? QStringLiteral(u"关闭英文字幕")
                                          : QStringLiteral(u"显示英文字幕"));
    const int m = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= m; ++i) {
        if (Label* word = subtitleWord(i)) {
            word->setVisible(on);
        }
    }
    form15().refreshColorKey();
}

void Form1::Image13_MouseUp(int, int, float, float) {
    const bool on = !equalsOrUnevaluable(VideoChineseCheck, 1);
    VideoChineseCheck = on ? 1 : 0;
    showSwitchPicture(Image13, on ? QStringLiteral("\\Bitmap\\ChineseCheck_1.jpg")
                                  : QStringLiteral("\\Bitmap\\ChineseCheck_0.jpg"));
    form2().VideoSetChinese.setCaption(on ? QStringLiteral(u"关闭中文字幕")
                                          : QStringLiteral(u"显示中文字幕"));
    form15().Label2.setVisible(on);
    xdp();
}

}  // namespace Didede
