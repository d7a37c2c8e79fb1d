/*
 * Routes a request to a redirect, a file, an index page, a directory listing or an error. answer
 * decodes the target, normalizes it into a tree name and compares the node's kind with the form of
 * the address; handle_request wraps it to contain exceptions and to strip the body for HEAD.
 */
#include "handler.h"

#include "escaping.h"
#include "file_response.h"
#include "listing.h"
#include "request_path.h"
#include "responses.h"

namespace zt {
namespace {

Response answer(const Tree& tree, const ContentTypes& types, const Request& request) {
    const auto target = parse_target(request.target);
    if (!target) return error_response(400);
    const std::string& url = target->path;

    // Keeps one address per page; relative so it works whatever the client thinks the host is.
    if (url.ends_with("/index.html")) return redirect_response("./", target->query);

    const auto name = lookup_path(url);
    // A refused name ends as the same 404 as an absent one, and name is dereferenced only when
    // set.
    const NodeKind kind = name ? tree.stat(*name) : NodeKind::missing;
    if (kind == NodeKind::missing) return error_response(404);

    // Canonical addresses: directories end in a slash, files do not, so relative links work.
    const std::string_view last = last_element(url);
    if (kind == NodeKind::directory && !url.ends_with('/'))
        return redirect_response(escape_path(last) + "/", target->query);
    // From "/a/b.png/" the relative "../b.png" leads to "/a/b.png".
    if (kind == NodeKind::file && url.ends_with('/'))
        return redirect_response("../" + escape_path(last), target->query);

    if (kind == NodeKind::file) {
        return file_response(last_element(*name), tree.file(*name), request, types);
    }
    // The root's name is empty, and tree names have no leading slash.
    const std::string index = name->empty() ? "index.html" : *name + "/index.html";
    if (tree.stat(index) == NodeKind::file)
        return file_response("index.html", tree.file(index), request, types);

    Response r;
    r.headers.emplace_back("Content-Type", "text/html; charset=utf-8");
    set_owned_body(r, directory_listing(tree.list(*name)));
    return r;
}

}  // namespace

Response handle_request(const Tree& tree, const ContentTypes& types,
                        const Request& request) noexcept {
    Response r;
    try {
        r = answer(tree, types, request);
    } catch (...) {
        try {
            r = error_response(500);
        } catch (...) {
            // Building the error page can throw too, for instance when memory is short, so the
            // last resort is a bare status.
            r = Response{};
            r.status = 500;
        }
    }
    // Done last, so the headers, Content-Length included, still describe the body a GET would get.
    if (request.method == "HEAD") {
        r.view = {};
        r.owned.clear();
        r.body_is_owned = false;
    }
    return r;
}

}  // namespace zt
