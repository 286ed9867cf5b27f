// Links the compiled resource script, which the build names in RESOURCE_FILE, into the executable.

#include "platform/system/resources.h"

asm(".pushsection .rodata\n"
    "resource_file_begin: .incbin \"" RESOURCE_FILE
    "\"\n"
    "resource_file_end:\n"
    ".popsection");

extern "C" const std::uint8_t resource_file_begin[], resource_file_end[];

platform::Bytes platform::EmbeddedResources() {
    return {resource_file_begin, resource_file_end};
}
