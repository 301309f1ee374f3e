import QtQuick

Item {
    property var model
}
