import QtQuick
import Varnok

// Cells that scroll, downward in `columns` or sideways in `rows`.
Item {
    id: _list

    property bool horizontal: false
    property int columns: 1
    property int rows: 1
    property alias spacing: _content.spacing
    property alias padding: _content.padding
    readonly property alias content: _content
    default property alias cells: _content.data
    readonly property real barRoom: 12
    readonly property real rowWidth: width - barRoom - 2 * padding

    Flickable {
        id: _view

        anchors.fill: parent
        clip: true
        pixelAligned: true
        flickableDirection: _list.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        contentWidth: _list.horizontal ? _content.width : width
        contentHeight: _list.horizontal ? height : _content.height

        Grid {
            id: _content

            width: _list.horizontal ? implicitWidth : _list.width - _list.barRoom
            height: _list.horizontal ? _list.height - _list.barRoom : implicitHeight
            flow: _list.horizontal ? Grid.TopToBottom : Grid.LeftToRight
            columns: _list.horizontal ? -1 : _list.columns
            rows: _list.horizontal ? _list.rows : -1
            spacing: 6
        }
    }
    Picture {
        id: _track

        readonly property real share: _list.horizontal ? _view.visibleArea.widthRatio : _view.visibleArea.heightRatio
        readonly property real start: _list.horizontal ? _view.visibleArea.xPosition : _view.visibleArea.yPosition

        x: _list.horizontal ? 4 : _list.width - width
        y: _list.horizontal ? _list.height - height : 4
        width: _list.horizontal ? _list.width - 8 : 6
        height: _list.horizontal ? 6 : _list.height - 8
        visible: _list.horizontal ? _view.contentWidth > _view.width : _view.contentHeight > _view.height
        sprite: "Kit/ScrollTrack"

        Picture {
            readonly property real room: Math.max(_track.width, _track.height)
            readonly property real length: Math.max(24, room * _track.share)
            readonly property real place: (room - length) * Math.max(0, Math.min(1, _track.start / (1 - _track.share) || 0))

            x: _list.horizontal ? place : 0
            y: _list.horizontal ? 0 : place
            width: _list.horizontal ? length : _track.width
            height: _list.horizontal ? _track.height : length
            sprite: "Kit/ScrollThumb"
        }
    }
}
