import QtQuick
import QtQuick.Layouts
import "../components"

ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        cover: Theme.night
        contentWidth: Theme.px(960)
        spacing: Theme.margin

        Icon {
            Layout.alignment: Qt.AlignHCenter
            model: screen.model.Portrait
            size: 280

            Card {
                anchors { right: parent.right; rightMargin: -Theme.margin; bottom: parent.bottom }
                width: Theme.px(112)
                height: width
                radius: width / 2
                color: Theme.sand

                Icon { anchors.centerIn: parent; model: screen.model.CauseImage; size: 80 }
            }
        }
        Label {
            Layout.fillWidth: true
            model: screen.model.MiaoShuText
            kind: "work"
            centered: true
            wrap: true
        }
    }
}
