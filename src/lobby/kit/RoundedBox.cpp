#include "lobby/kit/RoundedBox.h"

#include "lobby/kit/ColouredMesh.h"

#include <QPainter>
#include <QPainterPath>
#include <QQmlListReference>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>
#include <span>

namespace {

/// The colour at any point of the box: one colour, or a gradient along one axis.
class Paint {
public:
    Paint(QColor color, QObject* gradient, QSizeF size) {
        if (gradient) {
            QQmlListReference stops(gradient, "stops");
            for (qsizetype i = 0; i < stops.count(); ++i) {
                const QObject* stop = stops.at(i);
                stops_.push_back({std::clamp(stop->property("position").toDouble(), 0.0, 1.0),
                                  stop->property("color").value<QColor>()});
            }
            std::ranges::stable_sort(stops_, {}, &Stop::position);
            horizontal_ = gradient->property("orientation").toInt() == Qt::Horizontal;
        }
        if (!gradient || stops_.empty())
            stops_ = {{0, color}};
        length_ = std::max(horizontal_ ? size.width() : size.height(), 1e-6);
    }

    QColor at(QPointF point) const {
        const double along = (horizontal_ ? point.x() : point.y()) / length_;
        if (along <= stops_.front().position)
            return stops_.front().color;
        for (std::size_t i = 1; i < stops_.size(); ++i) {
            const Stop& from = stops_[i - 1];
            const Stop& to = stops_[i];
            if (along <= to.position) {
                const double share =
                    to.position > from.position ? (along - from.position) / (to.position - from.position) : 1;
                return mixed(from.color, to.color, share);
            }
        }
        return stops_.back().color;
    }

    bool isInvisible() const {
        return std::ranges::all_of(stops_, [](const Stop& stop) { return stop.color.alpha() == 0; });
    }

    /// Where colours change slope between `from` and `to` along the gradient's axis, which is where a flat
    /// piece must be cut so that its vertices carry the gradient exactly.
    std::vector<double> cutsBetween(double from, double to) const {
        std::vector<double> cuts;
        for (const Stop& stop : stops_) {
            const double at = stop.position * length_;
            if (at > from && at < to)
                cuts.push_back(at);
        }
        return cuts;
    }

    bool isOpaque() const {
        return std::ranges::all_of(stops_, [](const Stop& stop) { return stop.color.alpha() == 255; });
    }

    bool isUniform() const { return stops_.size() == 1; }

    /// The stops as a picture needs them, and as its key compares them.
    std::vector<std::pair<double, QRgb>> stops() const {
        std::vector<std::pair<double, QRgb>> all;
        for (const Stop& stop : stops_)
            all.emplace_back(stop.position, stop.color.rgba());
        return all;
    }
    bool isHorizontal() const { return horizontal_; }

private:
    /// Mixed as the screen blends, premultiplied, so that a fade to transparent does not darken.
    static QColor mixed(QColor from, QColor to, double share) {
        const double alpha = from.alphaF() + (to.alphaF() - from.alphaF()) * share;
        if (alpha <= 0)
            return Qt::transparent;
        const auto channel = [&](double a, double b) {
            return std::clamp((a * from.alphaF() + (b * to.alphaF() - a * from.alphaF()) * share) / alpha,
                              0.0, 1.0);
        };
        return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                                static_cast<float>(channel(from.greenF(), to.greenF())),
                                static_cast<float>(channel(from.blueF(), to.blueF())),
                                static_cast<float>(alpha));
    }

    struct Stop {
        double position;
        QColor color;
    };
    std::vector<Stop> stops_;
    bool horizontal_ = false;
    double length_ = 1;
};

/// The rounded outline of the box, moved inwards by a distance, and the points along it. Every outline of
/// one box has the same number of points, so that two of them bound a ring of quads.
class Outline {
public:
    Outline(QSizeF size, double radius, int segments) : size_(size), radius_(radius), segments_(segments) {}

