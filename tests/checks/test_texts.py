"""The text-key check, on planted templates and code."""

import unittest

import check_texts

KEYS = {"TextId": {"Pray"}, "BuiltinId": {"Ok"}}

TEMPLATES = [
    ("Label { text: Texts.ex(TextId.Pray) }", 0),
    ("Label { text: Texts.ex(179) }", 1),
    ("Label { text: Texts.ex(TextId.Shrine) }", 1),
    ("Label { text: Texts.builtin(TextId.Pray) }", 1),
    # A number carried to the call by a property of the template, or by a list behind a repeater.
    ("Item {\n    property int label: 179\n    Label { text: Texts.ex(label) }\n}", 1),
    ("Item {\n    readonly property int label: 179\n    Label { text: Texts.ex(label) }\n}", 1),
    ("Item {\n    width: 340\n    Label { text: Texts.ex(label) }\n}", 0),
    ("Repeater {\n    model: [179, 180]\n    Label { text: Texts.ex(modelData) }\n}", 1),
    ("Repeater {\n    model: [TextId.Pray]\n    Label { text: Texts.ex(modelData) }\n}", 0),
]

CODE = [
    ("Show(CDataManager::GetStrExTableLocale(TextId::Pray));", 0),
    ("Show(CDataManager::GetStrExTableLocale(179));", 1),
    # A named number, by what it is called or by where it goes.
    ("constexpr int kReadyNoticeTitle = 206;", 1),
    ("constexpr int kFull = 140;\nreturn Refusal{kFull};", 1),
    ("constexpr int kPushId = 7;\nRegisterLocalPush(id, TextId::Pray, kPushId, 60);", 1),
    ("constexpr int kColumns = 5;\nGrid(kColumns);", 0),
    # A number set on a template that shows it as a text.
    ('root.SetNumber("label", 179);', 1),
    ('root.SetNumber("columns", 5);', 0),
]


class TextCheckTest(unittest.TestCase):
    """Each case is a planted file and the number of faults that the check finds in it."""

    def test_a_bare_number_is_found_on_every_road_to_the_text_table(self):
        for text, faults in TEMPLATES:
            with self.subTest(template=text):
                words = check_texts.carriers(text) - {"modelData"}
                path = check_texts.ROOT / "ui/Planted.qml"
                self.assertEqual(len(list(check_texts.template_faults(path, text, KEYS, words))), faults)
        for text, faults in CODE:
            with self.subTest(code=text):
                path = check_texts.ROOT / "src/Planted.cpp"
                self.assertEqual(len(list(check_texts.code_faults(path, text, {"label"}))), faults)


if __name__ == "__main__":
    unittest.main()
