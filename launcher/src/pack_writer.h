// Builds a packed tree blob (see pack_format.h) from a list of entries. Used by the host-side
// packer and by tests that want a real blob without touching the disk.
#pragma once

#include <string>
#include <vector>

#include "pack_format.h"

namespace zt::pack {

struct InputEntry {
    std::string path;  // relative, '/'-separated
    EntryKind kind = EntryKind::file;
    std::string data;  // file contents; empty for directories
};

// Entries are sorted by path first, so the result depends only on the set of entries.
std::string write_pack(std::vector<InputEntry> entries);

}  // namespace zt::pack
