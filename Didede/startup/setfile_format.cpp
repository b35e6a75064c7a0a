/*
 * Splits, checks, repairs and builds the settings text, a single line of 208 values, each ended by
 * "/". findSetFilePositions locates the separators once, and the reading and repairing functions
 * then cut values out by those positions. The table kRows gives each value's kind, range and
 * fallback text; the checks, the lists by kind and the new learner's values are all derived from
 * it, so a setting is changed in its row alone. Repairs run from the last value to the first,
 * because replacing a value moves everything behind it. The data shared between calls is constant:
 * the table, and lists built from it at first use.
 */
#include "Didede/startup/setfile_format.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "common/records.h"
#include "platform/files/paths.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace Didede::startup {

QString setFileFilePath() {
    return QStringLiteral("\\SETTING\\SetFile.dat");
}

// Positions are 1-based and indexed by value number, so 0 can mean "separator not found". In
// "ab/cd/" the separators stand at indexes 2 and 5, which gives pos[1] = 3 and pos[2] = 6. They
// hold only while the text is unchanged up to the value being looked at.
SetFilePositions findSetFilePositions(const QString& text) {
    SetFilePositions pos{};
    qsizetype from = 0;
    // The search ends with the 208th separator, so any text behind it belongs to no value and is
    // never examined.
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        const qsizetype p = text.indexOf(QLatin1Char('/'), from);
        if (p < 0) {
            break;  // every later separator is missing as well
        }
        pos[k] = static_cast<int>(p) + 1;
        from = p + 1;
    }
    return pos;
}

// Value k lies between separator k - 1 and separator k. A value without its closing separator
// counts as missing, even when some of its text is there: in "ab/cd" value 1 is "ab" and value 2
// is nothing. An empty value, as between the separators of "//", is delivered as an empty text,
// which callers must tell apart from nothing.
std::optional<QString> setFileValue(const QString& text, const SetFilePositions& pos, int k) {
    if (k < 1 || k > kSetFileValueCount || pos[k] == 0) {
        return std::nullopt;
    }
    // Value 1 has no separator before it and starts at position 1. With pos[1] = 3 and pos[2] = 6,
    // value 2 starts at 4 and is 2 characters long; mid() counts from 0, hence the start - 1
    // below.
    const int start = k == 1 ? 1 : pos[k - 1] + 1;
    const int length = pos[k] - start;
    // Positions found by findSetFilePositions always increase and have no gap; this check keeps
    // positions from elsewhere from giving a negative length or a start at the beginning of the
    // text.
    if (length < 0 || (k > 1 && pos[k - 1] == 0)) {
        return std::nullopt;
    }
    return text.mid(start - 1, length);
}

// Returns 0 for a value that has no slot, so 0 must not be used as a slot number. The numbering
// skips slot 54: value 163 is slot 53 and value 164 is slot 55, which is why the offset drops from
// 110 to 109.
int slotOfValue(int k) {
    if (k < kFirstSlotValue || k > kSetFileValueCount) {
        return 0;
    }
    return k <= 163 ? k - 110 : k - 109;
}

// The inverse of slotOfValue: slot 1 is value 111, slot 53 is 163, slot 55 is 164 and slot 99 is
// 208. Slot 54 has no place in the file and gives 0, as does a number outside 1 to 99. A change to
// one of the two mappings must be made in the other.
int valueOfSlot(int n) {
    if (n < 1 || n > 99 || n == 54) {
        return 0;
    }
    return n <= 53 ? n + 110 : n + 109;
}

// The text must stay one line with a fixed number of separators: a "/" inside a value would shift
// every later value by one place.
QString safeSetFileValue(const QString& value) {
    QString safe = common::protectSeparators(value, u"/");
    // The pair goes first so that a Windows line end becomes one blank; the two single
    // replacements alone would leave two.
    safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
    safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return safe;
}

// Entry k of the list, counted from 0, is value k + 1. The line always gets 208 separators: values
// missing at the end of a short list are written empty, and entries beyond the 208th are left out.
QString buildSetFileLine(const QStringList& values) {
    QString line;
    for (int k = 0; k < kSetFileValueCount; ++k) {
        if (k < values.size()) {
            line += safeSetFileValue(values[k]);
        }
        line += QLatin1Char('/');
    }
    return line;
}

