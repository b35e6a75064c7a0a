#include "sample/design_pictures.h"

#include "sample/glyphs.h"
#include "sample/interface_media.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace sample {

namespace {

// Pixels of a design size in twips at 96 dpi.
constexpr int px(int twips) {
    return twips / 15;
}

QSize twipsSize(int width, int height) {
    return {px(width), px(height)};
}

// The height of the title band of lumeno's windows and of Didede's caption strip.
constexpr int kLumenoBand = 28;
constexpr int kDidedeStrip = 29;
// The width in pixels of a picture that spans any screen.
constexpr int kWidestScreen = 3840;

// Which edges a piece of a window's frame touches.
enum Edge { kTop = 1, kLeft = 2, kBottom = 4, kRight = 8 };

// A piece of a lumeno window's frame of `size`: the title band along a top edge, a dark line
// along every other edge it touches, the window's panel colour elsewhere. A piece that repeats
// along an edge is the same at every point along it, so tiles join without a seam; the window's
// own background is drawn by the same rule with every edge.
QImage lumenoFrame(QSize size, int edges, const QString& title = {}) {
    const Palette& p = lumenoPalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(p.panel);
    QPainter painter(&image);
    if (edges & kTop) {
        QLinearGradient band(0, 0, 0, kLumenoBand);
        band.setColorAt(0, p.band.lighter(118));
        band.setColorAt(1, p.band);
        painter.fillRect(QRect(0, 0, size.width(), kLumenoBand), band);
        painter.fillRect(QRect(0, kLumenoBand - 2, size.width(), 2), p.bandDark);
        // A soft shadow under the band.
        QLinearGradient shadow(0, kLumenoBand, 0, kLumenoBand + 6);
        shadow.setColorAt(0, p.panelEdge);
        shadow.setColorAt(1, p.panel);
        painter.fillRect(QRect(0, kLumenoBand, size.width(), 6), shadow);
    }
    const int top = (edges & kTop) ? 0 : -10;
    painter.setPen(QPen(p.bandDark, 2));
    if (edges & kLeft) {
        painter.drawLine(1, top, 1, size.height() + 10);
    }
    if (edges & kRight) {
        painter.drawLine(size.width() - 1, top, size.width() - 1, size.height() + 10);
    }
    if (edges & kBottom) {
        painter.drawLine(-10, size.height() - 1, size.width() + 10, size.height() - 1);
    }
    if (!title.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(15);
        painter.setFont(font);
        painter.setPen(p.bandInk);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawText(QRect(12, 0, size.width() / 2, kLumenoBand - 2),
                         Qt::AlignLeft | Qt::AlignVCenter, title);
    }
    return image;
}

// A window's background: the frame with every edge and the program's name on the band.
QImage lumenoWindow(QSize size) {
    return lumenoFrame(size, kTop | kLeft | kBottom | kRight, QStringLiteral("lumeno"));
}

// A study window's background with the white area in which its English sentence is laid out:
// `area` in twips, from the white margin strip at its left edge to past the width at which the
// words wrap (9980), with a thin frame round it.
QImage lumenoSentenceWindow(QSize size, QRect area) {
    const Palette& p = lumenoPalette();
    QImage image = lumenoWindow(size);
    QPainter painter(&image);
    const QRect box(px(area.left()), px(area.top()), px(area.width()), px(area.height()));
    painter.fillRect(box, Qt::white);
    painter.setPen(QPen(p.panelEdge, 1));
    painter.drawRect(box.adjusted(-1, -1, 0, 0));
    return image;
}

// New-word browse's background: the window with the dark card panel on which the title, the
// word, its phonetic and its meaning stand in white; `card` in twips.
QImage lumenoCardWindow(QSize size, QRect card) {
    const Palette& p = lumenoPalette();
    QImage image = lumenoWindow(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(px(card.left()), px(card.top()), px(card.width()), px(card.height()));
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    face.setColorAt(0, p.band.lighter(112));
    face.setColorAt(1, p.band);
    painter.setPen(QPen(p.bandDark, 1));
    painter.setBrush(face);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    return image;
}

// A small window's background (the login, the tips, the settings dialog): a light title band of
// `band` pixels on which the window's own title label stands in black, and the dark frame.
QImage lumenoDialog(QSize size, int band = kLumenoBand) {
    const Palette& p = lumenoPalette();
    QImage image = lumenoFrame(size, kLeft | kBottom | kRight);
    QPainter painter(&image);
    QLinearGradient face(0, 0, 0, band);
    face.setColorAt(0, p.face.lighter(104));
    face.setColorAt(1, p.face.darker(108));
    painter.fillRect(QRect(2, 0, size.width() - 4, band), face);
    painter.fillRect(QRect(0, band - 1, size.width(), 1), p.faceEdge);
    painter.fillRect(QRect(0, 0, size.width(), 2), p.bandDark);
    return image;
}

// A panel's background: a light face with a thin frame and a narrow title band, so that a panel
// shown over a window stands out from it.
QImage lumenoPanel(QSize size) {
    const Palette& p = lumenoPalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xfc, 0xfb, 0xf7));
    QPainter painter(&image);
    QLinearGradient band(0, 0, 0, 22);
    band.setColorAt(0, p.face.lighter(104));
    band.setColorAt(1, p.face.darker(106));
    painter.fillRect(QRect(0, 0, size.width(), 22), band);
    painter.setPen(QPen(p.faceEdge, 1));
    painter.drawLine(0, 22, size.width(), 22);
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

// The plot area of the dictation's progress curve: white with a light grid.
QImage plotArea(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(0xe3, 0xe8, 0xef), 1));
    for (int x = 0; x < size.width(); x += 24) {
        painter.drawLine(x, 0, x, size.height());
    }
    for (int y = size.height() - 1; y >= 0; y -= 18) {
        painter.drawLine(0, y, size.width(), y);
    }
    painter.setPen(QPen(QColor(0x9a, 0xa8, 0xbb), 1));
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return image;
}

