// Small text helpers shared by the header parsers.
#pragma once

#include <string_view>

namespace zt {

// Drops the spaces and tabs HTTP allows around list items and range bounds.
inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace zt
