// The settings file of the main window: SetDat writes it, wtl indexes it at start and fills the
// general slots, SetFileValue hands the start-up's steps their values.
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/startup/restored_values_p.h"
#include "Didede/startup/settings_files.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "platform/forms/fonts.h"

namespace Didede {

bool startup::systemHasFont(const QString& name) {
    return platform::forms::installedFontNames().contains(name, Qt::CaseInsensitive);
}

using namespace Didede::startup;

namespace {

// "as held": the text form of a variable (numbers with "." and no grouping, flags "True"/"False",
// the empty text for a variable that was never set).
QString held(const Variant& v) {
    return v.toText();
}

// "number": a control's position in twips, single precision with at most seven significant
// digits, "." as decimal point.
QString number(float value) {
    return QString::number(static_cast<double>(value), 'g', 7);
}

// "flag": a truth value as "True" or "False".
QString flag(bool on) {
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace

void Form1::wtl() {
    const QString text = SetRichTextBox.text();
    SetFilePos = findSetFilePositions(text);
    for (int k = kFirstSlotValue; k <= kSetFileValueCount; ++k) {
        const auto value = setFileValue(text, SetFilePos, k);
        if (!value) {
            return;  // this slot and every later one keep what they held
        }
        tmSlot(slotOfValue(k)) = *value;
    }
}

std::optional<QString> Form1::SetFileValue(int k) const {
    return setFileValue(SetRichTextBox.text(), SetFilePos, k);
}

QStringList Form1::SetFileValues() {
    QStringList v;
    v.reserve(kSetFileValueCount);

    // Saved in the mini strip the mode is 12, which the next start opens as sentence study.
    v << held(NodeIndex) << held(StartSenIndex) << held(ModeIndex);  // 1-3
    // scroll position of the sentence text and its thumb.
    v << number(MainPicture.top()) << number(MoveImage.top());
    v << held(WindowsMode) << held(AllChineseCheck) << held(ClickMode) << held(SetFraction);  // 6-9
    v << held(SenReadCount) << held(Timer3Interval) << held(WriteReadCount) << held(Timer4Interval)
      << held(AllReadCount) << held(Timer5Interval) << held(ClickReadCount) << held(Timer6Interval)
      << held(PenReadCount) << held(Timer7Interval);  // 10-19
    v << held(SenChineseCheck) << held(ClickChineseCheck) << held(WordChineseCheck)
      << held(WriteEnglishCheck) << held(WriteChineseCheck) << held(PlayMode)
      << held(VideoEnglishCheck) << held(VideoChineseCheck) << held(WordColor);  // 20-28
    // ticks of the word-fill cue items.
    const Form2& m = form2();
    v << flag(m.CurrentWordChinese.isChecked()) << flag(m.CurrentWordPron.isChecked())
      << flag(m.CurrentWordEnglish.isChecked()) << flag(m.CurrentWordRead.isChecked());
    v << held(WriteMode) << held(VoiceEngine) << held(ShowIndexMode) << held(OrderReadCount)
      << held(Timer9Interval) << held(BackReadCount) << held(Timer10Interval) << held(SenColor)
      << held(ShowLessonMode) << held(WriteTestMode) << held(MiniReadCount) << held(Timer12Interval)
      << held(MiniShowChinese);                       // 33-45
    v << QString() << held(StartCount) << QString();  // 46-48
    v << held(MiniNextLesson) << held(RecordMode);    // 49-50
    // ticks of the automatic cue items.
    v << flag(m.CueChinese.isChecked()) << flag(m.CueFrist.isChecked())
      << flag(m.CueRead.isChecked()) << flag(m.CuePron.isChecked()) << flag(m.CueWord.isChecked());
    v << held(AutoCueMode);                     // 56
    v << flag(m.CurrentWordFrist.isChecked());  // 57: the word-fill first-letter cue
    v << held(NoteBookIndex) << held(GetChineseCheck) << held(OrderChineseCheck)
      << held(BackChineseCheck) << held(CueOrderMode) << held(WordStudyIndex)
      << held(CloseWord);  // 58-64
    // ticks of the two "read the word after spelling" items.
    v << flag(m.WriteReadWord.isChecked()) << flag(m.BackSetNum(1).isChecked());
    v << flag(WordAutoMode) << held(WordReadCount);  // 67-68
    v << QString::number(Timer25(11).interval());    // 69: the gap between words (ms)
    v << held(RecordReadCount) << held(RecordInterval) << held(ViewIndex);  // 70-72
    v << flag(m.AutoNextLesson.isChecked());                      // 73: "自动跳转下一课"
    v << held(StudyTime) << held(SpokenTime) << held(SpokenNum);  // 74-76
    // ticks of the word-order and read-after-word items.
    v << flag(m.WordOrderTab(0).isChecked()) << flag(m.ReadWordSen.isChecked());
    v << Label1(172).caption() << held(LastDate) << Label1(201).caption() << Label1(202).caption()
      << Label1(200).caption() << Label1(199).caption();                   // 79-84
    v << held(TodayStudyTime) << held(TodaySpokenTime) << held(FristDay);  // 85-87
    // the full-text background, then each font from the source control that holds it:
    // the full text, the words and the Chinese of the sentence views, the subtitle window and the
    // mini window (size before name, except for the words of the sentence views).
    v << QString::number(AllWordTextPicture.backColor());
    const auto sizeAndName = [&v](const platform::forms::Control& source) {
        v << number(source.fontSize()) << source.fontName();
    };
    sizeAndName(AllWordTextLabel(0));                                       // 89-90
    sizeAndName(AllChineseLabel(0));                                        // 91-92
    v << SenWordLabel(0).fontName() << number(SenWordLabel(0).fontSize());  // 93-94
    sizeAndName(SenChineseLabel);                                           // 95-96
    const Form15& subtitles = form15();
    sizeAndName(subtitles.Label1(0));                // 97-98
    sizeAndName(subtitles.Label2);                   // 99-100
    sizeAndName(MiniEnglishTextLabel(0));            // 101-102
    sizeAndName(MiniChineseTextLabel);               // 103-104
    v << held(ToolColor) << held(CurrentVideoSize);  // 105-106
    // the two cover colours.
    v << QString::number(Label1(220).backColor()) << QString::number(Label1(221).backColor());
    v << held(DicIndex) << held(GraLesson);  // 109-110
    for (int k = kFirstSlotValue; k <= kSetFileValueCount; ++k) {
        v << held(tmSlot(slotOfValue(k)));
    }
    return v;
}

bool Form1::SetDat() {
    // The slots that are copies of named variables, captions and controls.
    TM1 = PickIndex;
    TM4 = PickBook;
    TM6 = NewBook1;
    TM7 = NewBook2;
    TM8 = NewBook3;
    TM38 = NewBook4;
    TM39 = NewBook5;
    TM26 = OrderRightRes;
    TM28 = ShowKeyMode;
    TM29 = form4().VideoSize(3).caption() == QStringLiteral(u"关闭视频") ? QStringLiteral("0")
                                                                         : QStringLiteral("1");
    TM30 = LastWordColor;
    TM32 = FillModeIndex;
    TM33 = TheFillIndex;
    TM35 = Label1(279).caption();
    TM36 = Label1(283).caption();
    TM42 = WordPassNum;
    TM43 = TodayWordCount;
    TM44 = TodaySenCount;
    TM45 = WriteWordCount;
    TM46 = WriteSenCount;
    TM47 = OrderPassCount;
    TM53 = TestNum;
    TM55 = Picture7(89).isVisible() ? QStringLiteral("1") : QStringLiteral("0");
    TM56 = Label1(387).caption();

    // The first day of use is kept with "-" between its parts and without a time.
    FristDay = setFileDate(FristDay.toText());

    // The whole line replaces the box's text in one step. A setting that holds no value it can
    // have (never set since a start without the file, or set out of its range) is saved as a new
    // learner's file holds it, so the file never keeps what the next start could not use.
    QString line = buildSetFileLine(SetFileValues());
    replaceUnusableValues(&line, systemHasFont);
    replaceDamagedCounters(&line);
    SetRichTextBox.setText(line);

    // Saved as an RTF document; a failed save leaves the old file.
    return saveSetFile(SetRichTextBox.text());
}

}  // namespace Didede
