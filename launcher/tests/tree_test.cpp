/*
 * Checks the file tree in both ways it can be built: parsed from a packed blob, or made directly
 * from a map of files. packed_site() sends the shared sample files through the packer, and the
 * parsed tree must give back the same names and bytes. Further tests cover listing order, damaged
 * blobs and narrowing to a subfolder.
 */
#include "tree.h"

#include <gtest/gtest.h>

#include "pack_writer.h"
#include "test_tree.h"

namespace zt {
namespace {

using pack::EntryKind;

std::string packed_site() {
    std::vector<pack::InputEntry> entries;
    for (const auto& [path, data] : testing::site_files())
        entries.push_back({path, EntryKind::file, data});
    // Directories as the packer records them, including an empty one.
    for (std::string dir : {"game", "game/sub", "game/fonts", "game/assets", "game/assets/film"})
        entries.push_back({dir, EntryKind::directory, {}});
    return pack::write_pack(std::move(entries));
}

TEST(TreeTest, PackedBlobKeepsEveryFileAndDirectory) {
    // The blob must outlive the tree, whose file contents point into it.
    const std::string blob = packed_site();
    const auto tree = Tree::parse({blob.data(), blob.size()});
    ASSERT_TRUE(tree);
    for (const auto& [path, data] : testing::site_files()) {
        EXPECT_EQ(tree->stat(path), NodeKind::file) << path;
        const auto bytes = tree->file(path);
        EXPECT_EQ(std::string(bytes.data(), bytes.size()), data) << path;
        // Zero copy: the contents are read where the blob holds them.
        if (!data.empty()) {
            // Empty files are skipped because their pointer need not lie inside the blob. The
            // upper bound allows equality, as a file may end exactly where the blob does.
            EXPECT_GE(bytes.data(), blob.data());
            EXPECT_LE(bytes.data() + bytes.size(), blob.data() + blob.size());
        }
    }
    EXPECT_EQ(tree->stat("game/assets/film"), NodeKind::directory);
    EXPECT_TRUE(tree->list("game/assets/film").empty());
    EXPECT_EQ(tree->stat("game/nothing"), NodeKind::missing);
}

TEST(TreeTest, PackingIsIndependentOfInputOrder) {
    std::vector<pack::InputEntry> forward = {{"b", EntryKind::file, "2"},
                                             {"a", EntryKind::directory, {}},
                                             {"a/c", EntryKind::file, "3"}};
    // Reversed, "a/c" comes before its own directory "a", and the packed bytes must still be
    // identical.
    std::vector<pack::InputEntry> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(pack::write_pack(forward), pack::write_pack(backward));
}

TEST(TreeTest, RejectsTruncatedBlobs) {
    const std::string blob = packed_site();
    // The cuts run from no data at all to a single missing byte, so a loss at the very end must be
    // noticed too.
    for (std::size_t cut : {std::size_t{0}, std::size_t{7}, std::size_t{40}, blob.size() - 1}) {
        EXPECT_FALSE(Tree::parse({blob.data(), cut})) << "cut at " << cut;
    }
}

TEST(TreeTest, ListsInByteOrderWithDirectoriesMarked) {
    const Tree tree = testing::site_tree();
    // Capitals sort before small letters in byte order, so "Zeta.txt" leads; "a b" precedes
    // "alpha" because a space (0x20) is less than "l" (0x6C).
    const std::vector<DirEntry> expected = {
        {"Zeta.txt", false}, {"a b&<c>.txt", false}, {"alpha.txt", false},
        {"film", true},      {"icon.png", false},
    };
    EXPECT_EQ(tree.list("assets"), expected);
    EXPECT_EQ(tree.list("/assets/"), expected);
    // Listing a file gives the same empty result as an empty directory; stat() tells them apart.
    EXPECT_TRUE(tree.list("assets/alpha.txt").empty());
}

TEST(TreeTest, NarrowingRerootsAndHidesTheRest) {
    // No directories are passed here, so "game" exists only because file paths run through it.
    const Tree whole = Tree::from_files(testing::site_files());
    const auto site = whole.narrow("game");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->stat(""), NodeKind::directory);
    EXPECT_EQ(site->stat("index.html"), NodeKind::file);
    EXPECT_EQ(site->stat("secret.txt"), NodeKind::missing);
    EXPECT_EQ(site->stat("game/index.html"), NodeKind::missing);
    // "a.webm" comes before "assets" because "." (0x2E) sorts below "s" (0x73).
    EXPECT_EQ(site->list("").front(), (DirEntry{"a.webm", false}));
    // Only a directory can become a new root; a file or an unknown name gives an empty result.
    EXPECT_FALSE(whole.narrow("secret.txt"));
    EXPECT_FALSE(whole.narrow("nothing"));
}

TEST(TreeTest, NarrowedTreeOutlivesTheTreeItCameFrom) {
    std::optional<Tree> site;
    {
        const Tree whole = Tree::from_files(testing::site_files());
        // The source tree is destroyed at the end of this scope, so the narrowed one must itself
        // keep the contents alive for the read below.
        site = whole.narrow("game/assets");
    }
    const auto alpha = site->file("alpha.txt");
    EXPECT_EQ(std::string(alpha.data(), alpha.size()), "alpha");
}

}  // namespace
}  // namespace zt
