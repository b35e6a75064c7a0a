#include "lumeno/shell/engine_hosts.h"

#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

using platform::media::MediaPlayer;
using platform::media::RealPlayer;

// ---- Form14: media-player host --------------------------------------------------------------

Form14::Form14() : Form(QStringLiteral("Form14")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 3525, 510);
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void Form14::Form_Load() {
    setTop(-800);
    player1_ = std::make_unique<MediaPlayer>();
    player2_ = std::make_unique<MediaPlayer>();
    // A media player that cannot be made leaves WmpEnable as it was, so the start-up can fall
    // back to the MCI engine.
    if (player1_->isCreated()) {
        form6().WmpEnable = 1;
    }
}

void Form14::Form_Unload(int&) {
    player1_.reset();
    player2_.reset();
}

MediaPlayer& Form14::WindowsMediaPlayer1() {
    load();
    if (!player1_) {
        player1_ = std::make_unique<MediaPlayer>();  // only while the window is being unloaded
    }
    return *player1_;
}

MediaPlayer& Form14::WindowsMediaPlayer2() {
    load();
    if (!player2_) {
        player2_ = std::make_unique<MediaPlayer>();
    }
    return *player2_;
}

// ---- Form16: RealAudio host -----------------------------------------------------------------

Form16::Form16() : Form(QStringLiteral("Form16")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 1245, 255);
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void Form16::Form_Load() {
    real1_ = std::make_unique<RealPlayer>();
    real2_ = std::make_unique<RealPlayer>();
    QObject::connect(real1_.get(), &RealPlayer::positionChanged, real1_.get(),
                     [this](qint64, qint64) { RealAudio1_PositionChange(); });
    // A sentence whose end second lies beyond the end of the file ends with the file; the
    // position event stops with the sound, so the engine's end of file stands in for it.
    if (platform::media::Engine* engine = real1_->engine()) {
        QObject::connect(engine, &platform::media::Engine::endOfFile, real1_.get(),
                         [this] { RealAudio1_EndOfFile(); });
    }

    Form6& main = form6();
    real1_->setSource(platform::files::resolve(main.Option3.value() ? main.BritishSoundPath()
                                                                    : main.AmericanSoundPath()));
    real1_->setVolume(100);
    real2_->setVolume(100);
    real1_->doPlay();
    real1_->doStop();
    move(0, -800);
}

void Form16::Form_Unload(int&) {
    real1_.reset();
    real2_.reset();
}

RealPlayer& Form16::RealAudio1() {
    load();
    if (!real1_) {
        real1_ = std::make_unique<RealPlayer>();
    }
    return *real1_;
}

RealPlayer& Form16::RealAudio2() {
    load();
    if (!real2_) {
        real2_ = std::make_unique<RealPlayer>();
    }
    return *real2_;
}

void Form16::RealAudio1_PositionChange() {
    Form6& main = form6();
    if (real1_->position() > platform::runtime::wholeMilliseconds(main.rv2.toVal())) {
        main.SentenceEnded(Form6::SoundEngine::RealAudio);
    }
}

void Form16::RealAudio1_EndOfFile() {
    form6().SentenceEnded(Form6::SoundEngine::RealAudio);
}

Form14& form14() {
    return platform::forms::Forms::get<Form14>();
}

Form16& form16() {
    return platform::forms::Forms::get<Form16>();
}

}  // namespace lumeno
