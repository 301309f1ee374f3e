import QtQuick

// The raised key under buttons and tiles. Its children lie on the face and sink with it.
Item {
    id: key

    // "primary", "secondary" or "danger".
    property string kind: "secondary"
    property bool usable: true
    property bool down: false
    property int radius: Theme.radiusRow
    readonly property color textColor: usable ? colors.text : Theme.disabledInk
    readonly property var colors: {
        switch (kind) {
        case "primary":
            return { top: Theme.honeyLight, bottom: Theme.honeyDark, lip: Theme.honeyLip, text: Theme.ink }
        case "danger":
            return { top: Theme.brickLight, bottom: Theme.brick, lip: Theme.brickLip, text: Theme.paper }
        default:
            return { top: Theme.paperLight, bottom: Theme.paperDark, lip: Theme.edge, text: Theme.ink }
        }
    }
    property int sink: down ? Theme.drop : 0
    default property alias content: face.data

    Behavior on sink { NumberAnimation { duration: Theme.pressTime } }

    Rectangle {
        id: body

        anchors.fill: parent
        anchors.topMargin: key.usable ? key.sink : Theme.px(4)
        radius: key.radius
        color: key.usable ? key.colors.lip : Theme.disabled

        // Inset, so that the outline hides the gradient's unsmoothed corners.
        Rectangle {
            x: 1
            y: 1
            width: parent.width - 2
            height: key.height - Theme.lip - 1
            visible: key.usable
            radius: key.radius
            gradient: Gradient {
                GradientStop { position: 0; color: key.colors.top }
                GradientStop { position: 1; color: key.colors.bottom }
            }

            Image {
                source: Theme.image("Ornament/glint")
                sourceSize { width: Theme.px(36); height: Theme.px(36) }
            }
        }
        Rectangle {
            anchors.fill: parent
            radius: key.radius
            color: "transparent"
            border.width: key.usable ? Theme.outline : Theme.line
            border.color: key.usable ? Theme.ink : Theme.disabledEdge
        }
    }
    Item {
        id: face

        y: key.usable ? key.sink : Theme.drop
        width: key.width
        height: key.height - Theme.lip
    }
}
