// The HTML page that lists a directory without an index page.
#pragma once

#include <string>
#include <vector>

#include "tree.h"

namespace zt {

// `entries` are listed in the order given (the tree gives byte order).
std::string directory_listing(const std::vector<DirEntry>& entries);

}  // namespace zt
