// The kernel service that maps hardware into a process.

#pragma once

#include <windows.h>

// Makes the start of a reservation show physical pages. `source` is their address divided by 256.
extern "C" BOOL VirtualCopy(LPVOID destination, LPVOID source, DWORD size, DWORD protection);
