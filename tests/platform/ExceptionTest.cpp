#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace marvex {
namespace {

using namespace std::string_literals;

// A message may quote a caller's text, and a text may hold a zero byte.
TEST(Exception, KeepsItsWholeMessagePastAZeroByte) {
  const std::string mensagem = "Valor de enumerador \"B\0x\" inválido para TEnumEmailSituacao."s;
  try {
    throw EConvertError(mensagem);
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), mensagem);
    // Readers of a C string get the text up to the zero byte.
    EXPECT_STREQ(e.what(), "Valor de enumerador \"B");
  }
  try {
    throw Exception(mensagem);
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Valor de enumerador \"B");
  }
}

}  // namespace
}  // namespace marvex
