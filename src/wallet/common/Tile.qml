import QtQuick
import Cardroom.Kit
import Cardroom.Native

// A raised card in a list of offers. A `lit` one stands out in gold.
RoundedBox {
    id: tile

    property bool lit

    radius: Theme.radius
    border { width: lit ? 5 : 2; color: lit ? Theme.goldLight : Theme.goldDark }
    gradient: Gradient {
        GradientStop { position: 0; color: tile.lit ? "#2aa46f" : Theme.feltLight }
        GradientStop { position: 1; color: tile.lit ? Theme.felt : Theme.feltDark }
    }
}