// The parts of a lumeno page's scroll bar: the track, its lighter background and the thumb.
QImage scrollTrack(QSize size, bool thumb) {
    const Palette& p = lumenoPalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(thumb ? p.faceEdge : QColor(0xe9, 0xec, 0xf1));
    QPainter painter(&image);
    painter.setPen(QPen(thumb ? p.ink : QColor(0xcf, 0xd5, 0xde), 1));
    painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    if (thumb && size.height() > 12) {
        // Three grip lines across the middle of the thumb.
        const int mid = size.height() / 2;
        for (int dy : {-3, 0, 3}) {
            painter.drawLine(4, mid + dy, size.width() - 5, mid + dy);
        }
    }
    return image;
}

// An icon of `glyph` 16 × 16 on a transparent ground, shown beside a button's caption.
QImage captionIcon(Glyph glyph, const QColor& ink) {
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawGlyph(painter, QRectF(0, 0, 16, 16), glyph, ink);
    return image;
}

QImage starsImage(int count, int side, bool clear = false) {
    QImage image(side * count, side, clear ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(clear ? Qt::transparent : Qt::white);
    QPainter painter(&image);
    for (int i = 0; i < count; ++i) {
        drawGlyph(painter, QRectF(i * side, 0, side, side).adjusted(-2, -2, 2, 2), Glyph::Star,
                  Qt::black);
    }
    return image;
}

// An option mark: a round radio button, set or clear.
QImage radioImage(bool set, int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    painter.setBrush(Qt::white);
    const QRectF ring(1.5, 1.5, side - 3, side - 3);
    painter.drawEllipse(ring);
    if (set) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2a, 0x8a, 0x3a));
        painter.drawEllipse(ring.adjusted(side * 0.25, side * 0.25, -side * 0.25, -side * 0.25));
    }
    return image;
}

