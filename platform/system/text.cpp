// Conversion, formatting and the debug output.

#include "platform/system/text.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cwchar>
#include <iostream>
#include <locale>
#include <sstream>

#include "platform/system/system.h"

namespace platform {
namespace {

using Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

// `step` is the codec's way in or out.
template <typename To, typename From, typename Step>
std::basic_string<To> Convert(std::basic_string_view<From> text, Step step,
                              std::basic_string_view<To> replacement) {
    const auto& codec = std::use_facet<Codec>(std::locale::classic());
    std::basic_string<To> result(text.size() * 3, 0);  // one unit becomes three at most
    const From* from = text.data();
    const From* const end = from + text.size();
    To* to = result.data();
    while (from != end) {
        std::mbstate_t state{};
        (codec.*step)(state, from, end, from, to, result.data() + result.size(), to);
        if (from != end) {
            to = std::copy(replacement.begin(), replacement.end(), to);
            ++from;
        }
    }
    result.resize(to - result.data());
    return result;
}

std::string Format(LPCTSTR wide_format, std::va_list arguments) {
    const std::string format = ToUtf8(wide_format);
    std::ostringstream text;
    for (const char* next = format.c_str(); *next; ++next) {
        if (*next != '%')
            text << *next;
        else if (*++next == 'd')
            text << std::dec << va_arg(arguments, int);
        else if (*next == 'x')
            text << std::hex << va_arg(arguments, unsigned);
        else
            Fatal("unknown conversion in the format " + format);
    }
    return text.str();
}

}  // namespace

std::string ToUtf8(std::u16string_view text) {
    const std::u8string bytes = Convert<char8_t>(text, &Codec::out, u8"\uFFFD");
    return {bytes.begin(), bytes.end()};
}

std::u16string ToUtf16(std::string_view text) {
    const std::u8string bytes(text.begin(), text.end());
    return Convert<char16_t, char8_t>(bytes, &Codec::in, u"\uFFFD");
}

}  // namespace platform

int wsprintfW(LPTSTR buffer, LPCTSTR format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const std::u16string text = platform::ToUtf16(platform::Format(format, arguments));
    va_end(arguments);
    std::copy_n(text.c_str(), text.size() + 1, buffer);
    return static_cast<int>(text.size());
}

void NKDbgPrintfW(LPCTSTR format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::cerr << platform::Format(format, arguments);
    va_end(arguments);
}
