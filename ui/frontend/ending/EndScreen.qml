import QtQuick
import "../../components"

// A desk with one page of the run's story laid on it at a time.
Item {
    id: screen

    property var model
    readonly property string title: model.BiaoTiText.text

    anchors.fill: parent
    onTitleChanged: laying.restart()

    Backdrop { sprite: "Scene/paper" }

    Item {
        id: desk

        anchors.centerIn: parent
        width: Theme.px(1760)
        height: Theme.px(1080)

        Item {
            id: page

            property real presence

            y: Theme.px(92 + 40 * (1 - presence))
            width: desk.width
            height: Theme.px(792)
            opacity: presence

            NumberAnimation on presence {
                id: laying

                from: 0
                to: 1
                duration: Theme.riseTime
                easing.type: Easing.OutCubic
            }

            EndingPage { model: screen.model.TuGO; titleModel: screen.model.BiaoTiText }
            SummaryPage { model: screen.model.LinShiGO; titleModel: screen.model.BiaoTiText }
        }
        Button {
            anchors { right: back.left; rightMargin: Theme.px(48); top: back.top }
            width: Theme.px(168)
            height: back.height
            model: screen.model.ZuoJianTouGO
            icon: "arrow-left"
        }
        Button {
            id: back

            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.px(932)
            width: Theme.px(320)
            height: Theme.px(108)
            model: screen.model.FanHuiButton
            icon: "home"
            kind: screen.model.YouJianTouGO.shown ? "secondary" : "primary"
        }
        Button {
            anchors { left: back.right; leftMargin: Theme.px(48); top: back.top }
            width: Theme.px(168)
            height: back.height
            model: screen.model.YouJianTouGO
            icon: "arrow-right"
            kind: "primary"
        }
    }
    Button {
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        model: screen.model.SheZhiButton
        icon: "settings"
    }
    Chip {
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        model: screen.model.BanBenHaoText
    }
}
