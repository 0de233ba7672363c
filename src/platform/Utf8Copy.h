#pragma once
// Cutting UTF-8 texts by characters, the way the family's keys are split
// ("characters 4 to 102 of the key").
// It keeps no state: safe to call from several threads at once.

#include <cstddef>
#include <string>
#include <string_view>

namespace marvex::platform {

// At most `count` characters of a UTF-8 text, starting at character `index`
// (the first character is 1; an index below 1 counts as 1). A start past the
// end gives an empty text. Characters are code points, never bytes; a text
// taken whole comes back unchanged, a cut one as Utf8Left writes it.
std::string Utf8Copy(std::string_view utf8, std::size_t index, std::size_t count);

}  // namespace marvex::platform