    std::vector<QPointF> inset(double distance) const {
        const double arc = std::max(radius_ - distance, 0.0);
        std::vector<QPointF> points;
        for (int corner = 0; corner < 4; ++corner) {
            const QPointF centre = cornerCentre(corner, distance);
            for (int step = 0; step <= segments_; ++step) {
                const double angle = M_PI * (1 + corner * 0.5 + 0.5 * step / segments_);
                points.push_back(centre + arc * QPointF(std::cos(angle), std::sin(angle)));
            }
        }
        return points;
    }

    /// The centre of a corner's arc, counting clockwise from the top left. A corner sharper than the inset
    /// has its centre on the inset outline itself.
    QPointF cornerCentre(int corner, double distance) const {
        const double offset = std::max(radius_, distance);
        const double x = corner == 0 || corner == 3 ? offset : size_.width() - offset;
        const double y = corner < 2 ? offset : size_.height() - offset;
        return {x, y};
    }

    int pointsPerCorner() const { return segments_ + 1; }

private:
    QSizeF size_;
    double radius_;
    int segments_;
};

using Colouring = std::function<QColor(QPointF)>;

void ring(ColouredMesh& mesh, const Outline& outline, double outer, const Colouring& outerColour,
          double inner, const Colouring& innerColour) {
    const std::vector<QPointF> from = outline.inset(outer);
    const std::vector<QPointF> to = outline.inset(inner);
    std::vector<std::pair<quint16, quint16>> pairs;
    for (std::size_t i = 0; i < from.size(); ++i)
        pairs.emplace_back(mesh.add(from[i], outerColour(from[i])), mesh.add(to[i], innerColour(to[i])));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const auto& [a, b] = pairs[i];
        const auto& [c, d] = pairs[(i + 1) % pairs.size()];
        mesh.quad(a, c, d, b);
    }
}

/// An upright rectangle, cut across the gradient wherever its slope changes.
void flat(ColouredMesh& mesh, const Paint& paint, QRectF area) {
    if (area.width() <= 0 || area.height() <= 0)
        return;
    const bool acrossX = paint.isHorizontal();
    std::vector<double> edges = {acrossX ? area.left() : area.top()};
    for (double cut : acrossX ? paint.cutsBetween(area.left(), area.right())
                              : paint.cutsBetween(area.top(), area.bottom()))
        edges.push_back(cut);
    edges.push_back(acrossX ? area.right() : area.bottom());
    for (std::size_t i = 1; i < edges.size(); ++i) {
        const QRectF piece =
            acrossX ? QRectF(QPointF(edges[i - 1], area.top()), QPointF(edges[i], area.bottom()))
                    : QRectF(QPointF(area.left(), edges[i - 1]), QPointF(area.right(), edges[i]));
        const auto corner = [&](QPointF point) { return mesh.add(point, paint.at(point)); };
        mesh.quad(corner(piece.topLeft()), corner(piece.topRight()), corner(piece.bottomRight()),
                  corner(piece.bottomLeft()));
    }
}

/// The inside of the outline inset by `distance`: a fan in each corner, and three upright rectangles
/// between them.
void fill(ColouredMesh& mesh, const Outline& outline, QSizeF size, double distance, const Paint& paint) {
    if (size.width() <= 2 * distance || size.height() <= 2 * distance)
        return;
    const std::vector<QPointF> points = outline.inset(distance);
    for (int corner = 0; corner < 4; ++corner) {
        const QPointF centre = outline.cornerCentre(corner, distance);
        const quint16 middle = mesh.add(centre, paint.at(centre));
        const auto first = points.begin() + corner * outline.pointsPerCorner();
        quint16 previous = mesh.add(first[0], paint.at(first[0]));
        for (int step = 1; step < outline.pointsPerCorner(); ++step) {
            const quint16 next = mesh.add(first[step], paint.at(first[step]));
            mesh.triangle(middle, previous, next);
            previous = next;
        }
    }
    const QPointF topLeft = outline.cornerCentre(0, distance);
    const QPointF bottomRight = outline.cornerCentre(2, distance);
    flat(mesh, paint,
         QRectF(QPointF(topLeft.x(), distance), QPointF(bottomRight.x(), size.height() - distance)));
    flat(mesh, paint, QRectF(QPointF(distance, topLeft.y()), QPointF(topLeft.x(), bottomRight.y())));
    flat(mesh, paint,
         QRectF(QPointF(bottomRight.x(), topLeft.y()), QPointF(size.width() - distance, bottomRight.y())));
}

} // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAntialiasing(true);
    const auto redraw = [this] { update(); };
    for (auto changed : {&RoundedBox::colorChanged, &RoundedBox::radiusChanged, &RoundedBox::gradientChanged})
        connect(this, changed, this, redraw);
    for (auto changed : {&RoundedBoxBorder::widthChanged, &RoundedBoxBorder::colorChanged})
        connect(&border_, changed, this, redraw);
    connect(this, &QQuickItem::antialiasingChanged, this, redraw);
    // A parent given here puts the box in its scene before the box can hear of it.
    followWindow(window());
}