namespace {

using K = SetFileKind;

// Ranges of the kinds of number.
constexpr double kMostReadCount = 99;
// This range and those below are inclusive, as the checks refuse only a figure below the least or
// above the most.
constexpr double kMostIntervalCode = 110000;    // the longest after-read interval code
constexpr double kMostColour = 16777215;        // RGB(255, 255, 255)
constexpr double kMostTwips = 1e7;              // seven digits, as the file keeps a position
constexpr double kMostScrollTwips = 9'999'999;  // more than any lesson's text is high
constexpr double kMostIndex = 1e6;              // a tree node or a sentence number

// The rows by kind. A read count is used as it stands (a fraction too); an interval code, colour
// or font size is taken by the nearest whole number the timer, colour or font can hold.
constexpr SetFileValueRow reserved(int k) {
    // The only usable text is the empty one, so anything found in a reserved place is replaced by
    // nothing.
    return {k, K::Reserved, nullptr, 0, 0, false, "", "reserved, written empty"};
}
constexpr SetFileValueRow flag(int k, const char* newLearner, const char* what) {
    // The save writes "True" or "False"; the start-up reads a digit as a truth value too.
    return {k, K::Flag, "True|False", 0, 0, false, newLearner, what};
}
// `items` holds the allowed texts divided by "|". They are compared as text and not as numbers, so
// "2.0" does not match an item "2".
constexpr SetFileValueRow listed(int k, const char* items, const char* newLearner,
                                 const char* what) {
    return {k, K::Listed, items, 0, 0, false, newLearner, what};
}
// Written with digits alone, from 0 up to `most`. An empty text is usable only in a row whose new
// learner's value is empty.
constexpr SetFileValueRow count(int k, double most, const char* newLearner, const char* what) {
    return {k, K::Count, nullptr, 0, most, true, newLearner, what};
}
// The new learner's "0" is also what a damaged counter falls back to. A counter row must be
// matched by the size of the array in setFileCounterValues.
constexpr SetFileValueRow counter(int k, const char* what) {
    return {k, K::Counter, nullptr, 0, kMostCounterFigure, false, "0", what};
}
constexpr SetFileValueRow readCount(int k, const char* what) {
    return {k, K::ReadCount, nullptr, 0, kMostReadCount, false, "", what};
}
constexpr SetFileValueRow intervalCode(int k, const char* what) {
    return {k, K::IntervalCode, nullptr, 0, kMostIntervalCode, false, "", what};
}
// For the number kinds the text given here is what an unusable value is replaced with;
// newLearnerValues leaves these places empty instead.
constexpr SetFileValueRow colour(int k, const char* firstStart, const char* what) {
    return {k, K::Colour, nullptr, 0, kMostColour, false, firstStart, what};
}
// The least is a parameter because a position may be negative while a width or height may not.
constexpr SetFileValueRow twips(int k, double least, double most, const char* firstStart,
                                const char* what) {
    return {k, K::Twips, nullptr, least, most, false, firstStart, what};
}
constexpr SetFileValueRow fontSize(int k, const char* firstStart, const char* what) {
    return {k, K::FontSize, nullptr, 1, 200, false, firstStart, what};
}
// `whole` refuses a fraction, so 3.5 is unusable where it is set; without it any figure between
// the two limits is taken.
constexpr SetFileValueRow number(int k, double least, double most, bool whole,
                                 const char* firstStart, const char* what) {
    return {k, K::Number, nullptr, least, most, whole, firstStart, what};
}
constexpr SetFileValueRow font(int k, const char* newLearner, const char* what) {
    return {k, K::FontName, nullptr, 0, 0, false, newLearner, what};
}
// The fallback is the empty text, so a date that cannot be read ends up as a day not stored yet.
constexpr SetFileValueRow date(int k, const char* what) {
    return {k, K::Date, nullptr, 0, 0, false, "", what};
}
constexpr SetFileValueRow bookName(int k, const char* newLearner, const char* what) {
    return {k, K::BookName, nullptr, 0, 0, false, newLearner, what};
}
// The row sets no limits; its text is only checked for characters the line can hold, so what was
// read is carried through to the next save.
constexpr SetFileValueRow text(int k, const char* what) {
    return {k, K::Text, nullptr, 0, 0, false, "", what};
}
constexpr SetFileValueRow spare(int k) {
    return text(k, "spare: kept as read");
}

// For settings where just these two texts are usable; a row made with digit() accepts 0 to 9
// instead.
constexpr const char* kSwitch = "0|1";

// A switch or choice the start-up reads as a number or compares with its items, where any other
// small whole number has its meaning too (the Part's "0 off, any other on", "only 1 on", an
// engine no button names): one digit.
constexpr SetFileValueRow digit(int k, const char* newLearner, const char* what) {
    // With a most of 9 and no leading zeros allowed, "7" is usable while "07" and "12" are not.
    // When repaired, "07" becomes "7" by its leading number, and "12" becomes the new learner's
    // value.
    return {k, K::Count, nullptr, 0, 9, true, newLearner, what};
}
// The list is split before it is compared, so "1" matches only the item "1" and not a part of
// "13".
constexpr const char* kModes = "1|2|3|4|5|6|7|8|9|10|11|12|13";

// Every value of the line, in order, with the usable set its restoring step gives it and the
// value a new learner's file holds there.
constexpr SetFileValueRow kRows[kSetFileValueCount] = {
    number(1, 0, kMostIndex, true, "", "NodeIndex: the lesson node of the course tree"),
    number(2, 0, kMostIndex, true, "", "StartSenIndex: the current sentence"),
    // A stored 12 (the mini strip's mode) opens sentence study.
    listed(3, kModes, "2", "ModeIndex: the study mode"),
    twips(4, -kMostScrollTwips, kMostScrollTwips, "", "the sentence text's scroll position"),
    twips(5, -kMostScrollTwips, kMostScrollTwips, "", "the scroll thumb's position"),
    number(6, 0, 2, true, "", "WindowsMode: normal, maximised"),
    listed(7, kSwitch, "1", "AllChineseCheck: the full text's Chinese"),
    listed(8, "1|2|3", "1", "ClickMode: Chinese, English or both covered"),
    // Not taken back: the start sets "every score passes" (-1000), the menu 60 to 100.
    listed(9, "-1000|60|70|80|90|100", "-1000", "SetFraction: the dictation pass score"),
    readCount(10, "read count of sentence browse"),
    intervalCode(11, "interval code of sentence browse"),
    readCount(12, "read count of the dictation test"),
    intervalCode(13, "interval code of the dictation test"),
    readCount(14, "read count of the full text"),
    intervalCode(15, "interval code of the full text"),
    readCount(16, "read count of sentence recall"),
    intervalCode(17, "interval code of sentence recall"),
    readCount(18, "read count of free spelling"),
    intervalCode(19, "interval code of free spelling"),
    listed(20, kSwitch, "1", "show-Chinese switch of sentence browse"),
    digit(21, "", "show-Chinese switch of sentence recall"),
    digit(22, "", "show-Chinese switch of the dictation test"),
    listed(23, kSwitch, "0", "show-English switch of free spelling"),
    listed(24, kSwitch, "1", "show-Chinese switch of free spelling"),
    listed(25, kSwitch, "1", "PlayMode: sentence browse waits, or goes on"),
    digit(26, "", "English subtitles of the video mode"),
    digit(27, "", "Chinese subtitles of the video mode"),
    colour(28, "131586", "WordColor: the new-word colour"),
    flag(29, "False", "word fill's meaning cue"),
    flag(30, "False", "word fill's phonetic cue"),
    flag(31, "False", "word fill's word cue"),
    flag(32, "False", "word fill's sound cue"),
    listed(33, "1|2|5", "2", "WriteMode: free spelling, dictation, reverse dictation"),
    digit(34, "", "VoiceEngine: the backup MCI engine, the media player"),
    digit(35, "", "ShowIndexMode: sentence numbers hidden, shown"),
    readCount(36, "read count of sentence ordering"),
    intervalCode(37, "interval code of sentence ordering"),
    readCount(38, "read count of reverse dictation"),
    intervalCode(39, "interval code of reverse dictation"),
    colour(40, "65535", "SenColor: the key-sentence colour"),
    listed(41, "0|1|2", "0", "ShowLessonMode: which sentences the text shows"),
    digit(42, "0", "WriteTestMode: practice, test"),
    readCount(43, "read count of the mini window"),
    intervalCode(44, "interval code of the mini window"),
    digit(45, "", "MiniShowChinese: the mini window's Chinese line"),
    reserved(46),
    counter(47, "StartCount: the number of starts"),
    reserved(48),
    digit(49, "", "MiniNextLesson: the mini window's lesson end"),
    digit(50, "", "RecordMode: the recording engine"),
    flag(51, "False", "the automatic cue's meaning option"),
    flag(52, "False", "the automatic cue's first-letter option"),
    flag(53, "False", "the automatic cue's sound option"),
    flag(54, "False", "the automatic cue's phonetic option"),
    flag(55, "False", "the automatic cue's word option"),
    digit(56, "", "AutoCueMode: the automatic cue off, on"),
    flag(57, "False", "word fill's first-letter cue"),
    listed(58, "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20", "1",
           "NoteBookIndex: the current notebook"),
    digit(59, "", "show-Chinese switch of word fill"),
    digit(60, "", "show-Chinese switch of sentence ordering"),
    digit(61, "", "show-Chinese switch of reverse dictation"),
    digit(62, "", "CueOrderMode: the order of the cue steps"),
    digit(63, "", "WordStudyIndex: the word list's view"),
    digit(64, "", "CloseWord: the word list shown, hidden"),
    flag(65, "True", "the dictation's read-after-spelling"),
    flag(66, "True", "reverse dictation's read-after-spelling"),
    flag(67, "False", "WordAutoMode: the automatic word mode"),
    readCount(68, "read count of word sounds"),
    number(69, 0, 65535, false, "2000", "the gap between words (ms), a timer's interval"),
    readCount(70, "read count of word study"),
    intervalCode(71, "interval code of word study"),
    listed(72, "1|2|3", "1", "ViewIndex: the word panel's view"),
    flag(73, "True", "the automatic jump to the next lesson"),
    counter(74, "StudyTime: study seconds"),
    counter(75, "SpokenTime: listening seconds"),
    counter(76, "SpokenNum: sentences played"),
    flag(77, "False", "words ordered by their first letter"),
    flag(78, "True", "the sentence read after the word"),
    counter(79, "caption: word studies, all time"),
    date(80, "LastDate: the day of the last start"),
    counter(81, "caption: sentences studied today for the first time"),
    counter(82, "caption: sentence studies today"),
    counter(83, "caption: words studied today for the first time"),
    counter(84, "caption: word studies today"),
    counter(85, "TodayStudyTime: study seconds today"),
    counter(86, "TodaySpokenTime: listening seconds today"),
    date(87, "FristDay: the first day of use"),
    colour(88, "16777215", "the full text's background"),
    fontSize(89, "14.25", "size of the full text's English"),
    font(90, "新宋体", "font of the full text's English"),
    fontSize(91, "10.5", "size of the full text's Chinese"),
    font(92, "新宋体", "font of the full text's Chinese"),
    font(93, "Arial", "font of the sentence views' words"),
    fontSize(94, "18", "size of the sentence views' words"),
    fontSize(95, "10.5", "size of the sentence views' Chinese"),
    font(96, "新宋体", "font of the sentence views' Chinese"),
    fontSize(97, "36", "size of the subtitle words"),
    font(98, "Arial", "font of the subtitle words"),
    fontSize(99, "24", "size of the Chinese subtitle"),
    font(100, "新宋体", "font of the Chinese subtitle"),
    fontSize(101, "14.25", "size of the mini window's English"),
    font(102, "宋体", "font of the mini window's English"),
    fontSize(103, "10.5", "size of the mini window's Chinese"),
    font(104, "新宋体", "font of the mini window's Chinese"),
    colour(105, "", "ToolColor: the word marking colour"),
    // Any whole step: the start-up takes the nearest of the four, which the save writes.
    number(106, -kMostIndex, kMostIndex, true, "1", "CurrentVideoSize: the video size step"),
    colour(107, "16711680", "the English cover colour"),
    colour(108, "255", "the Chinese cover colour"),
    listed(109, "0|1|2|3", "", "DicIndex: the web dictionary"),
    text(110, "GraLesson: spare, kept as read"),
    count(111, 100000, "1", "TM1: the lesson picked sentences go to"),
    spare(112),
    spare(113),
    bookName(114, "[自建]课本1", "TM4: the textbook picked sentences go to"),
    spare(115),
    bookName(116, "[自建]课本1", "TM6: the first self-built textbook"),
    bookName(117, "[自建]课本2", "TM7: the second self-built textbook"),
    bookName(118, "[自建]课本3", "TM8: the third self-built textbook"),
    spare(119),
    listed(120, "0|1|2", "", "TM10: continuous play's lesson end"),
    spare(121),
    spare(122),
    listed(123, kSwitch, "1", "TM13"),
    listed(124, kSwitch, "0", "TM14: the Chinese read aloud"),
    digit(125, "", "TM15: the course's volumes, the learner's"),
    count(126, 100, "", "TM16: the sentence player's volume"),
    count(127, 100, "", "TM17: the word player's volume"),
    digit(128, "", "TM18: the missing-sound notice shown"),
    // The normal window's rectangle (TM19 to TM22), "0" while unset: a first start centres the
    // window on the screen and writes where it put it.
    twips(129, -kMostTwips, kMostTwips, "0", "TM19: the normal window's left"),
    twips(130, -kMostTwips, kMostTwips, "0", "TM20: the normal window's top"),
    twips(131, 0, kMostTwips, "0", "TM21: the normal window's width"),
    twips(132, 0, kMostTwips, "0", "TM22: the normal window's height"),
    spare(133),
    digit(134, "", "TM24: continuous sentence play"),
    listed(135, "0|1|2", "", "TM25: key sentences marked, highlighted, not shown"),
    listed(136, "0|50|60|70|80|90|100", "90", "TM26: the ordering pass mark"),
    listed(137, "0|1|2", "", "TM27: sentence recall's sub-mode"),
    listed(138, "1|2|3", "2", "TM28: how new words are marked"),
    digit(139, "0", "TM29: the video picture shown, hidden"),
    count(140, kMostColour, "255", "TM30: the new-word colour before the last change"),
    digit(141, "", "TM31: the word read in a loop"),
    listed(142, "0|1|2", "0", "TM32: the dictation test's fill style"),
    listed(143, kSwitch, "0", "TM33: word fill's fill style"),
    digit(144, "", "TM34: word fill's read-after-spelling"),
    count(145, kMostCounterFigure, "0", "TM35: sentences studied, summed over the days"),
    count(146, kMostCounterFigure, "0", "TM36: words studied, summed over the days"),
    listed(147, "0|1|2|3|4|5|6", "", "TM37: the pause of the looped word"),
    bookName(148, "[自建]课本4", "TM38: the fourth self-built textbook"),
    bookName(149, "[自建]课本5", "TM39: the fifth self-built textbook"),
    spare(150),
    spare(151),
    counter(152, "TM42: the study count of a mastered word"),
    counter(153, "TM43: words spelled today"),
    counter(154, "TM44: sentences spelled today"),
    counter(155, "TM45: words spelled, all time"),
    counter(156, "TM46: sentences spelled, all time"),
    counter(157, "TM47: the lesson's ordering passes"),
    digit(158, "1", "TM48: word fill's practice, test"),
    digit(159, "", "TM49: sentence recall's word-level cue"),
    digit(160, "", "TM50: the dictation's word-level cue"),
    digit(161, "", "TM51: reverse dictation's word-level cue"),
    digit(162, "", "TM52: each sentence's study count shown"),
    counter(163, "TM53: the exam's running score"),
    digit(164, "0", "TM55: an exam running at the last exit"),
    text(165, "TM56: the exam state's caption"),
    listed(166, "0|1|3|4|6|7", "0", "TM57: the sentence order's ticked item"),
    listed(167, "0|1|2", "", "TM58: the text filter kept by the exam"),
    listed(168, kSwitch, "", "TM59: the exam's scope"),
    listed(169, "0|1|2", "", "TM60: the book score list's display"),
    listed(170, "0|1|2", "", "TM61: the study score list's display"),
    spare(171),
    spare(172),
    spare(173),
    spare(174),
    spare(175),
    spare(176),
    spare(177),
    spare(178),
    spare(179),
    spare(180),
    spare(181),
    spare(182),
    spare(183),
    spare(184),
    spare(185),
    spare(186),
    spare(187),
    spare(188),
    spare(189),
    spare(190),
    spare(191),
    spare(192),
    spare(193),
    spare(194),
    spare(195),
    spare(196),
    spare(197),
    spare(198),
    spare(199),
    spare(200),
    spare(201),
    spare(202),
    spare(203),
    spare(204),
    spare(205),
    spare(206),
    spare(207),
    listed(208, "1", "1", "TM99: the start-up finished"),
};

// Runs at compile time. Lookups take row k - 1 for value k without comparing the row's own number,
// so one row out of place would apply the wrong rule to every value from there on.
constexpr bool rowsInOrder() {
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        if (kRows[k - 1].value != k) {
            return false;
        }
    }
    return true;
}
// A row dropped, doubled or swapped stops the build here instead of damaging a settings file at
// run time.
static_assert(rowsInOrder(), "row k - 1 is value k");

