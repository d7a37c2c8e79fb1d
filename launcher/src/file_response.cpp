/*
 * Builds the response for one file from its bytes and the request's conditional and range headers.
 * Preconditions come first and can end the request with 412 or 304; then the type is chosen and
 * the ranges are parsed. What remains is a 416, one range, a multipart body or the whole file.
 * Single ranges and whole files are views into the caller's data, which must outlive the response;
 * a multipart body is a copy.
 */
#include "file_response.h"

#include <numeric>
#include <string>

#include "byte_ranges.h"
#include "multipart.h"
#include "responses.h"
#include "sniff.h"
#include "string_helpers.h"

namespace zt {
namespace {

// Whether a comma-separated entity-tag list contains the wildcard.
bool lists_wildcard(std::string_view list) {
    while (true) {
        const auto comma = list.find(',');
        if (trim(list.substr(0, comma)) == "*") return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

// Both positions are inclusive, and size is that of the whole file: "bytes 0-99/1000".
std::string content_range(std::uint64_t first, std::uint64_t last, std::size_t size) {
    return "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" +
           std::to_string(size);
}

}  // namespace

Response file_response(std::string_view name, std::span<const char> data, const Request& request,
                       const ContentTypes& types) {
    // Our files have no entity tags and no modification times: a tag in If-Match can never
    // match, only "*" does; the time-based conditions have nothing to compare with.
    if (!trim(request.if_match).empty() && !lists_wildcard(request.if_match)) {
        Response r;
        r.status = 412;
        set_owned_body(r, {});
        return r;
    }
    // A missing header arrives as an empty string, which holds no wildcard, so the request goes on
    // as an ordinary read.
    if (lists_wildcard(request.if_none_match)) {
        Response r;
        r.status = 304;
        return r;
    }

    std::string type(types.lookup(extension_of(name)));
    if (type.empty()) type = sniff_content_type(data);

    // An If-Range names a version we cannot confirm, so the whole file goes out instead.
    const std::string_view range_header =
        request.if_range.empty() ? std::string_view(request.range) : std::string_view();
    RangeRequest ranges = parse_range(range_header, data.size());
    using Outcome = RangeRequest::Outcome;
    // No range can start inside an empty file, so "bytes=0-" would give 416; resetting the result
    // sends the empty file with status 200.
    if (ranges.outcome == Outcome::unsatisfiable && data.empty()) ranges = {};
    if (ranges.outcome == Outcome::unsatisfiable || ranges.outcome == Outcome::malformed) {
        Response r = error_response(416);
        // Only a well-formed request learns the file size here; a malformed one gets a plain 416.
        if (ranges.outcome == Outcome::unsatisfiable)
            r.headers.emplace_back("Content-Range", "bytes */" + std::to_string(data.size()));
        return r;
    }
    const std::uint64_t asked =
        std::accumulate(ranges.ranges.begin(), ranges.ranges.end(), std::uint64_t{0},
                        [](std::uint64_t sum, const ByteRange& r) { return sum + r.length; });
    // Overlapping ranges can add up to more than the file: for 100 bytes, "0-79,50-99" asks for 80
    // + 50 = 130, so the whole file is sent. This also keeps the data copied into a multipart body
    // within the file's size.
    if (asked > data.size()) ranges = {};  // cheaper to send the file once

    Response r;
    r.headers.emplace_back("Accept-Ranges", "bytes");
    if (ranges.ranges.size() == 1) {
        const ByteRange& only = ranges.ranges.front();
        r.status = 206;
        r.view = data.subspan(only.start, only.length);
        r.headers.emplace_back("Content-Length", std::to_string(only.length));
        r.headers.emplace_back(
            "Content-Range", content_range(only.start, only.start + only.length - 1, data.size()));
        r.headers.emplace_back("Content-Type", std::move(type));
    } else if (ranges.ranges.size() > 1) {
        // The file's type labels each part, while the response itself takes the multipart type
        // that carries the boundary.
        Multipart m = multipart_ranges(data, ranges.ranges, type, make_boundary());
        r.status = 206;
        r.headers.emplace_back("Content-Type", std::move(m.content_type));
        set_owned_body(r, std::move(m.body));
    } else {
        r.view = data;
        r.headers.emplace_back("Content-Length", std::to_string(data.size()));
        r.headers.emplace_back("Content-Type", std::move(type));
    }
    return r;
}

}  // namespace zt
