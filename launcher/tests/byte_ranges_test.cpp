/*
 * Runs parse_range over a table of Range header values and file sizes, and compares both the
 * outcome and the list of resulting ranges. The rows don't depend on each other, so a new case is
 * just one more row.
 */
#include "byte_ranges.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

using Outcome = RangeRequest::Outcome;

struct RangeCase {
    const char* header;
    std::uint64_t size;
    Outcome outcome;
    // Start and length, not first and last byte, and already clipped to the size: "bytes=2-100" of
    // 10 bytes becomes {2, 8}, and "bytes=-3" becomes {7, 3}.
    std::vector<ByteRange> ranges;
};

TEST(ByteRangesTest, ParsesTheRangeHeader) {
    const RangeCase cases[] = {
        {"", 10, Outcome::none, {}},
        {"bytes=", 10, Outcome::none, {}},
        {"bytes=0-1", 10, Outcome::ranges, {{0, 2}}},
        {"bytes=5-", 10, Outcome::ranges, {{5, 5}}},
        {"bytes=-3", 10, Outcome::ranges, {{7, 3}}},
        {"bytes=-30", 10, Outcome::ranges, {{0, 10}}},
        {"bytes=2-100", 10, Outcome::ranges, {{2, 8}}},
        {"bytes=0-0, 4-5 ,-1", 10, Outcome::ranges, {{0, 1}, {4, 2}, {9, 1}}},
        {"bytes=0-1,,", 10, Outcome::ranges, {{0, 2}}},
        // ranges past the end are dropped; with nothing left the request cannot be met
        {"bytes=20-30,0-0", 10, Outcome::ranges, {{0, 1}}},
        {"bytes=10-", 10, Outcome::unsatisfiable, {}},
        {"bytes=10-20,15-", 10, Outcome::unsatisfiable, {}},
        {"bytes=-0", 10, Outcome::unsatisfiable, {}},
        {"bytes=0-", 0, Outcome::unsatisfiable, {}},
        {"bytes=-5", 0, Outcome::unsatisfiable, {}},
        // malformed
        {"bytes 0-1", 10, Outcome::malformed, {}},
        {"items=0-1", 10, Outcome::malformed, {}},
        {"bytes=5", 10, Outcome::malformed, {}},
        {"bytes=3-2", 10, Outcome::malformed, {}},
        {"bytes=-", 10, Outcome::malformed, {}},
        {"bytes=a-b", 10, Outcome::malformed, {}},
        {"bytes=+1-2", 10, Outcome::malformed, {}},
        {"bytes=0-1,x", 10, Outcome::malformed, {}},
        {"bytes=99999999999999999999-", 10, Outcome::malformed, {}},
    };
    for (const auto& c : cases) {
        const RangeRequest r = parse_range(c.header, c.size);
        EXPECT_EQ(r.outcome, c.outcome) << c.header << " of " << c.size;
        // Checked for the failing outcomes too, so a header that goes wrong late, such as
        // "bytes=0-1,x", must not leave its earlier ranges behind.
        EXPECT_EQ(r.ranges, c.ranges) << c.header << " of " << c.size;
    }
}

}  // namespace
}  // namespace zt