// Selects the kinds judged by isUsableSetFileNumber. Count and Counter hold figures too but are
// left out, since they have stricter or different rules of their own. A new kind has to be added
// here or given a case in isUsableSetFileValue; otherwise each value of it counts as unusable and
// is replaced.
bool isNumberKind(SetFileKind kind) {
    switch (kind) {
        case K::ReadCount:
        case K::IntervalCode:
        case K::Colour:
        case K::Twips:
        case K::FontSize:
        case K::Number:
            return true;
        default:
            return false;
    }
}

// The number a value that is no number as a whole begins with ("7x", a figure with a stray byte
// after it), as the start-up reads it: blanks, tabs and line feeds left out, a sign, then a digit
// or a point and a digit. Nothing when it begins with none.
std::optional<QString> leadingNumber(const QString& value) {
    // Blanks inside the figure go as well as those around it, so "1 2x" begins with 12.
    QString figure;
    for (const QChar c : value) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
            figure += c;
        }
    }
    // The bounds test comes first because a text such as "-" or "." leaves the index at the end of
    // the figure.
    const auto isDigit = [&figure](qsizetype i) {
        return i < figure.size() && figure[i] >= QLatin1Char('0') && figure[i] <= QLatin1Char('9');
    };
    // Skips one sign, then one point, to reach the place where a digit must stand: "-.5" looks at
    // index 2 and passes, "x7" looks at index 0 and gives nothing.
    qsizetype i =
        figure.startsWith(QLatin1Char('+')) || figure.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i < figure.size() && figure[i] == QLatin1Char('.')) {
        ++i;
    }
    // val gives 0 for a text without a number, so without this test a value like "abc" would pass
    // for a stored 0 and the setting's own fallback would not be used.
    if (!isDigit(i)) {
        return std::nullopt;
    }
    // Converting to a number and back drops whatever follows the figure and any leading zeros, so
    // "07x" comes out as "7".
    return platform::runtime::cStr(platform::runtime::val(figure));
}

