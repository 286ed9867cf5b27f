// The program's end of the wire to the simulated handheld.

#pragma once

#include <memory>

#include "platform/system/address_space.h"

namespace platform {

// Null unless the handheld started this process.
std::unique_ptr<Bus> ConnectToHandheld();

}  // namespace platform
