#include "platform/system/resources.h"

#include "platform/system/system.h"

namespace platform {
namespace {

// Reads little-endian values one after another, and never past the end.
class Reader {
public:
    explicit Reader(Bytes bytes) : bytes_(bytes) {}

    bool AtEnd() const { return next_ >= bytes_.size(); }
    void Align() { next_ = (next_ + 3) / 4 * 4; }
    void Skip(std::size_t count) { next_ += count; }

    Bytes Take(std::size_t count) {
        if (next_ + count > bytes_.size())
            Fatal("a resource is cut short");
        next_ += count;
        return bytes_.subspan(next_ - count, count);
    }

    std::uint16_t Word() {
        const Bytes pair = Take(2);
        return pair[0] | pair[1] << 8;
    }

    DWORD Dword() {
        const DWORD low = Word();
        return low | DWORD{Word()} << 16;
    }

    std::u16string Text() {
        std::u16string text;
        while (const char16_t unit = Word())
            text += unit;
        return text;
    }

    // A type, a name or a class. The format allows texts too, but Quelmar uses only numbers.
    std::uint16_t Ordinal() {
        if (Word() != 0xFFFF)
            Fatal("resources and control classes must be given by number");
        return Word();
    }

    Rect Place(DialogUnits units) {
        return {units.X(Word()), units.Y(Word()), units.X(Word()), units.Y(Word())};
    }

private:
    Bytes bytes_;
    std::size_t next_ = 0;
};

Control::Kind KindOf(std::uint16_t window_class, DWORD style) {
    switch (window_class) {
    case 0x80:
        return Control::Kind::Button;
    case 0x81:
        return style & ES_READONLY ? Control::Kind::ReadOnlyField : Control::Kind::Field;
    case 0x82:
        return Control::Kind::Label;
    default:
        Fatal("a dialog may hold only buttons, fields and labels");
    }
}

// A DLGITEMTEMPLATE record.
Control ReadControl(Reader& in, DialogUnits units) {
    in.Align();
    const DWORD style = in.Dword();
    in.Skip(4);  // extended style
    const Rect place = in.Place(units);
    const int id = in.Word();
    const Control::Kind kind = KindOf(in.Ordinal(), style);
    const std::u16string text = in.Text();
    in.Skip(in.Word());  // creation data
    return {kind, id, text, place, (style & WS_TABSTOP) != 0};
}

// A bitmap header, 16 colours, the pixels and the mask. Rows run upwards and fill whole DWORDs.
Image ReadIconImage(Reader in) {
    Reader header(in.Take(40));
    header.Skip(4);
    const std::size_t side = header.Dword();
    header.Skip(6);  // height and planes
    if (header.Word() != 4)
        Fatal("an icon must have 16 colours");

    const std::size_t pixel_row = (side + 7) / 8 * 4;
    const std::size_t mask_row = (side + 31) / 32 * 4;
    const Bytes palette = in.Take(std::size_t{16} * 4);
    const Bytes pixels = in.Take(side * pixel_row);
    const Bytes mask = in.Take(side * mask_row);

    Image image{static_cast<int>(side), {}};
    for (std::size_t y = side; y-- > 0;) {
        for (std::size_t x = 0; x < side; ++x) {
            const std::size_t colour = pixels[y * pixel_row + x / 2] >> (x % 2 ? 0 : 4) & 0xF;
            const Bytes bgr = palette.subspan(colour * 4);
            const std::uint8_t alpha = mask[y * mask_row + x / 8] & 0x80 >> x % 8 ? 0 : 255;
            image.rgba.insert(image.rgba.end(), {bgr[2], bgr[1], bgr[0], alpha});
        }
    }
    return image;
}

}  // namespace

Resources::Resources(Bytes file) {
    for (Reader in(file); !in.AtEnd(); in.Align()) {
        const DWORD size = in.Dword();
        const DWORD header_size = in.Dword();
        Reader header(in.Take(header_size - 8));
        const Type type{header.Ordinal()};
        const UINT id = header.Ordinal();
        entries_[{type, id}] = in.Take(size);
    }
}

// A DLGTEMPLATE header and its controls.
std::optional<Layout> Resources::LoadDialog(UINT id, DialogUnits units) const {
    const auto entry = entries_.find({Type::Dialog, id});
    if (entry == entries_.end())
        return std::nullopt;

    Reader in(entry->second);
    const DWORD style = in.Dword();
    const DWORD extended_style = in.Dword();
    const int count = in.Word();
    const Rect place = in.Place(units);
    in.Skip(4);  // no menu, the standard class

    Layout layout;
    layout.title = in.Text();
    layout.size = {place.width, place.height};
    layout.caption_ok = extended_style & WS_EX_CAPTIONOKBTN;
    layout.close_box = style & WS_SYSMENU;
    if (style & DS_SETFONT) {  // the desktop has one font, which suits its screen
        in.Skip(2);
        in.Text();
    }
    for (int i = 0; i < count; ++i)
        layout.controls.push_back(ReadControl(in, units));
    return layout;
}

// Strings come in blocks of sixteen, each behind its length.
std::u16string Resources::LoadString(UINT id) const {
    const auto entry = entries_.find({Type::StringBlock, id / 16 + 1});
    if (entry == entries_.end())
        return {};

    Reader in(entry->second);
    for (UINT i = 0; i < id % 16; ++i)
        in.Skip(in.Word() * sizeof(char16_t));
    std::u16string text(in.Word(), 0);
    for (char16_t& unit : text)
        unit = in.Word();
    return text;
}

const Icon* Resources::LoadIcon(UINT id) {
    const auto entry = entries_.find({Type::IconGroup, id});
    if (entry == entries_.end())
        return nullptr;

    Icon& icon = loaded_icons_[id];
    Reader in(entry->second);
    in.Skip(4);
    for (int count = in.Word(); count > 0; --count) {
        in.Skip(12);  // all of which the image's own header repeats
        const Image image = ReadIconImage(Reader(entries_.at({Type::IconImage, in.Word()})));
        (image.side > 16 ? icon.large : icon.small) = image;
    }
    return &icon;
}

}  // namespace platform
