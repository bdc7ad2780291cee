#include "engine/view/quick/TemplateTexts.h"

#include "data/CDataManager.h"
#include "engine/Guarded.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/TextBlock.h"

namespace varnok {
namespace {

/// No exception may pass through the QML engine.
QString TextFrom(const std::function<std::string()>& lookUp) {
    QString text;
    Guarded([&] { text = ToQt(lookUp()); });
    return text;
}

} // namespace

QString TemplateTexts::str(const QString& key) const {
    return TextFrom([&] { return CDataManager::GetStrTableLocale(key.toStdString()); });
}

QString TemplateTexts::ex(int number) const {
    return TextFrom([&] { return CDataManager::GetStrExTableLocale(number); });
}

QString TemplateTexts::builtin(int number) const {
    return TextFrom([&] { return CDataManager::GetStrDefTableLocale(number); });
}

QString TemplateTexts::SansFamily() const {
    return FontFamily(false);
}

} // namespace varnok
