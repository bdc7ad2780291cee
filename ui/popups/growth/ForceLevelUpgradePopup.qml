import QtQuick
import Varnok

SkillLevelUpgradePopup {
}
