/*
 * Keeps the whole tree in one sorted map from full path to node, with "" as the root. The ways of
 * filling it (parse, from_files and narrow) call add for each entry and then link_children once,
 * which derives the directory listings from the finished map. Lookups go through find, which trims
 * outer slashes to match the stored keys. Nodes hold views of file contents, so the bytes must
 * stay alive elsewhere: in the caller's blob, or in the map that owner_ shares between copies.
 */
#include "tree.h"

#include <cstdint>
#include <cstring>

#include "pack_format.h"

namespace zt {
namespace {

std::string_view trim_slashes(std::string_view p) {
    while (!p.empty() && p.front() == '/') p.remove_prefix(1);
    while (!p.empty() && p.back() == '/') p.remove_suffix(1);
    return p;
}

std::uint64_t read_le(const char* p, int bytes) {
    std::uint64_t v = 0;
    // Starts at the last byte, the most significant one: 01 02 00 00 gives 0x0201, or 513.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

}  // namespace

// The root is present from the start, so size() counts it and link_children always finds a parent
// for top-level names.
Tree::Tree() { nodes_.emplace("", Node{}); }

void Tree::add(std::string path, NodeKind kind, std::span<const char> data) {
    // Make sure every ancestor exists as a directory, so a blob or map that skips them still
    // yields a walkable tree.
    for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1))
        nodes_.try_emplace(path.substr(0, slash), Node{});
    // A repeated path replaces the earlier node, whereas the try_emplace above leaves existing
    // ancestors alone. Children stay empty until link_children runs.
    nodes_.insert_or_assign(std::move(path), Node{kind, data, {}});
}

void Tree::link_children() {
    // Children of one parent share the prefix "parent/", so map order is their name order.
    for (auto& [path, node] : nodes_) node.children.clear();
    for (auto& [path, node] : nodes_) {
        if (path.empty()) continue;
        const auto slash = path.rfind('/');
        const std::string parent = slash == std::string::npos ? "" : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // add has created every ancestor, so this lookup inserts nothing while the map is being
        // walked. "css/site.css" is listed under "css" as "site.css".
        nodes_[parent].children.push_back({name, node.kind == NodeKind::directory});
    }
}

std::optional<Tree> Tree::parse(std::span<const char> blob) {
    using namespace pack;
    if (blob.size() < kMagic.size() + 8 ||
        std::memcmp(blob.data(), kMagic.data(), kMagic.size()) != 0)
        return std::nullopt;
    const std::uint64_t count = read_le(blob.data() + kMagic.size(), 8);
    std::size_t pos = kMagic.size() + 8;
    Tree tree;
    for (std::uint64_t i = 0; i < count; ++i) {
        // pos never passes blob.size(), so the subtraction cannot wrap. An exaggerated count fails
        // here as soon as the entries run out.
        if (blob.size() - pos < kEntryFixedSize) return std::nullopt;
        const char* e = blob.data() + pos;
        const auto kind = static_cast<EntryKind>(static_cast<unsigned char>(e[0]));
        const std::uint64_t path_len = read_le(e + 4, 4);
        const std::uint64_t offset = read_le(e + 8, 8);
        const std::uint64_t size = read_le(e + 16, 8);
        pos += kEntryFixedSize;
        if (blob.size() - pos < path_len) return std::nullopt;
        std::string path(blob.data() + pos, path_len);
        pos += path_len;
        if (path.empty()) continue;  // the root exists already
        if (kind == EntryKind::directory) {
            tree.add(std::move(path), NodeKind::directory, {});
        } else if (kind == EntryKind::file) {
            // Offsets count from the start of the blob. Testing the offset first keeps the
            // subtraction from wrapping, and offset + size, which could overflow, is never
            // computed.
            if (offset > blob.size() || blob.size() - offset < size) return std::nullopt;
            tree.add(std::move(path), NodeKind::file, blob.subspan(offset, size));
        } else {
            return std::nullopt;
        }
    }
    tree.link_children();
    return tree;
}

Tree Tree::from_files(const std::map<std::string, std::string>& files,
                      const std::vector<std::string>& dirs) {
    // The nodes will point into this heap copy, so the caller's map may go away and moving the
    // tree does not disturb the views.
    auto owned = std::make_shared<const std::map<std::string, std::string>>(files);
    Tree tree;
    for (const auto& dir : dirs) tree.add(std::string(trim_slashes(dir)), NodeKind::directory, {});
    // Files come after directories, so a file wins over a directory of the same name.
    for (const auto& [path, data] : *owned)
        tree.add(std::string(trim_slashes(path)), NodeKind::file, {data.data(), data.size()});
    tree.owner_ = std::move(owned);
    tree.link_children();
    return tree;
}

const Tree::Node* Tree::find(std::string_view path) const {
    const auto it = nodes_.find(trim_slashes(path));
    return it == nodes_.end() ? nullptr : &it->second;
}

NodeKind Tree::stat(std::string_view path) const {
    const Node* n = find(path);
    return n ? n->kind : NodeKind::missing;
}

std::span<const char> Tree::file(std::string_view path) const {
    const Node* n = find(path);
    // A missing path, a directory and an empty file all give an empty span; stat tells them apart.
    return n && n->kind == NodeKind::file ? n->data : std::span<const char>{};
}

std::vector<DirEntry> Tree::list(std::string_view path) const {
    const Node* n = find(path);
    return n && n->kind == NodeKind::directory ? n->children : std::vector<DirEntry>{};
}

std::optional<Tree> Tree::narrow(std::string_view prefix) const {
    prefix = trim_slashes(prefix);
    if (stat(prefix) != NodeKind::directory) return std::nullopt;
    if (prefix.empty()) return *this;
    // The slash keeps siblings out: for "a" the scan starts at "a/", past "a" itself and "a-b",
    // and the children follow in one unbroken run.
    const std::string base = std::string(prefix) + "/";
    Tree sub;
    // Shares ownership of in-memory contents, so the subtree's views outlive the tree it came
    // from; for a parsed blob this is null and the blob must still outlive both.
    sub.owner_ = owner_;
    for (auto it = nodes_.lower_bound(base); it != nodes_.end(); ++it) {
        if (it->first.compare(0, base.size(), base) != 0) break;
        sub.add(it->first.substr(base.size()), it->second.kind, it->second.data);
    }
    sub.link_children();
    return sub;
}

}  // namespace zt
