import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

// Holds one panel's view for as long as the panel is shown, and plays its entrance and its exit.
Item {
    id: host

    required property Panel panel
    // From 0, closed, to 1, in place.
    property real openness: 1
    readonly property bool grows: panel.entrance === "grow"
    readonly property bool popsIn: panel.entrance === "popIn" && !panel.closing

    function animateTo(target) {
        motion.stop()
        motion.to = target
        motion.duration = grows ? 250 : 200
        motion.start()
    }

    objectName: panel.objectName
    anchors.fill: parent
    z: panel.depth
    visible: panel.shown

    Connections {
        target: host.panel

        function onShownChanged() {
            motion.stop()
            host.openness = host.panel.entrance === "plain" ? 1 : 0
            if (!host.panel.shown) {
                view.source = ""
                return
            }
            view.setSource(host.panel.view, { controller: host.panel })
            host.animateTo(1)
        }

        function onClosingChanged() {
            if (host.panel.closing)
                host.animateTo(0)
        }
    }
    NumberAnimation { id: motion; target: host; property: "openness"; easing.type: Easing.OutQuad }

    Loader {
        anchors.fill: parent
        active: host.visible && !host.panel.screen
        opacity: host.openness
        // The stars twinkle over the lobby, and the scrim dims them with the rest of it.
        sourceComponent: Item {
            Stars { anchors.fill: parent; running: Scene.popups.starPanel === host.panel }
            Scrim { objectName: "scrim" }
        }
    }
    Item {
        x: (host.panel.origin.x - width / 2) * (1 - host.openness)
        y: (host.panel.origin.y - height / 2) * (1 - host.openness)
        width: parent.width
        height: parent.height
        scale: host.popsIn ? 0.75 + 0.25 * host.openness : host.openness
        opacity: host.grows ? 1 : host.popsIn ? 0.5 + 0.5 * host.openness : host.openness
        enabled: !host.panel.closing

        // A screen fills the stage; a pop-up's view has its own size.
        Loader { id: view; anchors { centerIn: host.panel.screen ? undefined : parent; fill: host.panel.screen ? parent : undefined } }
    }
}
