import QtQuick
import "../../components"

// A piece that answers the moment it is touched, and gives a little under the finger.
Item {
    id: furniture

    property var model
    property alias box: piece.box

    RoomPiece {
        id: piece

        sprite: furniture.model.sprite
        transformOrigin: Item.Bottom
        scale: touch.down ? 0.97 : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.popTime; easing.type: Easing.OutBack }
        }

        TouchArea {
            id: touch

            model: furniture.model
            sendsTap: false
            cursorShape: Qt.PointingHandCursor
            onPressed: model.tap()
        }
    }
}
