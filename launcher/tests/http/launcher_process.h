// Starting the real launcher with a recording stand-in for the browser.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zt::testing {

// A temporary directory with a BROWSER script that appends "<unix time in ns> <address>" to a
// record file each time it runs.
class BrowserRecorder {
  public:
    BrowserRecorder();
    ~BrowserRecorder();
    const std::filesystem::path& script() const { return script_; }

    struct Visit {
        std::chrono::system_clock::time_point when;
        std::string address;
    };
    std::vector<Visit> visits() const;
    // Waits up to `limit` for at least `count` visits.
    std::vector<Visit> wait_for(std::size_t count, std::chrono::milliseconds limit) const;

  private:
    std::filesystem::path dir_;
    std::filesystem::path script_;
    std::filesystem::path record_;
};

class Process {
  public:
    // Starts `exe` with BROWSER set to `browser`, plus `extra_env` ("NAME=value" entries). The
    // launcher's own tuning variables are never inherited from the test's environment.
    Process(const std::string& exe, const std::filesystem::path& browser,
            const std::vector<std::string>& extra_env = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    // Exit status if the process ended within `limit` (nullopt if it still runs or was killed).
    std::optional<int> wait_exit(std::chrono::milliseconds limit);
    bool running();

  private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

}  // namespace zt::testing
