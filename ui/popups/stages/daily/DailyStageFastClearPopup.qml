import QtQuick
import Varnok

NormalStageBossFastClearPopup {
    note: Texts.ex(TextId.TrialSweepNote)
}
