/*
 * Decodes pictures through Qt's image reader and encodes them back to bytes. Bytes from outside
 * are judged by their signature and declared size before their pixels are decoded, and a failed
 * read gives a null sprite.
 */
#include "platform/Sprite.h"

#include <QBuffer>
#include <QImageReader>

namespace {

const char* formatOf(const QByteArray& bytes) {
    return bytes.startsWith("\x89PNG") ? "png" : bytes.startsWith("\xFF\xD8") ? "jpeg" : nullptr;
}

} // namespace

Sprite Sprite::fromBytes(const QByteArray& bytes, QSize within) {
    const char* format = formatOf(bytes);
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize declared = reader.size();
    if (declared.isEmpty() || qint64{declared.width()} * declared.height() > mostDeclaredPixels)
        return {};
    // The reader scales as it decodes, so the picture at its own size is never held.
    if (within.isValid() && (declared.width() > within.width() || declared.height() > within.height()))
        reader.setScaledSize(declared.scaled(within, Qt::KeepAspectRatio).expandedTo({1, 1}));
    // Within 200 by 200, a 4000 by 3000 picture is read as 200 by 150, and a 4000 by 5 one as 200
    // by 1, since its height would round down to 0.
    return Sprite(reader.read());
}

Sprite Sprite::fromArt(const QString& name, QSize size) {
    QImageReader reader(":/assets/" + name + ".svg");
    reader.setScaledSize(size);
    return Sprite(reader.read());
}

QByteArray Sprite::encoded(const char* format, int quality) const {
    QBuffer buffer;
    image_.save(&buffer, format, quality);
    return buffer.data();
}
