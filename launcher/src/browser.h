// Opening the user's browser on an address.
#pragma once

#include <string>

namespace zt {

// Starts the browser and does not wait for it; failures are ignored (the user can still type the
// address). Windows hands the address to the shell; elsewhere $BROWSER runs if set, else
// xdg-open.
void open_browser(const std::string& address) noexcept;

}  // namespace zt
