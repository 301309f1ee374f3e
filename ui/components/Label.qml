import QtQuick

// Text in one of the theme's type styles. Given a width, a single line shrinks to the smallest
// legible size and then elides; with `wrap` it breaks into lines instead.
Text {
    id: label

    property var model
    property string kind: "body"
    property real size: typeStyle.size
    property bool bold: typeStyle.bold ?? false
    property bool wrap: false
    property bool centered: false
    readonly property var typeStyle: Theme.typeStyles[kind]

    visible: model?.shown ?? true
    opacity: model?.alpha ?? 1
    text: model?.richText ?? ""
    textFormat: model ? Text.StyledText : Text.PlainText
    color: Theme.toneColor(model?.tone, typeStyle.soft ? Theme.inkSoft : Theme.ink)
    font.family: typeStyle.hand ? Theme.handFont : Theme.plainFont
    font.pixelSize: Math.max(1, Theme.px(size))
    font.bold: bold
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: Theme.px(Theme.smallestText)
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap && maximumLineCount > 1000 ? Text.ElideNone : Text.ElideRight
    lineHeight: wrap && typeStyle.hand ? 1.25 : 1
    horizontalAlignment: centered ? Text.AlignHCenter : kind === "number" ? Text.AlignRight : Text.AlignLeft
    verticalAlignment: wrap ? Text.AlignTop : Text.AlignVCenter

    TipArea { model: label.model }
}