// A line of text in the interface's Chinese face on white, as a strip that carries its words.
QImage textStrip(QSize size, const QString& text) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(std::max(10, size.height() - 6));
    painter.setFont(font);
    painter.setPen(QColor(0x99, 0x33, 0x00));
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawText(QRect(QPoint(0, 0), size), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

// A header's rule: a thin grey line that fades out towards its right end.
QImage headerRule(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient rule(0, 0, size.width(), 0);
    rule.setColorAt(0, QColor(0x99, 0x99, 0x99));
    rule.setColorAt(1, QColor(0xEE, 0xEE, 0xEE));
    painter.fillRect(image.rect(), rule);
    return image;
}

// The courseware marker beside a sentence on the page: a speech balloon with a play sign, on a
// transparent ground.
QImage coursewareBalloon(QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const qreal h = size.height();
    const QRectF body(0.5, 0.5, w - 1, h * 0.78);
    QPainterPath balloon;
    balloon.addRoundedRect(body, w * 0.22, h * 0.22);
    QPolygonF tail;
    tail << QPointF(w * 0.22, body.bottom() - 1) << QPointF(w * 0.18, h - 0.5)
         << QPointF(w * 0.48, body.bottom() - 1);
    balloon.addPolygon(tail);
    balloon.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(0xC0, 0x60, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xB0, 0x30));
    painter.drawPath(balloon.simplified());
    QPolygonF play;
    play << QPointF(w * 0.38, h * 0.18) << QPointF(w * 0.38, h * 0.62)
         << QPointF(w * 0.70, h * 0.40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(play);
    return image;
}

QString designPath(const char* window, const QString& control, const char* extension) {
    return QStringLiteral("\\Bitmap\\%1\\%2.%3")
        .arg(QLatin1String(window), control, QLatin1String(extension));
}

// The collector of one program's pictures.
class Pictures {
  public:
    explicit Pictures(const Palette& palette) : palette_(palette) {}

    // A picture button: the sign on a button face of the control's design size.
    void button(const char* window, const char* control, int w, int h, Glyph glyph) {
        add(designPath(window, QLatin1String(control), "bmp"),
            buttonImage(twipsSize(w, h), glyph, palette_), "BMP");
    }
    // A caption button of a window's title band.
    void caption(const char* window, const char* control, int w, int h, Glyph glyph) {
        add(designPath(window, QLatin1String(control), "bmp"),
            captionButtonImage(twipsSize(w, h), glyph, palette_), "BMP");
    }
    // The sign of a button that also shows its caption.
    void captionIcon(const char* window, const char* control, Glyph glyph) {
        add(designPath(window, QLatin1String(control), "ico"),
            sample::captionIcon(glyph, glyph == Glyph::Record ? Qt::red : palette_.ink), "ICO");
    }
    // A bare sign on white, of the control's design size.
    void icon(const char* window, const char* control, int w, int h, Glyph glyph) {
        add(designPath(window, QLatin1String(control), "bmp"),
            iconImage(twipsSize(w, h), glyph, palette_.ink), "BMP");
    }
    // A bare sign on a transparent ground, for icons that stand on the panel's own colour
    // whatever the background scheme.
    void clearIcon(const char* window, const char* control, int w, int h, Glyph glyph) {
        const QSize size = twipsSize(w, h);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)), glyph, palette_.ink);
        painter.end();
        add(designPath(window, QLatin1String(control), "png"), image, "PNG");
    }
    void picture(const char* window, const char* control, const QImage& image,
                 const char* extension = "bmp") {
        const QByteArray format = QByteArray(extension).toUpper() == "JPG"
                                      ? QByteArray("JPG")
                                      : QByteArray(extension).toUpper();
        add(designPath(window, QLatin1String(control), extension), image, format);
    }
    void add(const QString& path, const QImage& image, const QByteArray& format) {
        files_.push_back({path, image, format});
    }
    std::vector<PictureFile> take() { return std::move(files_); }

  private:
    const Palette& palette_;
    std::vector<PictureFile> files_;
};

// The caption buttons every lumeno window has at its top right: close and minimise.
void lumenoWindowButtons(Pictures& out, const char* window) {
    out.caption(window, "Command7_0", 285, 285, Glyph::Close);
    out.caption(window, "Command7_1", 285, 285, Glyph::Minimise);
}

// The skin of a window that can fill the screen: its background, the pieces tiled along its
// edges and its corners, each drawn by the frame's rule for the edges it lies on.
struct SkinPiece {
    const char* control;
    int w, h;
    int edges;
};
void lumenoSkin(Pictures& out, const char* window, const std::vector<SkinPiece>& pieces) {
    for (const SkinPiece& piece : pieces) {
        out.picture(window, piece.control, lumenoFrame(twipsSize(piece.w, piece.h), piece.edges));
    }
}

// The scroll bar of a page (full text and translation).
void lumenoScrollBar(Pictures& out, const char* window, const char* track) {
    out.picture(window, track, scrollTrack(twipsSize(255, 21000), false));
    out.picture(window, "Image32", scrollTrack(twipsSize(270, 7305), false));
    out.picture(window, "Image14", scrollTrack(twipsSize(255, 765), false));
    out.picture(window, "Image33", scrollTrack(twipsSize(240, 555), true));
    out.button(window, "Command32", 240, 255, Glyph::Up);
    out.button(window, "Command33", 240, 255, Glyph::Down);
}

// The four spinner buttons beside a study window's read count and pause.
void lumenoSpinners(Pictures& out, const char* window, int w, int h) {
    out.button(window, "Command6", w, h, Glyph::Up);
    out.button(window, "Command8", w, h, Glyph::Down);
    out.button(window, "Command10", w, h, Glyph::Up);
    out.button(window, "Command9", w, h, Glyph::Down);
}

// The play, previous and next buttons of a study window, which carry captions.
void lumenoPlayButtons(Pictures& out, const char* window) {
    out.captionIcon(window, "Command4", Glyph::Play);
    out.captionIcon(window, "Command2", Glyph::Previous);
    out.captionIcon(window, "Command1", Glyph::Next);
}

}  // namespace