// The row's fallback text becomes firstStart, which isUsableSetFileNumber accepts without looking
// at the range.
SetFileNumber numberOf(const SetFileValueRow& row) {
    return {row.value, row.least, row.most, row.whole, row.newLearner};
}

// `whole` is not carried over, since isUsableSetFileSetting takes digits only and so admits no
// fraction.
SetFileSetting settingOf(const SetFileValueRow& row) {
    return {row.value, row.listed, row.least, row.most, row.newLearner};
}

}  // namespace

// The view is counted from 0, so value k is at index k - 1. It refers to constant data and stays
// valid for the whole run.
std::span<const SetFileValueRow> setFileValueRows() {
    return kRows;
}

// Never fails: 0 or less gives the row of value 1, and anything above 208 the row of value 208. A
// caller that must notice a wrong number has to compare the row's own `value`.
const SetFileValueRow& setFileValueRow(int k) {
    return kRows[std::clamp(k, 1, kSetFileValueCount) - 1];
}

const char* setFileKindName(SetFileKind kind) {
    switch (kind) {
        case K::Reserved:
            return "reserved";
        case K::Flag:
            return "flag";
        case K::Listed:
            return "listed values";
        case K::Count:
            return "count";
        case K::Counter:
            return "counter";
        case K::ReadCount:
            return "read count";
        case K::IntervalCode:
            return "interval code";
        case K::Colour:
            return "colour";
        case K::Twips:
            return "twips";
        case K::FontSize:
            return "font size";
        case K::Number:
            return "number";
        case K::FontName:
            return "font name";
        case K::Date:
            return "date";
        case K::BookName:
            return "book name";
        case K::Text:
            return "spare text";
    }
    // Reached only by a kind that has no case above.
    return "?";
}

