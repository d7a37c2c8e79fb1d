// Extension -> content type registry. Filled from a built-in table, then from what the system
// knows, then from the game's own registrations, each later source winning.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

using TypeList = std::vector<std::pair<std::string, std::string>>;  // extension, type

class ContentTypes {
  public:
    // Registers `type` for `ext` (with or without the leading dot, any case). A text/ type without
    // a charset gets "; charset=utf-8".
    void add(std::string_view ext, std::string_view type);

    // The type for an extension such as ".PNG"; empty if unknown.
    std::string_view lookup(std::string_view ext) const;

  private:
    std::map<std::string, std::string, std::less<>> types_;
};

// The types the system declares for extensions (the Windows registry's class root); empty on
// other systems.
TypeList system_content_types();

// Built-in table, then `system`, then the types the game relies on.
ContentTypes make_content_types(const TypeList& system);

// The extension of the last path element, dot included ("" if none).
std::string_view extension_of(std::string_view path);

}  // namespace zt
