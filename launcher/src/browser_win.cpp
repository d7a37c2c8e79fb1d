#include <windows.h>

#include <string>

#include "browser.h"

namespace zt {

void open_browser(const std::string& address) noexcept {
    try {
        // The shell's URL handler passes the address to whatever browser the user chose.
        std::wstring command = L"rundll32 url.dll,FileProtocolHandler ";
        command.append(address.begin(), address.end());  // the address is plain ASCII
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &process)) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    } catch (...) {
    }
}

}  // namespace zt
