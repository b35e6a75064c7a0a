// The flowing-text layout of the full text: the lesson as paragraphs, English only, for the courses
// of the flowing-text list while the Chinese is hidden. The speaker layout (the two first-volume
// Kestrane editions and the even lessons of the even-lesson speaker course) puts each sentence's
// speaker in a column at the left and course pictures between paragraphs; every other course gets
// the plain layout. Marks in a record's end label: "|" a new paragraph, "{" a picture after it, a
// grave accent a wider gap (and, in the first record, the centred bold title).
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/textviews/form1_rows_layout.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::roundHalfEven;
using textviews::isSentenceEnd;

namespace {

constexpr QChar kHeadingMark(u'`');

bool isEvenLesson(double lesson) {
    return std::trunc(lesson / 2) == lesson / 2;
}

// The underline of a flowing label runs along its bottom edge (none under a sentence end).
void underline(platform::forms::Line& line, const Label& label, bool end) {
    textviews::placeUnderline(line, label, label.top() + label.height(), end);
}

}  // namespace

void Form1::ShowTextMode() {
    const float r = DpiRatio;
    const QString british = QString::fromUtf16(catalogue::kSpeakerCourseBritish);
    const QString american = QString::fromUtf16(catalogue::kSpeakerCourseAmerican);
    const bool evenCourse =
        CurrentBook == QString::fromUtf16(catalogue::kEvenLessonSpeakerCourse) &&
        isEvenLesson(LessonIndex.toVal());
    const bool speakers = CurrentBook == british || CurrentBook == american || evenCourse;
    const int labels = static_cast<int>(AllWordCount.toVal());
    const int sentences = static_cast<int>(AllSenCount.toVal());

    // Preparation 1. The slots and counters of an earlier speaker layout given up.
    if (speakers) {
        LessonImageIndex = 0;
        LessonPictureCount = 0;
        SpeakerLabelCount = 0;
        for (int index : LessonImage.indexes()) {
            if (index >= 1) {
                LessonImage.unload(index);
            }
        }
        for (platform::forms::Control* c : CharLabel.members()) {
            if (c->index() >= 1) {
                c->setVisible(false);
            }
        }
    }
    // Numbers and study counts are offered with rows only.
    Form2& menus = form2();
    menus.ShowIndex.setEnabled(false);
    menus.ShowNumForm.setEnabled(false);
    AllWordMainPicture.setLeft(0);
    AllWordMainPicture.setTop(0);
    AllWordMainPicture.setWidth(AllWordTextPicture.width() - 300 * r);
    AllWordMoveImage.setTop(255 * r);
    // The anchor of the first line: the plain indent, or right of the widest speaker.
    Label& anchor = AllWordTextLabel(0);
    anchor.setTop(140 * r);
    if (speakers) {
        anchor.setLeft(CharLabel(1).left() + CharLabel(1).width() +
                       static_cast<float>(MaxCharLabelWidth.toVal()) + 30 * r);
        LessonImage(0).setLeft(anchor.left() - 90 * r);
    } else {
        anchor.setLeft(855 * r);
    }
    // The adornments of the row layouts out of sight.
    for (int k = 1; k <= sentences; ++k) {
        AllChineseLabel(k).setVisible(false);
        SenNumLabel(k).setVisible(false);
        AllVoiceImage(k).setVisible(false);
        NoteImage(k).setLeft(-580 * r);
        KeyImage(k).setLeft(-580 * r);
    }

    // The word pass.
    const float limit = AllWordMainPicture.width() - 300 * r;
    wordLabelShown_.assign(static_cast<size_t>(qMax(labels, 0)) + 1, false);
    for (int w = 1; w <= labels; ++w) {
        Label& label = AllWordTextLabel(w);
        const Label& before = AllWordTextLabel(w - 1);
        // Follow on; a label ending in a letter past the limit starts a line.
        label.setTop(before.top());
        label.setLeft(before.left() + before.width());
        showWordLabel(w);
        if (label.left() + label.width() > limit &&
            textviews::wrapsOnLastCharacter(label.caption())) {
            label.setTop(label.top() + label.height() + 60 * r);
            label.setLeft(speakers ? AllWordTextLabel(1).left() : 360 * r);
        }
        // A sentence end ends where the label before ends; the speaker of the sentence is
        // centred on the sentence's first line.
        const bool end = isSentenceEnd(label);
        if (end) {
            label.setLeft(before.left() + before.width() - 15 * r);
            if (speakers) {
                int j = w - 1;
                while (j >= 1 && !isSentenceEnd(AllWordTextLabel(j))) {
                    --j;
                }
                const int k = ++SpeakerLabelCount;
                Label& speaker = CharLabel(k);
                speaker.setTop(AllWordTextLabel(1).height() / 2 - speaker.height() / 2 +
                               AllWordTextLabel(j + 1).top() - 15 * r);
                speaker.setVisible(true);
            }
        }
        // A paragraph break after the sentence before.
        const QString previous = before.caption();
        if (w >= 2 && previous.contains(QLatin1Char('|'))) {
            if (!speakers) {
                label.setTop(before.top() + label.height() + 60 * r);
            } else {
                const int index = static_cast<int>(LessonImageIndex.toVal()) + 1;
                LessonImageIndex = index;
                platform::forms::Image& slot = LessonImage.load(index);
                slot.setTop(label.top() + label.height() + 60 * r);
                if (previous.contains(QLatin1Char('{'))) {
                    showCoursePicture(slot);
                } else {
                    slot.setPicture(QString());
                    slot.setVisible(false);
                }
                if (slot.isVisible()) {
                    label.setTop(slot.top() + slot.height() + 60 * r);
                } else if (previous.contains(kHeadingMark)) {
                    label.setTop(before.top() + label.height() + 150 * r);
                } else {
                    label.setTop(before.top() + label.height() + 90 * r);
                }
            }
            label.setLeft(AllWordTextLabel(1).left());
        }
        underline(AllWordLine(w), label, end);
        ShapeSet(w);
        if (end) {
            label.setVisible(false);
        }
    }

    // After the pass.
    SetWordTop();
    ShowTip();
    // The closing slot: a picture after the text when the last sentence asks for one.
    if (speakers) {
        const int index = static_cast<int>(LessonImageIndex.toVal()) + 1;
        LessonImageIndex = index;
        platform::forms::Image& slot = LessonImage.load(index);
        slot.setTop(AllWordTextLabel(labels).top() + AllWordTextLabel(1).height() + 60 * r);
        if (labels >= 1 && AllWordTextLabel(labels).caption().contains(QLatin1Char('{'))) {
            showCoursePicture(slot);
        }
    }
    // The even-lesson speaker course moves its second sentence into the speaker column. The scans
    // stop at the last label; a lesson of one sentence has nothing to move.
    if (evenCourse) {
        const int last = qMin(1000, labels);
        int i = 1;
        while (i <= last && !AllWordTextLabel(i).caption().contains(QLatin1Char('#'))) {
            ++i;
        }
        if (i < last) {
            const float shift = AllWordTextLabel(i + 1).left() - CharLabel(1).left();
            for (int k = i + 1; k <= last; ++k) {
                Label& label = AllWordTextLabel(k);
                label.setLeft(label.left() - shift);
                platform::forms::Line& line = AllWordLine(k);
                line.setX1(line.x1() - shift);
                line.setX2(line.x2() - shift);
                ShapeSet(k);
                if (label.caption().contains(QLatin1Char('#'))) {
                    break;
                }
            }
        }
    }
}

