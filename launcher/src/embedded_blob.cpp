// The build packs the served tree into one file and the assembler copies it in here, which is
// far faster than turning megabytes of media into C++ arrays.
#include "embedded_blob.h"

#ifndef ZT_TREE_FILE
#error "ZT_TREE_FILE must name the packed tree (found through the assembler's include path)"
#endif

#ifdef _WIN32
#define ZT_BLOB_SECTION ".section .rdata,\"dr\"\n"
#else
#define ZT_BLOB_SECTION ".section .rodata\n"
#endif

asm(ZT_BLOB_SECTION
    ".balign 16\n"
    ".globl zt_tree_begin\n"
    "zt_tree_begin:\n"
    ".incbin \"" ZT_TREE_FILE
    "\"\n"
    ".globl zt_tree_end\n"
    "zt_tree_end:\n"
    ".text\n");

extern "C" const char zt_tree_begin[];
extern "C" const char zt_tree_end[];

namespace zt {

std::span<const char> embedded_blob() noexcept {
    return {zt_tree_begin, static_cast<std::size_t>(zt_tree_end - zt_tree_begin)};
}

}  // namespace zt