std::vector<PictureFile> lumenoDesignPictures() {
    Pictures out(lumenoPalette());
    const QImage window = lumenoWindow(twipsSize(12000, 9000));
    const std::vector<SkinPiece> pageSkin = {
        {"Image6_0", 615, 1950, kTop},
        {"Image7_0", 630, 1665, kLeft},
        {"Image9_0", 2100, 1050, kBottom},
        {"Image10_0", 720, 2625, kRight},
        {"Image11", 1320, 1575, kLeft | kBottom},
        {"Image12", 1275, 1290, kRight | kBottom},
        {"Image13", 1005, 2295, kTop | kRight},
    };

    // The login window: its background, the help button and the help panel's close control,
    // and the icon before the hint.
    // Its title label stands 20 to 36 pixels from the top.
    out.picture("Form4", "Form4", lumenoDialog(twipsSize(6015, 3675), 40), "jpg");
    out.caption("Form4", "Command13", 285, 285, Glyph::Help);
    out.button("Form4", "Image1", 240, 240, Glyph::Close);
    out.icon("Form4", "Image2", 240, 240, Glyph::Info);

    // The main window: background, close, minimise and the second exit, and the options panel
    // with its close button. The panel's picture is the panel's whole size, so that its frame
    // runs along the panel's edges and never across the settings inside it.
    out.picture("Form6", "Form6", window, "jpg");
    lumenoWindowButtons(out, "Form6");
    out.button("Form6", "Command7_2", 285, 285, Glyph::Close);
    out.picture("Form6", "Picture2", lumenoPanel(twipsSize(3255, 3600)), "jpg");
    out.button("Form6", "Command16", 285, 285, Glyph::Close);

    // The lesson chooser and the review window.
    out.picture("Form7", "Form7", window, "jpg");
    lumenoWindowButtons(out, "Form7");
    out.button("Form7", "Command3", 285, 285, Glyph::Close);
    out.picture("Form11", "Form11", window, "jpg");
    lumenoWindowButtons(out, "Form11");
    out.button("Form11", "Command12", 240, 240, Glyph::Help);

    // The tips window and the reading settings dialog: small framed windows.
    out.picture("Form10", "Form10", lumenoDialog(twipsSize(5010, 3330)), "jpg");
    out.caption("Form10", "Command5", 285, 285, Glyph::Close);
    out.picture("Form17", "Form17", lumenoDialog(twipsSize(5340, 3330)), "jpg");

    // Sentence browse: settings and tips, A-B, the spinners, the hint icon, the recording and
    // editor panels with their close buttons, and the icons beside the play buttons' captions.
    out.picture("Form1", "Form1",
                lumenoSentenceWindow(twipsSize(12000, 9000), QRect(1440, 2430, 8775, 1845)), "jpg");
    lumenoWindowButtons(out, "Form1");
    out.button("Form1", "Command13", 255, 255, Glyph::Settings);
    out.button("Form1", "Command12", 240, 240, Glyph::Help);
    out.button("Form1", "Command17", 450, 450, Glyph::AB);
    out.button("Form1", "Command5", 225, 270, Glyph::Up);
    out.button("Form1", "Command8", 225, 270, Glyph::Down);
    out.button("Form1", "Command10", 225, 270, Glyph::Up);
    out.button("Form1", "Command9", 225, 270, Glyph::Down);
    out.icon("Form1", "Image5", 195, 195, Glyph::Info);
    out.picture("Form1", "Picture5", lumenoPanel(twipsSize(5335, 3335)), "jpg");
    out.button("Form1", "Command11", 285, 285, Glyph::Close);
    out.picture("Form1", "Picture8", lumenoPanel(twipsSize(7815, 5250)), "jpg");
    out.button("Form1", "ChangeCommand", 285, 285, Glyph::Close);
    lumenoPlayButtons(out, "Form1");
    out.captionIcon("Form1", "Command18_0", Glyph::Record);
    out.captionIcon("Form1", "Command18_1", Glyph::Stop);
    out.captionIcon("Form1", "Command18_2", Glyph::Play);
    out.captionIcon("Form1", "Command18_3", Glyph::Speaker);

    // Full-text browse: the skin, the tips button, the sentence play icon and note icon, the
    // page's scroll bar, and the settings and note panels with their close buttons.
    out.picture("Form2", "Form2", window, "jpg");
    lumenoSkin(out, "Form2", pageSkin);
    lumenoWindowButtons(out, "Form2");
    out.button("Form2", "Command13", 285, 285, Glyph::Help);
    out.icon("Form2", "Image8_0", 330, 330, Glyph::Play);
    out.icon("Form2", "Image3_0", 240, 240, Glyph::Note);
    lumenoScrollBar(out, "Form2", "Image5");
    out.picture("Form2", "Picture5", lumenoPanel(twipsSize(2325, 2010)), "jpg");
    out.button("Form2", "Command3", 285, 285, Glyph::Close);
    out.picture("Form2", "Picture3", lumenoPanel(twipsSize(5345, 3331)), "jpg");
    out.button("Form2", "Command5", 285, 285, Glyph::Close);

    // The translation drill: the same skin and scroll bar, its settings button, the sentence
    // play icon and the close button of its panel.
    out.picture("Form15", "Form15", window, "jpg");
    lumenoSkin(out, "Form15", pageSkin);
    lumenoWindowButtons(out, "Form15");
    out.button("Form15", "Command13", 285, 285, Glyph::Settings);
    out.icon("Form15", "Image8_0", 330, 330, Glyph::Play);
    lumenoScrollBar(out, "Form15", "Image4");
    out.button("Form15", "Command5", 270, 240, Glyph::Close);

    // The fill-in drill and the dictation test.
    const QImage drillWindow =
        lumenoSentenceWindow(twipsSize(12000, 9000), QRect(1363, 2400, 8852, 1935));
    out.picture("Form8", "Form8", drillWindow, "jpg");
    lumenoWindowButtons(out, "Form8");
    out.button("Form8", "Command14", 255, 255, Glyph::Settings);
    out.button("Form8", "Command13", 240, 240, Glyph::Help);
    lumenoSpinners(out, "Form8", 270, 270);
    out.button("Form8", "Command3", 285, 285, Glyph::Close);
    lumenoPlayButtons(out, "Form8");
    out.picture("Form13", "Form13", drillWindow, "jpg");
    lumenoWindowButtons(out, "Form13");
    out.button("Form13", "Command14", 255, 255, Glyph::Settings);
    out.button("Form13", "Command13", 240, 240, Glyph::Help);
    lumenoSpinners(out, "Form13", 270, 270);
    out.button("Form13", "Command7_2", 285, 285, Glyph::Close);
    // The hint row's icons, one before each hint key's label.
    for (int i = 0; i < 7; ++i) {
        out.icon("Form13", qPrintable(QStringLiteral("Image2_%1").arg(i)), 300, 300, Glyph::Info);
    }
    out.picture("Form13", "Picture3", lumenoPanel(twipsSize(6090, 4055)), "jpg");
    out.picture("Form13", "Picture1", plotArea(twipsSize(5760, 2730)), "jpg");
    lumenoPlayButtons(out, "Form13");

    // New-word browse: its hint icon and the icon of its sentence button.
    out.picture("Form12", "Form12",
                lumenoCardWindow(twipsSize(12000, 9000), QRect(1020, 1350, 9780, 2940)), "jpg");
    lumenoWindowButtons(out, "Form12");
    out.button("Form12", "Command7_2", 285, 285, Glyph::Close);
    out.icon("Form12", "Image2", 225, 225, Glyph::Info);
    out.captionIcon("Form12", "Command4", Glyph::Play);
    out.captionIcon("Form12", "Command11", Glyph::Settings);

    // The lesson notes: a title band and a framed panel, its skin pieces and close buttons.
    out.picture("Form20", "Form20", window, "jpg");
    lumenoSkin(out, "Form20",
               {{"Image6_0", 1140, 2400, kTop},
                {"Image7_0", 1440, 1035, kLeft},
                {"Image9_0", 1170, 915, kBottom},
                {"Image10_0", 1515, 945, kRight},
                {"Image11", 2580, 1515, kLeft | kBottom},
                {"Image12", 1725, 1020, kRight | kBottom},
                {"Image13", 1980, 1275, kTop | kRight}});
    lumenoWindowButtons(out, "Form20");
    out.button("Form20", "Command3", 285, 285, Glyph::Close);
    // The three shown tabs as the window opens, the first one chosen; a click then loads the
    // shared tab pictures.
    out.picture("Form20", "Image1_0", bookTabImage(true));
    out.picture("Form20", "Image1_1", bookTabImage(false));
    out.picture("Form20", "Image1_2", bookTabImage(false));

    // The mini play bar's dialog: its close button.
    out.caption("Form9", "Command1_1", 285, 285, Glyph::Close);
    return out.take();
}

