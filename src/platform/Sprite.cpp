#include "platform/Sprite.h"

#include <QBuffer>
#include <QImageReader>

Sprite Sprite::fromBytes(const QByteArray& bytes) {
    const char* format = bytes.startsWith("\x89PNG")    ? "png"
                         : bytes.startsWith("\xFF\xD8") ? "jpeg"
                                                        : nullptr;
    if (!format)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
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
