import QtQuick
import "../frontend/ending"

Item {
    id: scene

    property var model

    EndScreen { model: scene.model.EndManager }
}
