/*
 * Paints the child chips as textured quads, merged into as few nodes as their paint order allows.
 * On the item's side, child changes and signals keep names_ current and ask for a repaint.
 * updatePaintNode then gathers the visible named children, sorts them, works out their corners and
 * fetches their pictures from the cache in the layer's node. Neighbouring quads that share a
 * texture go into one run node, and run nodes are reused from frame to frame. Quads and materials
 * only borrow the textures, which the layer's node owns.
 */
#include "lobby/kit/ChipLayer.h"
#include "platform/Sprite.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace {

/// One run of chips that share a texture: a quad for each.
class RunNode : public QSGGeometryNode {
public:
    // Geometry and material are members and no ownership flag is set, so the scene graph does not
    // try to delete them.
    RunNode()
        : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, QSGGeometry::UnsignedShortType) {
        geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
        setGeometry(&geometry_);
        material_.setFlag(QSGMaterial::Blending, true);
        material_.setFiltering(QSGTexture::Linear);
        setMaterial(&material_);
    }

    QSGGeometry geometry_;
    QSGTextureMaterial material_;
};

/// The layer's node: its runs, and the pictures of the chips, which live as long as the scene's node does.
class LayerNode : public QSGNode {
public:
    // Makes a picture on its first request and returns the cached one afterwards. The size is part
    // of the key, so one name at two sizes has two textures. Entries are not dropped before the
    // node goes, which keeps the returned pointer valid until then.
    QSGTexture* picture(QQuickWindow& window, const QString& name, QSize size) {
        std::unique_ptr<QSGTexture>& texture = pictures_[{name, {size.width(), size.height()}}];
        if (!texture) {
            QImage image = Sprite::fromArt(name, size).image();
            // Art that gives no image becomes one clear pixel, which is cached like any other
            // picture, so the lookup is not repeated in each frame.
            if (image.isNull()) {
                image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
            }
            // Pictures placed in a shared atlas can be drawn in one run even when their names
            // differ.
            texture.reset(window.createTextureFromImage(
                image, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureCanUseAtlas) |
                           QQuickWindow::TextureHasAlphaChannel));
        }
        return texture.get();
    }

private:
    std::map<std::pair<QString, std::pair<int, int>>, std::unique_ptr<QSGTexture>> pictures_;
};

// The corners run clockwise from the chip's own top left, the order in which texture coordinates
// are paired with them.
struct Quad {
    QSGTexture* texture;
    QPointF corners[4];
};

} // namespace

ChipLayer::ChipLayer(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void ChipLayer::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemChildAddedChange) {
        follow(data.item);
    } else if (change == ItemChildRemovedChange) {
        // An item being destroyed leaves its parent too, so this also keeps dead pointers out of
        // names_.
        disconnect(data.item, nullptr, this, nullptr);
        names_.remove(data.item);
        update();
    }
}

// Geometry signals are connected at once and the name is read later, from the event loop. Until
// then the chip has no entry in names_ and is not painted.
void ChipLayer::follow(QQuickItem* chip) {
    const auto redraw = [this] { update(); };
    for (auto changed : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::zChanged,
                         &QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::scaleChanged,
                         &QQuickItem::rotationChanged, &QQuickItem::visibleChanged})
        connect(chip, changed, this, redraw);
    // The name is a QML property, which may not be there yet while the chip is being made.
    QMetaObject::invokeMethod(
        this,
        [this, chip = QPointer<QQuickItem>(chip)] {
            // By now the chip may be gone or have moved to another parent. An entry made for it
            // then would have no removal to clear it.
            if (!chip || chip->parentItem() != this)
                return;
            const QMetaObject& type = *chip->metaObject();
            const int name = type.indexOfProperty("name");
            // A child without the property stays out of names_, so painting passes over it.
            if (name < 0)
                return;
            // The notify signal is known only at run time, as a meta-method, so its receiver must
            // be one too. That is why `rename` has to stay a slot.
            if (type.property(name).hasNotifySignal())
                connect(chip, type.property(name).notifySignal(), this,
                        staticMetaObject.method(staticMetaObject.indexOfSlot("rename()")));
            names_[chip] = chip->property("name").toString();
            update();
        },
        Qt::QueuedConnection);
}

// Finds the chip through sender(), so it has to be reached by a signal; called directly, it would
// only ask for a repaint.
void ChipLayer::rename() {
    if (const auto* chip = qobject_cast<const QQuickItem*>(sender()))
        names_[chip] = chip->property("name").toString();
    update();
}

