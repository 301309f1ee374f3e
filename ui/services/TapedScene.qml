import QtQuick
import "../components"

// A frame of an action's animation, taped to the page. Give it a width.
Picture {
    implicitHeight: Math.round(width * 2 / 3)

    Tape {}
}
