import QtQuick

// A square picture from the Icon folder, `size` canvas units wide.
Picture {
    property string name
    property real size: 48

    sprite: name ? "Icon/" + name : model?.sprite ?? ""
    implicitWidth: Theme.px(size)
    implicitHeight: Theme.px(size)
}
