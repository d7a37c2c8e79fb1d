#include <signal.h>
#include <spawn.h>
#include <sys/types.h>

#include <cstdlib>
#include <string>

#include "browser.h"

extern char** environ;

namespace zt {

void open_browser(const std::string& address) noexcept {
    // Nobody waits for the child, so let the kernel reap it rather than leave a zombie.
    ::signal(SIGCHLD, SIG_IGN);

    const char* browser = std::getenv("BROWSER");
    std::string program = browser && *browser ? browser : "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};

    // The child must not inherit the ignored SIGCHLD: it may wait for children of its own.
    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return;
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    posix_spawnp(&pid, program.c_str(), nullptr, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
}

}  // namespace zt