QSGNode* ChipLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = old ? static_cast<LayerNode*>(old) : new LayerNode;
    QQuickWindow* scene = window();

    // In paint order: by z, and in the order of children where z is the same.
    struct Painted {
        double z;
        std::size_t order;
        const QQuickItem* chip;
        QString name;
    };
    std::vector<Painted> chips;
    for (const QQuickItem* child : childItems())
        if (QString name = names_.value(child);
            child->isVisible() && child->width() > 0 && child->height() > 0 && !name.isEmpty())
            chips.push_back({child->z(), chips.size(), child, std::move(name)});
    // The order breaks ties, as this sort does not promise to keep equal elements in place.
    // Children with z of 0, 1 and 0 are painted first, third, second.
    std::ranges::sort(chips, [](const Painted& a, const Painted& b) {
        return std::tie(a.z, a.order) < std::tie(b.z, b.order);
    });

    std::vector<Quad> quads;
    quads.reserve(chips.size());
    // Most chips on a table are of one or two kinds, so the last picture is kept at hand.
    QString lastName;
    QSize lastPixels;
    QSGTexture* lastPicture = nullptr;
    for (const auto& [z, order, chip, name] : chips) {
        const QSizeF size = chip->size();
        const QPointF centre = chip->position() + QPointF(size.width(), size.height()) / 2;
        const double radians = chip->rotation() * M_PI / 180;
        // Half the chip's width and height as turned vectors, from which the corners are sums. A
        // chip 40 wide at scale 1, turned by 90 degrees, has `across` (0, 20): its right side
        // points down.
        const QPointF across =
            QPointF(std::cos(radians), std::sin(radians)) * chip->scale() * size.width() / 2;
        const QPointF down =
            QPointF(-std::sin(radians), std::cos(radians)) * chip->scale() * size.height() / 2;
        // Scale is left out on purpose of the cache: a chip that grows keeps one texture,
        // stretched, instead of needing one for each step.
        const QSize pixels(qRound(size.width()), qRound(size.height()));
        if (scene && (!lastPicture || name != lastName || pixels != lastPixels)) {
            lastPicture = node->picture(*scene, name, pixels);
            lastName = name;
            lastPixels = pixels;
        }
        quads.push_back({scene ? lastPicture : nullptr,
                         {centre - across - down, centre + across - down, centre + across + down,
                          centre - across + down}});
    }
    // Must come before the runs are formed, because they read through the texture pointer.
    std::erase_if(quads, [](const Quad& quad) { return !quad.texture; });

    // A run for each stretch of chips whose pictures lie in one texture: usually all of them.
    int runs = 0;
    // Only neighbours in paint order are joined, so overlapping chips stay in order. With pictures
    // in separate textures, A A B A makes three runs.
    for (std::size_t first = 0; first < quads.size();) {
        std::size_t last = first;
        // Indices are 16 bits wide.
        while (last + 1 < quads.size() && last + 1 - first < 16000 &&
               quads[last + 1].texture->comparisonKey() == quads[first].texture->comparisonKey())
            ++last;
        // The children are all run nodes, and their order is the paint order, so the run with a
        // given number always reuses the child at that place.
        auto* run = static_cast<RunNode*>(runs < node->childCount() ? node->childAtIndex(runs) : nullptr);
        if (!run) {
            run = new RunNode;
            node->appendChildNode(run);
        }
        ++runs;
        const int count = static_cast<int>(last - first + 1);
        run->geometry_.allocate(4 * count, 6 * count);
        QSGGeometry::TexturedPoint2D* vertex = run->geometry_.vertexDataAsTexturedPoint2D();
        quint16* index = run->geometry_.indexDataAsUShort();
        for (int k = 0; k < count; ++k) {
            const Quad& quad = quads[first + k];
            // A picture in an atlas covers just part of the texture, so the corners map to that
            // part and not to 0 to 1.
            const QRectF sub = quad.texture->normalizedTextureSubRect();
            const QPointF uvs[4] = {sub.topLeft(), sub.topRight(), sub.bottomRight(), sub.bottomLeft()};
            for (int corner = 0; corner < 4; ++corner)
                (vertex++)->set(static_cast<float>(quad.corners[corner].x()),
                                static_cast<float>(quad.corners[corner].y()),
                                static_cast<float>(uvs[corner].x()), static_cast<float>(uvs[corner].y()));
            const auto base = static_cast<quint16>(4 * k);
            // Two triangles share the diagonal from corner 0 to corner 2. For the third chip the
            // base is 8, giving 8, 9, 10 and 8, 10, 11.
            for (const int offset : {0, 1, 2, 0, 2, 3})
                *(index++) = static_cast<quint16>(base + offset);
        }
        if (run->material_.texture() != quads[first].texture) {
            run->material_.setTexture(quads[first].texture);
            run->markDirty(QSGNode::DirtyMaterial);
        }
        run->markDirty(QSGNode::DirtyGeometry);
        first = last + 1;
    }
    // A run left over draws nothing, and stays for when the chips come back.
    for (int spare = runs; spare < node->childCount(); ++spare) {
        // A run that is already empty is left alone, so idle spares are not marked dirty again.
        auto* run = static_cast<RunNode*>(node->childAtIndex(spare));
        if (run->geometry_.vertexCount() > 0) {
            run->geometry_.allocate(0, 0);
            run->markDirty(QSGNode::DirtyGeometry);
        }
    }
    return node;
}
