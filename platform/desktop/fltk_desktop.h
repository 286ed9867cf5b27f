// The desktop of a Linux machine, drawn by FLTK on X11.

#pragma once

#include "platform/system/desktop.h"

namespace platform {

// Ends the program with one line on standard error if there is no display.
std::unique_ptr<Desktop> OpenFltkDesktop();

}  // namespace platform
