/*
 * Paints a poster as a JPEG: a lit background with rays, a column of words on the left and a motif
 * on the right. `Poster::jpeg` scales the painter so that every image is 600 units high whatever
 * its pixel size, and the drawing functions work in those units. Order matters, since each layer
 * covers the one before and the motif needs the origin moved to its centre. The helpers also leave
 * pens and brushes set for whoever draws next.
 */
#include "server/lobby/Poster.h"

#include "platform/Sprite.h"

#include <QPainter>

namespace server {
namespace {

// Everything is drawn on a canvas of this height, and the motifs around the origin.
constexpr double canvasHeight = 600;
constexpr QRgb ivory = 0xfffaf0, gold = 0xe9bd58, paleGold = 0xfbe7a6, ink = 0x1c2230, ruby = 0xc2333b;
constexpr QColor shadow(0, 0, 0, 80);

// Sizes are in pixels, not points, so the text follows the painter's scale and not the image's
// resolution.
QFont font(const char* family, int pixels, QFont::Weight weight = QFont::Bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

// Leaves the painter without a pen, which `drawDie` relies on for pips without an outline; anyone
// drawing text afterwards must set one.
void drawPlate(QPainter& painter, const QRectF& area, double radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(area.adjusted(-4, 2, 4, 10), radius, radius);
    painter.setBrush(QColor(ivory));
    painter.drawRoundedRect(area, radius, radius);
}

void drawCards(QPainter& painter) {
    const std::tuple<int, const char*, QRgb> aces[] = {{-17, "♦", ruby}, {0, "♥", ruby}, {17, "♠", ink}};
    for (const auto& [degrees, suit, colour] : aces) {
        painter.save();
        // The cards turn about a point 160 below the centre and lie wholly above it, which spreads
        // them as a fan. Restoring after each card keeps the turns from adding up.
        painter.translate(0, 160);
        painter.rotate(degrees);
        const QRectF card(-88, -290, 176, 248);
        drawPlate(painter, card, 16);
        painter.setPen(colour);
        painter.setFont(font("Noto Serif", 46));
        painter.drawText(card.adjusted(14, 2, 0, 0), "A");
        painter.setFont(font("Lato", 140, QFont::Normal));
        painter.drawText(card.adjusted(0, 24, 0, 0), Qt::AlignCenter, suit);
        painter.restore();
    }
}

void drawChips(QPainter& painter) {
    const std::pair<QPointF, QRgb> chips[] = {{{40, -90}, 0x2f6fc0}, {{-60, 10}, 0x229a64}, {{55, 75}, ruby}};
    for (const auto& [centre, colour] : chips) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(centre + QPointF(0, 10), 100, 100);
        painter.setBrush(QColor(colour));
        painter.drawEllipse(centre, 98, 98);
        // A pen 22 wide on a radius of 86 covers 75 to 97, just inside the chip's edge at 98. Flat
        // caps keep each mark from growing past its angle.
        painter.setPen(QPen(QColor(ivory), 22, Qt::SolidLine, Qt::FlatCap));
        // Qt counts arc angles in sixteenths of a degree. This makes eight marks of 20 degrees
        // with gaps of 25.
        for (int degrees = 0; degrees < 360; degrees += 45)
            painter.drawArc(QRectF(centre - QPointF(86, 86), QSizeF(172, 172)), degrees * 16, 20 * 16);
        painter.setPen(QPen(QColor(gold), 6));
        painter.setBrush(QColor(ivory));
        painter.drawEllipse(centre, 58, 58);
        painter.setPen(colour);
        painter.setFont(font("Lato", 80, QFont::Normal));
        painter.drawText(QRectF(centre - QPointF(58, 58), QSizeF(116, 116)), Qt::AlignCenter, "♠");
    }
}

// Pips are given on a grid from -1 to 1 and spread by 44, so with their radius of 16 they reach 60
// of the face's 85. An odd number of pips is drawn in ruby, an even one in ink.
void drawDie(QPainter& painter, QPointF centre, double degrees, std::initializer_list<QPointF> pips) {
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    drawPlate(painter, {-85, -85, 170, 170}, 32);
    painter.setBrush(QColor(pips.size() % 2 == 1 ? ruby : ink));
    for (const QPointF pip : pips)
        painter.drawEllipse(pip * 44, 16, 16);
    painter.restore();
}

void drawDice(QPainter& painter) {
    drawDie(painter, {45, -75}, 18, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
    drawDie(painter, {-45, 70}, -14, {{-1, -1}, {0, 0}, {1, 1}});
}

void drawRays(QPainter& painter, const QRectF& canvas, QPointF centre, const QColor& colour) {
    QRadialGradient light(centre, canvas.width() * 0.85);
    light.setStops({{0, colour.lighter(135)}, {0.4, colour.darker(130)}, {1, colour.darker(380)}});
    painter.fillRect(canvas, light);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 12));
    // The rays' radius is the canvas width, enough to pass the farthest corner: on a banner about
    // 892 wide that corner is some 754 from the centre.
    const QPointF reach(canvas.width(), canvas.width());
    // Eighteen wedges of 10 degrees, with gaps as wide between them.
    for (int degrees = 0; degrees < 360; degrees += 20)
        painter.drawPie(QRectF(centre - reach, centre + reach), degrees * 16, 10 * 16);
}

void drawWords(QPainter& painter, const Poster& poster, QRectF column, double scale) {
    QFont spaced = font("Lato", qRound(30 * scale), QFont::Black);
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 5 * scale);
    const std::tuple<const char*, QFont, QRgb> blocks[] = {
        {poster.kicker, spaced, gold},
        {poster.headline, font("Noto Serif", qRound(78 * scale)), paleGold},
        {poster.words, font("Lato", qRound(38 * scale), QFont::Normal), ivory}};
    for (const auto& [text, face, colour] : blocks) {
        QRectF used;
        painter.setFont(face);
        painter.setPen(colour);
        // `used` receives the area that the wrapped text really took, and the next block starts
        // below it, so a headline of two lines pushes the words down.
        painter.drawText(column, Qt::TextWordWrap, text, &used);
        column.setTop(used.bottom() + 12 * scale);
    }
}

} // namespace

QByteArray Poster::jpeg() const {
    // A new `QImage` holds undefined pixels, so `drawRays`, which fills the whole canvas, has to
    // come first.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double zoom = size.height() / canvasHeight;
    painter.scale(zoom, zoom);

    // A strip has room for larger words and a larger motif beside each other.
    const QRectF canvas(0, 0, size.width() / zoom, canvasHeight);
    // An 825 by 555 banner is about 892 units wide and keeps scale 1; a 1012 by 260 strip is about
    // 2335, over the limit of 1800, and gets 1.9.
    const double scale = canvas.width() > 3 * canvasHeight ? 1.9 : 1;
    const QPointF centre(canvas.width() - 200 * scale, canvasHeight / 2 + 20 * (scale - 1));
    drawRays(painter, canvas, centre, colour);
    // The column stops short of the motif: on that banner it ends near 500, while the chips,
    // centred near 692, begin near 532.
    drawWords(painter, *this, {48 * scale, 92 * scale, canvas.width() - 440 * scale, canvasHeight}, scale);

    // Done after the words, whose column is measured from the canvas's corner; the motifs draw
    // around the origin.
    painter.translate(centre);
    painter.scale(scale, scale);
    (motif == Motif::Cards ? drawCards : motif == Motif::Chips ? drawChips : drawDice)(painter);
    // Painting has to end before the image is handed on for encoding.
    painter.end();
    return Sprite(image).encoded("jpeg", 90);
}

} // namespace server
