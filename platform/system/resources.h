// Dialogs, icons and strings, read from a compiled resource file.

#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/system/desktop.h"

namespace platform {

using Bytes = std::span<const std::uint8_t>;

// source/Quelmar.rc, compiled and linked into the executable.
Bytes EmbeddedResources();

struct Icon {
    Image large;
    Image small;
};

class Resources {
public:
    // `file` must outlive the object.
    explicit Resources(Bytes file);

    // Each gives nothing if there is no such resource.
    std::optional<Layout> LoadDialog(UINT id, DialogUnits units) const;
    std::u16string LoadString(UINT id) const;
    const Icon* LoadIcon(UINT id);

private:
    enum class Type { IconImage = 3, Dialog = 5, StringBlock = 6, IconGroup = 14 };

    std::map<std::pair<Type, UINT>, Bytes> entries_;
    std::map<UINT, Icon> loaded_icons_;
};

}  // namespace platform