// Judges the text as it would be written back, so a value can be refused here although the
// start-up could read a number from it. usableReplacements relies on this to bring "7x" down to
// "7".
bool isUsableSetFileValue(const SetFileValueRow& row, const QString& value, FontCheck hasFont) {
    // The number kinds are dealt with here, so the switch below needs no case for them.
    if (isNumberKind(row.kind)) {
        return isUsableSetFileNumber(numberOf(row), value);
    }
    switch (row.kind) {
        case K::Reserved:
            return value.isEmpty();
        case K::Flag:
            // A number reads as a truth value too (0 false, any other true): one digit.
            if (value.size() == 1 && value.front().isDigit()) {
                return true;
            }
            // Compares with "True" and "False" in exactly this spelling; "true" is unusable and is
            // replaced by the new learner's value.
            return isUsableSetFileSetting(settingOf(row), value);
        case K::Listed:
        case K::Count:
            return isUsableSetFileSetting(settingOf(row), value);
        case K::Counter: {
            // The empty text is a counter never stored (a first start's).
            if (value.isEmpty()) {
                return true;
            }
            // A counter may have a fraction and is usable from 0 up to kMostCounterFigure, both
            // included. A text that does not convert as a whole is refused.
            const std::optional<double> figure = platform::runtime::cDbl(value);
            return figure && *figure >= 0 && *figure <= kMostCounterFigure;
        }
        case K::FontName:
            return isUsableFontName(value, hasFont);
        case K::Date: {
            if (value.isEmpty()) {
                return true;
            }
            // A blank is checked for as well as the separator, in keeping with setFileDate, which
            // writes neither. The text must then also read as a date.
            return common::isStorableValue(value, u"/ ") &&
                   platform::runtime::readDateText(value).has_value();
        }
        case K::BookName:
            // The length counts UTF-16 units, so a character outside the basic plane counts as
            // two. The name must also be fit to be a single part of a path, with the separator
            // check made apart from that.
            return value.size() <= 100 && common::isStorableValue(value, u"/") &&
                   platform::files::isSafeComponent(value);
        case K::Text:
            return common::isStorableValue(value, u"/");
        default:
            return false;
    }
}