namespace {

// A piece of Didede's frame: the caption strip along the top, a dark line along the other edges
// it touches. Every piece stretches along its edge, so it is the same at every point along it.
QImage didedeFrame(QSize size, int edges) {
    const Palette& p = didedePalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(p.panel);
    QPainter painter(&image);
    if (edges & kTop) {
        QLinearGradient strip(0, 0, 0, kDidedeStrip);
        strip.setColorAt(0, p.band.lighter(120));
        strip.setColorAt(1, p.band);
        painter.fillRect(QRect(0, 0, size.width(), kDidedeStrip), strip);
        painter.fillRect(QRect(0, kDidedeStrip - 1, size.width(), 1), p.bandDark);
    }
    const QColor edge = p.bandDark;
    if (edges & kLeft) {
        painter.fillRect(QRect(0, 0, 2, size.height()), edge);
    }
    if (edges & kRight) {
        painter.fillRect(QRect(size.width() - 2, 0, 2, size.height()), edge);
    }
    if (edges & kBottom) {
        painter.fillRect(QRect(0, size.height() - 2, size.width(), 2), edge);
    }
    return image;
}

// The mini strip's ground: the band of the drag bar along its top, on which the title and the
// two buttons stand, over the strip's own light blue. The picture is as wide as the widest screen,
// as the strip grows with its sentence; below it the strip's background colour goes on unchanged.
QImage miniStrip(QSize size, int bandHeight) {
    const Palette& p = didedePalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(240, 247, 255));
    QPainter painter(&image);
    QLinearGradient band(0, 0, 0, bandHeight);
    band.setColorAt(0, p.band.lighter(120));
    band.setColorAt(1, p.band);
    painter.fillRect(QRect(0, 0, size.width(), bandHeight), band);
    painter.fillRect(QRect(0, bandHeight - 1, size.width(), 1), p.bandDark);
    return image;
}

