import QtQuick
import Varnok

RiftTab {
    title: Texts.ex(TextId.Rift)
    icon: "Icon_StageRift"
    tradeNote: Texts.ex(TextId.RiftTradeNote)
    sweepNote: Texts.ex(TextId.RiftSweepNote)
}
