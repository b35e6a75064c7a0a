// The word fill's cue row (SetCue): the cue labels on one line under the sentence's Chinese line,
// meaning first, then first letters, phonetic and word; the word fill's notices and its test panel
// under that line; the star image, class tag and study badge after the cues. Every rule skips by
// itself when a control it reads or sets is not loaded.
#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"

namespace Didede {

using layout::bottomOf;
using layout::loaded;
using platform::forms::Control;

namespace {

// h \ 2 of a height taken in whole twips: rounded, then halved with the remainder dropped.
float halfWhole(float h) {
    return layout::wholeHalf(h);
}

float rightOf(const Control& c) {
    return c.left() + c.width();
}

}  // namespace

void Form1::SetCue() {
    const float r = DpiRatio;
    Control& meaning = CurrentWordTextLabel(1);
    Control& letters = CurrentWordTextLabel(3);
    Control& phonetic = CurrentWordTextLabel(2);
    Control& word = CurrentWordTextLabel(0);
    Control& notice = Picture7(0);

    // Across: the meaning under the sentence's first word, the panels with it.
    if (loaded({&meaning, &SenWordLabel(1)})) {
        meaning.setLeft(SenWordLabel(1).left() + 30 * r);
    }
    if (loaded({&Picture7(72), &meaning})) {
        Picture7(72).setLeft(meaning.left());
    }
    if (loaded({&notice, &meaning})) {
        notice.setLeft(meaning.left() - 15);
    }
    for (int i : {59, 1, 5}) {
        if (loaded({&Picture7(i), &notice})) {
            Picture7(i).setLeft(notice.left());
        }
    }
    if (loaded({&Picture7(38), &Picture7(37)})) {
        Picture7(38).setLeft(rightOf(Picture7(37)) + 30 * r);
    }
    if (loaded({&Picture7(34)})) {
        if (WordCuePicture.isVisible()) {
            Picture7(34).setLeft(-8760 * r);
        } else if (loaded({&Picture7(5)})) {
            Picture7(34).setLeft(Picture7(5).left());
        }
    }
    if (loaded({&Picture7(33), &Picture7(38)})) {
        Picture7(33).setLeft(Picture7(38).left());
    }

    // Down: the cue line under the Chinese line, closer in the YaHei sentence font; the cues
    // centred on the meaning, each after the one before.
    if (!loaded({&meaning})) {
        return;
    }
    const bool yaHei = SenYaHei.toFlag().value_or(false);
    meaning.setTop(bottomOf(SenChineseLabel) + (yaHei ? 90 : 165) * r);
    if (loaded({&letters})) {
        letters.setLeft(rightOf(meaning) + 60 * r);
        letters.setTop(meaning.top() + halfWhole(meaning.height()) - halfWhole(letters.height()));
        if (loaded({&phonetic})) {
            phonetic.setLeft(rightOf(letters));
            phonetic.setTop(letters.top() + halfWhole(letters.height()) -
                            halfWhole(phonetic.height()));
            if (loaded({&word})) {
                word.setLeft(rightOf(phonetic));
                word.setTop(letters.top());
            }
        }
    }
    Control& star = IconImage(66);
    if (loaded({&star})) {
        star.setTop(meaning.top() + meaning.height() / 2 - star.height() / 2);
        if (loaded({&Picture7(65)})) {
            Picture7(65).setTop(star.top());
        }
    }
    const bool noticeShown = (loaded({&notice}) && notice.isVisible()) ||
                             (loaded({&Picture7(59)}) && Picture7(59).isVisible());
    if (loaded({&Picture7(72)})) {
        Picture7(72).setTop(bottomOf(meaning) + (noticeShown ? 620 : 180) * r);
    }
    bool anyCue = false;
    for (int i = 0; i <= 3; ++i) {
        anyCue = anyCue || (loaded({&CurrentWordTextLabel(i)}) &&
                            !CurrentWordTextLabel(i).caption().isEmpty());
    }
    if (loaded({&notice})) {
        notice.setTop(anyCue ? bottomOf(meaning) + 132 * r : SenChineseLabel.top());
        if (loaded({&Picture7(59)})) {
            Picture7(59).setTop(notice.top());
        }
    }
    if (loaded({&star})) {
        if (anyCue && loaded({&word})) {
            star.setLeft(rightOf(word) + 30 * r);
        } else if (!anyCue && loaded({&Label1(118)})) {
            star.setLeft(Label1(118).left());
        }
    }

    // The class tag and the study badge after the star image.
    if (!loaded({&star, &Picture7(65)})) {
        return;
    }
    Picture7(65).setLeft(rightOf(star) + (star.isVisible() ? 60 : -90) * r);
    if (loaded({&Picture7(47), &Label1(157), &Label1(158)})) {
        Picture7(47).setLeft(rightOf(Picture7(65)) - 180 * r);
        Picture7(47).setWidth(rightOf(Label1(158)) + 90 * r);
        Picture7(47).setTop(Picture7(65).top() - 30 * r);
        Label1(158).setLeft(rightOf(Label1(157)) + 30 * r);
    }
}

}  // namespace Didede