// The end piece of the row of mode tabs: a light strip with a line along its foot.
QImage tabStrip(QSize size) {
    const Palette& p = didedePalette();
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, p.panel);
    face.setColorAt(1, p.face.darker(104));
    painter.fillRect(image.rect(), face);
    painter.fillRect(QRect(0, size.height() - 2, size.width(), 2), p.faceEdge);
    return image;
}

// A mode tab: a face rounded at the top, open at the foot, on which the mode's caption label
// stands.
QImage modeTab(QSize size) {
    const Palette& p = didedePalette();
    QImage image(size, QImage::Format_RGB32);
    image.fill(p.panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tab;
    tab.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() + 8), 5, 5);
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0, Qt::white);
    face.setColorAt(1, p.face);
    painter.fillPath(tab, face);
    painter.setPen(QPen(p.faceEdge, 1));
    painter.drawPath(tab);
    return image;
}

// The marker under the current tab: a bar in the strip's colour.
QImage tabMarker(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(didedePalette().band);
    return image;
}

// An end of a scroll bar while nothing scrolls: the track with its arrow greyed.
QImage scrollEnd(QSize size, Glyph arrow) {
    QImage image = scrollTrack(size, false);
    QPainter painter(&image);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3, 3, -3, -3), arrow,
              QColor(0xa8, 0xb0, 0xbc));
    return image;
}

// The size grip at the bottom right corner.
QImage sizeGrip(QSize size) {
    QImage image = didedeFrame(size, kRight | kBottom);
    QPainter painter(&image);
    drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0, 0, -3, -3), Glyph::Grip,
              didedePalette().bandDark);
    return image;
}

}  // namespace

