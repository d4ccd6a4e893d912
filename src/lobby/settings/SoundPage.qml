import QtQuick
import Cardroom.Kit
import Cardroom.Lobby

Column {
    id: page

    required property UserSettings settings

    component Setting: Well {
        property alias text: caption.text

        width: parent.width
        height: 124

        Label { id: caption; x: 36; height: parent.height; font.bold: true }
    }

    spacing: 20

    Setting {
        text: "Music"

        Slider { objectName: "musicSlider"; x: 380; y: 18; value: page.settings.musicVolume; onMoved: value => page.settings.musicVolume = value }
    }
    Setting {
        text: "Sound effects"

        Slider { objectName: "sfxSlider"; x: 380; y: 18; value: page.settings.sfxVolume; onMoved: value => page.settings.sfxVolume = value }
    }
    Setting {
        text: "Vibration on your turn"

        Toggle { objectName: "vibrateToggle"; x: 824; y: 32; checked: page.settings.vibrate; onToggled: checked => page.settings.vibrate = checked }
    }
    Button { objectName: "apply"; anchors.horizontalCenter: parent.horizontalCenter; width: 330; text: "Apply"; onClicked: page.settings.ApplyAndSaveSettings() }
}
