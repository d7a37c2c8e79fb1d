/*
 * Serializes entries into one blob in two passes: the first writes the entry table with
 * precomputed data offsets, the second appends the file contents. Both must visit files in the
 * same order and pad alike, or the offsets would point at the wrong bytes.
 */
#include "pack_writer.h"

#include <algorithm>
#include <cstdint>

namespace zt::pack {
namespace {

void put_le(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::size_t align_up(std::size_t n) { return (n + kDataAlign - 1) / kDataAlign * kDataAlign; }

}  // namespace

std::string write_pack(std::vector<InputEntry> entries) {
    std::sort(entries.begin(), entries.end(),
              [](const InputEntry& a, const InputEntry& b) { return a.path < b.path; });

    // The 8 is the entry count. One entry with path "a" gives 16 + 24 + 1 = 41, aligned to 48.
    std::size_t data_start = kMagic.size() + 8;
    for (const auto& e : entries) data_start += kEntryFixedSize + e.path.size();
    data_start = align_up(data_start);

    std::string out;
    out.append(kMagic);
    put_le(out, entries.size(), 8);
    std::size_t offset = data_start;
    for (const auto& e : entries) {
        const bool is_file = e.kind == EntryKind::file;
        put_le(out, static_cast<std::uint8_t>(e.kind), 1);
        put_le(out, 0, 3);
        put_le(out, e.path.size(), 4);
        put_le(out, is_file ? offset : 0, 8);
        put_le(out, is_file ? e.data.size() : 0, 8);
        out += e.path;
        // Five bytes at 48 end at 53, so the next file starts at 64.
        if (is_file) offset = align_up(offset + e.data.size());
    }
    for (const auto& e : entries) {
        if (e.kind != EntryKind::file) continue;
        out.resize(align_up(out.size()), '\0');
        out += e.data;
    }
    return out;
}

}  // namespace zt::pack
