// The statistics panel's figures: StudyFace fills every cell of Picture7(46) from the counters,
// the clocks and the spelling counts, computes the points, places the panel and stops the two
// clocks (the menu items show it); StudyStar turns the three point figures into rows of stars;
// the panel's buttons close it, show the scoring rules and open the daily points.
#include <QImageReader>

#include <optional>

#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/study_figures.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::Label;
using platform::runtime::cStr;

// A cell's number, strictly: nullopt for a caption that is not a number (the statement that
// reads it then leaves its target as it is).
std::optional<double> number(const Label& cell) {
    return platform::runtime::cDbl(cell.caption());
}

// ⌊value / days⌋ into `target`; an unreadable value or a day count of 0 or less changes nothing.
void average(Label& target, std::optional<double> value, double days) {
    if (value && days > 0) {
        target.setCaption(cStr(std::floor(*value / days)));
    }
}

// Half of a length in whole twips: rounded to a whole twip, halved, the remainder dropped.
float half(float twips) {
    return static_cast<float>(platform::runtime::intDiv(twips, 2).value_or(0));
}

const QString kStarFull = QStringLiteral("\\Bitmap\\Star_1.jpg");
const QString kStarEmpty = QStringLiteral("\\Bitmap\\Star_0.jpg");

// The real path of a star picture that can be read as a picture, or nullopt.
std::optional<QString> starPicture(const QString& programPath) {
    if (!common::fileExists(programPath)) {
        return std::nullopt;
    }
    const QString real = platform::files::resolve(programPath);
    if (!QImageReader(real).canRead()) {
        return std::nullopt;
    }
    return real;
}

}  // namespace

void Form2::StudyFace() {
    Form1& m = platform::forms::Forms::get<Form1>();
    const float r = m.DpiRatio;
    const double days = m.StudyDate.toVal();
    const auto cell = [&m](int index) -> Label& { return m.Label1(index); };

    // 1-3: a second more on each clock, the spelling cells, both clocks stopped.
    m.mbw();
    m.mbl();
    cell(214).setCaption(cStr(m.WriteWordCount.toVal()));
    cell(216).setCaption(cStr(m.WriteSenCount.toVal()));
    average(cell(213), number(cell(214)), days);
    average(cell(217), number(cell(216)), days);
    cell(212).setCaption(cStr(m.TodayWordCount.toVal()));
    cell(218).setCaption(cStr(m.TodaySenCount.toVal()));
    m.Timer25(20).setEnabled(false);
    m.Timer25(21).setEnabled(false);

    // 4: centred a little right of the middle, never left of the sentence-browse panel.
    platform::forms::PictureBox& panel = m.Picture7(46);
    float left = half(m.width()) - half(panel.width()) + 760 * r;
    if (left < m.SenModePicture.left()) {
        left = m.SenModePicture.left();
    }
    panel.setLeft(left);
    panel.setTop(half(m.height()) - half(panel.height()));
    // Opened over whichever view is shown: in front of it, or the learner sees nothing.
    panel.zOrder(0);

    // 5-8: studies per sentence and per word in all, and the total points. No item studied yet
    // (a count of 0) shows "0次".
    const std::optional<double> studies = number(cell(164));
    const std::optional<double> sentences = number(cell(167));
    std::optional<QString> perSentence;
    if (studies && sentences) {
        perSentence =
            *sentences == 0 ? QStringLiteral(u"0次") : exam::perItemText(*studies / *sentences);
    }
    const std::optional<double> wordStudies = number(cell(172));
    const std::optional<double> words = number(cell(171));
    std::optional<QString> perWord;
    if (cell(172).caption() == QStringLiteral("0")) {
        perWord = QStringLiteral(u"0次");
    } else if (wordStudies && words) {
        perWord = *words == 0 ? QStringLiteral(u"0次") : exam::perItemText(*wordStudies / *words);
    }
    if (studies && words) {
        const double total = exam::studyPoints({.sentenceStudies = *studies,
                                                .words = *words,
                                                .studySeconds = m.StudyTime.toVal(),
                                                .listenSeconds = m.SpokenTime.toVal(),
                                                .spelledSentences = m.WriteSenCount.toVal(),
                                                .spelledWords = m.WriteWordCount.toVal()});
        cell(173).setCaption(cStr(total));
    }
    if (perSentence) {
        cell(176).setCaption(*perSentence);
    }
    if (perWord) {
        cell(185).setCaption(*perWord);
    }

    // 9-11: the averages per day, rounded down.
    average(cell(191), number(cell(167)), days);
    average(cell(281), number(cell(279)), days);
    average(cell(285), number(cell(283)), days);
    average(cell(190), number(cell(164)), days);
    cell(187).setCaption(cell(176).caption());
    average(cell(192), number(cell(171)), days);
    average(cell(193), number(cell(172)), days);
    cell(186).setCaption(cell(185).caption());
    if (days > 0) {
        cell(189).setCaption(exam::studyTimeText(std::floor(m.SpokenTime.toVal() / days)));
        cell(188).setCaption(exam::studyTimeText(std::floor(m.StudyTime.toVal() / days)));
    } else {
        cell(189).setCaption(exam::studyTimeText(0));
        cell(188).setCaption(exam::studyTimeText(0));
    }
    average(cell(194), number(cell(173)), days);

    // 12-14: today's studies per sentence and per word, today's points.
    const std::optional<double> todaySentences = number(cell(282));
    const std::optional<double> todayStudies = number(cell(202));
    if (todaySentences && *todaySentences > 0 && todayStudies) {
        cell(205).setCaption(exam::perItemText(*todayStudies / *todaySentences));
    }
    const std::optional<double> todayWords = number(cell(286));
    const std::optional<double> todayWordStudies = number(cell(199));
    if (todayWords && *todayWords > 0) {
        if (todayWordStudies) {
            cell(206).setCaption(exam::perItemText(*todayWordStudies / *todayWords));
        }
    } else if (cell(286).caption() == QStringLiteral("0") ||
               cell(199).caption() == QStringLiteral("0")) {
        cell(206).setCaption(QStringLiteral(u"0次"));
    }
    if (todayStudies && todayWordStudies) {
        const double today = exam::studyPoints({.sentenceStudies = *todayStudies,
                                                .words = *todayWordStudies,
                                                .studySeconds = m.TodayStudyTime.toVal(),
                                                .listenSeconds = m.TodaySpokenTime.toVal(),
                                                .spelledSentences = m.TodaySenCount.toVal(),
                                                .spelledWords = m.TodayWordCount.toVal()});
        cell(198).setCaption(cStr(today));
    }

    // 15-16: on the first day today and the average are the total, and the new sentences and
    // words are the different ones; later the averages are headed with the day count.
    if (days == 1) {
        static constexpr std::pair<int, int> kCopies[] = {
            {198, 173}, {194, 173}, {203, 66},  {188, 66},  {204, 145}, {189, 145}, {199, 172},
            {193, 172}, {200, 171}, {192, 171}, {202, 164}, {190, 164}, {201, 167}, {191, 167},
            {187, 205}, {176, 205}, {201, 282}, {191, 281}, {167, 279}, {192, 285}, {171, 283}};
        for (const auto& [target, source] : kCopies) {
            cell(target).setCaption(cell(source).caption());
        }
    } else {
        const QString heading = cStr(days) + QStringLiteral(u"天平均");
        for (int index : {196, 288, 291}) {
            cell(index).setCaption(heading);
        }
    }

    // 17-18: the points window's icon after the daily average, the stars, the player paused.
    m.IconImage(25).setLeft(cell(194).left() + cell(194).width() + 60 * r);
    m.StudyStar();
    m.VoicePause();
}

