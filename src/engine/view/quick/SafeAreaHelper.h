#pragma once

#include <QQuickItem>

#include "engine/Lifetime.h"

namespace varnok {

/// `SafeArea` in a template: fills a full-screen parent, less what a cutout or a system bar covers.
class SafeAreaHelper : public QQuickItem, public Lifetime {
    Q_OBJECT
    Q_PROPERTY(bool useHorizontal MEMBER useHorizontal NOTIFY settingsChanged)
    Q_PROPERTY(bool useVertical MEMBER useVertical NOTIFY settingsChanged)

Q_SIGNALS:
    void settingsChanged();

private:
    void componentComplete() override;

    void SetSafeArea();

    bool useHorizontal = true;
    bool useVertical = false;
};

} // namespace varnok
