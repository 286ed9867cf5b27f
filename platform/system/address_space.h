// The process's reservations, and the physical addresses that they show.

#pragma once

#include <windows.h>

#include <map>
#include <optional>

namespace platform {

// The hardware, by physical address. An access fails if no register answers to it.
class Bus {
public:
    virtual ~Bus() = default;
    virtual std::optional<DWORD> Read(DWORD address) = 0;
    virtual bool Write(DWORD address, DWORD value) = 0;
};

// A reservation is real, inaccessible memory: no two overlap, and a plain load from one crashes.
class AddressSpace {
public:
    explicit AddressSpace(Bus* bus) : bus_(bus) {}
    AddressSpace(const AddressSpace&) = delete;
    AddressSpace& operator=(const AddressSpace&) = delete;
    ~AddressSpace();

    BYTE* Reserve(DWORD size);
    bool Map(BYTE* reservation, std::uint64_t physical, DWORD size);
    bool Release(BYTE* reservation);

    DWORD Read(const BYTE* address) const;
    void Write(const BYTE* address, DWORD value) const;

private:
    struct Reservation {
        DWORD size;
        DWORD mapped_size = 0;
        DWORD physical = 0;
    };

    DWORD Translate(const BYTE* address) const;

    Bus* bus_;
    std::map<BYTE*, Reservation, std::less<>> reservations_;
};

}  // namespace platform
