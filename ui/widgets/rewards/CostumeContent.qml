import QtQuick
import Varnok

CaptionedContent {
    pictureSize: 80
}
