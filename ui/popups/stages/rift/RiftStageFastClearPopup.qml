import QtQuick
import Varnok

NormalStageBossFastClearPopup {
}