void RoundedBox::setGradient(QObject* gradient) {
    if (gradient == gradient_)
        return;
    disconnect(gradientUpdates_);
    gradient_ = gradient;
    if (gradient && gradient->metaObject()->indexOfSignal("updated()") >= 0)
        gradientUpdates_ = connect(gradient, SIGNAL(updated()), this, SLOT(update()));
    emit gradientChanged();
}

void RoundedBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

namespace {

/// The density of the stage that holds `item`: what a box at its natural size is drawn at.
double stageDensity(const QQuickItem& item) {
    const QQuickItem* stage = item.parentItem();
    while (stage && stage->objectName() != QLatin1String("stage"))
        stage = stage->parentItem();
    if (stage)
        return densityOf(*stage);
    return item.window() ? item.window()->effectiveDevicePixelRatio() : 1;
}

} // namespace

void RoundedBox::followScale() {
    if (scaleWatch_ || !window())
        return;
    lastSeenDensity_ = -1;
    scaleWatch_ = connect(window(), &QQuickWindow::afterAnimating, this, [this] {
        // A hidden box is looked at again when it shows.
        if (!isVisible()) {
            disconnect(scaleWatch_);
            return;
        }
        const double now = densityOf(*this);
        if (std::abs(now - lastSeenDensity_) > 1e-9 * now) {
            // One more frame, to see whether it has settled.
            lastSeenDensity_ = now;
            window()->update();
        } else if (std::abs(now - drawnDensity_) > 0.01 * now) {
            update();
        } else if (now >= 0.99 * stageDensity(*this)) {
            disconnect(scaleWatch_);
        }
        // A box that rests shrunk stays watched, without asking for frames, for when it grows.
    });
}

void RoundedBox::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        followWindow(data.window);
    else if (change == ItemVisibleHasChanged && data.boolValue && drawnDensity_ > 0)
        followScale();
}

void RoundedBox::followWindow(QQuickWindow* window) {
    disconnect(scaleWatch_);
    for (QMetaObject::Connection& resize : windowResizes_)
        disconnect(resize);
    // The whole stage scales with the window's content.
    if (window) {
        const QQuickItem* content = window->contentItem();
        windowResizes_[0] = connect(content, &QQuickItem::widthChanged, this, &RoundedBox::followScale);
        windowResizes_[1] = connect(content, &QQuickItem::heightChanged, this, &RoundedBox::followScale);
    }
}

