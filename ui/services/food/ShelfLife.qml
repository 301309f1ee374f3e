import QtQuick
import "../../components"

// The days a food has left, or that it has gone off.
Chip {
    square: true
    color: model?.tone === "warning" ? Theme.rose : Theme.mint
}
