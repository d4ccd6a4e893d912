#pragma once

#include <QByteArray>
#include <QRgb>
#include <QSize>

namespace server {

/// The picture of a banner, a notice or a notification: a few words on the left and a motif on the right, in
/// front of rays of one colour.
struct Poster {
    enum class Motif { Cards, Chips, Dice };

    QSize size;
    QRgb colour;
    Motif motif;
    /// The small line above the headline.
    const char* kicker;
    const char* headline;
    const char* words;

    QByteArray jpeg() const;
};

} // namespace server
