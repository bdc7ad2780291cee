import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.CollectionTitle)
    panelWidth: 1120
    panelHeight: 660

    Row {
        spacing: 4

        Tab {
            id: gradeTab0
            width: 110
            text: Texts.ex(TextId.CollectionGrade1)

            Badge {
                id: gradeMark0
            }
        }
        Tab {
            id: gradeTab1
            width: 110
            text: Texts.ex(TextId.CollectionGrade2)

            Badge {
                id: gradeMark1
            }
        }
        Tab {
            id: gradeTab2
            width: 110
            text: Texts.ex(TextId.CollectionGrade3)

            Badge {
                id: gradeMark2
            }
        }
        Tab {
            id: gradeTab3
            width: 110
            text: Texts.ex(TextId.CollectionGrade4)

            Badge {
                id: gradeMark3
            }
        }
        Tab {
            id: gradeTab4
            width: 110
            text: Texts.ex(TextId.CollectionGrade5)

            Badge {
                id: gradeMark4
            }
        }
        Tab {
            id: gradeTab5
            width: 110
            text: Texts.ex(TextId.CollectionGrade6)

            Badge {
                id: gradeMark5
            }
        }
    }
    TextButton {
        id: inventoryButton

        anchors.right: parent.right
        width: 200
        face: Theme.darkFace
        icon: "Icon_Bag"
        text: Texts.ex(TextId.CollectionBag)
    }
    Row {
        y: 60
        spacing: 4

        Tab {
            id: weaponTab0
            width: 120
            text: Texts.ex(TextId.Sword)

            Badge {
                id: weaponMark0
            }
        }
        Tab {
            id: weaponTab1
            width: 120
            text: Texts.ex(TextId.Axe)

            Badge {
                id: weaponMark1
            }
        }
        Tab {
            id: weaponTab2
            width: 120
            text: Texts.ex(TextId.Spear)

            Badge {
                id: weaponMark2
            }
        }
        Tab {
            id: weaponTab3
            width: 120
            text: Texts.ex(TextId.Mace)

            Badge {
                id: weaponMark3
            }
        }
        Tab {
            id: weaponTab4
            width: 120
            text: Texts.ex(TextId.CollectionAll)
        }
    }
    Inset {
        anchors.fill: parent
        anchors.topMargin: 120
        paper: true

        ScrollList {
            id: collectionRoot

            anchors.fill: parent
            anchors.margins: Theme.gap
        }
    }
}