// Lists the value numbers of the counter rows in rising order, built once at the first call. The
// table has exactly 18 such rows.
const std::array<int, 18>& setFileCounterValues() {
    static const std::array<int, 18> values = [] {
        std::array<int, 18> out{};
        std::size_t n = 0;
        for (const SetFileValueRow& row : kRows) {
            // The size test keeps the write inside the array, so a counter row beyond the 18th
            // would be left out of the list: the size has to grow with the table.
            if (row.kind == K::Counter && n < out.size()) {
                out[n++] = row.value;
            }
        }
        return out;
    }();
    return values;
}

// Resets to "0" each counter whose figure is negative or above the limit, and returns whether it
// changed anything. Narrower than replaceUnusableValues: a missing counter, or one that does not
// convert to a number, is left as it stands, and no other kind is touched.
bool replaceDamagedCounters(QString* text) {
    bool replaced = false;
    // A copy, because the shared list is constant and in rising order while the work needs the
    // falling one.
    std::array<int, 18> values = setFileCounterValues();
    // From the last value back, so that the positions of the earlier ones stay as found.
    std::sort(values.begin(), values.end(), std::greater<>());
    // Found once for all replacements: turning value 74 from "-5" into "0" moves the separators
    // from 74 on, while those around value 47, handled later, stay put.
    const SetFilePositions pos = findSetFilePositions(*text);
    for (int k : values) {
        const std::optional<QString> value = setFileValue(*text, pos, k);
        const std::optional<double> figure = value ? platform::runtime::cDbl(*value) : std::nullopt;
        if (!figure || (*figure >= 0 && *figure <= kMostCounterFigure)) {
            continue;
        }
        // The same cut as in setFileValue. With pos[46] = 50 and pos[47] = 53 the value starts at
        // position 51, which is index 50, and is 2 characters long.
        const int start = k == 1 ? 1 : pos[k - 1] + 1;
        text->replace(start - 1, pos[k] - start, QStringLiteral("0"));
        replaced = true;
    }
    return replaced;
}

