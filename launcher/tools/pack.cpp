// zt_pack <dir> <prefix> <out.bin>: packs a directory tree into the blob the launcher carries.
// Every entry is stored under <prefix>/; the output depends only on names and contents.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "pack_writer.h"

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<zt::pack::InputEntry> collect(const fs::path& root, const std::string& prefix) {
    using zt::pack::EntryKind;
    std::vector<zt::pack::InputEntry> entries;
    // The prefix's own directories, so narrowing to it works even for an empty tree.
    for (auto slash = prefix.find('/'); slash != std::string::npos;
         slash = prefix.find('/', slash + 1))
        entries.push_back({prefix.substr(0, slash), EntryKind::directory, {}});
    if (!prefix.empty()) entries.push_back({prefix, EntryKind::directory, {}});

    const auto options = fs::directory_options::follow_directory_symlink;
    for (const auto& item : fs::recursive_directory_iterator(root, options)) {
        std::string rel = item.path().lexically_relative(root).generic_string();
        if (!prefix.empty()) rel = prefix + "/" + rel;
        if (item.is_directory()) {
            entries.push_back({rel, EntryKind::directory, {}});
        } else if (item.is_regular_file()) {
            entries.push_back({rel, EntryKind::file, read_file(item.path())});
        }
    }
    return entries;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zt_pack <dir> <prefix> <out.bin>\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        std::string prefix = argv[2];
        while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
        if (!fs::is_directory(root))
            throw std::runtime_error(root.string() + " is not a directory");

        const std::string blob = zt::pack::write_pack(collect(root, prefix));
        const fs::path out = argv[3];
        if (out.has_parent_path()) fs::create_directories(out.parent_path());
        // Write beside the target and rename, so an interrupted build never leaves half a tree.
        const fs::path tmp = out.string() + ".tmp";
        {
            std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
            file.write(blob.data(), static_cast<std::streamsize>(blob.size()));
            if (!file) throw std::runtime_error("cannot write " + tmp.string());
        }
        fs::rename(tmp, out);
    } catch (const std::exception& e) {
        std::cerr << "zt_pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
