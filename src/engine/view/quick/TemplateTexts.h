#pragma once

#include <QObject>

class QQmlEngine;

namespace varnok {

/// `Texts` in a template: the fixed texts of a screen, in the game's language.
class TemplateTexts : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString fontFamily READ SansFamily CONSTANT)

public:
    using QObject::QObject;

    /// From the String chart, the StringEx chart and the built-in messages.
    Q_INVOKABLE QString str(const QString& key) const;
    Q_INVOKABLE QString ex(int number) const;
    Q_INVOKABLE QString builtin(int number) const;

    QString SansFamily() const;
};

/// `TextId` and `BuiltinId` in a template: the numbers of the keyed texts, by the names that C++ uses too.
/// A key that does not exist is an error that names it.
void AddTextKeys(QQmlEngine& engine);

} // namespace varnok
