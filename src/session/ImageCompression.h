#pragma once

#include "platform/Sprite.h"

/// Avatars and notification pictures travel as base64 text; these turn one form into the other.
namespace ImageCompression {

constexpr int maxWidth = 400;
constexpr int maxHeight = 400;
constexpr int quality = 70;

/// Decoded no larger than `within`, which is an avatar's size unless given. No picture for empty text, bad
/// base64, bytes that are neither PNG nor JPEG, or a picture that declares an absurd size.
Sprite DecodeAndCreateSprite(const QString& base64String, QSize within = {maxWidth, maxHeight});

/// The base64 of the PNG of `ResizeAndCompress`; empty text for no picture.
QString CompressAndEncodeImage(const Sprite& sprite);

/// The centred square, scaled to the source's own proportions within the limits, and passed through JPEG.
QImage ResizeAndCompress(const QImage& texture, int maxWidth, int maxHeight, int quality);

} // namespace ImageCompression
