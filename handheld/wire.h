// How a program reaches the handheld's registers: one request and one reply for each access, over
// a socket that it inherits.

#pragma once

#include <cstdint>

namespace handheld {

// The environment variable that holds the socket's file descriptor.
inline constexpr char kSocketVariable[] = "HANDHELD_SOCKET";

struct Request {
    enum class Kind : std::uint32_t { Read, Write };

    Kind kind;
    std::uint32_t address;  // physical
    std::uint32_t value;
};

struct Reply {
    std::uint32_t done;  // 0 if no register answers to the access
    std::uint32_t value;
};

}  // namespace handheld
