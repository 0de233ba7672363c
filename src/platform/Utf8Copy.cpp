/*
 * Cuts a UTF-8 text by code points: it decodes the text, takes the slice and encodes that slice
 * again.
 */
#include "platform/Utf8Copy.h"

#include "platform/CodePage.h"

namespace marvex::platform {

std::string Utf8Copy(std::string_view utf8, std::size_t index, std::size_t count) {
  const std::size_t first = index < 1 ? 0 : index - 1;
  const std::u32string codes = DecodeUtf8(utf8);
  // A text taken whole skips re-encoding, so its original bytes come back unchanged.
  if (first == 0 && count >= codes.size()) return std::string(utf8);
  if (first >= codes.size()) return {};
  return EncodeUtf8(std::u32string_view(codes).substr(first, count));
}

}  // namespace marvex::platform