void Form1::showCoursePicture(platform::forms::Image& slot) {
    // The next picture of the lesson, at its natural size; a missing or unreadable one leaves the
    // slot empty and hidden.
    ++LessonPictureCount;
    const QString path = QStringLiteral("\\Picture\\") + LessonIndex.toText() + QLatin1Char('\\') +
                         QString::number(LessonPictureCount) + QStringLiteral(".gif");
    slot.setStretch(false);
    slot.setPicture(platform::files::fileExists(path) ? platform::files::resolve(path) : QString());
    slot.setVisible(!slot.picture().isEmpty());
}

void Form1::ShowTip() {
    // Only a first record with the heading mark has a title.
    if (!BasicLabel(1).caption().contains(kHeadingMark)) {
        return;
    }
    // The title's end label, among the first 100 labels (never past the last).
    const int last = qMin(100, static_cast<int>(AllWordCount.toVal()));
    int i = 1;
    while (i <= last && !AllWordTextLabel(i).caption().contains(QLatin1Char('#'))) {
        ++i;
    }
    if (i > last) {
        return;
    }
    const double title = AllWordTextLabel(i).left() - AllWordTextLabel(1).left();
    // Centred by its plain width, a few template widths further left.
    const int factor = CurrentBook == QString::fromUtf16(catalogue::kSpeakerCourseBritish) ? 5 : 3;
    Label& anchor = AllWordTextLabel(0);
    const auto half = [](double v) { return static_cast<qint64>(roundHalfEven(v)) / 2; };
    anchor.setLeft(static_cast<float>(half(AllWordMainPicture.width()) - half(title)) -
                   anchor.width() - static_cast<float>(factor) * anchor.width());
    // Bold, one after the other; the tops stay and the labels after the title keep their places.
    for (int w = 1; w <= i; ++w) {
        Label& label = AllWordTextLabel(w);
        const Label& before = AllWordTextLabel(w - 1);
        label.setFontBold(true);
        label.setLeft(before.left() + before.width());
        underline(AllWordLine(w), label, isSentenceEnd(label));
        ShapeSet(w);
    }
}

}  // namespace Didede
