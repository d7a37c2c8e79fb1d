/*
 * Builds a multipart body in memory, with the boundary passed in so that the header and the body
 * share it.
 */
#include "multipart.h"

#include <random>

namespace zt {

std::string make_boundary() {
    // Four draws of 15 digits make 60 characters, under MIME's limit of 70. The generator is per
    // thread, so no lock is needed.
    static constexpr char kHex[] = "0123456789abcdef";
    thread_local std::mt19937_64 rng{std::random_device{}()};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        std::uint64_t bits = rng();
        for (int j = 0; j < 15; ++j, bits >>= 4) out += kHex[bits & 15];
    }
    return out;
}

// Ranges must lie inside data and be at least one byte long, as parse_range ensures; nothing is
// checked here.
Multipart multipart_ranges(std::span<const char> data, const std::vector<ByteRange>& ranges,
                           std::string_view part_type, std::string_view boundary) {
    Multipart m;
    m.content_type = "multipart/byteranges; boundary=" + std::string(boundary);
    const std::string size = std::to_string(data.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const auto& r = ranges[i];
        // The line break before a delimiter belongs to the delimiter, not to the preceding part's
        // data.
        m.body += i == 0 ? "--" : "\r\n--";
        m.body += boundary;
        m.body += "\r\nContent-Range: bytes " + std::to_string(r.start) + "-" +
                  std::to_string(r.start + r.length - 1) + "/" + size;
        m.body += "\r\nContent-Type: ";
        m.body += part_type;
        m.body += "\r\n\r\n";
        m.body.append(data.data() + r.start, r.length);
    }
    m.body += "\r\n--";
    m.body += boundary;
    m.body += "--\r\n";
    return m;
}

}  // namespace zt
