#include "desktop_session.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kravi {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The bus the D-Bus library looks for when no address is set: $XDG_RUNTIME_DIR/bus, a user's systemd bus.
bool RuntimeBusExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') return false;
    struct stat status {};
    return stat((std::string(runtime) + "/bus").c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
}

}  // namespace

bool PrepareDesktopSession() {
    if (!IsSet("QT_QPA_PLATFORM")) {
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
            std::fputs("kraviology: no desktop to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n",
                       stderr);
            return false;
        }
        // A Wayland client cannot place its window nor keep it out of maximize; an X client can.
        if (IsSet("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    // An address of no known kind: the library fails to connect at once and autolaunches nothing.
    if (!IsSet("DBUS_SESSION_BUS_ADDRESS") && !RuntimeBusExists()) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    return true;
}

}  // namespace kravi
