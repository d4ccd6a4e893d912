pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit

// The three bet areas across the foot of the board: two wide ones, and the long shot between them.
Row {
    id: row

    // One { side, name, title, odds, tint } for each area, from the left, with a `watermark` picture or a `caption`.
    property var sides: []
    // By side. Without pots none is shown.
    property var pots: []
    property var stakes: []
    property string stakePrefix
    property int winner: -1
    // The BetAreas by side.
    readonly property var areas: []

    signal clicked(int side)

    y: 250
    spacing: 20

    Repeater {
        model: row.sides
        onItemAdded: (index, item) => row.areas[item.modelData.side] = item

        BetArea {
            id: area

            required property var modelData
            required property int index
            readonly property int own: row.stakes[modelData.side] ?? 0

            objectName: modelData.name
            width: index === 1 ? 360 : 520
            height: 456
            title: modelData.title
            odds: modelData.odds
            tint: modelData.tint
            pot: row.pots[modelData.side] ?? -1
            stake: own > 0 ? row.stakePrefix + own : ""
            winner: row.winner === modelData.side
            onClicked: row.clicked(modelData.side)

            Art { anchors.centerIn: parent; mirror: area.index === 2; name: area.modelData.watermark ?? ""; width: 300; height: 300; opacity: 0.22 }
            Heading { anchors.centerIn: parent; text: area.modelData.caption ?? ""; font.pixelSize: 130; opacity: 0.25 }
        }
    }
}
