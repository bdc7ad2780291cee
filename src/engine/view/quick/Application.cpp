#include "engine/view/quick/Application.h"

#include <clocale>

#include <QDir>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace varnok {
namespace {

/// Spares a machine without one the loading of a software OpenGL, which takes longer than the rest of the start.
bool HasGraphicsDevice() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty() ||
           !QDir("/dev").entryList({"nvidia*", "dxg"}, QDir::System).isEmpty();
}

bool HasRealGpu() {
    if (!HasGraphicsDevice()) {
        return false;
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return false;
    }
    const QByteArray renderer(reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)));
    return std::ranges::none_of(std::array{"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"},
                                [&](const char* imitation) { return renderer.contains(imitation); });
}

void SetEnvironment(bool headless) {
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QSG_RENDER_LOOP", "basic"); // Rasters are shared with the items, on one thread.
    if (headless) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
        qunsetenv("QT_SCALE_FACTOR");
    }
    if (qEnvironmentVariableIsEmpty("LANG") || qgetenv("LANG") == "C") {
        qputenv("LANG", "C.UTF-8");
    }
}

} // namespace

void StartApplication(bool headless) {
    if (QGuiApplication::instance()) {
        return;
    }
    SetEnvironment(headless);
    static std::string name = "varnok";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int count = 1;
    // Never destroyed: Qt cannot be started a second time, and does not survive being stopped among the statics.
    new QGuiApplication(count, arguments.data());
    std::setlocale(LC_NUMERIC, "C"); // Qt has switched to the device's locale.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    const bool chosenByUser = qEnvironmentVariableIsSet("QT_QUICK_BACKEND");
    if (headless || (!chosenByUser && !HasRealGpu())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

bool DrawsInSoftware() {
    return QQuickWindow::sceneGraphBackend() == u"software" || qgetenv("QT_QUICK_BACKEND") == "software";
}

} // namespace varnok