void Form1::StudyStar() {
    const struct {
        int source;
        int firstStar;
        const std::array<double, 5>& thresholds;
    } rows[] = {
        {194, 39, exam::kDayStars}, {198, 44, exam::kDayStars}, {173, 49, exam::kTotalStars}};
    for (const auto& row : rows) {
        const double value = platform::runtime::val(Label1(row.source).caption());
        if (value < 0) {
            continue;
        }
        // A picture that cannot be loaded ends the update: the rows not yet set keep theirs.
        const std::optional<QString> empty = starPicture(kStarEmpty);
        if (!empty) {
            return;
        }
        const int full = exam::fullStars(value, row.thresholds);
        std::optional<QString> filled;
        if (full > 0) {
            filled = starPicture(kStarFull);
            if (!filled) {
                return;
            }
        }
        for (int k = 0; k < 5; ++k) {
            IconImage(row.firstStar + k).setPicture(k < full ? *filled : *empty);
        }
    }
}

void Form1::StatisticsButton_Click(int index) {
    switch (index) {
        case 26:
            showDailyPoints(*this, true, true);
            break;
        case 27:
            // Closed: the two clocks go on, the listening clock until the next pause.
            Picture7(46).setVisible(false);
            Picture7(21).setVisible(false);
            Timer25(20).setEnabled(true);
            Timer25(21).setEnabled(true);
            break;
        case 28:
            platform::forms::MsgBox(
                QStringLiteral(
                    u"学习1句（次）：+5分\r\n"
                    u"学习1词（次）：+1分\r\n"
                    u"拼写1句（次）：+10分\r\n"
                    u"拼写1词（次）：+2分\r\n"
                    u"朗读1分钟：+5分\r\n"
                    u"学习1分钟：+3分\r\n"
                    u"【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入拼写次数。"),
                platform::forms::vbOKOnly | platform::forms::vbInformation,
                QStringLiteral(u"计分标准"));
            break;
        default:
            break;
    }
}

}  // namespace Didede
