import QtQuick
import Varnok

LadderTab {
    title: Texts.ex(TextId.DenTitle)
    note: Texts.ex(TextId.DenNote)
    icon: "Icon_StageThief"
    showsFoe: false
}
