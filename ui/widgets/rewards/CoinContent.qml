import QtQuick
import Varnok

CaptionedContent {
}
