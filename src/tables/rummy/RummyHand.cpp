/*
 * Keeps the local player's cards in two layers: places_ holds each card under a fixed number, and
 * groups_ holds those numbers in the order shown. Grouping and dragging move only the numbers, so
 * a selection stays valid while cards shift. A number in groups_ must belong to a held card,
 * because groups() reads the card without a check. Changes to the cards end in the changed signal,
 * on which the view reads layout() again.
 */
#include "tables/rummy/RummyHand.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

void RummyHand::clear() {
    places_ = {};
    groups_.assign(1, {});
    selected_.clear();
    drag_.reset();
    mayDeclare_ = false;
    emit changed();
}

void RummyHand::add(rules::RummyCard card, bool faceUp) {
    // The lowest free place is taken, so a card drawn after a discard from place 5 gets number 5
    // if the places below are full.
    const auto free = std::ranges::find(places_, false, &std::optional<Held>::has_value);
    CARDROOM_ASSERT(free != places_.end(), "a hand is given a card only when it has a free place");
    *free = Held{card, faceUp};
    groups_.front().push_back(static_cast<int>(free - places_.begin()));
    emit changed();
}

void RummyHand::turnUp(int place) {
    places_.at(place)->faceUp = true;
    emit changed();
}

rules::RummyCard RummyHand::take(int place) {
    const rules::RummyCard card = places_.at(place)->card;
    if (place == draggedPlace())
        drag_.reset();
    // Another card that is being dragged goes back first. The place then leaves its group before
    // it is emptied, and the selection is dropped, since the number may pass to the next card.
    Revert_to_parents();
    lift(place);
    places_[place].reset();
    selected_.clear();
    emit changed();
    return card;
}

rules::RummyGroups RummyHand::groups() const {
    rules::RummyGroups groups;
    // Empty groups are kept, so that a group has the same index here as in groups_, which dragTo
    // and layout rely on.
    for (const std::vector<int>& group : groups_) {
        groups.emplace_back();
        for (const int place : group)
            groups.back().push_back(places_[place]->card);
    }
    return groups;
}

void RummyHand::SelectDeselectCardByClicking(int place) {
    if (!isInView(place) || drag_)
        return;
    logInfo("CARD SELECTED/DESELECT");
    if (std::erase(selected_, place) == 0)
        selected_.push_back(place);
    emit cardTouched();
    emit changed();
}

void RummyHand::DeselectAllSelectedCards() {
    logInfo("ALL CARDS DESELECTED");
    selected_.clear();
    emit changed();
}

void RummyHand::GroupCards() {
    Revert_to_parents();
    if (canGroup())
        groupSelection();
    // Tested before the empty groups go, so one just emptied still counts towards the three.
    mayDeclare_ = mayDeclare_ || (groups_.size() > 2 && rules::countedGroups(groups()) > 0);
    std::erase(groups_, std::vector<int>());
    if (groups_.empty())
        groups_.emplace_back();
    emit changed();
}

void RummyHand::groupSelection() {
    // At the limit the last group is joined to the first, which makes room for the new one. lift
    // looks each selected card up afresh, since the merge may have moved it.
    if (std::ssize(groups_) == rules::mostRummyGroups) {
        std::ranges::copy(groups_.back(), std::back_inserter(groups_.front()));
        groups_.pop_back();
    }
    for (const int place : selected_)
        lift(place);
    groups_.push_back(std::exchange(selected_, {}));
}

int RummyHand::GetLastGroupCard() const {
    const auto group = std::ranges::find(groups_, false, &std::vector<int>::empty);
    CARDROOM_ASSERT(group != groups_.end(), "a hand that is asked for its last card holds one");
    return group->back();
}

void RummyHand::setBlocked(bool blocked) {
    blocked_ = blocked;
    if (blocked)
        Revert_to_parents();
}

void RummyHand::beginDrag(int place) {
    if (blocked_ || drag_ || !isInView(place))
        return;
    drag_ = Drag{place, positionOf(place)};
    emit cardTouched();
    // The changed signal sent from here is also what tells the view that drag_ is set.
    DeselectAllSelectedCards();
}

void RummyHand::dragTo(int group, int index) {
    if (!drag_ || group < 0 || group >= std::ssize(groups_))
        return;
    if (const Position now = positionOf(drag_->place); now.group == group && now.index == index)
        return;
    // The index counts without the dragged card: taking 4 from {4, 7, 9} to index 2 gives {7, 9,
    // 4}, and index 5 is clamped to the same. A group left empty stays, so that the group number
    // in the drag's origin still holds for Revert_to_parents.
    lift(drag_->place);
    std::vector<int>& target = groups_[group];
    target.insert(target.begin() + std::clamp(index, 0, static_cast<int>(target.size())), drag_->place);
    logInfo(rules::isValidGroup(groups()[group]) ? "Valid" : "Invalid");
    emit changed();
}

void RummyHand::endDrag() {
    if (std::exchange(drag_, std::nullopt))
        emit changed();
}

void RummyHand::Revert_to_parents() {
    if (drag_)
        dragTo(drag_->origin.group, drag_->origin.index);
    endDrag();
}

QVariantMap RummyHand::layout() const {
    QVariantList cards(capacity);
    QVariantList groups;
    for (const rules::RummyCards& group : this->groups()) {
        const int number = static_cast<int>(groups.size());
        for (int index = 0; index < std::ssize(group); ++index) {
            const int place = groups_[number][index];
            cards[place] = QVariantMap{{"face", faceOf(group[index])},
                                       {"faceUp", places_[place]->faceUp},
                                       {"selected", std::ranges::count(selected_, place) > 0},
                                       {"group", number},
                                       {"index", index}};
        }
        groups << QVariantMap{{"size", static_cast<int>(group.size())},
                              {"valid", rules::isValidGroup(group)}};
    }
    return {{"cards", cards}, {"groups", groups}};
}

bool RummyHand::isInView(int place) const {
    return place >= 0 && place < capacity && places_[place] && places_[place]->faceUp;
}

RummyHand::Position RummyHand::positionOf(int place) const {
    for (int group = 0;; ++group) {
        // A place that is in no group ends the loop through the exception that at() throws.
        const std::vector<int>& places = groups_.at(group);
        if (const auto found = std::ranges::find(places, place); found != places.end())
            return {group, static_cast<int>(found - places.begin())};
    }
}

void RummyHand::lift(int place) {
    std::erase(groups_[positionOf(place).group], place);
}
