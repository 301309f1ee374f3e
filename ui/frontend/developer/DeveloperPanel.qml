import QtQuick
import QtQuick.Layouts
import "../../components"

ScreenLoader {
    id: screen

    Dialog {
        model: screen.model
        contentWidth: Theme.px(1140)

        GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Repeater {
                model: screen.model.Controls.rows

                Button {
                    required property var row

                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    model: row.Button
                }
            }
        }
        RowLayout {
            spacing: Theme.gap

            TextField { Layout.fillWidth: true; model: screen.model.XiaoXiInput }
            Button { model: screen.model.XiaoXiButton }
        }
    }
}
