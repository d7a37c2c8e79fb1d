// Reads the "Content Type" values that HKEY_CLASSES_ROOT holds for file extensions.
#include <windows.h>

#include <string>

#include "content_types.h"

namespace zt {
namespace {

// Converts in two calls: the first only measures the bytes needed, the second fills a string of
// that size. Since len is explicit, no terminator is counted.
std::string to_utf8(const wchar_t* s, int len) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, s, len, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, s, len, out.data(), n, nullptr, nullptr);
    return out;
}

}  // namespace

TypeList system_content_types() {
    TypeList out;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        // Reset for every key, because the call overwrites it with the length of the name it
        // found.
        DWORD name_len = 256;
        const LONG rc = RegEnumKeyExW(HKEY_CLASSES_ROOT, i, name, &name_len, nullptr, nullptr,
                                      nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS || name_len == 0 || name[0] != L'.') continue;
        wchar_t value[256];
        DWORD value_size = sizeof(value);
        // An extension whose value is absent, not a plain string or too long for the buffer is
        // left out.
        if (RegGetValueW(HKEY_CLASSES_ROOT, name, L"Content Type", RRF_RT_REG_SZ, nullptr, value,
                         &value_size) != ERROR_SUCCESS)
            continue;
        // The size is in bytes: "text/css" gives 18, which is 9 units, or 8 without the NUL.
        const int value_len = static_cast<int>(value_size / sizeof(wchar_t)) - 1;  // drop the NUL
        if (value_len <= 0) continue;
        out.emplace_back(to_utf8(name, static_cast<int>(name_len)), to_utf8(value, value_len));
    }
    return out;
}

}  // namespace zt
