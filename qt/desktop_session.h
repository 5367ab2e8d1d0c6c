#pragma once
// What the program settles with the desktop session before Qt starts, by the environment that Qt reads:
//  - with neither an X display nor a Wayland display, there is no desktop: the program says so in one line
//    and ends, where Qt would abort with advice to reinstall;
//  - where an X display is offered (Xwayland in a Wayland session), the window runs through it, so that it
//    opens at its place and refuses maximize; a platform the user names in QT_QPA_PLATFORM keeps the last
//    word (and with it any platform Qt has, offscreen, vnc...);
//  - where no session bus is set, none is started: Qt's connection to it would have the D-Bus library
//    autolaunch a bus daemon that outlives the program and writes ~/.dbus.

namespace kravi {

// Prepares the environment for QApplication; false, after the one line on standard error, where there is no
// desktop to open the window on.
[[nodiscard]] bool PrepareDesktopSession();

}  // namespace kravi
