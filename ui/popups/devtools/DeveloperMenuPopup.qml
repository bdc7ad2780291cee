import QtQuick
import Varnok

Dialog {
    title: Texts.ex(TextId.DevMenuTitle)
    panelWidth: 900
    panelHeight: 520

    Column {
        width: parent.width
        spacing: 12

        Label {
            width: parent.width
            height: 36
            text: Texts.ex(TextId.DevMenuWarning)
            style: Theme.paperName
            color: Theme.vermilion
            centered: true
        }
        Label {
            width: parent.width
            height: 28
            text: Texts.ex(TextId.DevAccount)
            style: Theme.paperCaption
        }
        Row {
            spacing: 12

            TextButton {
                id: restartButton

                width: 200
                face: Theme.darkFace
                text: Texts.ex(TextId.DevRestart)
            }
            TextButton {
                id: maxLevelButton

                width: 200
                text: Texts.ex(TextId.DevMaxLevel)
            }
            TextButton {
                id: clearGuideButton

                width: 200
                text: Texts.ex(TextId.DevClearGuide)
            }
            TextButton {
                id: damageTestButton

                width: 200
                face: Theme.darkFace
                text: Texts.ex(TextId.DevDamageTest)
            }
        }
        Row {
            spacing: 12

            TextButton {
                id: coinKindButton

                width: 200
                face: Theme.darkFace
            }
            TextButton {
                id: addCoinsButton

                width: 300
                face: Theme.jadeFace
            }
            TextButton {
                id: couponButton

                width: 200
                icon: "Icon_Gift"
                text: Texts.ex(TextId.CouponTitle)
            }
        }
        Label {
            width: parent.width
            height: 28
            text: Texts.ex(TextId.DevItems)
            style: Theme.paperCaption
        }
        Row {
            spacing: 12

            TextField {
                id: itemIdField

                width: 200
                maximumLength: 9
                placeholder: Texts.ex(TextId.DevItemId)
            }
            TextButton {
                id: makeItemButton

                width: 120
                text: Texts.ex(TextId.DevMakeItem)
            }
            TextButton {
                id: maxGradeButton

                width: 250
                text: Texts.ex(TextId.DevMaxGrade)
            }
            TextButton {
                id: baseGradeButton

                width: 250
                text: Texts.ex(TextId.DevBaseGrade)
            }
        }
        Row {
            spacing: 12

            TextField {
                id: boxIdField

                width: 200
                maximumLength: 9
                placeholder: Texts.ex(TextId.DevBoxId)
            }
            TextButton {
                id: dropTestButton

                width: 250
                text: Texts.ex(TextId.DevDropTest)
            }
            TextField {
                id: chapterField

                width: 120
                maximumLength: 2
                placeholder: Texts.ex(TextId.DevChapter)
            }
            TextButton {
                id: openChapterButton

                width: 250
                text: Texts.ex(TextId.DevOpenChapter)
            }
        }
    }
}
