#include "engine/view/quick/TemplateTexts.h"

#include "engine/Guarded.h"
#include "engine/view/quick/Conversions.h"
#include "engine/view/quick/Stage.h"
#include "engine/view/quick/TextBlock.h"

namespace varnok {
namespace {

template <class LookUp, class Id>
QString TextFrom(const LookUp& lookUp, Id id) {
    QString text;
    Guarded([&] { text = ToQt(lookUp(id)); });
    return text;
}

} // namespace

QString TemplateTexts::keyed(const QString& key) const {
    return TextFrom(Stage::Current().Owner().keyedText, key.toStdString());
}

QString TemplateTexts::numbered(int number) const {
    return TextFrom(Stage::Current().Owner().numberedText, number);
}

QString TemplateTexts::builtin(int number) const {
    return TextFrom(Stage::Current().Owner().builtinText, number);
}

QString TemplateTexts::SansFamily() const {
    return FontFamily(false);
}

} // namespace varnok
