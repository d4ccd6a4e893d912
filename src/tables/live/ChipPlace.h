#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration/qqmlintegration.h>

/// A place that chips fly from or to: a seat, a bet side, the dealer's tray or the crowd of bots.
class ChipPlace {
    Q_GADGET
    QML_VALUE_TYPE(chipPlace)
    Q_PROPERTY(Kind kind MEMBER kind CONSTANT)
    Q_PROPERTY(int index MEMBER index CONSTANT)
    /// The seat's or the side's number, and -1 for a place of another kind.
    Q_PROPERTY(int seat READ seat CONSTANT)
    Q_PROPERTY(int side READ side CONSTANT)
    Q_PROPERTY(bool dealer READ isDealer CONSTANT)
    /// The mark that the chips resting on the place carry, so that they can be swept or taken from it.
    Q_PROPERTY(QString tag READ tag CONSTANT)

public:
    enum Kind { Seat, Side, Dealer, Crowd };
    Q_ENUM(Kind)

    static ChipPlace ofSeat(int seat) { return {Seat, seat}; }
    static ChipPlace ofSide(int side) { return {Side, side}; }
    static ChipPlace dealerTray() { return {Dealer, 0}; }
    static ChipPlace crowd() { return {Crowd, 0}; }

    int seat() const { return kind == Seat ? index : -1; }
    int side() const { return kind == Side ? index : -1; }
    bool isDealer() const { return kind == Dealer; }
    QString tag() const {
        switch (kind) {
        case Seat:
            return "seat" + QString::number(index);
        case Side:
            return "side" + QString::number(index);
        case Dealer:
            return "dealer";
        default:
            return "crowd";
        }
    }
    bool operator==(const ChipPlace&) const = default;

    Kind kind = Crowd;
    int index = 0;
};
