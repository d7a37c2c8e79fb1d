// The packed game tree linked into the executable.
#pragma once

#include <span>

namespace zt {

std::span<const char> embedded_blob() noexcept;

}  // namespace zt
