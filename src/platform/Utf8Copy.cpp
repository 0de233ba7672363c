#include "platform/Utf8Copy.h"

#include "platform/CodePage.h"

namespace marvex::platform {

std::string Utf8Copy(std::string_view utf8, std::size_t index, std::size_t count) {
  const std::size_t inicio = index < 1 ? 0 : index - 1;
  const std::u32string codes = DecodeUtf8(utf8);
  if (inicio == 0 && count >= codes.size()) return std::string(utf8);
  if (inicio >= codes.size()) return {};
  return EncodeUtf8(std::u32string_view(codes).substr(inicio, count));
}

}  // namespace marvex::platform
