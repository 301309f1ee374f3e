import QtQuick

// The frame of every large screen, centred in its parent. Children lie on the page.
Item {
    id: notebook

    property var model
    property color cover: Theme.pine
    property string icon
    property string sprite: icon ? "Icon/" + icon : ""
    property string title: model?.Title?.text ?? ""
    property var closeModel: model?.GuanBiButton
    // Tab items, standing on the page's top edge.
    property alias tabs: tabRow.data
    // Anything else for the cover's strip right of the title.
    property alias header: headerSlot.data
    // Giving the sidebar content makes it appear, with the rings.
    property alias sidebar: sidebarSlot.data
    property bool hasSidebar: sidebarSlot.children.length > 0
    property int sidebarWidth: Theme.px(426)
    default property alias page: pageSlot.data

    anchors.fill: parent

    Item {
        id: book

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.px(9)
        width: Theme.px(1732)
        height: Theme.px(994)

        InputShield {}
        Rectangle {
            y: Theme.px(12)
            width: book.width
            height: book.height
            radius: Theme.radiusCover
            color: Theme.shadow
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusCover
            color: notebook.cover
            border { width: Theme.outline; color: Theme.ink }
        }
        Picture {
            anchors { fill: parent; margins: Theme.hairline }
            sprite: "Ornament/stitches"
            fillMode: Image.Stretch
        }
        Rectangle {
            anchors { fill: sheet; topMargin: Theme.lip; bottomMargin: -Theme.lip }
            radius: Theme.radiusCard
            color: Theme.edge
            border { width: Theme.outline; color: Theme.ink }
        }
        Rectangle {
            id: sheet

            x: Theme.px(32)
            y: Theme.px(122)
            width: book.width - 2 * x
            height: Theme.px(838)
            radius: Theme.radiusCard
            color: Theme.paper
            border { width: Theme.outline; color: Theme.ink }

            Backing { behind: sheet }
            Rectangle {
                id: side

                x: Theme.outline
                y: Theme.outline
                width: notebook.sidebarWidth - x
                height: sheet.height - 2 * y
                visible: notebook.hasSidebar
                radius: sheet.radius - Theme.outline
                color: Theme.sand

                Rectangle {
                    anchors.right: parent.right
                    width: side.radius
                    height: side.height
                    color: Theme.sand
                }
                Rectangle {
                    x: side.width
                    width: Theme.px(34)
                    height: side.height
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.track }
                        GradientStop { position: 1; color: Theme.paper }
                    }
                }
                Rectangle {
                    x: side.width - Theme.hairline
                    width: Theme.line
                    height: side.height
                    color: Theme.edge
                }
                Repeater {
                    model: [46, 96, 146, 652, 702, 752]

                    Picture {
                        required property int modelData

                        x: side.width - Math.round(width / 2)
                        y: Theme.px(modelData)
                        width: Theme.px(56)
                        height: Theme.px(28)
                        sprite: "Ornament/ring"
                    }
                }
                Item {
                    id: sidebarSlot

                    anchors { fill: parent; margins: Theme.padding; rightMargin: Theme.px(40) }
                }
            }
            Item {
                id: pageSlot

                anchors { fill: parent; margins: Theme.padding }
                anchors.leftMargin: notebook.hasSidebar ? notebook.sidebarWidth + Theme.px(58) : Theme.px(40)
            }
        }
        Rectangle {
            x: Theme.px(40)
            y: -Theme.px(12)
            width: Theme.px(132)
            height: width
            radius: width / 2
            color: Theme.paper
            border { width: Theme.outline; color: Theme.ink }

            Icon {
                anchors.centerIn: parent
                sprite: notebook.sprite
                size: 92
            }
        }
        Label {
            id: heading

            x: Theme.px(192)
            y: Theme.px(12)
            height: sheet.y - y
            kind: "title"
            text: notebook.title
            color: Theme.paper
        }
        Item {
            id: headerSlot

            x: Math.max(notebook.sidebarWidth + Theme.px(90), Math.ceil(heading.x + heading.width) + Theme.margin)
            y: Theme.px(16)
            width: Theme.px(1616) - x
            height: sheet.y - y
        }
        Tabs {
            id: tabRow

            anchors { left: headerSlot.left; bottom: sheet.top }
            width: Math.min(implicitWidth, headerSlot.width)
            cover: notebook.cover
        }
        CloseButton {
            x: Theme.px(1644)
            y: -Theme.px(18)
            visible: model?.shown ?? false
            model: notebook.closeModel
        }
    }
}
