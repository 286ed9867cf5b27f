// The program's texts are UTF-16, those of Linux UTF-8. What cannot be converted becomes U+FFFD.

#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ToUtf8(std::u16string_view text);
std::u16string ToUtf16(std::string_view text);

}  // namespace platform
