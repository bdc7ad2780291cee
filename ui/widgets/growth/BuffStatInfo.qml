import QtQuick
import Varnok

SkillRow {
}
