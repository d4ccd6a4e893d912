import QtQuick
import QtQuick.Dialogs
import Cardroom.App

// The desktop's file picker, loaded only when it is first needed.
Item {
    id: picker

    required property App app
    required property Stage stage

    function open() {
        // Where the desktop has no picker, Qt's own would write the selected row in white on pale blue.
        Window.window.palette.highlightedText = "black"
        dialog.open()
    }

    Connections {
        target: picker.stage

        function onPickerWanted() { picker.open() }
    }
    FileDialog {
        id: dialog
        title: "Choose a picture"
        nameFilters: ["Pictures (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)", "All files (*)"]
        onAccepted: picker.app.desktop.finishPicking(selectedFile)
        onRejected: picker.app.desktop.finishPicking("")
    }
}
