import QtQuick
import Cardroom.Kit

// A plate of `SummaryLine`s.
Well {
    default property alias lines: column.data

    height: column.height + 36

    Column { id: column; x: 30; y: 18; width: parent.width - 60 }
}
