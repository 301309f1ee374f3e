import QtQuick
import "../frontend"

Item {
    id: scene

    property var model

    SignIn { model: scene.model.DengLuController }
}
