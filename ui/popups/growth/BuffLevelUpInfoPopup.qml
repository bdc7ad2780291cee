import QtQuick
import Varnok

SkillLevelUpInfoPopup {
}
