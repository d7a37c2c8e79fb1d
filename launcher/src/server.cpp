#include "server.h"

#include <boost/asio.hpp>
#include <optional>
#include <thread>
#include <vector>

#include "session.h"

namespace zt {
namespace {

namespace net = boost::asio;
using tcp = net::ip::tcp;

#ifdef _WIN32
// Without it another program could bind the same port beside us.
using exclusive_address = net::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>;
#endif

// Keeps accepting for as long as the listener is open. Errors such as running out of file
// descriptors pass once connections close, so they only pause the loop.
class Acceptor : public std::enable_shared_from_this<Acceptor> {
  public:
    Acceptor(tcp::acceptor& acceptor, Site site)
        : acceptor_(acceptor), site_(site), retry_(acceptor.get_executor()) {}

    void accept() {
        acceptor_.async_accept(
            net::make_strand(acceptor_.get_executor()),
            [self = shared_from_this()](boost::system::error_code ec, tcp::socket socket) {
                self->on_accept(ec, std::move(socket));
            });
    }

  private:
    void on_accept(boost::system::error_code ec, tcp::socket socket) {
        if (!acceptor_.is_open()) return;
        if (ec) {
            retry_.expires_after(std::chrono::milliseconds(50));
            retry_.async_wait(
                [self = shared_from_this()](boost::system::error_code) { self->accept(); });
            return;
        }
        try {
            start_session(std::move(socket), site_);
        } catch (...) {
            // could not set up this connection; the socket closes with it
        }
        accept();
    }

    tcp::acceptor& acceptor_;
    Site site_;
    net::steady_timer retry_;
};

}  // namespace

struct Server::Impl {
    net::io_context io;
    tcp::acceptor acceptor{io};
    std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> tasks;
    Timeouts timeouts;
};

Server::Server(Timeouts timeouts) : impl_(std::make_unique<Impl>()) { impl_->timeouts = timeouts; }
Server::~Server() = default;

bool Server::listen(std::uint16_t port) noexcept {
    boost::system::error_code ec;
    const tcp::endpoint endpoint(net::ip::address_v4::loopback(), port);
    auto& a = impl_->acceptor;
    a.open(endpoint.protocol(), ec);
    if (ec) return false;
#ifdef _WIN32
    a.set_option(exclusive_address(true), ec);
#else
    // Lets a restart bind while old connections linger; a live listener still blocks the bind.
    a.set_option(tcp::acceptor::reuse_address(true), ec);
#endif
    if (!ec) a.bind(endpoint, ec);
    if (!ec) a.listen(net::socket_base::max_listen_connections, ec);
    if (ec) a.close(ec);
    return a.is_open();
}

std::uint16_t Server::port() const noexcept {
    boost::system::error_code ec;
    const auto endpoint = impl_->acceptor.local_endpoint(ec);
    return ec ? 0 : endpoint.port();
}

void Server::after(std::chrono::milliseconds delay, std::function<void()> task) {
    impl_->tasks.emplace_back(delay, std::move(task));
}

void Server::serve(const Tree& tree, const ContentTypes& types, int threads) {
    auto& io = impl_->io;
    for (auto& [delay, task] : impl_->tasks) {
        auto timer = std::make_shared<net::steady_timer>(io, delay);
        timer->async_wait([timer, task = std::move(task)](boost::system::error_code) {
            try {
                task();
            } catch (...) {
            }
        });
    }
    impl_->tasks.clear();
    std::make_shared<Acceptor>(impl_->acceptor, Site{tree, types, impl_->timeouts})->accept();

    const auto run = [&io] {
        for (;;) {
            try {
                io.run();
                return;
            } catch (...) {
                // a handler failed; the others are unaffected, so carry on
            }
        }
    };
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i) pool.emplace_back(run);
    run();
    for (auto& t : pool) t.join();
}

}  // namespace zt
