#pragma once

#include <QObject>
#include <QStringList>
#include <QtQmlIntegration/qqmlintegration.h>

/// The five boards of past Dragon vs Tiger rounds, each as a list of what its slots show. A slot holds a
/// side, or `blank`. Every history message redraws them all.
class DragonTigerHistory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QList<int> frontRow MEMBER frontRow NOTIFY changed)
    Q_PROPERTY(QList<int> last20 MEMBER last20 NOTIFY changed)
    Q_PROPERTY(QList<int> road MEMBER road NOTIFY changed)
    Q_PROPERTY(QStringList cardNames MEMBER cardNames NOTIFY changed)
    Q_PROPERTY(int tigerPercent MEMBER tigerPercent NOTIFY changed)
    Q_PROPERTY(int dragonPercent MEMBER dragonPercent NOTIFY changed)
    Q_PROPERTY(float tigerShare MEMBER tigerShare NOTIFY changed)

public:
    static constexpr int blank = -1;

    DragonTigerHistory() { SetDetailedBoard({}, {}); }

    /// Both lists begin with the most recent round.
    void SetDetailedBoard(const QList<int>& resarr, const QList<int>& rescardsarr);

    /// The most recent round comes first here, and last on the other boards.
    QList<int> frontRow;
    QList<int> last20;
    /// Row by row.
    QList<int> road;
    /// The card of each round of `last20`.
    QStringList cardNames;
    float tigerShare = 0;
    int tigerPercent = 0;
    int dragonPercent = 0;

signals:
    void changed();

private:
    void drawRoad(const QList<int>& resarr);
    void drawBar();
};
