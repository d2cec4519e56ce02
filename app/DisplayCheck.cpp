// Connecting to the X server once before Qt does, and disconnecting again.
#include "app/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>

namespace bajty {
namespace {

std::optional<std::string> WhyNoXServer() {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0')
        return "nelze otevřít displej: proměnná DISPLAY není nastavená, okno potřebuje X server";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "nelze otevřít displej „" + std::string(display) + "“, X server na něm neodpovídá";
    return std::nullopt;
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> WhyNoDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        // "xcb", or a list such as "wayland;xcb" where the first one that starts is taken.
        const std::string_view chosen(platform);
        if (chosen.starts_with("xcb")) return WhyNoXServer();
        return std::nullopt;
    }
    if (Set("WAYLAND_DISPLAY")) return std::nullopt;
    return WhyNoXServer();
}

}  // namespace bajty
