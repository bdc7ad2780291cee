import QtQuick
import Varnok

// Rows that scroll in one column or, when horizontal, in one line.
ScrollGrid {
}
