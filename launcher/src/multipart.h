// multipart/byteranges bodies for requests asking for several ranges at once.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "byte_ranges.h"

namespace zt {

struct Multipart {
    std::string content_type;  // "multipart/byteranges; boundary=..."
    std::string body;
};

// A fresh random boundary for each call.
std::string make_boundary();

Multipart multipart_ranges(std::span<const char> data, const std::vector<ByteRange>& ranges,
                           std::string_view part_type, std::string_view boundary);

}  // namespace zt
