#include "session/ImageCompression.h"

#include <cmath>

namespace ImageCompression {
namespace {

QImage ScaleSqureTexture(const QImage& source) {
    const int side = std::min(source.width(), source.height());
    const int fromBottom = (source.height() - side) / 2;
    return source.copy((source.width() - side) / 2, source.height() - side - fromBottom, side, side);
}

QImage ScaleTexture(const QImage& source, QSize target) {
    return source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

int shorterSide(int shorter, int longer, int limit) {
    return std::max(1, static_cast<int>(std::nearbyint(static_cast<float>(shorter) / longer * limit)));
}

} // namespace

Sprite DecodeAndCreateSprite(const QString& base64String, QSize within) {
    return Sprite::fromBytes(QByteArray::fromBase64(base64String.toLatin1()), within);
}

QString CompressAndEncodeImage(const Sprite& sprite) {
    if (sprite.isNull())
        return {};
    const Sprite upload(ResizeAndCompress(sprite.image(), maxWidth, maxHeight, quality));
    return QString::fromLatin1(upload.encoded("png").toBase64());
}

QImage ResizeAndCompress(const QImage& texture, int maxWidth, int maxHeight, int quality) {
    const int w = texture.width();
    const int h = texture.height();
    const QSize target =
        h < w ? QSize(maxWidth, shorterSide(h, w, maxWidth)) : QSize(shorterSide(w, h, maxHeight), maxHeight);
    const Sprite scaled(ScaleTexture(ScaleSqureTexture(texture), target));
    return Sprite::fromBytes(scaled.encoded("jpeg", quality)).image();
}

} // namespace ImageCompression
