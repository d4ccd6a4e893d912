#pragma once

#include "rules/TeenPattiHand.h"

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// Three cards as a view draws them face up.
class ShownHand {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QStringList faces MEMBER faces CONSTANT)
    Q_PROPERTY(QString ranking MEMBER ranking CONSTANT)
    Q_PROPERTY(QString owner MEMBER owner CONSTANT)

public:
    ShownHand() = default;
    explicit ShownHand(const rules::teenpatti::Hand& hand, QString owner = {})
        : ranking(nameOf(rules::teenpatti::GetHandRanking(hand))), owner(std::move(owner)) {
        for (const rules::Card card : hand)
            faces << QString::fromStdString(rules::faceName(card));
    }
    bool operator==(const ShownHand&) const = default;

    /// Empty when there is nothing to show.
    QStringList faces;
    QString ranking;
    QString owner;
};

/// What lies in front of one seat. A hand gets here only once the local player may see it.
class TeenPattiPlace {
    Q_GADGET
    Q_PROPERTY(int cardsDealt MEMBER cardsDealt CONSTANT)
    Q_PROPERTY(ShownHand hand MEMBER hand CONSTANT)
    Q_PROPERTY(QString status MEMBER status CONSTANT)
    Q_PROPERTY(int stake MEMBER stake CONSTANT)
    Q_PROPERTY(bool packed MEMBER packed CONSTANT)
    Q_PROPERTY(bool winner MEMBER winner CONSTANT)

public:
    int cardsDealt = 0;
    ShownHand hand;
    QString status;
    int stake = 0;
    bool packed = false;
    bool winner = false;
};
