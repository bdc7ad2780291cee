#pragma once

#include "engine/view/Inspector.h"
#include "engine/view/Widget.h"
#include "tests/engine/EngineTest.h"

namespace varnok {

/// A test with a screen, and templates of its own.
class ViewTest : public EngineTest {
protected:
    /// Writes templates, given by name and without their imports. They may hold one another.
    void Define(std::initializer_list<std::pair<std::string, std::string>> templates) {
        const std::filesystem::path folder = root.Path() / std::to_string(folders++);
        for (const auto& [name, body] : templates) {
            WriteFileAtomically(folder / (name + ".qml"), "import QtQuick\nimport Varnok\n" + body);
        }
        engine.GetDisplay().AddTemplateFolder(folder);
    }

    template <class T = Widget>
    T& Show(std::string_view name, Layer layer = Layer::Popups) {
        return Spawn<T>(Node::Of(layer), name);
    }

    TemporaryFolder root;
    int folders = 0;
    Inspector screen{engine.GetDisplay()};
};

} // namespace varnok
