#ifndef QUELMAR_PHYSMAP_H
#define QUELMAR_PHYSMAP_H

#include <windows.h>

// Maps dwSize bytes of physical address space into the process: readable, writable and uncached.
// Returns the address at which dwPhysAddr appears, or NULL. Every call makes a new window, which
// lives until the process ends.
LPVOID MapPhysicalAddr(DWORD dwPhysAddr, DWORD dwSize);

#endif
