/*
 * A blocking HTTP client over loopback TCP. Connection sends text exactly as given, so tests can
 * send broken or partial requests, and reads one response at a time; get and port_open wrap it for
 * single uses. Bytes received beyond one response stay in buffer_ for the next read, which lets
 * pipelined answers be taken in turn.
 */
#include "http_client.h"

#include <poll.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http.hpp>
#include <cctype>

namespace zt::testing {

namespace net = boost::asio;
namespace http = boost::beast::http;

Connection::Connection() : socket_(io_) {
    socket_.connect({net::ip::address_v4::loopback(), kPort});
}

void Connection::send(const std::string& raw) { net::write(socket_, net::buffer(raw)); }

HttpResponse Connection::read(bool head) {
    http::response_parser<http::string_body> parser;
    parser.body_limit(boost::none);
    // An answer to HEAD may announce a length with no body behind it; without this the parser
    // would wait for bytes that never come.
    parser.skip(head);
    http::read(socket_, buffer_, parser);
    const auto& msg = parser.get();
    HttpResponse out;
    out.status = msg.result_int();
    out.version = msg.version();
    for (const auto& field : msg) {
        std::string name(field.name_string());
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.headers[name] = std::string(field.value());
    }
    out.body = msg.body();
    return out;
}

bool Connection::closed_by_server(std::chrono::milliseconds limit) {
    // Left-over bytes mean the server has sent something more.
    if (buffer_.size() > 0) return false;
    pollfd waiting{socket_.native_handle(), POLLIN, 0};
    // A close also makes the socket readable, so poll puts a limit on the wait and the read below
    // doesn't block.
    if (::poll(&waiting, 1, static_cast<int>(limit.count())) <= 0) return false;
    char byte;
    boost::system::error_code ec;
    socket_.read_some(net::buffer(&byte, 1), ec);
    // If a byte arrives instead, ec is clear and the result is false.
    return ec == net::error::eof || ec == net::error::connection_reset;
}

HttpResponse get(const std::string& target, const std::string& extra_headers) {
    Connection c;
    c.send("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + extra_headers +
           "Connection: close\r\n\r\n");
    return c.read();
}

bool port_open() {
    try {
        Connection c;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace zt::testing
