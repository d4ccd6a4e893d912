import QtQuick
import Cardroom.Native

// Every chip that flies over a table or lies on it. Chips come from a pool and go back to it; at `limit` the oldest
// gives way, a bot's before a player's. Points are chip centres in this item's coordinates.
ChipLayer {
    id: flight

    property int chipSize: 56
    // The picture of the bots' chips.
    property string decorationArt: Theme.chipArt(0, true)
    property int pooledAmount: 20
    readonly property int limit: 750
    // The chips in the air or on the table.
    readonly property alias count: pool.count

    // Takes { from, to, value, ms, delayMs, decoration, tag, stay, lingerMs }. A chip that does not stay vanishes on
    // landing. One that stays hides `lingerMs` after landing, if that is given, and shows again when it is swept.
    function launch(order) {
        const chip = getPooledObject(order.value ?? 50, order.decoration ?? false)
        chip.tag = order.tag ?? ""
        chip.stay = order.stay ?? false
        chip.rotation = Math.floor(Theme.between(-50, 50))
        chip.scale = 0.42
        chip.x = order.from.x - chipSize / 2
        chip.y = order.from.y - chipSize / 2
        chip.fly(order.to, order.ms ?? 400, order.delayMs ?? 0, order.lingerMs ?? 0)
    }

    // Flies a share of the chips whose tag starts with the prefix to a point, where they vanish. They lose
    // their tag as they leave. `ms` is for all of them, or for each one if they leave `staggerMs` apart.
    function sweep(tagPrefix, to, ms = 500, share = 1, staggerMs = 0) {
        const chips = pool.tagged(tagPrefix).filter(chip => chip.stay)
        const swept = chips.slice(chips.length - Math.round(chips.length * Math.max(0, Math.min(1, share))))
        swept.reverse().forEach((chip, index) => {
            // The top of the heap leaves first, which draws the chips out into a stream.
            const delayMs = staggerMs * (index + 1) || Math.round(0.3 * ms * index / swept.length)
            chip.stay = false
            chip.tag = ""
            chip.fly(to, staggerMs ? ms : 0.7 * ms, delayMs)
        })
    }

    // Moves the lying chips whose tag starts with the prefix to random points of an item, where they stay.
    function gather(tagPrefix, item, ms = 500) {
        pool.tagged(tagPrefix).filter(chip => chip.stay).forEach(chip => chip.fly(randomPointIn(item), ms, 0))
    }

    // Takes chips away at once, the newest first.
    function remove(tagPrefix, count = limit) {
        pool.tagged(tagPrefix).reverse().slice(0, Math.max(0, count)).forEach(pool.release)
    }

    function clear() {
        remove("")
    }

    function centreOf(item) {
        return item.mapToItem(flight, item.width / 2, item.height / 2)
    }

    // A point at which a whole chip lies inside the item.
    function randomPointIn(item) {
        const along = length => length / 2 + Theme.between(-0.5, 0.5) * Math.max(0, length - chipSize)
        return item.mapToItem(flight, along(item.width), along(item.height))
    }

    function getPooledObject(value, decoration) {
        if (pool.used.length >= limit)
            pool.release(pool.used.find(chip => chip.decoration) ?? pool.used[0])
        const chip = pool.spare.pop() ?? template.createObject(flight)
        chip.decoration = decoration
        chip.value = value
        // Decoration never hides a real chip.
        chip.z = ++pool.handedOut + (decoration ? 0 : 1e9)
        pool.count = pool.used.push(chip)
        return chip
    }

    Component.onCompleted: {
        for (let made = 0; made < pooledAmount; ++made)
            pool.spare.push(template.createObject(flight))
    }

    QtObject {
        id: pool

        // Oldest first.
        readonly property var used: []
        readonly property var spare: []
        property int count
        property int handedOut

        function tagged(prefix) {
            return used.filter(chip => chip.tag.startsWith(prefix))
        }

        function release(chip) {
            chip.putAway()
            used.splice(used.indexOf(chip), 1)
            spare.push(chip)
            count = used.length
        }
    }
    // Moves every chip. A swept chip lies still until its delay is over; one taken away meanwhile stays away.
    ChipMover {
        id: chipMover
        onLanded: chip => {
            if (!chip.stay)
                pool.release(chip)
        }
    }
    Component {
        id: template

        FlyingChip {
            width: flight.chipSize
            mover: chipMover
            decorationArt: flight.decorationArt
        }
    }
}
