pragma Singleton
import QtQuick

// Every colour, font, measure and duration of the look. Measures are whole window pixels: nothing
// is drawn under a scaled parent, where the software renderer would leave corners jagged.
QtObject {
    // Window pixels per unit of the 1920x1080 canvas.
    property real scale: 1
    // Where the pointer or finger last was, in window pixels.
    property point pointer
    // How many screens are fading in. What they show for the first time is drawn in the background meanwhile.
    property int rising: 0

    readonly property color ink: "#4A2F27"
    readonly property color inkSoft: "#765546"
    readonly property color paper: "#FFF8EA"
    readonly property color paperLight: "#FFFDF6"
    readonly property color paperDark: "#FBEED6"
    readonly property color sand: "#F7E8CE"
    readonly property color white: "#FFFFFF"
    readonly property color edge: "#DFC39A"
    readonly property color track: "#E9D7B8"
    readonly property color thumb: "#C9A577"
    readonly property color feed: "#E03A241D"
    readonly property color feedText: "#E3CFB4"
    readonly property color feedEdge: "#A57B5A"
    readonly property color feedTrack: "#26FFFFFF"
    readonly property color dimmer: "#A82A1A22"
    readonly property color shadow: "#591C0F0C"
    readonly property color shade: "#1A4A2F27"
    readonly property color gloss: "#80FFFFFF"

    readonly property color honey: "#F9C450"
    readonly property color honeyLight: "#FFDB7A"
    readonly property color honeyDark: "#F5B53F"
    readonly property color honeyLip: "#D18F26"
    readonly property color brick: "#B8452F"
    readonly property color brickLight: "#C4513A"
    readonly property color brickLip: "#8A3020"
    readonly property color disabled: "#EADFCD"
    readonly property color disabledEdge: "#B9A791"
    readonly property color disabledInk: "#6B5A4C"
    readonly property color unread: "#E0442E"
    readonly property color selected: "#FFE29A"
    readonly property color note: "#FFE9A0"
    readonly property color bubble: "#FFE0C2"
    readonly property color mint: "#CFE8C4"
    readonly property color rose: "#FAD0D4"
    readonly property color sky: "#CFE6F4"
    readonly property color lilac: "#E0D7F3"
    readonly property color good: "#2F7A3D"
    readonly property color highlight: "#A85A00"

    readonly property color mood: "#F28C9B"
    readonly property color stamina: "#F9C450"
    readonly property color satiety: "#F0904F"
    readonly property color cleanliness: "#6DB9DE"
    readonly property color toilet: "#A993D6"
    readonly property color health: "#7DBB6E"
    readonly property color done: health

    readonly property color pine: "#33706B"
    readonly property color coverWriting: pine
    readonly property color coverPainting: "#96532B"
    readonly property color coverMusic: "#5B4B8A"
    readonly property color coverProgramming: "#3F6296"
    readonly property color coverMessages: "#A34A47"
    readonly property color wall: "#F6D9AA"
    readonly property color wood: "#C98D56"
    readonly property color night: "#2F2B4F"
    // The tints over the room: by day in each season, and by night.
    readonly property var daylights: ["transparent", "#0FFFF3C4", "#14F0904F", "#1FA9BED8"]
    readonly property color nightlight: "#592F2B4F"
    readonly property color clockRunning: "#A8F58C"

    readonly property string handFont: "LXGW WenKai"
    readonly property string plainFont: "Noto Sans CJK SC"
    readonly property int smallestText: 26
    // The type styles a Label can take; sizes are in canvas units.
    readonly property var typeStyles: ({
        title: { size: 64, hand: true, bold: true },
        heading: { size: 48, hand: true, bold: true },
        work: { size: 40, hand: true, bold: true },
        section: { size: 34, hand: true, bold: true },
        narration: { size: 32, hand: true, bold: true },
        clock: { size: 44, bold: true },
        cash: { size: 36, bold: true },
        button: { size: 32, bold: true },
        chat: { size: 30 },
        body: { size: 28 },
        number: { size: 28, bold: true },
        label: { size: 26 },
        caption: { size: 26, soft: true }
    })

    readonly property int margin: px(24)
    readonly property int padding: px(24)
    readonly property int gap: px(16)
    readonly property int gapSmall: px(8)
    readonly property int touchSize: px(96)
    readonly property int radiusCover: px(44)
    readonly property int radiusCard: px(28)
    readonly property int radiusRow: px(24)
    readonly property int radiusTag: px(10)
    readonly property int outline: Math.max(2, px(3.5))
    readonly property int line: Math.max(1, px(3))
    readonly property int hairline: Math.max(1, px(2))
    readonly property int drop: px(6)
    readonly property int lip: px(10)
    readonly property int scrollGutter: px(28)

    readonly property int pressTime: 60
    readonly property int barTime: 100
    readonly property int leaveTime: 140
    readonly property int popTime: 160
    readonly property int slideTime: 180
    readonly property int riseTime: 220
    readonly property int pageTime: 300
    readonly property int restTime: 350
    readonly property int crossFadeTime: 1000

    // Before each frame is drawn, once everything has its place and size.
    signal laidOut

    function px(units: real): int {
        return Math.round(units * scale)
    }

    // The file of a sprite such as "Food/10001"; no file for "".
    function image(sprite: string): url {
        return sprite ? Qt.resolvedUrl("../../assets/Images/" + sprite + ".svg") : ""
    }

    // The text colour an element's tone asks for, or `usual` for any other tone.
    function toneColor(tone, usual) {
        switch (tone) {
        case "warning": return brick
        case "good": return good
        case "highlight": return highlight
        case "muted": return inkSoft
        default: return usual
        }
    }
}
