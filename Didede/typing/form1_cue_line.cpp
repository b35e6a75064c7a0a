// The cue line of the word fill: the meaning, first letters, phonetic and word cues in one row
// under the sentence's Chinese line, the notices and the status strip under that row, and the
// star image, class tag and study badge at its right end.
//
// Every step places a control from the places the earlier steps left. A step whose controls are
// not made yet (a panel of a later exercise) is skipped and the control keeps its place.
#include <algorithm>
#include <cmath>

#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"
#include "Didede/typing/word_fill_p.h"

namespace Didede {

using layout::bottomOf;
using layout::loaded;

namespace {

// Half of a height rounded to whole twips, the remainder dropped: the rows are centred on each
// other by whole twips.
float halfOfWhole(float height) {
    const long whole = std::lround(height);
    return static_cast<float>(whole / 2);
}

}  // namespace

void Form1::SetCue() {
    const float r = DpiRatio;
    platform::forms::Label& meaning = CurrentWordTextLabel(1);
    platform::forms::Label& letters = CurrentWordTextLabel(3);
    platform::forms::Label& phonetic = CurrentWordTextLabel(2);
    platform::forms::Label& word = CurrentWordTextLabel(0);
    platform::forms::PictureBox& notice = Picture7(0);
    platform::forms::PictureBox& returnNotice = Picture7(59);
    platform::forms::PictureBox& status = Picture7(72);
    platform::forms::Image& star = IconImage(66);

    // The row starts under the sentence's first word; the panels under it start there too.
    if (loaded({&meaning, &SenWordLabel(1)})) {
        meaning.setLeft(SenWordLabel(1).left() + 30 * r);
    }
    if (loaded({&status, &meaning})) {
        status.setLeft(meaning.left());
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
        Picture7(38).setLeft(Picture7(37).left() + Picture7(37).width() + 30 * r);
    }
    if (loaded({&Picture7(34)})) {
        // The word cue picture takes the place of this panel, which then waits out of sight.
        if (WordCuePicture.isVisible()) {
            Picture7(34).setLeft(-8760 * r);
        } else if (loaded({&Picture7(5)})) {
            Picture7(34).setLeft(Picture7(5).left());
        }
    }
    if (loaded({&Picture7(33), &Picture7(38)})) {
        Picture7(33).setLeft(Picture7(38).left());
    }

    // The cue line under the Chinese line, closer in the YaHei font; the shorter cues centred on
    // the meaning's row, each right after the one before.
    const bool yaHei = SenYaHei.toFlag().value_or(false);
    if (loaded({&meaning})) {
        meaning.setTop(bottomOf(SenChineseLabel) + (yaHei ? 90 : 165) * r);
    }
    if (loaded({&letters, &meaning})) {
        letters.setLeft(meaning.left() + meaning.width() + 60 * r);
        letters.setTop(meaning.top() + halfOfWhole(meaning.height()) -
                       halfOfWhole(letters.height()));
    }
    if (loaded({&phonetic, &letters})) {
        phonetic.setLeft(letters.left() + letters.width());
        phonetic.setTop(letters.top() + halfOfWhole(letters.height()) -
                        halfOfWhole(phonetic.height()));
    }
    if (loaded({&word, &phonetic})) {
        word.setLeft(phonetic.left() + phonetic.width());
    }
    if (loaded({&word, &letters})) {
        word.setTop(letters.top());
    }
    // The read-aloud mark "复读" (a click reads the word again) last on the line, after the word.
    platform::forms::Label& readAgain = CurrentWordTextLabel(4);
    if (loaded({&readAgain, &word, &letters})) {
        readAgain.setLeft(word.left() + word.width());
        readAgain.setTop(letters.top() + halfOfWhole(letters.height()) -
                         halfOfWhole(readAgain.height()));
    }
    if (loaded({&star, &meaning})) {
        star.setTop(meaning.top() + meaning.height() / 2 - star.height() / 2);
        if (loaded({&Picture7(65)})) {
            Picture7(65).setTop(star.top());
        }
    }

    // The status strip lower when a notice stands between it and the cue line.
    if (loaded({&status, &meaning})) {
        platform::forms::PictureBox& wrongNotice = Picture7(wordfill::kFillWrongNotice);
        const bool noticeShown = (loaded({&notice}) && notice.isVisible()) ||
                                 (loaded({&returnNotice}) && returnNotice.isVisible()) ||
                                 (loaded({&wrongNotice}) && wrongNotice.isVisible());
        status.setTop(bottomOf(meaning) + (noticeShown ? 620 : 180) * r);
    }

    bool anyCue = false;
    for (int i = 0; i <= 3; ++i) {
        anyCue = anyCue || !CurrentWordTextLabel(i).caption().isEmpty();
    }
    // The notices under the cue row whether a cue shows or not: on the Chinese line they would
    // hide it.
    if (loaded({&notice, &meaning})) {
        notice.setTop(bottomOf(meaning) + 132 * r);
        if (loaded({&returnNotice})) {
            returnNotice.setTop(notice.top());
        }
    }
    const bool readAgainShown = loaded({&readAgain}) && !readAgain.caption().isEmpty();
    if (loaded({&star})) {
        if (readAgainShown) {
            star.setLeft(readAgain.left() + readAgain.width() + 30 * r);
        } else if (anyCue && loaded({&word})) {
            star.setLeft(word.left() + word.width() + 30 * r);
        } else if (!anyCue && loaded({&Label1(118)})) {
            // With no cue the star stands at the left end of the panel's hint line.
            star.setLeft(Label1(118).left());
        }
    }

    // The class tag after the star (less its blank margin when the star is hidden), the study
    // badge over the tag's end, and the badge's count after its caption.
    if (loaded({&Picture7(65), &star})) {
        Picture7(65).setLeft(star.isVisible() ? star.left() + star.width() + 60 * r
                                              : star.left() + star.width() - 90 * r);
    }
    if (loaded({&Picture7(47), &Picture7(65), &Label1(158)})) {
        // Over the tag's end, but never back over the cues: a word without a star or a class
        // leaves the tag narrow and hidden, and the badge would cover the last cue's text.
        float badge = Picture7(65).left() + Picture7(65).width() - 180 * r;
        if (loaded({&star})) {
            badge = std::max(badge, star.left());
        }
        Picture7(47).setLeft(badge);
        Picture7(47).setWidth(Label1(158).left() + Label1(158).width() + 90 * r);
        Picture7(47).setTop(Picture7(65).top() - 30 * r);
    }
    if (loaded({&Label1(158), &Label1(157)})) {
        Label1(158).setLeft(Label1(157).left() + Label1(157).width() + 30 * r);
    }
}

}  // namespace Didede
