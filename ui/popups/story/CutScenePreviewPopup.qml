import QtQuick
import Varnok

FullScreen {
    title: Texts.ex(TextId.StoryGallery)
    icon: "Icon_Story"
    backdrop: "Scene/Menu"

    ScrollGrid {
        id: previewList

        anchors.horizontalCenter: parent.horizontalCenter
        width: 1200
        height: parent.height
        columns: 4
        spacing: 12
    }
}
