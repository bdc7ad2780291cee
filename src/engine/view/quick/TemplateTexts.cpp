/*
 * Gives QML the game's texts and the numbers of their keys. AddTextKeys puts two read-only tables
 * into the root context, and the methods of TemplateTexts fetch a text by key or number from the
 * data manager. Each lookup passes through TextFrom, which keeps exceptions on the C++ side.
 */
#include "engine/view/quick/TemplateTexts.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "data/CDataManager.h"
#include "data/TextIds.h"
#include "engine/Guarded.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/TextBlock.h"

namespace varnok {
namespace {

/// No exception may pass through the QML engine.
QString TextFrom(const std::function<std::string()>& lookUp) {
    // Stays empty when the lookup throws, as the assignment is then never reached.
    QString text;
    Guarded([&] { text = ToQt(lookUp()); });
    return text;
}

/// A lookup in `keys` that throws on a name that is not there, where a plain object would give undefined.
constexpr const char* kStrictKeys = R"(
(function (name, keys) {
    return new Proxy(Object.freeze(keys), {
        get: function (target, key) {
            if (typeof key !== "string" || key in target)
                return target[key];
            throw new ReferenceError(name + "." + key + " is not a text key");
        }
    });
}))";

template <typename Key, size_t count>
void AddKeys(QQmlEngine& engine, const QString& name, const Key (&keys)[count]) {
    QJSValue table = engine.newObject();
    for (const Key& key : keys) {
        table.setProperty(QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size())), key.number);
    }
    // The script evaluates to a function, which is called to wrap the table. Symbol keys pass its
    // check, because the engine itself looks some up.
    const QJSValue strict = engine.evaluate(QString::fromUtf8(kStrictKeys)).call({name, table});
    engine.rootContext()->setContextProperty(name, QVariant::fromValue(strict));
}

} // namespace

void AddTextKeys(QQmlEngine& engine) {
    AddKeys(engine, QStringLiteral("TextId"), TextId::kKeys);
    AddKeys(engine, QStringLiteral("BuiltinId"), BuiltinId::kKeys);
}

QString TemplateTexts::str(const QString& key) const {
    return TextFrom([&] { return CDataManager::GetStrTableLocale(key.toStdString()); });
}

QString TemplateTexts::ex(int number) const {
    return TextFrom([&] { return CDataManager::GetStrExTableLocale(number); });
}

QString TemplateTexts::builtin(int number) const {
    return TextFrom([&] { return CDataManager::GetStrDefTableLocale(number); });
}

// Reads the language at the time of the call. Bindings do not watch a CONSTANT property, so a new
// language shows once the whole object is replaced.
QString TemplateTexts::SansFamily() const {
    return FontFamily(false);
}

} // namespace varnok
