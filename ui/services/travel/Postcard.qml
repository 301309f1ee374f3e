import QtQuick
import "../../components"

// A destination's picture; pale while it has not been visited. Give it a width.
Picture {
    implicitHeight: Math.round(width * 140 / 186)
    opacity: model?.tone === "muted" ? 0.35 : 1
}
