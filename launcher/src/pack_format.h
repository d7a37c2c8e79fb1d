// Layout of the packed game tree that the executable carries.
//
// All integers are little-endian. The blob is:
//   magic "ZTTREE1\0" | u64 entry count | entries | file data
// and each entry is:
//   u8 kind (0 directory, 1 file) | u8[3] zero | u32 path length | u64 data offset | u64 size |
//   path bytes
// Paths are relative, '/'-separated, without a leading or trailing slash. Data offsets count from
// the start of the blob. Entries are sorted by path in byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zt::pack {

inline constexpr std::string_view kMagic{"ZTTREE1\0", 8};
inline constexpr std::size_t kEntryFixedSize = 1 + 3 + 4 + 8 + 8;
inline constexpr std::size_t kDataAlign = 16;

enum class EntryKind : std::uint8_t { directory = 0, file = 1 };

}  // namespace zt::pack
