// The lesson opening's page and score: in a click-to-read course only the regions of words can be
// clicked on the page, the current sentence is underlined in the full text (and on the page), the
// page image of the lesson is loaded at the current zoom (a dot when it is missing), and the
// lesson's dictation score is written, three digits, into the dictation panel.
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// A label's region can be clicked when its caption starts with a letter a to z of either case;
// an empty caption counts as a word.
bool isWordCaption(const QString& caption) {
    if (caption.isEmpty()) {
        return true;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

bool isSentenceEnd(const QString& caption) {
    return caption.startsWith(QLatin1Char('#'));
}

}  // namespace

void Form1::ShowPageRegionsAndScore() {
    const bool clickRead = CurrentBook.contains(QStringLiteral("点读版"));
    const int labels = static_cast<int>(AllWordCount.toVal());

    // The page regions: every created one hidden (also those left from a longer lesson), then
    // the words of this lesson shown.
    if (clickRead) {
        const int created = AllWordTextLabel.ubound();
        for (int k = 1; k <= created; ++k) {
            PictureClickLabel(k).setVisible(false);
            PictureClickLine(k).setVisible(false);
        }
        for (int k = 1; k <= labels; ++k) {
            PictureClickLabel(k).setVisible(isWordCaption(AllWordTextLabel(k).caption()));
        }
    }

    // The current sentence underlined: from the label before its end label back to the end
    // label of the sentence before, which is included. SenWordOffset is left at the labels before
    // the sentence.
    const int current = static_cast<int>(f.toVal());
    int ends = 0;
    for (int k = 1; k <= labels; ++k) {
        if (!isSentenceEnd(AllWordTextLabel(k).caption()) || ++ends != current) {
            continue;
        }
        int j = k - 1;
        for (; j >= 1; --j) {
            AllWordLine(j).setVisible(true);
            if (clickRead && PictureClickLabel(j).isVisible()) {
                PictureClickLine(j).setVisible(true);
            }
            if (isSentenceEnd(AllWordTextLabel(j).caption())) {
                break;
            }
        }
        SenWordOffset = j;
        break;
    }

    // The page image at the current zoom; a file that does not load leaves the old picture, no
    // file at all leaves a dot.
    if (clickRead) {
        const QString image = QStringLiteral("\\Image\\") + CurrentBook + QLatin1Char('\\') +
                              PictureZoomIndex.toText() + QStringLiteral("\\无标题-") +
                              LessonIndex.toText() + QStringLiteral(".jpg");
        const bool exists = platform::files::fileExists(image);
        if (exists) {
            Picture2.loadPicture(platform::files::resolve(image));
        } else {
            Picture2.setWidth(15 * DpiRatio);
            Picture2.setHeight(15 * DpiRatio);
            Picture2.setPicture(QString());
        }
        vdm();
        cvl();
    }

    // The full-text underlines draw above the words.
    for (int k = 1; k <= labels; ++k) {
        AllWordLine(k).zOrder(0);
    }

    // The lesson's dictation score, three digits. A lesson without dictated sentences has no
    // quotient: it shows a zero score, not the score of the lesson opened before.
    Label1(316).setCaption(QStringLiteral("0"));
    const std::optional<qint64> score = platform::runtime::intDiv(
        WriteTotal.toVal(), platform::runtime::val(WriteCountLabel.caption()));
    QString text = QString::number(score.value_or(0));
    if (text.size() == 2) {
        text.prepend(QLatin1Char('0'));
    }
    if (text.size() == 1) {
        text.prepend(QStringLiteral("00"));
    }
    Label1(306).setCaption(text);
}

}  // namespace Didede
