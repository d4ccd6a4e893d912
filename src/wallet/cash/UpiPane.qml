import QtQuick
import Cardroom.Kit
import Cardroom.Native
import Cardroom.Wallet

// The add-cash panel's road by QR code: the codes, then the payer's form, and in its place the proof.
Column {
    id: pane

    required property AddCash controller
    readonly property UpiPayment upi: controller.upi

    spacing: 20

    Well {
        width: parent.width
        height: 276

        ListView {
            id: codes

            anchors { fill: parent; margins: 18 }
            orientation: ListView.Horizontal
            spacing: 20
            clip: true
            model: pane.upi.codes
            delegate: QrTile { required property var modelData; code: modelData; onSave: pane.upi.SaveQRCode(code.entry) }
        }
        ListState { status: pane.upi.codesStatus; count: codes.count; emptyText: "No QR code is on offer."; onRetry: pane.upi.fetchCodes() }
    }
    Column {
        width: parent.width
        visible: !pane.upi.registered
        spacing: 18

        Field { id: payer; objectName: "qrname"; width: parent.width; icon: "user"; placeholder: "Name" }
        Field { id: upiId; objectName: "qrupi"; width: parent.width; icon: "send"; placeholder: "UPI id (any test text)" }
        Field { id: phone; objectName: "qrphone"; width: parent.width; icon: "phone"; placeholder: "Phone" }
        Button {
            objectName: "submit"
            width: parent.width
            enabled: !pane.upi.busy
            text: "Submit ₹" + pane.controller.amount
            onClicked: pane.controller.SubmitQRForm(payer.text, upiId.text, phone.text)
        }
    }
    Row {
        visible: pane.upi.registered
        spacing: 24

        Well {
            width: 340
            height: 408

            Art { anchors.centerIn: parent; visible: preview.empty; name: "icons/image"; width: 120; height: 120; opacity: 0.5 }
            Picture { id: preview; anchors { fill: parent; margins: 14 } fit: true; source: pane.upi.proof }
            Spinner { anchors.centerIn: parent; visible: pane.upi.busy }
        }
        Column {
            anchors.bottom: parent.bottom
            width: pane.width - 364
            spacing: 24
            enabled: !pane.upi.busy

            Note { height: 170; text: "Send a picture as your proof. With test money, any picture will do." }
            Button { objectName: "pickProof"; width: parent.width; kind: "dark"; icon: "icons/image"; text: "Choose picture"; onClicked: pane.upi.GetImageFromDeviceAsync() }
            Button { objectName: "upload"; width: parent.width; text: "Upload proof"; onClicked: pane.upi.Upload_upi_payment_proof() }
        }
    }
}