namespace {

/// What a box looks like, in pixels: the key of its picture. A box of one colour is pictured by its corners
/// alone, and `wholePixels` is empty; a small box with a gradient is pictured whole, at that size.
struct Look {
    double radiusPixels;
    double borderPixels;
    QRgb fill;
    QRgb border;
    bool smooth;
    QSize wholePixels;
    std::vector<std::pair<double, QRgb>> stops;
    bool horizontal = false;
    bool operator==(const Look&) const = default;
};

/// The box drawn from one small picture. A box of one colour is laid as nine patches of a picture of its
/// corners: four corners, four edges stretched from its middle row and column, and a middle that the inside's
/// own node fills when it is opaque. A small box with a gradient is one patch, pictured whole. The picture
/// goes into the scene graph's shared atlas, so that many boxes are drawn together.
class PatchNode : public QSGGeometryNode {
public:
    PatchNode()
        : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, QSGGeometry::UnsignedShortType) {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&geometry_);
        // At full opacity the box is drawn as an image is, so that it batches with the images around it.
        for (QSGOpaqueTextureMaterial* material :
             std::initializer_list<QSGOpaqueTextureMaterial*>{&material_, &fullyOpaqueMaterial_}) {
            material->setFlag(QSGMaterial::Blending, true);
            material->setFiltering(QSGTexture::Linear);
        }
        setMaterial(&material_);
        setOpaqueMaterial(&fullyOpaqueMaterial_);
    }

    /// Whether a picture of this look is worth painting: it is at hand already, the box asked for the same
    /// look in its last drawing too, or this is the box's first look and its picture is small. A box whose
    /// look keeps changing, as one that grows or fades in does, is drawn as a mesh instead.
    bool isSettledOn(const Look& look, bool small) {
        if ((texture_ && look == look_) || look == lastAsked_ || (!texture_ && small))
            return true;
        lastAsked_ = look;
        return false;
    }

    /// `cornerPixels` is the side of a corner patch in a picture of corners.
    void update(QQuickWindow& window, const Look& look, int cornerPixels) {
        if (texture_ && look == look_)
            return;
        look_ = look;
        const int side = 2 * cornerPixels + 1;
        const QSize pixels = look.wholePixels.isEmpty() ? QSize(side, side) : look.wholePixels;
        QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing, look.smooth);
        painter.setPen(Qt::NoPen);
        const QRectF whole(QPointF(), pixels);
        QPainterPath outer;
        outer.addRoundedRect(whole, look.radiusPixels, look.radiusPixels);
        QPainterPath inner;
        const double inset = look.borderPixels;
        const double innerRadius = std::max(look.radiusPixels - inset, 0.0);
        inner.addRoundedRect(whole.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
        painter.fillPath(outer.subtracted(inner), QColor::fromRgba(look.border));
        if (look.stops.empty()) {
            painter.fillPath(inner, QColor::fromRgba(look.fill));
        } else {
            QLinearGradient gradient(whole.topLeft(),
                                     look.horizontal ? whole.topRight() : whole.bottomLeft());
            // As the mesh mixes its colours: premultiplied.
            gradient.setInterpolationMode(QGradient::ComponentInterpolation);
            for (const auto& [position, colour] : look.stops)
                gradient.setColorAt(position, QColor::fromRgba(colour));
            painter.fillPath(inner, gradient);
        }
        painter.end();
        texture_.reset(window.createTextureFromImage(
            picture, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureCanUseAtlas) |
                         QQuickWindow::TextureHasAlphaChannel));
        material_.setTexture(texture_.get());
        fullyOpaqueMaterial_.setTexture(texture_.get());
        markDirty(DirtyMaterial);
    }

    /// Lays the patches over `size`, each corner `corner` units square, mapping a corner to half of the
    /// picture, whose middle row and column are stretched along the edges. With `middle`, the middle is
    /// stretched from the picture's centre too.
    /// Where two corners meet, as across a round dot or a pill, the side is one patch: the picture spans it
    /// evenly, and the software rasteriser is spared the empty patches between.
    void lay(QSizeF size, QSizeF corner, bool middle) {
        const QRectF atlas = texture_->normalizedTextureSubRect();
        struct Cut {
            double at;
            double share;
        };
        const auto cuts = [](double length, double cornerLength) {
            if (2 * cornerLength >= length)
                return std::vector<Cut>{{0, 0}, {length, 1}};
            return std::vector<Cut>{{0, 0}, {cornerLength, 0.5}, {length - cornerLength, 0.5}, {length, 1}};
        };
        const std::vector<Cut> columns = cuts(size.width(), corner.width());
        const std::vector<Cut> rows = cuts(size.height(), corner.height());
        const int across = static_cast<int>(columns.size());
        const int down = static_cast<int>(rows.size());
        // Only a box cut three ways both across and down has a middle to leave out.
        const bool gapInMiddle = !middle && across == 4 && down == 4;
        // One strip, as an image is drawn, so that the two batch together: row by row, each run of patches
        // joined to the next by a repeated point.
        std::vector<quint16> strip;
        const auto at = [across](int row, int column) { return static_cast<quint16>(row * across + column); };
        for (int row = 0; row + 1 < down; ++row) {
            std::vector<std::pair<int, int>> runs = {{0, across - 1}};
            if (gapInMiddle && row == 1)
                runs = {{0, 1}, {2, 3}};
            for (const auto& [first, last] : runs) {
                if (!strip.empty()) {
                    strip.push_back(strip.back());
                    strip.push_back(at(row, first));
                }
                for (int column = first; column <= last; ++column) {
                    strip.push_back(at(row, column));
                    strip.push_back(at(row + 1, column));
                }
            }
        }
        geometry_.allocate(across * down, static_cast<int>(strip.size()));
        QSGGeometry::TexturedPoint2D* vertex = geometry_.vertexDataAsTexturedPoint2D();
        for (const Cut& row : rows)
            for (const Cut& column : columns)
                (vertex++)->set(static_cast<float>(column.at), static_cast<float>(row.at),
                                static_cast<float>(atlas.x() + column.share * atlas.width()),
                                static_cast<float>(atlas.y() + row.share * atlas.height()));
        std::ranges::copy(strip, geometry_.indexDataAsUShort());
        markDirty(DirtyGeometry);
    }

    void clear() {
        geometry_.allocate(0, 0);
        markDirty(DirtyGeometry);
    }

