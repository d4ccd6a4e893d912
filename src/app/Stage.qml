import QtQuick
import Cardroom.Kit
import Cardroom.App

// The window's content: a 1920 by 1080 stage scaled to fit, on a backdrop that fills the rest.
Item {
    id: window

    required property App app
    property bool loading: true

    // Asks the picker, once loaded, to open.
    signal pickerWanted
    readonly property alias content: stage

    width: 1920
    height: 1080

    // It has no sharp detail, and smoothing a whole window is costly without a graphics card.
    Image { anchors.fill: parent; source: Theme.art("backdrop"); sourceSize: Qt.size(1920, 1080); fillMode: Image.PreserveAspectCrop; smooth: false }
    TouchEffect { anchors.fill: parent; overlay: window; effectScale: stage.scale }
    Item {
        id: stage
        objectName: "stage"
        anchors.centerIn: parent
        width: 1920
        height: 1080
        scale: Math.min(window.width / width, window.height / height)

        Loader { anchors.fill: parent; active: window.loading; sourceComponent: LoadingScreen { app: window.app } }
    }
    SequentialAnimation {
        id: shake
        loops: 3
        NumberAnimation { target: stage; property: "anchors.horizontalCenterOffset"; from: -5; to: 5; duration: 40 }
        NumberAnimation { target: stage; property: "anchors.horizontalCenterOffset"; to: 0; duration: 30 }
    }
    Loader { id: picker; anchors.fill: parent }
    Connections {
        target: window.app.desktop

        function onShakeRequested() { shake.restart() }
        function onPickerRequested() {
            if (!picker.item)
                picker.setSource("PicturePicker.qml", { app: window.app, stage: window })
            window.pickerWanted()
        }
    }
}
