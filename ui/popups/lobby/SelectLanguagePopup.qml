import QtQuick
import Varnok

// Each language is named in itself, so that a player can always find his own.
Dialog {
    title: Texts.ex(TextId.LanguageTitle)
    panelWidth: 630
    panelHeight: 280

    Grid {
        anchors.centerIn: parent
        columns: 2
        spacing: 16

        LanguageButton {
            id: langKOButton

            text: Texts.ex(TextId.Korean)
        }
        LanguageButton {
            id: langENButton

            text: Texts.ex(TextId.English)
        }
        LanguageButton {
            id: langCNButton

            text: Texts.ex(TextId.SimplifiedChinese)
        }
        LanguageButton {
            id: langTWButton

            text: Texts.ex(TextId.TraditionalChinese)
        }
    }
}
