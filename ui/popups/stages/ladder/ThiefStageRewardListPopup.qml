import QtQuick
import Varnok

LadderRewardList {
    title: Texts.ex(TextId.DenListTitle)
}
