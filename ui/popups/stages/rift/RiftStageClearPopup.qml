import QtQuick
import Varnok

StageResultFrame {
}
