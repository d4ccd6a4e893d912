#pragma once

#include "platform/FrameClock.h"
#include "rules/AndarBahar.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The three cards on show at an Andar Bahar table, live or practice: the last one dealt to each side, and
/// the joker. `AndarBaharDeal.qml` draws them and their flights from the deck.
class AndarBaharCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QStringList faces READ faces NOTIFY changed)

public:
    /// The place after the two sides.
    static constexpr int jokerPlace = 2;

    explicit AndarBaharCards(FrameClock& clock) : clock_(clock) {}

    /// Flies a card from the deck to a place, where it shows when it lands.
    void fly(int place, int cardNumber, double seconds) {
        emit flew(place, qRound(seconds * 1000));
        flights_.start(clock_.after(seconds, [this, place, cardNumber] {
            faces_[place] = QString::fromStdString(rules::faceName(rules::Getsuitandrank(cardNumber)));
            emit changed();
        }));
    }

    /// Slides a card's back from the deck to a place, without a turn and without dealing it.
    void slide(int place, double seconds) { emit slid(place, qRound(seconds * 1000)); }

    void clear() {
        flights_.cancel();
        faces_.fill({});
        emit changed();
    }

    /// By place; empty where no card lies.
    const QStringList& faces() const { return faces_; }

signals:
    void changed();
    void flew(int place, int ms);
    void slid(int place, int ms);

private:
    FrameClock& clock_;
    QStringList faces_{3, QString()};
    Scope flights_;
};
