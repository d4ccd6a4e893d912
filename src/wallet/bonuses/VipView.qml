import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Wallet

WalletDialog {
    id: view

    required property VipManager controller
    readonly property bool known: controller.currentName !== ""

    wallet: controller
    title: "VIP"
    width: 1460
    height: 900

    Item {
        anchors.fill: parent
        visible: view.known

        Art { width: 380; height: 285; name: "wallet/crown" }
        Column {
            anchors { left: parent.left; leftMargin: 420; right: parent.right; rightMargin: 16 }
            spacing: 18

            Heading {
                objectName: "vipName"
                width: parent.width
                text: view.controller.currentName
                font.pixelSize: Theme.hugeSize

                Label {
                    anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 10 }
                    width: Math.min(implicitWidth, 480)
                    text: view.controller.nextName === view.controller.currentName ? "The highest level"
                        : view.controller.pointsMissing + " points to " + view.controller.nextName
                }
            }
            Well {
                width: parent.width
                height: 52
                radius: 26

                RoundedBox {
                    x: 5
                    y: 5
                    width: (parent.width - 10) * view.controller.progress
                    height: 42
                    radius: 21
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.gold }
                        GradientStop { position: 1; color: Theme.goldDark }
                    }

                    Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutQuad } }
                }
                Label { objectName: "vipScore"; anchors.centerIn: parent; text: view.controller.scoreText; font.weight: Font.Black; style: Text.Outline; styleColor: Theme.woodDark }
            }
            Label { width: parent.width; wrapMode: Text.Wrap; maximumLineCount: 3; color: Theme.textMuted; text: view.controller.privileges }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: 28

            Repeater {
                model: [{ type: "signup", name: "Sign-up", art: "pile-1" }, { type: "daily", name: "Daily", art: "pile-2" },
                        { type: "weekly", name: "Weekly", art: "pile-4" }, { type: "monthly", name: "Monthly", art: "chest" }]

                Tile {
                    id: bonus

                    required property int index
                    required property var modelData

                    objectName: modelData.type + "Bonus"
                    width: 320
                    height: 360
                    lit: view.controller.available[index] === true

                    Art { x: 20; y: 20; width: 280; height: 210; name: "wallet/" + bonus.modelData.art; opacity: parent.lit ? 1 : 0.35 }
                    Art { x: 115; y: 90; width: 90; height: 90; name: "icons/lock"; visible: !parent.lit }
                    Heading { y: 236; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: bonus.modelData.name }
                    Note { y: 304; text: parent.lit ? "Open" : "Locked" }
                    TapArea { onTapped: view.controller.OpenBonusType(bonus.modelData.type) }
                }
            }
        }
    }
    ListState { status: view.controller.status; count: view.known ? 1 : 0; onRetry: view.controller.FeatchVipData() }
    FadingToast { anchors.centerIn: parent; message: view.controller.toast }
}
