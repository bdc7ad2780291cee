import QtQuick
import Varnok

SkillCenterPopup {
    title: Texts.ex(TextId.ForceTraining)
    icon: "Icon_Force"

    aside: ForceFilter {
        id: forceFilter
    }
}
