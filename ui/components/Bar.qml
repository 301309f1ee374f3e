import QtQuick

// A rounded gauge, filled from 0 to 1.
Rectangle {
    id: bar

    property var model
    property real value: model?.value ?? 0
    property color fill: model?.tone === "warning" ? Theme.brick : value >= 1 ? Theme.done : Theme.honey
    property bool eased: true
    // Whole pixels, so that a change too small to see redraws nothing.
    readonly property int targetWidth: value > 0 ? Math.max(height, Math.round(Math.min(value, 1) * width)) : 0

    visible: model?.shown ?? true
    implicitWidth: Theme.px(240)
    implicitHeight: Theme.px(26)
    radius: height / 2
    color: Theme.track

    Rectangle {
        width: bar.targetWidth
        height: bar.height
        radius: bar.radius
        color: bar.fill

        Behavior on width {
            enabled: bar.eased && bar.visible
            NumberAnimation { duration: Theme.barTime }
        }

        Rectangle {
            x: Math.round(bar.height * 0.4)
            y: Math.round(bar.height * 0.2)
            width: Math.max(0, parent.width - 2 * x)
            height: Math.round(bar.height * 0.22)
            radius: height / 2
            color: Theme.gloss
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: bar.radius
        color: "transparent"
        border { width: Math.max(1, Theme.px(2.5)); color: Theme.ink }
    }
    TipArea { model: bar.model }
}
