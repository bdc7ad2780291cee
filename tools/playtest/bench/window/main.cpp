// An empty Qt Quick window, the size of the game's, which logs its first frame and ends: what the bench sets beside
// the game's own start.

#include <cstdio>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "tools/playtest/bench/window/BareWindow.h"

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, [](QObject* created) {
        auto* window = qobject_cast<QQuickWindow*>(created);
        if (!window) {
            std::fputs("bare-window: the window could not be made\n", stderr);
            QCoreApplication::exit(EXIT_FAILURE);
            return;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, [] {
            std::fprintf(stderr, "%s\n", varnok::kBareWindowLine);
            std::fflush(stderr);
            QCoreApplication::exit(EXIT_SUCCESS);
        });
    });
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; visible: true; color: 'black' }");
    return QGuiApplication::exec();
}
