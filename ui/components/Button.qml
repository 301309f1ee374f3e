import QtQuick

// A key with a caption, an icon or both, and optionally a small detail such as a duration.
// While its element is disabled it lies flat and shows a padlock.
Item {
    id: button

    property var model
    // "primary", "secondary" or "danger".
    property string kind: model?.tone || "secondary"
    property string text: model?.richText ?? ""
    property string detail
    property string icon
    property bool iconOnly: text === ""
    property bool padlock: true
    property real textSize: kind === "primary" ? 34 : 32
    readonly property bool usable: touch.usable
    readonly property string shownIcon: !usable && padlock && !iconOnly ? "lock" : icon
    readonly property int sidePadding: Theme.px(20)
    readonly property int trimmingsWidth: (symbol.visible ? symbol.width + line.spacing : 0)
        + (small.visible ? small.implicitWidth + line.spacing : 0)

    signal tapped

    visible: model?.shown ?? true
    implicitWidth: iconOnly ? Theme.touchSize
        : Math.max(Theme.px(184), Math.ceil(measure.implicitWidth) + trimmingsWidth + 2 * Theme.px(32))
    implicitHeight: Theme.touchSize

    // The caption shrinks to fit, so its natural width is measured apart from it.
    Label {
        id: measure

        visible: false
        kind: "button"
        size: button.textSize
        text: button.text
        textFormat: Text.StyledText
    }
    ButtonFace {
        id: key

        anchors.fill: parent
        kind: button.kind
        usable: button.usable
        down: touch.down

        Row {
            id: line

            anchors.centerIn: parent
            height: parent.height
            spacing: Theme.px(12)

            // Most buttons have no icon and no detail, and then make neither.
            Loader {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                active: button.shownIcon !== ""
                visible: active
                opacity: button.usable ? 1 : button.iconOnly ? 0.4 : 0.8
                sourceComponent: Icon {
                    name: button.shownIcon
                    size: name === "lock" ? 40 : 56
                }
            }
            Label {
                width: Math.min(Math.ceil(measure.implicitWidth),
                                button.width - 2 * button.sidePadding - button.trimmingsWidth)
                height: parent.height
                visible: !button.iconOnly
                kind: "button"
                size: button.textSize
                bold: button.usable
                centered: true
                text: button.text
                textFormat: Text.StyledText
                color: key.textColor
            }
            Loader {
                id: small

                height: parent.height
                active: button.detail !== ""
                visible: active
                sourceComponent: Label {
                    kind: "label"
                    text: button.detail
                    color: button.kind === "secondary" ? Theme.inkSoft : key.textColor
                }
            }
        }
    }
    TouchArea {
        id: touch

        model: button.model
        onTapped: button.tapped()
    }
}
