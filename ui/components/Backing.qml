import QtQuick

// Looks like the rounded rectangle it lies in. The software renderer repaints whatever lies under a
// rounded shape, but nothing under a plain opaque one, so this makes changes above it cheap.
Rectangle {
    required property Rectangle behind

    anchors { fill: behind; margins: behind.border.width + Math.ceil(behind.radius / 3) }
    color: behind.color
}
