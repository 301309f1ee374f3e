import QtQuick
import "components"

// The window's root: it scales the theme to the window and holds the active scene.
Rectangle {
    id: root

    property point pointer

    function showScene(layout, model) {
        scene.source = "";
        scene.setSource(layout, { "model": model });
    }

    function announceLayout() {
        Theme.laidOut()
    }

    color: Theme.ink

    Binding {
        target: Theme
        property: "scale"
        value: Math.min(root.width / 1920, root.height / 1080)
        when: root.width > 0 && root.height > 0
    }

    Binding {
        target: Theme
        property: "pointer"
        value: root.pointer
    }

    Loader {
        id: scene
        anchors.fill: parent
    }
}
