import QtQuick
import "../../components"

// The apartment in the light of the hour. Walls and floor run on past the canvas, to fill wide and tall windows.
Item {
    id: room

    property var furniture
    property var seasons
    // Off while the character is seen elsewhere.
    property bool figureShown: true
    property bool draggable: true

    readonly property rect extent: Qt.rect(-480, -180, 2880, 1440)
    readonly property var days: [seasons.ChunBai_Img, seasons.XiaBai_Img, seasons.QiuBai_Img, seasons.DongBai_Img]
    readonly property var nights: [seasons.ChunHei_Img, seasons.XiaHei_Img, seasons.QiuHei_Img, seasons.DongHei_Img]
    readonly property real darkness: Math.min(1, nights.reduce((sum, light) => sum + light.alpha, 0))

    // How far the view is dragged: a third of its half height at most, and never past the edge of the picture.
    property point pan
    readonly property int reachX: Math.max(0, Math.min(Theme.px(180), (walls.width - width) / 2))
    readonly property int reachY: Math.max(0, Math.min(Theme.px(180), (walls.height - height) / 2))

    function withinReach(x: real, y: real): point {
        return Qt.point(Math.max(-reachX, Math.min(reachX, x)), Math.max(-reachY, Math.min(reachY, y)))
    }

    anchors.fill: parent
    onReachXChanged: pan = Qt.point(0, 0)
    onReachYChanged: pan = Qt.point(0, 0)

    MouseArea {
        property point last

        anchors.fill: parent
        enabled: room.draggable
        acceptedButtons: Qt.RightButton
        onPressed: mouse => last = Qt.point(mouse.x, mouse.y)
        onPositionChanged: mouse => {
            room.pan = room.withinReach(room.pan.x + mouse.x - last.x, room.pan.y + mouse.y - last.y)
            last = Qt.point(mouse.x, mouse.y)
        }
    }
    TouchArea {
        model: room.furniture.TouMingDi
        tapPoint: Qt.point(canvas.x + Theme.px(380), canvas.y + Theme.px(340))
        sendsTap: false
        onPressed: model.tap()
    }
    Item {
        id: canvas

        x: Math.round((room.width - width) / 2 + room.pan.x)
        y: Math.round((room.height - height) / 2 + room.pan.y)
        width: Theme.px(1920)
        height: Theme.px(1080)

        RoomPiece { id: walls; box: room.extent; sprite: "Room/room" }
        Repeater {
            model: room.days.length + room.nights.length

            RoomPiece {
                required property int index

                box: Qt.rect(730, 268, 400, 280)
                model: room.days.concat(room.nights)[index]
            }
        }
        RoomPiece { box: Qt.rect(652, 229, 556, 344); sprite: "Room/window-front" }
        Furniture { box: Qt.rect(646, 797, 728, 138); model: room.furniture.DiTan }
        Furniture { box: Qt.rect(11, 309, 266, 511); model: room.furniture.LinYu }
        Furniture { box: Qt.rect(275, 556, 179, 263); model: room.furniture.MaTong }
        Furniture { box: Qt.rect(480, 373, 188, 421); model: room.furniture.BingXiang }
        Furniture { box: Qt.rect(672, 454, 464, 357); model: room.furniture.DianNao }
        Furniture { box: Qt.rect(1216, 588, 466, 238); model: room.furniture.Chuang }
        Furniture { box: Qt.rect(1694, 302, 224, 488); model: room.furniture.ChuMen }
        Repeater {
            model: ["", "Room/prop-summer", "Room/prop-autumn", "Room/prop-winter"]

            RoomPiece {
                required property int index
                required property string modelData

                box: Qt.rect(612, 680, 132, 164)
                sprite: modelData
                opacity: Math.min(1, room.days[index].alpha + room.nights[index].alpha)
            }
        }
        RoomPiece {
            box: Qt.rect(1051, 501, 202, 404)
            model: room.furniture.Figure
            opacity: room.figureShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.leaveTime } }
        }
        Repeater {
            model: Theme.daylights

            Rectangle {
                required property int index
                required property color modelData

                anchors.fill: walls
                visible: modelData.a > 0
                color: modelData
                opacity: room.days[index].alpha
            }
        }
        Rectangle { anchors.fill: walls; color: Theme.nightlight; opacity: room.darkness }
        RoomPiece { box: Qt.rect(470, 196, 1930, 484); sprite: "Room/glow"; opacity: room.darkness }
    }
}
