#include "physmap.h"

#include <pkfuncs.h>

const DWORD MAP_PAGE_SIZE = 0x1000;
const DWORD MAP_PAGE_MASK = 0xFFFFF000;

LPVOID MapPhysicalAddr(DWORD dwPhysAddr, DWORD dwSize)
{
    const DWORD dwPageBase = dwPhysAddr & MAP_PAGE_MASK;
    const DWORD dwOffset = dwPhysAddr - dwPageBase;
    const DWORD dwLength = (dwSize + dwOffset + MAP_PAGE_SIZE - 1) & MAP_PAGE_MASK;

    // For a larger size dwLength has wrapped, and the window would be too small.
    LPVOID pWindow = NULL;
    if (dwSize <= MAP_PAGE_MASK - dwOffset)
        pWindow = VirtualAlloc(NULL, dwLength, MEM_RESERVE, PAGE_NOACCESS);
    if (pWindow == NULL)
    {
        NKDbgPrintfW(_T("\tMapPhysicalAddr : Error Return. \r\n"));
        return NULL;
    }

    // With PAGE_PHYSICAL the kernel takes the source as a physical address divided by 256.
    LPVOID pSource = (LPVOID)(size_t)(dwPageBase >> 8);
    if (!VirtualCopy(pWindow, pSource, dwLength, PAGE_READWRITE | PAGE_NOCACHE | PAGE_PHYSICAL))
    {
        NKDbgPrintfW(_T("\tMapPhysicalAddr : return false from VirtualCopy(). \r\n"));
        VirtualFree(pWindow, 0, MEM_RELEASE);
        return NULL;
    }

    return (BYTE*)pWindow + dwOffset;
}
