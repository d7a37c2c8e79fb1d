// A small served tree shared by the handler tests: the site lives under game/, beside a file
// that must never be reachable.
#pragma once

#include <map>
#include <string>

#include "tree.h"

namespace zt::testing {

inline const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
inline const std::string kWebm = std::string("\x1A\x45\xDF\xA3\x9F\x42\x86\x81\x01", 9);
inline const std::string kDigits = "0123456789";

inline std::map<std::string, std::string> site_files() {
    return {
        {"game/index.html", "<!doctype html><title>zaltov</title>"},
        {"game/sub/index.html", "sub page"},
        {"game/fonts/rubik-latin-13.woff2", "wOF2font"},
        {"game/assets/a b&<c>.txt", "odd name"},
        {"game/assets/Zeta.txt", "zeta"},
        {"game/assets/alpha.txt", "alpha"},
        {"game/assets/icon.png", kPng},
        {"game/a.webm", kWebm},
        {"game/digits.dat", kDigits},
        {"game/empty.txt", ""},
        {"game/con", "device name"},
        {"game/aux.txt", "device name"},
        {"secret.txt", "outside"},
    };
}

// The tree as the launcher serves it: narrowed to game/.
inline Tree site_tree() {
    return *Tree::from_files(site_files(), {"game/assets/film"}).narrow("game");
}

}  // namespace zt::testing
