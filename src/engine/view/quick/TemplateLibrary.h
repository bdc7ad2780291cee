#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

namespace varnok {

/// The templates of ui/, by name. `import Varnok` gives a template all the others and the engine's own items.
class TemplateLibrary {
public:
    explicit TemplateLibrary(const std::filesystem::path& folder);

    void AddFolder(const std::filesystem::path& folder);

    /// Throws when there is no such template or it does not compile. `parent` owns the copy.
    QQuickItem& Copy(std::string_view name, QQuickItem& parent);

    /// Evaluates again whatever depends on the language.
    void RefreshTexts();

    void ReleaseUnused();

    /// As "folder/Name", without the kit.
    std::vector<std::string> Names(bool usedOnly) const;

private:
    struct Template {
        /// "folder/Name".
        std::string path;
        QUrl url;
        std::unique_ptr<QQmlComponent> component;
    };

    Template& Find(std::string_view name);
    void RegisterTypes() const;
    void NoteUsed(const QObject& copy);

    QQmlEngine engine;
    /// By file name, which two folders may share.
    std::multimap<std::string, Template, std::less<>> templates;
    std::set<QUrl> used;
};

} // namespace varnok
