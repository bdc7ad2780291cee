import QtQuick
import Varnok

LadderTab {
    title: Texts.ex(TextId.PrisonTitle)
    note: Texts.ex(TextId.PrisonNote)
    icon: "Icon_StagePrison"
    showsFoe: false
}
