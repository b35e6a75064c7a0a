/*
 * Maps two list positions to an engine voice and a words-per-minute rate and hands both to the
 * speech service. The combo boxes are filled from the same tables that are indexed later, so a
 * position means the same in the list, in the settings slot and in the table. A sample changes the
 * service's voice without touching the slots; saving writes the slots and then applies them, and
 * closing applies them as they stand.
 */
#include "Didede/sound/synthetic_voice_window.h"

#include "Didede/state/form1.h"
#include "platform/media/speech.h"

namespace Didede {

namespace {

struct Voice {
    const char16_t* name;
    const char* engineVoice;
};
// The settings store a row's position, so inserting or reordering rows would change which voice a
// saved choice selects.
const Voice kVoices[] = {
    {u"英音男声", "en"},
    {u"英音女声", "en+f3"},
    {u"美音男声", "en-us"},
    {u"美音女声", "en-us+f3"},
};
struct Speed {
    const char16_t* name;
    int wordsPerMinute;
};
const Speed kSpeeds[] = {{u"慢速", 130}, {u"正常", 175}, {u"快速", 220}};
// Row of kSpeeds used when the slot holds no valid position: 175 words per minute.
constexpr int kNormalSpeed = 1;

// A list position kept as text in a settings slot; `fallback` for anything else.
int position(const platform::runtime::Variant& slot, int count, int fallback) {
    // Text that is no number leaves ok false. With four voices "3" gives 3, while "4" and "-1"
    // give the fallback, so the result can index the table directly.
    bool ok = false;
    const int n = slot.toText().toInt(&ok);
    return ok && n >= 0 && n < count ? n : fallback;
}

void speakWith(int voice, int speed) {
    platform::media::Speech::setEnglishVoice(QString::fromLatin1(kVoices[voice].engineVoice),
                                             kSpeeds[speed].wordsPerMinute);
}

}  // namespace

SyntheticVoiceWindow::SyntheticVoiceWindow() : Form(QStringLiteral("SyntheticVoiceWindow")) {
    setCaption(QStringLiteral("电子语音设置"));
    setBorderStyle(1);
    setShowInTaskbar(false);
    move(0, 0, 5040, 3240);
    Label1.move(120, 165, 960, 300);
    Label1.setCaption(QStringLiteral("发音："));
    Combo1.move(1080, 120, 3720, 330);
    Combo1.setStyle(2);
    for (const Voice& v : kVoices) {
        Combo1.addItem(QString::fromUtf16(v.name));
    }
    Label2.move(120, 645, 960, 300);
    Label2.setCaption(QStringLiteral("语速："));
    Combo2.move(1080, 600, 3720, 330);
    Combo2.setStyle(2);
    for (const Speed& s : kSpeeds) {
        Combo2.addItem(QString::fromUtf16(s.name));
    }
    Label3.move(120, 1080, 4680, 600);
    Label3.setWordWrap(true);
    Label3.setCaption(
        QStringLiteral("自建课本中没有真人语音的句子和没有真人语音的单词由电子语音朗读"));
    Command1.move(240, 1980, 1440, 480);
    Command1.setCaption(QStringLiteral("试听"));
    Command2.move(1800, 1980, 1440, 480);
    Command2.setCaption(QStringLiteral("保存"));
    Command3.move(3360, 1980, 1440, 480);
    Command3.setCaption(QStringLiteral("关闭"));
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    // The close box takes the same path as the close button, so it also undoes a sampled voice.
    setCloseProcedure([this] { Command3_Click(); });
}

void SyntheticVoiceWindow::openOn(Form1& main) {
    Combo1.setListIndex(position(main.TM62, std::size(kVoices), 0));
    Combo2.setListIndex(position(main.TM63, std::size(kSpeeds), kNormalSpeed));
    show(&main);
}

void SyntheticVoiceWindow::Command1_Click() {
    // A negative list index, meaning no selection, becomes row 0 because speakWith does not check
    // its range.
    speakWith(std::max(0, Combo1.listIndex()), std::max(0, Combo2.listIndex()));
    platform::media::Speech::speak(QStringLiteral("Hello! This is how I read your sentences."));
}

void SyntheticVoiceWindow::Command2_Click() {
    Form1& main = platform::forms::Forms::get<Form1>();
    main.TM62 = QString::number(std::max(0, Combo1.listIndex()));
    main.TM63 = QString::number(std::max(0, Combo2.listIndex()));
    // Must follow the two assignments, since it reads the voice and speed back from the slots.
    applySyntheticVoice(main);
    main.SetDat();
    hide();
}

void SyntheticVoiceWindow::Command3_Click() {
    // A sample heard in another voice does not stay.
    applySyntheticVoice(platform::forms::Forms::get<Form1>());
    hide();
}

SyntheticVoiceWindow& syntheticVoiceWindow() {
    return platform::forms::Forms::get<SyntheticVoiceWindow>();
}

void applySyntheticVoice(Form1& main) {
    speakWith(position(main.TM62, std::size(kVoices), 0),
              position(main.TM63, std::size(kSpeeds), kNormalSpeed));
}

}  // namespace Didede
