// Guesses a content type from the first bytes of a file whose extension says nothing.
#pragma once

#include <span>
#include <string_view>

namespace zt {

inline constexpr std::size_t kSniffLength = 512;

// Looks at no more than the first kSniffLength bytes.
std::string_view sniff_content_type(std::span<const char> data);

}  // namespace zt
