import QtQuick
import Varnok

StageResultFrame {
    Pill {
        id: runsLeftText
        x: 1020
        y: 244
        height: 36
        icon: "DailyStageTicket"
        style: Theme.body
    }
}
