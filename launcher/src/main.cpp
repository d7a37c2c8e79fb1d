// Serves the game carried inside this executable on the loopback address and opens the browser
// on it. No window, no options, no output.
#include <chrono>
#include <optional>

#include "browser.h"
#include "content_types.h"
#include "embedded_blob.h"
#include "server.h"
#include "tree.h"

namespace {

constexpr std::uint16_t kPort = 47613;
constexpr const char* kAddress = "http://127.0.0.1:47613/";
constexpr auto kBrowserDelay = std::chrono::milliseconds(300);
constexpr int kThreads = 3;

int run() {
    const zt::ContentTypes types = zt::make_content_types(zt::system_content_types());

    zt::Server server;
    if (!server.listen(kPort)) {
        // Most likely our first copy holds the port: just show the game once more.
        zt::open_browser(kAddress);
        return 0;
    }

    std::optional<zt::Tree> tree = zt::Tree::parse(zt::embedded_blob());
    if (!tree) tree.emplace();
    if (auto game = tree->narrow("game")) tree = std::move(game);

    // The listener already queues connections, so the browser may come as early as it likes.
    server.after(kBrowserDelay, [] { zt::open_browser(kAddress); });
    server.serve(*tree, types, kThreads);
    return 0;
}

}  // namespace

int main() {
    try {
        return run();
    } catch (...) {
        return 1;
    }
}
