#pragma once

#include "rules/RummyMelds.h"

#include <QObject>
#include <QVariantList>
#include <QtQmlIntegration/qqmlintegration.h>

#include <array>

/// The local player's cards at either Rummy table: their groups, the selection and the card being dragged.
/// Each card keeps one place number for as long as it is held, which tells the two copies of a card apart
/// and lets the view animate it.
class RummyHand : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantMap layout READ layout NOTIFY changed)
    Q_PROPERTY(int dragged READ draggedPlace NOTIFY changed)

public:
    static constexpr int capacity = 14;

    void clear();
    /// Puts the card at the end of the first group.
    void add(rules::RummyCard card, bool faceUp);
    void turnUp(int place);
    rules::RummyCard take(int place);
    rules::RummyGroups groups() const;

    Q_INVOKABLE void SelectDeselectCardByClicking(int place);
    void DeselectAllSelectedCards();
    const std::vector<int>& CurrentSelectedCards() const { return selected_; }
    /// Makes a group of two to four selected cards, and drops the groups that are empty.
    Q_INVOKABLE void GroupCards();
    /// Earned by a grouping that leaves three or more groups, one of them counted, and kept for the round.
    bool mayDeclare() const { return mayDeclare_; }
    /// The place of the card that goes when none is chosen: the last of the first group that has any.
    int GetLastGroupCard() const;

    /// While blocked, no drag starts, and one under way is called off.
    void setBlocked(bool blocked);
    Q_INVOKABLE void beginDrag(int place);
    /// Moves the dragged card, which is counted out of its group first.
    Q_INVOKABLE void dragTo(int group, int index);
    /// Leaves the dragged card where it is now.
    Q_INVOKABLE void endDrag();
    /// Ends the drag with the card back where it was taken from.
    Q_INVOKABLE void Revert_to_parents();
    /// -1 when there is none.
    int draggedPlace() const { return drag_ ? drag_->place : -1; }

signals:
    void changed();
    /// The player has picked a card up or put it down.
    void cardTouched();

private:
    struct Held {
        rules::RummyCard card;
        bool faceUp;
    };
    struct Position {
        int group;
        int index;
    };
    struct Drag {
        int place;
        Position origin;
    };

    QVariantMap layout() const;
    bool canGroup() const { return selected_.size() >= 2 && selected_.size() <= 4; }
    bool isInView(int place) const;
    Position positionOf(int place) const;
    void lift(int place);
    void groupSelection();

    std::array<std::optional<Held>, capacity> places_;
    /// Place numbers. There is always a first group.
    std::vector<std::vector<int>> groups_{1};
    std::vector<int> selected_;
    std::optional<Drag> drag_;
    bool blocked_ = true;
    bool mayDeclare_ = false;
};

/// The name of the card's picture.
inline QString faceOf(rules::RummyCard card) {
    return QString::fromStdString(rules::faceName(card.face()));
}
