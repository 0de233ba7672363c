// Character-counted cuts of UTF-8 texts.

#include "platform/Utf8Copy.h"

#include <gtest/gtest.h>

#include <string>

namespace marvex::platform {
namespace {

TEST(Utf8Copy, CountsCharactersNotBytes) {
  const struct {
    std::string texto;
    std::size_t indice, quantidade;
    std::string esperado;
  } casos[] = {
      {"001JOÃO", 1, 3, "001"},
      {"001JOÃO", 4, 99, "JOÃO"},
      {"ÁÉÍÓ", 2, 2, "ÉÍ"},
      {"ÁÉÍÓ", 0, 1, "Á"},  // an index below 1 counts as 1
      {"ABC", 4, 99, ""},
      {"ABC", 9, 1, ""},
      {"ABC", 2, 0, ""},
      {"", 1, 3, ""},
      {"A\xFF"
       "B",
       1, 10,
       "A\xFF"
       "B"},  // taken whole: unchanged, bad byte included
      {"A\xFF"
       "B",
       0, 3,
       "A\xFF"
       "B"},  // as many characters as there are: still whole
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.texto + " " + std::to_string(caso.indice));
    EXPECT_EQ(Utf8Copy(caso.texto, caso.indice, caso.quantidade), caso.esperado);
  }
}

}  // namespace
}  // namespace marvex::platform
