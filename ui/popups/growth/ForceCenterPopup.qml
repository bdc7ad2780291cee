import QtQuick
import Varnok

SkillCenterPopup {
    title: Texts.ex(1560)
    icon: "Icon_Force"

    aside: ForceFilter {
        id: forceFilter
    }
}
