/*
 * Indexes the QML files of a folder tree by file name and makes items from them on request. The
 * constructor scans the folder, registers the QML types and puts the text helpers into the root
 * context; Copy then finds an entry, compiles it at first use and completes an item under the
 * given parent. Compiled components are kept until ReleaseUnused drops them, and a later Copy
 * compiles again. Copy also records the files it used, which Names can filter by.
 */
#include "engine/view/quick/TemplateLibrary.h"

#include <QQmlContext>

#include "base/Log.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/LabelItem.h"
#include "engine/view/quick/NodeState.h"
#include "engine/view/quick/PictureItem.h"
#include "engine/view/quick/SafeAreaHelper.h"
#include "engine/view/quick/TemplateTexts.h"
#include "engine/view/quick/TouchItems.h"

namespace varnok {
namespace {

constexpr const char* kModule = "Varnok";
constexpr std::string_view kTheme = "Theme";

} // namespace

TemplateLibrary::TemplateLibrary(const std::filesystem::path& folder) {
    engine.setOutputWarningsToStandardError(false);
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& warning : warnings) {
            ReportError(warning.toString().toStdString());
        }
    });
    AddFolder(folder);
    static std::once_flag registered;
    // QML types are registered for the whole process, so a second library must not repeat this.
    // The folder is scanned first because RegisterTypes walks the templates found so far.
    std::call_once(registered, [this] { RegisterTypes(); });
    AddTextKeys(engine);
    RefreshTexts();
}

void TemplateLibrary::AddFolder(const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.extension() == ".qml") {
            // For ui/shop/Card.qml in the folder ui, the path is "shop/Card" and the key is
            // "Card".
            const std::string path = file.lexically_relative(folder).replace_extension().generic_string();
            templates.emplace(file.stem().string(), Template{path, QUrl::fromLocalFile(ToQt(file.string()))});
        }
    }
}

QQuickItem& TemplateLibrary::Copy(std::string_view name, QQuickItem& parent) {
    Template& source = Find(name);
    if (!source.component) {
        source.component = std::make_unique<QQmlComponent>(&engine, source.url);
    }
    QQmlComponent& component = *source.component;
    auto* copy = component.isReady() ? qobject_cast<QQuickItem*>(component.beginCreate(engine.rootContext())) : nullptr;
    if (!copy) {
        throw std::runtime_error(fmt::format("The template {} makes no item: {}", source.path,
                                             component.errorString().trimmed().toStdString()));
    }
    NodeState::NoteHiddenItems(*copy);
    // Both parents are set before completeCreate, so that bindings evaluated there already see
    // them. The first gives ownership, the second the place in the scene.
    copy->setParent(&parent);
    copy->setParentItem(&parent);
    component.completeCreate();
    if (used.insert(source.url).second) {
        NoteUsed(*copy);
    }
    return *copy;
}

void TemplateLibrary::RefreshTexts() {
    // Bindings cannot watch a function's result, but they do follow a context property that is replaced.
    const std::unique_ptr<TemplateTexts> old(engine.findChild<TemplateTexts*>());
    // The old object is deleted on return, once nothing in the context points to it. It is looked
    // up before the new one is made, since both are children of the engine.
    engine.rootContext()->setContextProperty(QStringLiteral("Texts"), new TemplateTexts(&engine));
}

void TemplateLibrary::ReleaseUnused() {
    // Components hold on to their compiled files, so they go before the cache is trimmed.
    for (auto& [name, source] : templates) {
        source.component.reset();
    }
    engine.collectGarbage();
    engine.trimComponentCache();
}

std::vector<std::string> TemplateLibrary::Names(bool usedOnly) const {
    std::vector<std::string> names;
    for (const auto& [name, source] : templates) {
        if (!source.path.starts_with("kit/") && (!usedOnly || used.contains(source.url))) {
            names.push_back(source.path);
        }
    }
    std::ranges::sort(names);
    return names;
}

TemplateLibrary::Template& TemplateLibrary::Find(std::string_view name) {
    const std::string ending = fmt::format("/{}", name);
    Template* found = nullptr;
    // For "shop/Card", the entries under "Card" are searched for a path ending in "/shop/Card";
    // the leading slash keeps "workshop/Card" out. Without a slash in the name, npos + 1 is 0 and
    // the whole name is the key. A second match finds the first in `found` and throws.
    for (auto [entry, end] = templates.equal_range(name.substr(name.rfind('/') + 1)); entry != end; ++entry) {
        if (('/' + entry->second.path).ends_with(ending) && std::exchange(found, &entry->second)) {
            throw std::runtime_error(fmt::format("Several templates are called \"{}\": name the folder too", name));
        }
    }
    if (!found) {
        throw std::runtime_error(fmt::format("There is no template \"{}\"", name));
    }
    return *found;
}

void TemplateLibrary::RegisterTypes() const {
    qmlRegisterType<PictureItem>(kModule, 1, 0, "Picture");
    qmlRegisterType<LabelItem>(kModule, 1, 0, "PaintedText");
    qmlRegisterType<BlockerItem>(kModule, 1, 0, "Blocker");
    qmlRegisterType<TappableItem>(kModule, 1, 0, "Tappable");
    qmlRegisterType<DragItem>(kModule, 1, 0, "DragArea");
    qmlRegisterType<SafeAreaHelper>(kModule, 1, 0, "SafeArea");
    // A file name that several folders share gets no type outside the kit: with "kit/Button" and
    // "shop/Button", Button means the kit's.
    for (const auto& [name, source] : templates) {
        if (name == kTheme) {
            qmlRegisterSingletonType(source.url, kModule, 1, 0, name.c_str());
        } else if (templates.count(name) == 1 || source.path.starts_with("kit/")) {
            qmlRegisterType(source.url, kModule, 1, 0, name.c_str());
        }
    }
}

void TemplateLibrary::NoteUsed(const QObject& copy) {
    // Parts written in another template's file have a context with that file's URL, so nested
    // templates count as used too.
    for (const QObject* part : copy.findChildren<QObject*>()) {
        if (const QQmlContext* context = qmlContext(part)) {
            used.insert(context->baseUrl());
        }
    }
}

} // namespace varnok
