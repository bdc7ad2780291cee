import QtQuick
import Varnok

ActiveSkillViewer {
    frame: "Item_Slot_Mythic_0"
}
