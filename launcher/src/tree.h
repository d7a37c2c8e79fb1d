// The read-only file tree served by the launcher: a lookup structure over the packed blob the
// executable carries, with file contents left in place (no copies).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

enum class NodeKind { missing, file, directory };

struct DirEntry {
    std::string name;
    bool is_dir = false;
    bool operator==(const DirEntry&) const = default;
};

class Tree {
  public:
    // A tree holding only an empty root directory.
    Tree();

    // Reads a packed blob; nullopt if it is malformed. The blob must outlive the tree.
    static std::optional<Tree> parse(std::span<const char> blob);

    // Builds a tree in memory from path -> contents, plus extra (possibly empty) directories.
    // Parent directories are created as needed.
    static Tree from_files(const std::map<std::string, std::string>& files,
                           const std::vector<std::string>& dirs = {});

    // Paths are '/'-separated and already cleaned ("" or "/" is the root); leading and trailing
    // slashes are ignored.
    NodeKind stat(std::string_view path) const;
    std::span<const char> file(std::string_view path) const;
    // Entries of a directory in byte order of their names; empty if not a directory.
    std::vector<DirEntry> list(std::string_view path) const;

    // The subtree below `prefix`, re-rooted; nullopt if `prefix` is not a directory.
    std::optional<Tree> narrow(std::string_view prefix) const;

    std::size_t size() const { return nodes_.size(); }

  private:
    struct Node {
        NodeKind kind = NodeKind::directory;
        std::span<const char> data;
        std::vector<DirEntry> children;
    };

    void add(std::string path, NodeKind kind, std::span<const char> data);
    void link_children();
    const Node* find(std::string_view path) const;

    std::map<std::string, Node, std::less<>> nodes_;
    std::shared_ptr<const void> owner_;  // keeps in-memory contents alive across copies
};

}  // namespace zt
