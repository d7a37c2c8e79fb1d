/*
 * Builds error and redirect responses whose bodies live in the response itself; each builder
 * assigns its header list first, because set_owned_body then appends Content-Length and a later
 * assignment would drop it.
 */
#include "responses.h"

namespace zt {
namespace {

std::string_view error_text(int status) {
    switch (status) {
        case 400:
            return "400 Bad Request";
        case 403:
            return "403 Forbidden";
        case 404:
            return "404 page not found";
        case 416:
            return "416 Requested Range Not Satisfiable";
        default:
            return "500 Internal Server Error";
    }
}

}  // namespace

void set_owned_body(Response& response, std::string body) {
    response.owned = std::move(body);
    response.body_is_owned = true;
    response.view = {};
    // Measured on the stored string, since body has been moved from by now.
    response.headers.emplace_back("Content-Length", std::to_string(response.owned.size()));
}

Response error_response(int status) {
    Response r;
    r.status = status;
    r.headers = {{"Content-Type", "text/plain; charset=utf-8"},
                 {"X-Content-Type-Options", "nosniff"}};
    // For 404 the text has 18 characters, so with the line break Content-Length is 19.
    set_owned_body(r, std::string(error_text(status)) + "\n");
    return r;
}

Response redirect_response(std::string_view location, std::string_view query) {
    Response r;
    r.status = 301;
    std::string target(location);
    // The query arrives without its '?': "sub/" with "a=1" becomes "sub/?a=1".
    if (!query.empty()) target.append("?").append(query);
    r.headers = {{"Location", std::move(target)}};
    set_owned_body(r, {});
    return r;
}

}  // namespace zt
