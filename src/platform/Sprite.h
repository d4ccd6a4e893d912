#pragma once

#include <QImage>
#include <QMetaType>

/// A decoded picture on its way from a controller to a view, which draws it with `Picture`. It is wrapped
/// because the QML engine frees a bare QImage as soon as the expression that read it has run.
class Sprite {
    Q_GADGET
    Q_PROPERTY(bool isNull READ isNull CONSTANT)

public:
    Sprite() = default;
    explicit Sprite(QImage image) : image_(std::move(image)) {}

    /// A PNG or JPEG file's bytes, decoded no larger than fits `within` when that is given, keeping its
    /// proportions. No picture for anything else, or for a file that declares more than `mostDeclaredPixels`,
    /// which is not decoded.
    static Sprite fromBytes(const QByteArray& bytes, QSize within = {});
    static constexpr qint64 mostDeclaredPixels = qint64{4096} * 4096;
    /// One of the app's own vector pictures, such as "avatars/player_1", drawn at `size`.
    static Sprite fromArt(const QString& name, QSize size);

    bool isNull() const { return image_.isNull(); }
    const QImage& image() const { return image_; }
    QByteArray encoded(const char* format, int quality = -1) const;

    bool operator==(const Sprite& other) const { return image_.cacheKey() == other.image_.cacheKey(); }

private:
    QImage image_;
};
