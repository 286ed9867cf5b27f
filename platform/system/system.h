// The operating system as one process sees it.

#pragma once

#include <string>

#include "platform/system/address_space.h"
#include "platform/system/desktop.h"
#include "platform/system/resources.h"
#include "platform/system/timers.h"

namespace platform {

// The services of <windows.h> take no context, so they work on the one System that is alive.
class System {
public:
    // `bus` is null where there is no hardware.
    System(Desktop& desktop, Bus* bus, Resources resources, const std::string& executable_path);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    ~System();

    static System& Get();

    Desktop& desktop;
    AddressSpace address_space;
    Resources resources;
    Timers timers;
    const std::u16string program_name;
};

// Ends the program over something that would be a crash on the device.
[[noreturn]] void Fatal(const std::string& reason);

}  // namespace platform
