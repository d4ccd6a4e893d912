import QtQuick

// Every chip that flies over a table or lies on it. Chips come from a pool and go back to it; at `limit` the oldest
// gives way, a bot's before a player's. Points are chip centres in this item's coordinates.
Item {
    id: flight

    property int chipSize: 56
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
            departures.add(chip, to, staggerMs ? ms : 0.7 * ms, delayMs)
        })
        departures.leave()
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
    // Swept chips, each of which starts its flight once its delay is over. Starting them all at once, to wait out
    // their delays in the air, would do the work of a sweep of hundreds in one frame.
    QtObject {
        id: departures

        // { chip, trip, to, ms, atMs }, with `atMs` from when the clock started.
        property var queue: []
        property real nowMs

        function add(chip, to, ms, delayMs) {
            // One that is still landing stops where it is, as it would for a flight of its own.
            if (chip.flying)
                chip.hold()
            queue.push({ chip: chip, trip: chip.trip, to: to, ms: ms, atMs: nowMs + delayMs })
        }

        // Sends off those whose time has come, in any order: they all leave in this frame.
        function leave() {
            const waiting = []
            for (const departure of queue) {
                if (departure.atMs > nowMs)
                    waiting.push(departure)
                // A chip that went back to the pool meanwhile has been taken away.
                else if (departure.chip.trip === departure.trip)
                    departure.chip.fly(departure.to, departure.ms, 0)
            }
            queue = waiting
            if (queue.length === 0) {
                departureClock.stop()
                nowMs = 0
            } else if (!departureClock.running) {
                departureClock.start()
            }
        }

        onNowMsChanged: if (departureClock.running) leave()
    }
    // Runs in the animations' time, so that departures keep pace with the flights.
    NumberAnimation { id: departureClock; target: departures; property: "nowMs"; from: 0; to: 3.6e6; duration: 3.6e6 }
    Component {
        id: template

        FlyingChip {
            id: chip
            width: flight.chipSize
            onLanded: if (!stay) pool.release(chip)
        }
    }
}
