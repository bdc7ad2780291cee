/*
 * Finds out whether Qt will be able to open a window, by trying the display connections itself.
 * The environment decides which system is tried: an explicit platform first, then Wayland in a
 * Wayland session, then X. Each check returns nothing on success, or else a sentence that explains
 * the failure. The connections are closed at once and no state is kept.
 */
#include "engine/view/quick/WindowSystem.h"

#include <cstring>
#include <filesystem>

#include <QCoreApplication>
#include <QDir>
#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace varnok {
namespace {

constexpr const char* kDefaultWaylandDisplay = "wayland-0";
constexpr const char* kWhereToStart = "Start it from a desktop, or over SSH with X forwarding (ssh -X).";

std::string Environment(const char* variable) {
    return qEnvironmentVariable(variable).toStdString();
}

/// Connects as Qt's X plugin does, authentication included, and lets go again.
std::optional<std::string> WhyNoXDisplay() {
    const std::string display = Environment("DISPLAY");
    if (display.empty()) {
        return fmt::format(
            "Varnok opens a window, and needs a graphical session for it: neither DISPLAY nor "
            "WAYLAND_DISPLAY is set. {}",
            kWhereToStart);
    }
    int screen = 0; // Asked for, since only then is it checked.
    // With a null name, xcb reads DISPLAY itself. The result is never null, even after a failure,
    // so the error has to be asked for, and before disconnecting frees the connection.
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return std::nullopt;
    case XCB_CONN_CLOSED_PARSE_ERR:
        return fmt::format(
            "Varnok opens a window, but DISPLAY={} names no X display: it is written like :0 or "
            "localhost:10.0. {}",
            display, kWhereToStart);
    // The server answered here, so the hint on where to start is left out.
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return fmt::format("Varnok opens a window, but the X display at DISPLAY={} has no such screen.", display);
    default:
        return fmt::format(
            "Varnok opens a window, but no X display answers at DISPLAY={}, or it does not let "
            "Varnok in: has that session ended? {}",
            display, kWhereToStart);
    }
}

/// The compositor's socket, found as the Wayland client library finds it.
std::filesystem::path WaylandSocket() {
    // An empty variable counts as unset. With XDG_RUNTIME_DIR=/run/user/1000 and
    // WAYLAND_DISPLAY=wayland-1, the result is /run/user/1000/wayland-1; an absolute name ignores
    // the runtime folder.
    std::filesystem::path name =
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? kDefaultWaylandDisplay : Environment("WAYLAND_DISPLAY");
    if (name.is_absolute()) {
        return name;
    }
    return std::filesystem::path(Environment("XDG_RUNTIME_DIR")) / name;
}

bool WaylandAnswers() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        return true; // Handed over by a launcher, already open.
    }
    const std::string path = WaylandSocket().string();
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // The path must fit together with its terminating zero, which the copy below includes.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // If no socket could be made, connect fails on the invalid descriptor as well, and the answer
    // is false.
    const bool connected = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socket);
    return connected;
}

/// Debian ships Qt's Wayland plugin apart, in qt6-wayland, which the game does not need.
bool HasWaylandPlugin() {
    QStringList folders = QCoreApplication::libraryPaths();
    for (QString& folder : folders) {
        folder += "/platforms";
    }
    // This variable names the plugin folder itself, so it is added after the loop that appends
    // "/platforms".
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH")) {
        folders.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    }
    return std::ranges::any_of(folders, [](const QString& folder) {
        return !QDir(folder).entryList({"libqwayland*.so"}, QDir::Files).isEmpty();
    });
}

std::optional<std::string> WhyNoWayland() {
    // The compositor comes first: without one, installing the plugin would not help.
    if (!WaylandAnswers()) {
        return fmt::format("Varnok opens a window, but no Wayland compositor answers at {}: has that session ended? {}",
                           WaylandSocket().string(), kWhereToStart);
    }
    if (!HasWaylandPlugin()) {
        return "Varnok opens a window on Wayland here, but Qt's Wayland plugin is not installed: install qt6-wayland, "
               "or play in an X session.";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> WhyNoWindowSystem() {
    // Qt takes the window system named by QT_QPA_PLATFORM; else Wayland in a Wayland session, and X when that fails.
    const std::string chosen = Environment("QT_QPA_PLATFORM");
    if (chosen == "xcb") {
        return WhyNoXDisplay();
    }
    // Also covers variants such as "wayland-egl".
    if (chosen == "wayland" || chosen.starts_with("wayland-")) {
        return WhyNoWayland();
    }
    // Other platforms named by the user are left to Qt, without a check.
    if (!chosen.empty()) {
        return std::nullopt;
    }
    const bool inWaylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariable("XDG_SESSION_TYPE") == "wayland";
    const std::optional<std::string> whyNoWayland = inWaylandSession ? WhyNoWayland() : std::nullopt;
    // An empty reason has two meanings, that Wayland works or that it was not tried, so the
    // session is tested again.
    if (inWaylandSession && !whyNoWayland) {
        return std::nullopt;
    }
    // X is the fallback if DISPLAY is set. Without it, the Wayland reason is more useful than a
    // complaint about a missing DISPLAY. With a failed Wayland and DISPLAY=:0, the X check has the
    // last word.
    if (whyNoWayland && qEnvironmentVariableIsEmpty("DISPLAY")) {
        return whyNoWayland;
    }
    return WhyNoXDisplay();
}

} // namespace varnok
