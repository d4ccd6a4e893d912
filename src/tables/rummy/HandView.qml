import QtQuick
import Cardroom.Tables
import Cardroom.Kit

// The player's cards, group by group in one centred row. It works out where each card lies, and which
// place in which group a dragged card is nearest to.
Item {
    id: view

    property RummyTable controller
    property Item dropZone
    readonly property RummyHand hand: controller.hand
    readonly property var layout: hand.layout
    readonly property var row: arrange(layout.groups.map(group => group.size))
    readonly property int cardWidth: 166
    readonly property int groupGap: 34
    property bool overDropZone
    // Where the next new card comes from, and whether it shows its face there.
    property point source
    property bool sourceFaceUp
    // The centre of the card that was last discarded, on the table.
    property point departure

    function expectCardFrom(pile, faceUp) {
        source = mapFromItem(pile, 0, 0)
        sourceFaceUp = faceUp
    }

    function rememberDeparture(place) {
        const card = cards.itemAt(place)
        departure = card.mapToItem(parent, card.width / 2, card.height / 2)
    }

    // The step between cards, and each group's left edge and width. An empty group keeps a card's width.
    function arrange(sizes) {
        const steps = sizes.map(size => Math.max(0, size - 1))
        const stepCount = steps.reduce((sum, count) => sum + count, 0)
        const fixed = sizes.length * (cardWidth + groupGap) - groupGap
        const step = Math.min(104, (1660 - fixed) / Math.max(1, stepCount))
        const widths = steps.map(count => cardWidth + count * step)
        const lefts = [(width - fixed - stepCount * step) / 2]
        for (const groupWidth of widths)
            lefts.push(lefts[lefts.length - 1] + groupWidth + groupGap)
        return { step, lefts, widths }
    }

    // Tries the card in every place, so that the answer does not depend on where it is now.
    function nearestPlace(card) {
        const others = layout.groups.map((group, number) => group.size - (number === card.held.group ? 1 : 0))
        let best = { distance: Infinity }
        others.forEach((size, group) => {
            const trial = arrange(others.map((count, number) => count + (number === group ? 1 : 0)))
            for (let index = 0; index <= size; ++index) {
                const distance = Math.abs(trial.lefts[group] + index * trial.step - card.x)
                if (distance < best.distance)
                    best = { distance, group, index }
            }
        })
        return best
    }

    function overlaps(card, item) {
        const corner = card.mapToItem(item, 0, 0)
        return corner.x < item.width && corner.x + card.width > 0 && corner.y < item.height && corner.y + card.height > 0
    }

    function follow(card) {
        overDropZone = overlaps(card, dropZone)
        if (!overDropZone && overlaps(card, view)) {
            const place = nearestPlace(card)
            hand.dragTo(place.group, place.index)
        }
    }

    function release(card) {
        if (overlaps(card, dropZone))
            controller.LocalPlayerSendCardToTableByMouseGrag()
        else if (overlaps(card, view))
            hand.endDrag()
        else
            hand.Revert_to_parents()
    }

    height: Math.round(cardWidth * 1.4)

    Repeater {
        model: 4

        GroupMark {
            required property int index

            objectName: "group" + index
            x: view.row.lefts[index] ?? 0
            width: view.row.widths[index] ?? 0
            height: view.height
            visible: group !== undefined && (group.size > 0 || view.layout.groups.length > 1)
            group: view.layout.groups[index]
            loose: index === 0
        }
    }
    Repeater {
        id: cards
        model: view.layout.cards.length

        HandCard { owner: view }
    }
}
