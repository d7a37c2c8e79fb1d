#include "listing.h"

#include "escaping.h"

namespace zt {

std::string directory_listing(const std::vector<DirEntry>& entries) {
    std::string page =
        "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n";
    for (const auto& entry : entries) {
        const std::string name = entry.is_dir ? entry.name + "/" : entry.name;
        std::string href = escape_path(name);
        // A colon in the first segment would make the link read as a URL scheme.
        if (name.find(':') != std::string::npos) href.insert(0, "./");
        page += "<a href=\"" + escape_html(href) + "\">" + escape_html(name) + "</a>\n";
    }
    page += "</pre>\n";
    return page;
}

}  // namespace zt
