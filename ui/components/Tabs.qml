import QtQuick
import QtQuick.Layouts

// A row of Tab items, which narrow evenly when there are many.
RowLayout {
    // The notebook cover the tabs stand on; they take their tint from it.
    property color cover: Theme.pine

    spacing: Theme.px(12)
}
