import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

// A column of content that scrolls when it is taller than the page.
Item {
    id: page

    property var model
    property int gutter: Theme.scrollGutter
    property alias spacing: column.spacing
    readonly property int contentWidth: width - gutter
    readonly property alias contentHeight: view.contentHeight
    readonly property alias view: view
    default property alias content: column.data

    visible: model?.shown ?? true

    Flickable {
        id: view

        width: page.contentWidth
        height: page.height
        contentHeight: column.height
        clip: true
        pixelAligned: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: ScrollBar { parent: page }

        ColumnLayout {
            id: column

            width: view.width
            spacing: Theme.gap
        }
    }
    WheelScroller { view: view }
}
