#include "Didede/video/video_form.h"

#include <QEvent>
#include <QWidget>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "platform/forms/screen.h"
#include "platform/media/video_surface.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Forms;
using platform::media::MediaPlayer;
using platform::runtime::equalsOrUnevaluable;

namespace {

bool inVideoMode(const Form1& main) {
    return equalsOrUnevaluable(main.ModeIndex, 5);
}

// Keeps a hosted widget at its host's whole size (made child of the hosted widget, so it goes
// with it).
class FillHost : public QObject {
  public:
    explicit FillHost(QWidget* hosted) : QObject(hosted), hosted_(hosted) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A hidden host's resize reaches it only when it shows: take its size then too.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
            hosted_->parent() == watched) {
            hosted_->setGeometry(static_cast<QWidget*>(watched)->rect());
        }
        return false;
    }

  private:
    QWidget* hosted_;
};

}  // namespace

VideoForm::VideoForm() : Form(QStringLiteral("VideoForm")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    setBackColor(0xF3F3F3);
    move(0, 0, 2955, 2310);
    // The picture overhangs the window a little on the left, right and bottom.
    Player1View.move(-15, 0, 3120, 2355);
    Player1View.setBorderStyle(0);
    Player1View.setBackColor(0);
    Timer3.setInterval(1000);
    Timer3.setEnabled(true);
    Timer4.setInterval(100);
    Timer4.setEnabled(true);
    DesignFullScreenControls();
    Timer3.onTimer([this] { Timer3_Timer(); });
    Timer4.onTimer([this] { Timer4_Timer(); });
    Text1.onChange([this] { Text1_Change(); });
    onClick([this] { Form_Click(); });
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void VideoForm::Form_Load() {
    player1_ = std::make_unique<MediaPlayer>();
    player2_ = std::make_unique<MediaPlayer>();
    // Without a media engine the window cannot hold its players: WmpEnable stays as it was.
    if (!player1_->isCreated()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    main.WmpEnable = 1;
    QObject::connect(player1_.get(), &MediaPlayer::playStateChanged, player1_.get(),
                     [this](int state) { WindowsMediaPlayer1_PlayStateChange(state); });
    QObject::connect(player2_.get(), &MediaPlayer::playStateChanged, player2_.get(),
                     [this](int state) { WindowsMediaPlayer2_PlayStateChange(state); });
    // The end of the file passes a sentence end that lies beyond it (an end a later play has
    // already overtaken is stale).
    platform::media::Engine* engine = player1_->engine();
    QObject::connect(engine, &platform::media::Engine::endOfFile, player1_.get(), [engine] {
        if (engine->state() != platform::media::PlayState::Playing) {
            platform::forms::Forms::get<Form1>().SentenceFileEnded = true;
        }
    });
    // The subtitles that waited for a new video's picture show once the player has the file (or
    // knows it has none to give).
    QObject::connect(engine, &platform::media::Engine::opened, player1_.get(), [this] {
        // The picture is drawn once whatever the file holds: a window draws its first picture
        // through the graphics card only when its picture first paints, and without a frame
        // (a file of sound alone) that came with the learner's first click, which it swallowed.
        RedrawPicture();
        PictureArrived();
    });
    QObject::connect(engine, &platform::media::Engine::failed, player1_.get(),
                     [](const QString&) { PictureArrived(); });
    HostPicture();

    // At another density than 96 dpi the window's own rectangle, its font and the picture's size
    // follow the display (its other controls keep their design), and the window shows.
    const int dpi = platform::forms::Screen::logicalDpi();
    if (dpi == 0) {
        return;
    }
    factor_ = static_cast<float>(1440.0 / dpi / 15.0);
    if (dpi == 96 || factor_ == 1.0f) {
        return;
    }
    const float f = factor_;
    move(left() * f, top() * f, width() * f, height() * f);
    setFontSize(fontSize() * f);
    Player1View.move(0, 0, Player1View.width() * f, Player1View.height() * f);
    // Shown as the main window's, as everywhere else: given its owner only after its picture has
    // shown, the main window would stop redrawing what other windows uncover.
    show(&main);
}

void VideoForm::HostPicture() {
    platform::media::VideoSurface* surface = player1_->videoSurface();
    QWidget* host = Player1View.hostWidget();
    if (surface == nullptr || host == nullptr) {
        return;
    }
    surface->setParent(host);
    surface->setGeometry(host->rect());
    surface->show();
    surface->requestUpdate();
    // The surface fills the picture's rectangle whatever sets it.
    host->installEventFilter(new FillHost(surface));
    QObject::connect(surface, &platform::media::VideoSurface::mouseDown, player1_.get(),
                     [this](int b, int s, double x, double y) {
                         WindowsMediaPlayer1_MouseDown(b, s, static_cast<float>(x),
                                                       static_cast<float>(y));
                     });
    QObject::connect(surface, &platform::media::VideoSurface::mouseMove, player1_.get(),
                     [this](int b, int s, double x, double y) {
                         WindowsMediaPlayer1_MouseMove(b, s, static_cast<float>(x),
                                                       static_cast<float>(y));
                     });
    QObject::connect(surface, &platform::media::VideoSurface::mouseUp, player1_.get(),
                     [this](int b, int s, double x, double y) {
                         WindowsMediaPlayer1_MouseUp(b, s, static_cast<float>(x),
                                                     static_cast<float>(y));
                     });
    QObject::connect(surface, &platform::media::VideoSurface::doubleClicked, player1_.get(),
                     [this] { WindowsMediaPlayer1_DoubleClick(); });
}

void VideoForm::RedrawPicture() {
    if (player1_ == nullptr || !player1_->isCreated()) {
        return;
    }
    if (platform::media::VideoSurface* surface = player1_->videoSurface()) {
        surface->requestUpdate();
    }
}

void VideoForm::DrawSubtitles(const QImage& drawing, QPoint at) {
    if (player1_ != nullptr && player1_->isCreated()) {
        player1_->setOverlay(drawing, at);
    }
}

void VideoForm::Timer3_Timer() {
    Timer3.setEnabled(false);
    if (Forms::exists<Form1>()) {
        Forms::get<Form1>().SetFoc();
    }
}

void VideoForm::Timer4_Timer() {
    if (!Forms::exists<Form2>() || !form2().isLoaded()) {
        return;
    }
    if (form2().AllScreen.caption() == QStringLiteral(u"退出全屏") && top() != 0) {
        form2().AllScr();
    }
}

void VideoForm::Form_Click() {
    Player1View.setVisible(true);
    form4().VideoSize(3).setCaption(QStringLiteral(u"关闭视频"));
    if (Forms::exists<Form1>()) {
        Forms::get<Form1>().SetFoc();
    }
}

void VideoForm::Text1_Change() {
    if (!Forms::exists<Form1>()) {
        return;
    }
    if (Text1.text() == QStringLiteral(u"显示工具栏")) {
        form2().AllBar();
    } else {
        form2().AllScr();
    }
    Forms::get<Form1>().xdp();
}

QPointF VideoForm::PointerTwips() const {
    // The screen service gives twips at its own scale; the comparisons below want pixels × 15 ×
    // the window's factor on both axes.
    const QPointF p = platform::forms::Screen::pointerPosition();
    const float perPixel = platform::forms::Screen::twipsPerPixelX();
    return {p.x() / perPixel * 15 * factor_, p.y() / perPixel * 15 * factor_};
}

bool VideoForm::InSubtitleWords(const QPointF& p, float margin) const {
    const Form1& main = Forms::get<Form1>();
    const int count = static_cast<int>(main.SenWordCount.toVal());
    Form15& overlay = form15();
    if (count < 1 || !overlay.Label1.isLoaded(1) || !overlay.Label1.isLoaded(count)) {
        return false;
    }
    const platform::forms::Label& first = overlay.Label1(1);
    const platform::forms::Label& last = overlay.Label1(count);
    const double left = overlay.left() + first.left();
    const double top = overlay.top() + first.top();
    const double right = overlay.left() + last.left() + last.width();
    const double bottom = overlay.top() + last.top() + last.height() + margin;
    return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
}

int VideoForm::SubtitleWordAt(const QPointF& p) const {
    const Form1& main = Forms::get<Form1>();
    const int count = static_cast<int>(main.SenWordCount.toVal());
    Form15& overlay = form15();
    for (int i = 1; i <= count; ++i) {
        if (!overlay.Label1.isLoaded(i)) {
            continue;
        }
        const platform::forms::Label& word = overlay.Label1(i);
        const double left = overlay.left() + word.left();
        const double top = overlay.top() + word.top();
        if (p.x() >= left && p.x() < left + word.width() && p.y() >= top &&
            p.y() < top + word.height()) {
            return i;
        }
    }
    return 0;
}

void VideoForm::WindowsMediaPlayer1_MouseDown(int Button, int, float, float) {
    Form1& main = Forms::get<Form1>();
    main.VideoButton = Button;
    main.SetFoc();
    if (!inVideoMode(main)) {
        return;
    }
    // Held 300 ms, the press turns into word study of the current word.
    main.VideoWrite = true;
    main.Timer25(42).setEnabled(true);
    const QPointF p = PointerTwips();
    // The subtitles are drawn into the picture: a press on a word's rectangle picks that word,
    // in any row.
    if (const int word = SubtitleWordAt(p);
        word != 0 && form15().Label1(word).mousePointer() == 99) {
        form15().VideoIndex = word;
        main.VideoWord();
        return;
    }
    if (InSubtitleWords(p, 0)) {
        // The first word whose far edges lie beyond the pointer; every subtitle label keeps the
        // template's pointer, punctuation included, and the word action skips what is no word.
        Form15& overlay = form15();
        const int count = static_cast<int>(main.SenWordCount.toVal());
        for (int i = 1; i <= count; ++i) {
            if (!overlay.Label1.isLoaded(i)) {
                continue;
            }
            const platform::forms::Label& word = overlay.Label1(i);
            if (word.mousePointer() == 99 && overlay.left() + word.left() + word.width() > p.x() &&
                overlay.top() + word.top() + word.height() > p.y()) {
                overlay.VideoIndex = i;
                main.VideoWord();
                return;
            }
        }
        return;
    }
    if (Button != platform::forms::vbLeftButton) {
        return;
    }
    if (main.VideoReadCommand.isVisible()) {
        main.VideoReadCommandClick();
    } else {
        main.VideoPauseCommand_Click();
    }
    main.xdp();
}

void VideoForm::WindowsMediaPlayer1_MouseMove(int, int, float, float) {
    Form1& main = Forms::get<Form1>();
    const float r = main.DpiRatio;
    const QPointF p = PointerTwips();
    if (form2().AllScreen.caption() == QStringLiteral(u"退出全屏")) {
        // The toolbar comes with the pointer near the screen's top or just above the subtitles.
        const bool toolbar = p.y() < 1500 * r || p.y() >= form15().top() - 500 * r;
        Text1.setText(toolbar ? QStringLiteral(u"显示工具栏") : QStringLiteral(u"全屏模式"));
    }
    if (const int word = SubtitleWordAt(p)) {
        form15().Label1_MouseMove(word, 0, 0, 0, 0);
        return;
    }
    if (InSubtitleWords(p, 90)) {
        return;
    }
    if (!main.WordEditMode && Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
    if (main.Picture7.isLoaded(36)) {
        main.Picture7(36).setVisible(false);
    }
}

void VideoForm::WindowsMediaPlayer1_MouseUp(int Button, int, float, float) {
    Form1& main = Forms::get<Form1>();
    if (!inVideoMode(main)) {
        popupMenu(form4().VideoWin);
        return;
    }
    main.VideoWrite = false;
    main.Timer25(42).setEnabled(false);
    main.Timer25(37).setEnabled(false);
    const QPointF p = PointerTwips();
    if (Button != platform::forms::vbRightButton || SubtitleWordAt(p) != 0 ||
        InSubtitleWords(p, 0)) {
        return;
    }
    popupMenu(form2().VideoModeSet);
}

void VideoForm::WindowsMediaPlayer1_DoubleClick() {
    if (player1_ && player1_->fullScreen()) {
        player1_->setFullScreen(false);
    }
    form2().xxcc();
    Forms::get<Form1>().VideoReadCommandClick();
}

void VideoForm::WindowsMediaPlayer1_PlayStateChange(int newState) {
    Form1& main = platform::forms::Forms::get<Form1>();
    const float r = main.DpiRatio;
    const double mode = main.ModeIndex.toVal();
    // Word study, word fill and the notebook play no sentence unless it was asked for.
    if (newState == MediaPlayer::Playing && !main.NoteReadSen &&
        (mode == 6 || mode == 9 || main.CurrentBook == QStringLiteral("我的笔记本"))) {
        // Stopping the sentence nobody asked for leaves a word pause running: it belongs to a
        // word whose sound has already ended, and word study's cycle goes on from it.
        const bool wordPause = main.Timer25(11).enabled();
        main.VoicePause();
        if (wordPause) {
            main.Timer25(11).setEnabled(true);
        }
    }
    // The window stays over the main window, or over the video frame in the video mode.
    if (mode != 5) {
        move(main.left() + 30 * r, main.top() + 1020 * r);
    } else if (form2().AllScreen.caption() == QStringLiteral("全屏播放")) {
        move(main.left() + main.VideoModePicture.left() + 75 * r,
             main.top() + main.VideoModePicture.top() + main.Picture8.top(), main.Picture8.width(),
             main.Picture8.height());
        // Uncropped in the video mode: the picture fills the window.
        Player1View.move(0, 0, width(), height());
    }
}

void VideoForm::WindowsMediaPlayer2_PlayStateChange(int newState) {
    // Each rule only when the word sound has stopped; the three are tested independently.
    if (newState != MediaPlayer::Stopped) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    const double mode = main.ModeIndex.toVal();
    if (mode == 8 && main.ClickWordRead) {
        main.StartWordLoop();
    }
    if (mode == 6 && !main.SelectModePicture.isVisible()) {
        main.Timer25(11).setEnabled(true);
    }
    if (mode == 9 && form2().ReadWordSen.isChecked()) {
        main.NoteReadSen = true;
        main.SenPlayCommand_Click();
    }
}

void VideoForm::Form_Unload(int&) {
    player1_.reset();
    player2_.reset();
}

bool VideoForm::playersCreated() {
    return WindowsMediaPlayer1().isCreated();
}

MediaPlayer& VideoForm::WindowsMediaPlayer1() {
    load();
    if (!player1_) {
        player1_ = std::make_unique<MediaPlayer>();  // only while the window is being unloaded
    }
    return *player1_;
}

MediaPlayer& VideoForm::WindowsMediaPlayer2() {
    load();
    if (!player2_) {
        player2_ = std::make_unique<MediaPlayer>();
    }
    return *player2_;
}

VideoForm& videoForm() {
    return platform::forms::Forms::get<VideoForm>();
}

}  // namespace Didede
