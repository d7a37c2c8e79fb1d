// A blocking HTTP client over real sockets, for testing the running launcher.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace zt::testing {

inline constexpr unsigned short kPort = 47613;

struct HttpResponse {
    unsigned status = 0;
    unsigned version = 0;                        // 10 or 11
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    bool has(const std::string& lower_name) const { return headers.count(lower_name) != 0; }
};

class Connection {
  public:
    // Connects to 127.0.0.1:kPort; throws if nobody listens.
    Connection();

    void send(const std::string& raw);
    // Reads one response; `head` says the request was HEAD (no body follows).
    HttpResponse read(bool head = false);
    // True if the server closes the connection within `limit` without sending anything more.
    bool closed_by_server(std::chrono::milliseconds limit = std::chrono::seconds(10));

  private:
    boost::asio::io_context io_;
    boost::asio::ip::tcp::socket socket_;
    boost::beast::flat_buffer buffer_;
};

// One GET on a fresh connection.
HttpResponse get(const std::string& target, const std::string& extra_headers = "");

bool port_open();

}  // namespace zt::testing
