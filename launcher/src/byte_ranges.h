// The Range request header ("bytes=0-1,-500,500-").
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zt {

struct ByteRange {
    std::uint64_t start = 0;
    std::uint64_t length = 0;
    bool operator==(const ByteRange&) const = default;
};

struct RangeRequest {
    enum class Outcome { none, ranges, malformed, unsatisfiable };
    Outcome outcome = Outcome::none;
    std::vector<ByteRange> ranges;  // for Outcome::ranges, in the order asked
};

// An empty header (or one listing no ranges) gives Outcome::none. Ranges starting at or past the
// end are dropped; if nothing is left, the request is unsatisfiable.
RangeRequest parse_range(std::string_view header, std::uint64_t size);

}  // namespace zt
