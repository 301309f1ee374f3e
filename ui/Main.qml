import QtQuick
import "components"

// The window's root: it scales the theme to the window and holds the active scene.
Rectangle {
    id: root

    property point pointer

    function showScene(layout, model) {
        scene.setSource(layout, { "model": model });
    }

    // Hands over the layouts of the scene that is shown, which the caller destroys.
    function leaveScene() {
        const left = scene.item;
        scene.source = "";
        return left;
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
