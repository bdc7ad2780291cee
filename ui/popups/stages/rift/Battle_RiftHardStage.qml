import QtQuick
import Varnok

RiftTab {
    title: Texts.ex(TextId.DeepRift)
    icon: "Icon_StageRiftHard"
    ticketIcon: "RiftHardStageTicket"
    soulIcon: "HardDemonSoul"
    pointIcon: "RiftHardPoint"
    tradeNote: Texts.ex(TextId.DeepRiftTradeNote)
    sweepNote: Texts.ex(TextId.DeepRiftSweepNote)
}