// Built at the first call and kept for the whole run, so the returned view stays valid. The order
// is that of the value numbers.
std::span<const SetFileNumber> setFileNumbers() {
    static const std::vector<SetFileNumber> numbers = [] {
        std::vector<SetFileNumber> out;
        for (const SetFileValueRow& row : kRows) {
            if (isNumberKind(row.kind)) {
                out.push_back(numberOf(row));
            }
        }
        return out;
    }();
    return numbers;
}

bool isUsableSetFileNumber(const SetFileNumber& number, const QString& value) {
    // The empty text is the file's unset value: a first start writes it for every setting it
    // has not set, and each reader then keeps its start value (a read count of 0).
    if (value.isEmpty() || value == QLatin1String(number.firstStart)) {
        return true;
    }
    const std::optional<double> figure = platform::runtime::cDbl(value);
    // This test has to come before the one for a whole number: it keeps the figure small enough
    // for the conversion to an integer below.
    if (!figure || *figure < number.least || *figure > number.most) {
        return false;
    }
    // The cast cuts off the fraction, so 3.5 becomes 3 and differs, while "3.0" is accepted as 3.
    return !number.whole || *figure == static_cast<double>(static_cast<qint64>(*figure));
}

// Holds the rows of the Listed and Count kinds. Flag rows go through the same check, but from
// isUsableSetFileValue, and are not part of this list.
std::span<const SetFileSetting> setFileSettings() {
    static const std::vector<SetFileSetting> settings = [] {
        std::vector<SetFileSetting> out;
        for (const SetFileValueRow& row : kRows) {
            if (row.kind == K::Listed || row.kind == K::Count) {
                out.push_back(settingOf(row));
            }
        }
        return out;
    }();
    return settings;
}

bool isUsableSetFileSetting(const SetFileSetting& setting, const QString& value) {
    // A new learner's value is usable, the empty text only where a new learner's file holds it.
    if (value == QString::fromUtf8(setting.newLearner)) {
        return true;
    }
    // An empty text that gets this far is not the new learner's value. It has to be refused here,
    // since the digit loop below finds nothing wrong with it and front() needs a character.
    if (value.isEmpty()) {
        return false;
    }
    if (setting.listed != nullptr) {
        // contains() compares whole items with letter case respected, so neither "50.0" nor " 50"
        // matches the item "50".
        const QStringList items = QString::fromLatin1(setting.listed).split(QLatin1Char('|'));
        return items.contains(value);
    }
    // Digits only: the text is copied as it stands, so "+1", " 1" or "1.0" would be written back.
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    const std::optional<double> figure = platform::runtime::cDbl(value);
    // A leading zero is refused unless the value is the single digit "0", so that each figure has
    // one spelling in the file: "0" and "10" pass, "010" does not.
    return figure && *figure >= setting.least && *figure <= setting.most &&
           (value.size() == 1 || value.front() != QLatin1Char('0'));
}

// Pairs each font value with its new learner's font, in the order of the value numbers.
std::span<const SetFileFont> setFileFonts() {
    static const std::vector<SetFileFont> fonts = [] {
        std::vector<SetFileFont> out;
        for (const SetFileValueRow& row : kRows) {
            if (row.kind == K::FontName) {
                out.push_back({row.value, row.newLearner});
            }
        }
        return out;
    }();
    return fonts;
}

