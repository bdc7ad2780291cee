import QtQuick
import Varnok

LadderTab {
    title: Texts.ex(TextId.WantedTitle)
    note: Texts.ex(TextId.WantedNote)
}