private:
    QSGGeometry geometry_;
    QSGTextureMaterial material_;
    QSGOpaqueTextureMaterial fullyOpaqueMaterial_;
    std::unique_ptr<QSGTexture> texture_;
    Look look_{};
    Look lastAsked_{};
};

/// Corners larger than this are built as meshes: a picture of them would take too much of the atlas.
constexpr int largestPatchPixels = 160;
/// Up to this, a picture is cheap enough to paint for a box's first look, without waiting for it to hold.
constexpr int cheapPatchPixels = 48;

} // namespace

// The inside and the rim are separate nodes, so that an opaque inside goes to the renderer's opaque pass,
// which spares it everything that it covers. A box of one colour draws its rim from a picture, in a few
// triangles, and a small box with a gradient is one picture; any other builds its rim as a mesh.
QSGNode* RoundedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* node = old;
    if (!node) {
        node = new QSGNode;
        node->appendChildNode(colouredMeshNode());
        node->appendChildNode(colouredMeshNode());
        node->appendChildNode(new PatchNode);
    }
    auto* insideNode = static_cast<QSGGeometryNode*>(node->childAtIndex(0));
    auto* edgeNode = static_cast<QSGGeometryNode*>(node->childAtIndex(1));
    auto* patchNode = static_cast<PatchNode*>(node->childAtIndex(2));

    const QSizeF area = size();
    const Paint paint(color_, gradient_, area);
    ColouredMesh inside;
    ColouredMesh edges;
    bool patched = false;
    if (area.width() > 0 && area.height() > 0) {
        // One pixel of the screen in the box's units.
        const double pixelsPerUnit = densityOf(*this);
        drawnDensity_ = pixelsPerUnit;
        // Shrunk for an entrance, or by any ancestor: it is drawn again at the density that it settles at.
        if (pixelsPerUnit < 0.99 * stageDensity(*this))
            QMetaObject::invokeMethod(this, &RoundedBox::followScale, Qt::QueuedConnection);
        const double pixel = 1 / std::max(pixelsPerUnit, 0.05);
        const double radius = std::clamp(radius_, 0.0, std::min(area.width(), area.height()) / 2);
        const double borderWidth = std::max(border_.width(), 0.0);
        // As the stock rectangle does, only a rounded box is smoothed.
        const bool smooth = antialiasing() && radius > 0;
        const int cornerPixels =
            static_cast<int>(std::ceil(std::max(radius, borderWidth) * pixelsPerUnit)) + 1;

        const QColor fillColour = paint.at({});
        Look look{radius * pixelsPerUnit, borderWidth * pixelsPerUnit, fillColour.rgba(),
                  border_.color().rgba(), smooth};
        const QSize boxPixels(std::max(1, qRound(area.width() * pixelsPerUnit)),
                              std::max(1, qRound(area.height() * pixelsPerUnit)));
        const int largestSide = 2 * largestPatchPixels + 1;
        const bool whole =
            !paint.isUniform() && boxPixels.width() <= largestSide && boxPixels.height() <= largestSide;
        if (whole) {
            look.wholePixels = boxPixels;
            look.stops = paint.stops();
            look.horizontal = paint.isHorizontal();
        }
        bool pictured = window() && (paint.isUniform() ? cornerPixels <= largestPatchPixels : whole) &&
                        (radius > 0 || borderWidth > 0);
        const bool small = whole ? std::max(boxPixels.width(), boxPixels.height()) <= 2 * cheapPatchPixels + 1
                                 : cornerPixels <= cheapPatchPixels;
        if (pictured && !patchNode->isSettledOn(look, small)) {
            pictured = false;
            // Drawn once more, from its picture, unless the look changes again by then.
            QMetaObject::invokeMethod(
                this, [this] { update(); }, Qt::QueuedConnection);
        }
        if (pictured) {
            patchNode->update(*window(), look, cornerPixels);
            // A whole picture's corners meet across the box, which makes it one patch.
            const double cornerUnits = (cornerPixels + 0.5) * pixel;
            const QSizeF corner = whole ? area / 2
                                        : QSizeF(std::min(cornerUnits, area.width() / 2),
                                                 std::min(cornerUnits, area.height() / 2));
            // An opaque middle is a node of its own, for the opaque pass. A translucent one is drawn from
            // the picture, so that the whole box is one node, which batches with other pictures: a hand of
            // cards with their shadows is then drawn at once.
            const bool translucent = fillColour.alpha() > 0 && fillColour.alpha() < 255;
            patchNode->lay(area, corner, translucent);
            if (fillColour.alpha() == 255)
                flat(inside, paint,
                     QRectF(QPointF(corner.width(), corner.height()),
                            QPointF(area.width() - corner.width(), area.height() - corner.height())));
            patched = true;
        } else {
            const Outline outline(area, radius, std::min(chordsFor(M_PI / 2, radius * pixelsPerUnit), 16));
            const double fringe = smooth ? pixel / 2 : 0;
            const Colouring clear = [](QPointF) { return QColor(Qt::transparent); };
            const Colouring filling = [&](QPointF point) { return paint.at(point); };

            double insetOfFill = 0;
            if (borderWidth > 0) {
                const Colouring rim = [&](QPointF) { return border_.color(); };
                const bool rimShows = border_.color().alpha() > 0;
                const double rimEnd = std::max(borderWidth - fringe, fringe);
                if (fringe > 0 && rimShows)
                    ring(edges, outline, -fringe, clear, fringe, rim);
                if (rimShows)
                    ring(edges, outline, fringe, rim, rimEnd, rim);
                if (fringe > 0 && (rimShows || !paint.isInvisible()))
                    ring(edges, outline, rimEnd, rim, rimEnd + 2 * fringe, filling);
                insetOfFill = rimEnd + 2 * fringe;
            } else if (fringe > 0 && !paint.isInvisible()) {
                ring(edges, outline, -fringe, clear, fringe, filling);
                insetOfFill = fringe;
            }
            if (!paint.isInvisible())
                fill(inside, outline, area, insetOfFill, paint);
        }
    }

    if (!patched)
        patchNode->clear();
    show(insideNode, inside, paint.isOpaque());
    show(edgeNode, edges, false);
    return node;
}
