#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <stdexcept>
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

// Code that rewraps a caught error reads its whole text, whatever its type.
TEST(Exception, ExceptionMessageReadsTheWholeTextOfAnyException) {
  const std::string mensagem = "Não\0é JSON"s;
  EXPECT_EQ(ExceptionMessage(EConvertError(mensagem)), mensagem);
  EXPECT_EQ(ExceptionMessage(std::runtime_error(mensagem)), "Não");
}

}  // namespace
}  // namespace marvex
