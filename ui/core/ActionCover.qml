import QtQuick
import "../components"

// Takes all input while an action runs. It dims nothing, so the player can watch the clock and the needs move.
ScreenLoader {
    id: screen

    readonly property bool animated: shown && model.XingDongJieMian.shown

    dim: false

    Item {
        Loader {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: Theme.px(56)
            active: screen.model.XingDongJieMian.shown
            sourceComponent: ActionPanel { model: screen.model.XingDongJieMian }
        }
    }
}
