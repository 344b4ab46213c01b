// Whether the windows can be shown at all: a display to connect to, before Qt tries and aborts.
#pragma once

#include <QString>
#include <optional>

// The German one-line message when no display can be used, nullopt otherwise. Call it before the
// QApplication of the windows is made. A platform other than X11 or Wayland named in
// QT_QPA_PLATFORM (offscreen, vnc …) needs no display. Without DISPLAY and WAYLAND_DISPLAY there is
// none; where Qt would use X11, the X server must take a connection. Where the X client library
// cannot be loaded, Qt is left to try.
std::optional<QString> FehlenderBildschirm();
