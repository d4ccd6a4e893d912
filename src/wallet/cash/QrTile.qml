import QtQuick
import Cardroom.Kit
import Cardroom.Native

// One QR code with its provider's name and a button that saves it.
Item {
    id: tile

    property var code

    signal save

    width: 352
    height: 240

    Picture { y: 8; width: 224; height: 224; radius: 14; source: tile.code.picture }
    Note { x: 230; y: 12; width: 120; height: 90; maximumLineCount: 2; text: tile.code.provider; color: Theme.text }
    IconButton { objectName: "saveQr" + tile.code.entry; x: 222; y: 110; icon: "download"; caption: "Save"; onClicked: tile.save() }
}
