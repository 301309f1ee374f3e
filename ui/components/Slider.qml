import QtQuick

// A value from 0 to 1, set by touching or dragging along the bar.
Item {
    id: slider

    property var model
    property real value: model?.value ?? 0

    visible: model?.shown ?? true
    opacity: touch.usable ? 1 : 0.5
    implicitWidth: Theme.px(480)
    implicitHeight: Theme.touchSize

    Bar {
        id: bar

        anchors.centerIn: parent
        width: slider.width - knob.width
        value: slider.value
        fill: Theme.honey
        eased: false
    }
    Rectangle {
        id: knob

        anchors.verticalCenter: parent.verticalCenter
        x: Math.round(slider.value * bar.width)
        width: 2 * Theme.px(30)
        height: width
        radius: width / 2
        color: touch.down ? Theme.selected : Theme.paper
        border { width: Theme.outline; color: Theme.ink }

        Rectangle {
            anchors.centerIn: parent
            width: 2 * Theme.px(10)
            height: width
            radius: width / 2
            color: Theme.honeyDark
        }
    }
    TouchArea {
        id: touch

        function slideTo(position: real) {
            if (usable)
                model?.setValue(Math.max(0, Math.min(1, position / width)))
        }

        width: bar.width
        model: slider.model
        sendsTap: false
        preventStealing: true
        // The knob overhangs both ends of the bar and can be grabbed there too.
        containmentMask: QtObject {
            function contains(point: point): bool {
                return Math.abs(point.x - touch.width / 2) <= slider.width / 2 && point.y >= 0 && point.y <= touch.height
            }
        }
        onPressed: mouse => slideTo(mouse.x)
        onPositionChanged: mouse => { if (pressed) slideTo(mouse.x) }
    }
}
