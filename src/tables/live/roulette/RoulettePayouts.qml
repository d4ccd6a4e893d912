pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One bot of the Roulette simulation, and what each number would pay for its chips.
Well {
    id: card

    required property RouletteLayout layout
    // An entry of the controller's `users`.
    required property var user
    readonly property int best: Math.max(1, ...user.payouts)

    signal chipRequested

    width: 608
    height: 384
    color: Theme.feltDark

    Avatar { x: Theme.gap; y: Theme.gap; width: 88; source: card.user.avatar }
    NameLabel { id: name; x: 118; y: 14; width: 260; height: 48; text: card.user.name }
    BotBadge { x: 28; y: 84 }
    Label { objectName: "staked"; x: name.x; y: 64; text: "Staked " + card.user.staked; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
    Button { objectName: "addChip"; x: parent.width - width - Theme.gap; y: Theme.gap; text: "Add chip"; onClicked: card.chipRequested() }
    Grid {
        x: Theme.gap
        y: 122
        columns: 10
        spacing: 4

        Repeater {
            model: 37

            RoundedBox {
                id: entry

                required property int index
                readonly property int payout: card.user.payouts[index]

                width: 54
                height: 58
                radius: 6
                color: payout > 0 ? Qt.tint(Theme.felt, Qt.alpha(Theme.goldDark, payout / card.best)) : Theme.well

                RoundedBox {
                    width: parent.width
                    height: 26
                    radius: parent.radius
                    color: card.layout.colourOf(entry.index)

                    Label { anchors.centerIn: parent; text: entry.index; font { pixelSize: 20; bold: true } }
                }
                Label {
                    objectName: "pays" + entry.index
                    anchors { fill: parent; topMargin: 26; margins: 2 }
                    text: entry.payout
                    color: entry.payout > 0 ? Theme.goldLight : Theme.textMuted
                    font { pixelSize: Theme.tinySize; bold: entry.payout > 0 }
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
