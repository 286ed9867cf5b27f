#include "platform/system/system.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/system/text.h"

namespace platform {
namespace {

System* current = nullptr;

}  // namespace

System::System(Desktop& desktop, Bus* bus, Resources resources, const std::string& executable_path)
    : desktop(desktop),
      address_space(bus),
      resources(std::move(resources)),
      program_name(ToUtf16(std::filesystem::path(executable_path).stem().string())) {
    current = this;
}

System::~System() {
    current = nullptr;
}

System& System::Get() {
    return *current;
}

void Fatal(const std::string& reason) {
    std::cerr << "Quelmar: " + reason + "\n";
    std::_Exit(EXIT_FAILURE);
}

}  // namespace platform
