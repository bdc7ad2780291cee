import QtQuick
import Varnok

Row {
    spacing: 6

    DynamicBuffViewer {
        id: dynamicBuff0
    }
    DynamicBuffViewer {
        id: dynamicBuff1
    }
    DynamicBuffViewer {
        id: dynamicBuff2
    }
    DynamicBuffViewer {
        id: dynamicBuff3
    }
    DynamicBuffViewer {
        id: dynamicBuff4
    }
    DynamicBuffViewer {
        id: dynamicBuff5
    }
}