std::vector<PictureFile> didedeDesignPictures() {
    const Palette& p = didedePalette();
    Pictures out(p);
    // The frame: the caption strip tile, the edges and the corners, the size grip.
    out.picture("Form1", "FaceImage_0", didedeFrame(twipsSize(1500, 435), kTop));
    out.picture("Form1", "Image8_0", didedeFrame(twipsSize(60, 1500), kLeft));
    out.picture("Form1", "Image14_0", didedeFrame(twipsSize(60, 1500), kRight));
    out.picture("Form1", "Image5_0", didedeFrame(twipsSize(1500, 60), kBottom));
    out.picture("Form1", "Image9_0", didedeFrame(twipsSize(300, 300), kLeft | kBottom));
    out.picture("Form1", "Image9_1", sizeGrip(twipsSize(240, 240)));
    out.picture("Form1", "Image9_2", didedeFrame(twipsSize(300, 435), kTop | kRight));
    // The caption buttons: exit, maximise, restore, minimise.
    out.caption("Form1", "ExitCommand", 435, 315, Glyph::Close);
    out.caption("Form1", "MaxCommand", 375, 315, Glyph::Maximise);
    out.caption("Form1", "NormalCommand", 375, 315, Glyph::Restore);
    out.caption("Form1", "MiniCommand", 375, 315, Glyph::Minimise);
    // The mini strip's close and minimise buttons.
    out.caption("Form1", "Command12_2", 315, 285, Glyph::Close);
    out.caption("Form1", "Command12_3", 315, 285, Glyph::Minimise);
    out.picture("Form1", "MiniModePicture", miniStrip(QSize(kWidestScreen, px(1320)), px(360)),
                "png");
    // The mode tabs (there is no tab 12), the end piece of the strip behind them, and the marker
    // of the current tab. The exam's cover over the tabs (Image1) has no picture: the tabs show
    // through it.
    for (int mode : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}) {
        out.picture("Form1", QStringLiteral("TabImage_%1").arg(mode).toLatin1().constData(),
                    modeTab(twipsSize(1080, 375)));
    }
    out.picture("Form1", "IconImage_20", tabStrip(twipsSize(1080, 435)));
    out.picture("Form1", "IconImage_16", tabMarker(twipsSize(1080, 60)));
    // The settings icon at the top right corner of each study panel (a click pops the panel's
    // menu), and the hint icon before each panel's hint row, on the panel's own colour.
    for (int corner = 0; corner <= 9; ++corner) {
        out.clearIcon("Form1", QStringLiteral("Image10_%1").arg(corner).toLatin1().constData(), 330,
                      330, Glyph::Settings);
    }
    for (int hint : {0, 1, 3, 4, 5, 6, 8, 15, 65}) {
        out.clearIcon("Form1", QStringLiteral("IconImage_%1").arg(hint).toLatin1().constData(), 240,
                      240, Glyph::Info);
    }
    // The word study's help on the kind of word, after its kind.
    out.clearIcon("Form1", "IconImage_2", 240, 240, Glyph::Help);
    // The mark before the sentence panel's note row.
    out.clearIcon("Form1", "SenNoteCheckImage", 195, 195, Glyph::Note);
    // The ends of the covered text's and the full text's scroll bars while the text fits.
    out.picture("Form1", "IconImage_9", scrollEnd(twipsSize(285, 255), Glyph::Up));
    out.picture("Form1", "IconImage_12", scrollEnd(twipsSize(285, 255), Glyph::Up));
    out.picture("Form1", "IconImage_10", scrollEnd(twipsSize(285, 255), Glyph::Down));
    out.picture("Form1", "IconImage_11", scrollEnd(twipsSize(285, 255), Glyph::Down));
    // Icons of the panels: the key-sentence mark after a sentence, the right mark of a listen-
    // and-choose result, the note and key marks and the speaker of the text rows.
    out.icon("Form1", "IconImage_28", 240, 240, Glyph::Key);
    out.icon("Form1", "IconImage_74", 240, 240, Glyph::Tick);
    // Reverse dictation's pointer under the current blank, on the page's own colour.
    out.clearIcon("Form1", "Picture7_24", 90, 90, Glyph::Up);
    // Reverse dictation's rewrite icon at the right end of its answer box.
    out.icon("Form1", "IconImage_13", 240, 240, Glyph::Close);
    // The mark beside a complete dictation word: a tick, since the word is right (a click on it
    // empties the box for a rewrite).
    out.icon("Form1", "IconImage_23", 225, 225, Glyph::Tick);
    // The word study spelling box's clear icon.
    out.icon("Form1", "IconImage_32", 240, 240, Glyph::Close);
    // The ticks of a right fill result (word fill's test panel) and of a right meaning choice.
    out.icon("Form1", "IconImage_60", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_61", 240, 240, Glyph::Tick);
    // The tick and the cross beside the chosen meaning.
    out.icon("Form1", "IconImage_63", 210, 210, Glyph::Tick);
    out.icon("Form1", "IconImage_71", 210, 210, Glyph::Close);
    // The tick and the cross beside the chosen translation of listen-and-choose.
    out.icon("Form1", "IconImage_72", 210, 210, Glyph::Tick);
    out.icon("Form1", "IconImage_73", 210, 210, Glyph::Close);
    // The marks of a finished test beside "再次测试": word fill's, the dictation strip's and
    // ordering's (meaning choice's and listen-and-choose's below); ordering's mark of a passed
    // sentence; the dictation strip's score icon after its bar.
    out.icon("Form1", "IconImage_34", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_36", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_59", 240, 240, Glyph::Tick);
    // Meaning choice's and listen-and-choose's, after their pass labels.
    out.icon("Form1", "IconImage_62", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_75", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_58", 240, 240, Glyph::Tick);
    out.icon("Form1", "IconImage_26", 240, 240, Glyph::Note);
    // The rule of the word panel's entry header, from the header's middle to its end.
    out.picture("Form1", "IconImage_70", headerRule(twipsSize(3000, 15)));
    // The dictation's "done" mark after a passed sentence's score.
    out.picture("Form1", "Picture7_35",
                textStrip(twipsSize(900, 255), QStringLiteral(u"（完成）")));
    out.clearIcon("Form1", "NoteImage_0", 315, 315, Glyph::Note);
    // The marker of a sentence with animation courseware, beside it on the page.
    out.picture("Form1", "FlashImage_0", coursewareBalloon(twipsSize(300, 270)), "png");
    out.icon("Form1", "KeyImage_0", 165, 180, Glyph::Key);
    out.clearIcon("Form1", "AllVoiceImage_0", 180, 195, Glyph::Speaker);
    // The scroll bars of the covered text and of the full text: the track, the up and down
    // buttons and the thumb.
    for (const char* view : {"", "AllWord"}) {
        const auto name = [view](const char* part) { return QByteArray(view) + part; };
        out.picture("Form1", name("VScrollImage").constData(),
                    scrollTrack(twipsSize(285, 7360), false));
        out.button("Form1", name("UpCommand").constData(), 255, 255, Glyph::Up);
        out.button("Form1", name("DownCommand").constData(), 255, 255, Glyph::Down);
        out.picture("Form1", name("MoveImage").constData(), scrollTrack(twipsSize(255, 600), true));
    }
    // The video bar's start button.
    out.button("Form1", "VideoBegainCommand", 375, 375, Glyph::Stop);
    // The panel buttons that carry captions: the sign beside the caption.
    const std::pair<const char*, Glyph> signs[] = {
        {"SenPlayCommand", Glyph::Play},      {"SenBackCommand", Glyph::Previous},
        {"SenNextCommand", Glyph::Next},      {"WordBackCommand", Glyph::Previous},
        {"WordNextCommand", Glyph::Next},     {"WriteSenBackCommand", Glyph::Previous},
        {"WriteSenNextCommand", Glyph::Next}, {"VideoReadCommand", Glyph::Play},
        {"VideoPauseCommand", Glyph::Pause},  {"VideoBackCommand", Glyph::Previous},
        {"RecordCommand", Glyph::Record},     {"RecordStopCommand", Glyph::Stop},
        {"UserVoiceCommand", Glyph::Speaker}, {"ABReadCommand", Glyph::AB},
        {"Command12_24", Glyph::Previous},    {"Command12_25", Glyph::Next},
    };
    for (const auto& [control, glyph] : signs) {
        out.captionIcon("Form1", control, glyph);
    }

    // Pictures the program names itself.
    // The speaker of a word row while it is pressed or read.
    QImage pressed(16, 16, QImage::Format_ARGB32);
    pressed.fill(Qt::transparent);
    {
        QPainter painter(&pressed);
        drawGlyph(painter, QRectF(0, 0, 16, 16), Glyph::SpeakerOn, p.ink);
    }
    out.add(QStringLiteral("\\Bitmap\\Read_1.gif"), pressed, "GIF");
    // The star levels: the card's and the cue line's pictures and the level strip's.
    for (int level = 1; level <= 3; ++level) {
        out.add(QStringLiteral("\\Bitmap\\word%1.bmp").arg(level), starsImage(level, 16), "BMP");
        out.add(QStringLiteral("\\Bitmap\\wordcue%1.bmp").arg(level), starsImage(level, 12), "BMP");
        // The panels' stars stand on the badges' and panels' own colours.
        out.add(QStringLiteral("\\Bitmap\\word%1.gif").arg(level), starsImage(level, 16, true),
                "GIF");
    }
    // The word card's icons: the more icon, the part rows' sound icons, the level tip's help
    // icon and the mastered mark of the study strip.
    out.icon("WordPictureForm", "WordMoreImage", 270, 270, Glyph::Plus);
    for (const char* sound : {"IconImage_34", "IconImage_35", "IconImage_36"}) {
        out.icon("WordPictureForm", sound, 270, 270, Glyph::Speaker);
    }
    out.icon("WordPictureForm", "IconImage_0", 240, 240, Glyph::Help);
    out.icon("WordPictureForm", "Image1", 210, 225, Glyph::Tick);
    // The points panel's stars: full and empty, 300 × 285 twips.
    out.add(QStringLiteral("\\Bitmap\\Star_1.jpg"), iconImage(QSize(20, 19), Glyph::Star, p.ink),
            "JPG");
    out.add(QStringLiteral("\\Bitmap\\Star_0.jpg"),
            iconImage(QSize(20, 19), Glyph::StarEmpty, p.ink), "JPG");
    // The statistics panel: its light face under a title band, the title's icon, the points
    // window's icon and the close picture on the band.
    {
        const QSize size = twipsSize(9480, 5295);
        QImage panel(size, QImage::Format_RGB32);
        panel.fill(QColor(240, 247, 255));
        QPainter painter(&panel);
        const int band = twipsSize(0, 540).height();
        painter.fillRect(QRect(0, 0, size.width(), band), p.band);
        painter.fillRect(QRect(0, band - 1, size.width(), 1), p.bandDark);
        painter.end();
        out.picture("Form1", "Picture7_46", panel);
    }
    out.caption("Form1", "Command12_27", 675, 315, Glyph::Close);
    {
        QImage onBand(twipsSize(240, 240), QImage::Format_RGB32);
        onBand.fill(p.band);
        QPainter painter(&onBand);
        drawGlyph(painter, QRectF(QPointF(0, 0), QSizeF(onBand.size())), Glyph::Star, p.bandInk);
        painter.end();
        out.picture("Form1", "IconImage_38", onBand);
    }
    out.icon("Form1", "IconImage_25", 240, 240, Glyph::Info);
    // The icon of the notice after a sentence went into a notebook.
    out.icon("Form1", "IconImage_90", 360, 360, Glyph::Info);
    // The option marks of the menus' panels.
    out.add(QStringLiteral("\\Bitmap\\option_0.bmp"), radioImage(false, 16), "BMP");
    out.add(QStringLiteral("\\Bitmap\\option_1.bmp"), radioImage(true, 16), "BMP");
    return out.take();
}

}  // namespace sample
