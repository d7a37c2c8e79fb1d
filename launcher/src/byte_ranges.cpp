/*
 * Turns a Range header into start and length pairs clipped to a file of known size. parse_range
 * walks the comma-separated items and reads their digits with parse_number; the first malformed
 * item ends the parse and discards the ranges collected so far. Each range returned has a length
 * of at least 1 and lies inside the file, which callers rely on when they compute the last byte.
 */
#include "byte_ranges.h"

#include <charconv>

#include "string_helpers.h"

namespace zt {
namespace {

// Digits only: no sign, no spaces, no overflow.
bool parse_number(std::string_view s, std::uint64_t& out) {
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars stops at the first non-digit, so the end check rejects "12x"; a value too big for
    // 64 bits is reported in ec.
    return ec == std::errc{} && end == s.data() + s.size() && s.front() != '+';
}

}  // namespace

RangeRequest parse_range(std::string_view header, std::uint64_t size) {
    using Outcome = RangeRequest::Outcome;
    RangeRequest result;
    if (header.empty()) return result;
    constexpr std::string_view kUnit = "bytes=";
    if (!header.starts_with(kUnit)) return {Outcome::malformed, {}};
    header.remove_prefix(kUnit.size());

    bool dropped = false;
    while (true) {
        const auto comma = header.find(',');
        const std::string_view part = trim(header.substr(0, comma));
        if (!part.empty()) {
            const auto dash = part.find('-');
            if (dash == std::string_view::npos) return {Outcome::malformed, {}};
            const std::string_view first = trim(part.substr(0, dash));
            const std::string_view last = trim(part.substr(dash + 1));
            std::uint64_t a = 0, b = 0;
            if (first.empty()) {
                // "-N": the last N bytes
                if (!parse_number(last, b)) return {Outcome::malformed, {}};
                if (b == 0 || size == 0) {
                    dropped = true;
                } else {
                    // A suffix longer than the file means all of it: "-500" of 200 bytes gives
                    // start 0, length 200.
                    if (b > size) b = size;
                    result.ranges.push_back({size - b, b});
                }
            } else {
                if (!parse_number(first, a)) return {Outcome::malformed, {}};
                if (!last.empty() && (!parse_number(last, b) || b < a))
                    return {Outcome::malformed, {}};
                if (a >= size) {
                    dropped = true;
                } else {
                    // Clipping first keeps b - a + 1 from overflowing. With 1000 bytes, "500-"
                    // gives b = 999 and length 500.
                    if (last.empty() || b >= size) b = size - 1;
                    result.ranges.push_back({a, b - a + 1});
                }
            }
        }
        if (comma == std::string_view::npos) break;
        header.remove_prefix(comma + 1);
    }
    if (!result.ranges.empty())
        result.outcome = Outcome::ranges;
    else if (dropped)
        result.outcome = Outcome::unsatisfiable;
    return result;
}

}  // namespace zt
