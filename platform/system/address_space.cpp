#include "platform/system/address_space.h"

#include <pkfuncs.h>
#include <sys/mman.h>

#include <iostream>
#include <sstream>

#include "platform/system/system.h"

namespace platform {
namespace {

constexpr DWORD kPageSize = 0x1000;
constexpr std::uint64_t kPhysicalEnd = 0x1'0000'0000;

[[noreturn]] void Fault(const char* what, std::uintptr_t address) {
    std::ostringstream reason;
    reason << what << " 0x" << std::hex << address;
    Fatal(reason.str());
}

}  // namespace

AddressSpace::~AddressSpace() {
    while (!reservations_.empty())
        Release(reservations_.begin()->first);
}

BYTE* AddressSpace::Reserve(DWORD size) {
    void* const start = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        return nullptr;
    return reservations_.emplace(static_cast<BYTE*>(start), Reservation{size}).first->first;
}

bool AddressSpace::Map(BYTE* reservation, std::uint64_t physical, DWORD size) {
    if (!bus_) {
        std::cerr << "Quelmar: no hardware here; start it on the handheld: "
                     "build/handheld build/Quelmar\n";
        return false;
    }
    const auto found = reservations_.find(reservation);
    if (found == reservations_.end())
        return false;

    Reservation& window = found->second;
    if (window.mapped_size != 0 || size == 0 || size > window.size || physical % kPageSize != 0 ||
        physical + size > kPhysicalEnd)
        return false;
    window.mapped_size = size;
    window.physical = static_cast<DWORD>(physical);
    return true;
}

bool AddressSpace::Release(BYTE* reservation) {
    const auto released = reservations_.extract(reservation);
    return released && munmap(reservation, released.mapped().size) == 0;
}

DWORD AddressSpace::Read(const BYTE* address) const {
    const DWORD physical = Translate(address);
    const std::optional<DWORD> value = bus_->Read(physical);
    if (!value)
        Fault("no register can be read at physical address", physical);
    return *value;
}

void AddressSpace::Write(const BYTE* address, DWORD value) const {
    const DWORD physical = Translate(address);
    if (!bus_->Write(physical, value))
        Fault("no register can be written at physical address", physical);
}

DWORD AddressSpace::Translate(const BYTE* address) const {
    const auto number = reinterpret_cast<std::uintptr_t>(address);
    if (number % sizeof(DWORD) != 0)
        Fault("unaligned register access at", number);

    if (const auto above = reservations_.upper_bound(address); above != reservations_.begin()) {
        const auto& [start, window] = *std::prev(above);
        const std::uintptr_t offset = number - reinterpret_cast<std::uintptr_t>(start);
        if (offset < window.mapped_size)
            return window.physical + static_cast<DWORD>(offset);
    }
    Fault("register access outside every mapped window, at", number);
}

}  // namespace platform

using platform::System;

LPVOID VirtualAlloc(LPVOID address, DWORD size, DWORD type, DWORD protection) {
    if (address || type != MEM_RESERVE || protection != PAGE_NOACCESS)
        return nullptr;
    return System::Get().address_space.Reserve(size);
}

BOOL VirtualCopy(LPVOID destination, LPVOID source, DWORD size, DWORD protection) {
    const std::uint64_t physical = reinterpret_cast<std::uintptr_t>(source) << 8;
    return protection == (PAGE_READWRITE | PAGE_NOCACHE | PAGE_PHYSICAL) &&
           System::Get().address_space.Map(static_cast<BYTE*>(destination), physical, size);
}

BOOL VirtualFree(LPVOID address, DWORD size, DWORD type) {
    return size == 0 && type == MEM_RELEASE &&
           System::Get().address_space.Release(static_cast<BYTE*>(address));
}

DWORD RegRead32(const BYTE* address) {
    return System::Get().address_space.Read(address);
}

void RegWrite32(BYTE* address, DWORD value) {
    System::Get().address_space.Write(address, value);
}
