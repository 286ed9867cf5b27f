// Start-up on Linux. The application object exists by now; it is destroyed after main returns.

#include <windows.h>

#include "platform/desktop/fltk_desktop.h"
#include "platform/startup/handheld_bus.h"
#include "platform/system/system.h"

int main(int /*argc*/, char** argv) {
    using namespace platform;
    const auto desktop = OpenFltkDesktop();
    const auto bus = ConnectToHandheld();
    System system(*desktop, bus.get(), Resources(EmbeddedResources()), argv[0]);
    return WinMain();
}
