#include "session.h"

#include <array>
#include <boost/asio/dispatch.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "discard_body.h"
#include "handler.h"
#include "http_date.h"

namespace zt {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace net = boost::asio;

// Bodies are read and dropped; this only bounds how long we keep reading one.
constexpr std::uint64_t kBodyLimit = 16 * 1024 * 1024;
// After refusing a request, read at most this much of what the client still sends, so closing
// does not reset the connection before it has read our answer.
constexpr std::size_t kDrainLimit = 1024 * 1024;

using Parser = http::request_parser<DiscardBody>;
using SpanResponse = http::response<http::span_body<const char>>;
using Serializer = http::response_serializer<http::span_body<const char>>;

bool is_parse_error(const beast::error_code& ec) {
    return &ec.category() == &http::make_error_code(http::error::bad_target).category();
}

std::string field(const Parser::value_type& msg, http::field f) {
    const auto it = msg.find(f);
    return it == msg.end() ? std::string{} : std::string(it->value());
}

Request to_record(const Parser::value_type& msg) {
    Request r;
    r.method = std::string(msg.method_string());
    r.target = std::string(msg.target());
    r.range = field(msg, http::field::range);
    r.if_range = field(msg, http::field::if_range);
    r.if_none_match = field(msg, http::field::if_none_match);
    r.if_modified_since = field(msg, http::field::if_modified_since);
    r.if_unmodified_since = field(msg, http::field::if_unmodified_since);
    r.if_match = field(msg, http::field::if_match);
    return r;
}

bool status_has_body(int status) { return status >= 200 && status != 204 && status != 304; }

class Session : public std::enable_shared_from_this<Session> {
  public:
    Session(net::ip::tcp::socket socket, const Site& site)
        : stream_(std::move(socket)), site_(site) {}

    void start() {
        net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->read_next(); });
    }

  private:
    void read_next() {
        parser_.emplace();
        parser_->body_limit(kBodyLimit);
        // One deadline for the idle wait and the whole request: a client trickling bytes
        // cannot keep the socket forever.
        stream_.expires_after(site_.timeouts.request);
        http::async_read(stream_, buffer_, *parser_,
                         beast::bind_front_handler(&Session::on_read, shared_from_this()));
    }

    void on_read(beast::error_code ec, std::size_t) {
        if (ec == http::error::header_limit)
            return refuse(431, "431 Request Header Fields Too Large");
        if (ec == http::error::body_limit) return refuse(413, "413 Request Entity Too Large");
        if (ec && is_parse_error(ec) && ec != http::error::end_of_stream &&
            ec != http::error::partial_message)
            return refuse(400, "400 Bad Request");
        if (ec) return close();

        try {
            answer(parser_->get());
        } catch (...) {
            close();  // out of memory or similar: drop this client, keep serving the others
        }
    }

    void answer(const Parser::value_type& msg) {
        record_ = handle_request(site_.tree, site_.types, to_record(msg));
        response_ = {};
        response_.version(msg.version());
        response_.result(static_cast<unsigned>(record_.status));
        for (const auto& [name, value] : record_.headers) response_.insert(name, value);
        const auto body = record_.body();
        response_.body() = {body.data(), body.size()};
        if (!record_.has_header("Content-Length") && status_has_body(record_.status))
            response_.content_length(body.size());
        send(msg.keep_alive());
    }

    void send(bool keep_alive) {
        response_.set(http::field::date, http_date(std::time(nullptr)));
        response_.keep_alive(keep_alive);
        keep_alive_ = keep_alive;
        serializer_.emplace(response_);
        write_some();
    }

    // Writes piece by piece so the deadline restarts whenever the client takes some: only a
    // reader that stops altogether is dropped.
    void write_some() {
        stream_.expires_after(site_.timeouts.write_stall);
        http::async_write_some(
            stream_, *serializer_,
            [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_write(ec); });
    }

    void on_write(beast::error_code ec) {
        if (ec) return close();
        if (!serializer_->is_done()) return write_some();
        serializer_.reset();
        if (!keep_alive_) return finish();
        read_next();
    }

    void refuse(int status, std::string text) {
        record_ = {};
        record_.owned = std::move(text);
        response_ = {};
        response_.version(11);
        response_.result(static_cast<unsigned>(status));
        response_.set(http::field::content_type, "text/plain; charset=utf-8");
        response_.body() = {record_.owned.data(), record_.owned.size()};
        response_.content_length(record_.owned.size());
        send(false);
    }

    // Closes our side, then reads what the client still sends until it closes too.
    void finish() {
        beast::error_code ignored;
        stream_.socket().shutdown(net::ip::tcp::socket::shutdown_send, ignored);
        stream_.expires_after(site_.timeouts.request);  // one that never closes is dropped anyway
        drain();
    }

    void drain() {
        stream_.async_read_some(net::buffer(drain_buffer_),
                                [self = shared_from_this()](beast::error_code ec, std::size_t n) {
                                    self->drained_ += n;
                                    if (ec || self->drained_ > kDrainLimit) return self->close();
                                    self->drain();
                                });
    }

    void close() {
        beast::error_code ignored;
        stream_.socket().close(ignored);
    }

    beast::tcp_stream stream_;
    Site site_;
    beast::flat_buffer buffer_;
    std::optional<Parser> parser_;
    Response record_;  // owns text bodies while they are written
    SpanResponse response_;
    std::optional<Serializer> serializer_;
    bool keep_alive_ = false;
    std::array<char, 4096> drain_buffer_{};
    std::size_t drained_ = 0;
};

}  // namespace

Timeouts Timeouts::from_environment() {
    Timeouts t;
    if (const char* text = std::getenv("ZT_IDLE_TIMEOUT_MS")) {
        const std::string_view s(text);
        long long ms = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), ms);
        // Capped well below where the timer's nanoseconds would overflow.
        constexpr long long kMaxMs = 24LL * 60 * 60 * 1000;
        if (ec == std::errc{} && end == s.data() + s.size() && ms > 0 && ms <= kMaxMs)
            t.request = std::chrono::milliseconds(ms);
    }
    return t;
}

void start_session(net::ip::tcp::socket socket, const Site& site) {
    std::make_shared<Session>(std::move(socket), site)->start();
}

}  // namespace zt