// Gives one entry per value, in the order buildSetFileLine expects. The number kinds are left
// empty even where their row names a text: the empty text is their unset value, and the reader
// keeps its own start value.
QStringList newLearnerValues() {
    QStringList values;
    for (const SetFileValueRow& row : kRows) {
        values << (isNumberKind(row.kind) ? QString() : QString::fromUtf8(row.newLearner));
    }
    return values;
}

// With a null `hasFont` the installed fonts are not asked about, and a name that passes the tests
// of length and characters is enough.
bool isUsableFontName(const QString& name, FontCheck hasFont) {
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    if (!common::isStorableValue(name, u"{}\\")) {
        return false;
    }
    // The program's own names are drawn by the faces that stand in for them.
    static const char* const kProgramFonts[] = {"新宋体", "宋体",
                                                "仿宋",   "微软雅黑",
                                                "Arial",  "Times New Roman",
                                                "pron",   "Kingsoft Phonetic Plain"};
    // Comes before the question to the system, so that these names stay usable on a machine where
    // the fonts are not installed.
    for (const char* font : kProgramFonts) {
        if (name == QString::fromUtf8(font)) {
            return true;
        }
    }
    return hasFont == nullptr || hasFont(name);
}

namespace {

// The replacements the table asks for in `text`, by value number, from the last value back.
std::vector<std::pair<int, QString>> usableReplacements(const QString& text,
                                                        const SetFilePositions& pos,
                                                        FontCheck hasFont) {
    std::vector<std::pair<int, QString>> out;
    for (int k = kSetFileValueCount; k >= 1; --k) {
        const SetFileValueRow& row = kRows[k - 1];
        const std::optional<QString> value = setFileValue(text, pos, k);
        // A missing value asks for no replacement, as there is no place in the text to put one.
        if (!value || isUsableSetFileValue(row, *value, hasFont)) {
            continue;
        }
        // A value that begins with a number the setting can hold is that number, as the start-up
        // reads it; any other takes a new learner's.
        QString usable = QString::fromUtf8(row.newLearner);
        // For these kinds a number at the start says nothing about the value: a font or book name
        // may well begin with a digit. They go straight to the new learner's value.
        if (row.kind != K::Flag && row.kind != K::FontName && row.kind != K::Date &&
            row.kind != K::BookName && row.kind != K::Text) {
            // The leading number has to pass the row's own check too. For a setting of one digit
            // "7x" becomes "7", but "12x" gives 12, which is above 9, so the new learner's value
            // is used.
            if (const std::optional<QString> leading = leadingNumber(*value);
                leading && isUsableSetFileValue(row, *leading, hasFont)) {
                usable = *leading;
            }
        }
        // The pairs go out with falling value numbers; replaceUnusableValues depends on this order
        // and does not sort them.
        out.emplace_back(k, usable);
    }
    return out;
}

}  // namespace

// Returns true when the text was damaged, which includes a text cut short in which no value was
// replaced. An empty text is treated as no file and is not damage.
bool replaceUnusableValues(QString* text, FontCheck hasFont) {
    if (text->isEmpty()) {
        return false;
    }
    // A cut file is damage, kept aside as found; its missing values stay missing, so that each
    // setting they hold keeps the program's own start value, as with no file.
    bool replaced = text->count(QLatin1Char('/')) < kSetFileValueCount;
    const SetFilePositions pos = findSetFilePositions(*text);
    // The list is complete, with its own copies of the texts, before the loop makes its first
    // change, so editing `*text` does not disturb it.
    for (const auto& [k, usable] : usableReplacements(*text, pos, hasFont)) {
        // pos still describes the text before any change. That is right for value k because only
        // values behind it have been replaced so far.
        const int start = k == 1 ? 1 : pos[k - 1] + 1;
        text->replace(start - 1, pos[k] - start, usable);
        replaced = true;
    }
    return replaced;
}

// Tests without changing the line: it passes exactly when replaceUnusableValues would find nothing
// to do in a line that is not empty.
bool holdsOnlyUsableValues(const QString& line, FontCheck hasFont) {
    const SetFilePositions pos = findSetFilePositions(line);
    // Separators are found in order, so the last position being set proves that all 208 are there.
    // Text behind the last one is not looked at.
    return pos[kSetFileValueCount] != 0 && usableReplacements(line, pos, hasFont).empty();
}

// Gives a date the form the file can hold: "Y/M/D h:m:s" becomes "Y-M-D". The slashes have to go
// because each would end a value, and the time of day is dropped with the blank before it. A text
// that begins with a blank comes out empty.
QString setFileDate(const QString& date) {
    QString d = date;
    d.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype blank = d.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        d.truncate(blank);
    }
    return d;
}

}  // namespace Didede::startup
