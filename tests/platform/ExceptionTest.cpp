#include "platform/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/Raises.h"

namespace marvex {
namespace {

using namespace std::string_literals;
using testing::Raises;

// A message may quote a caller's text, and a text may hold a zero byte.
TEST(Exception, KeepsItsWholeMessagePastAZeroByte) {
  const std::string mensagem = "Valor de enumerador \"B\0x\" inválido para TEnumEmailSituacao."s;
  EXPECT_THAT([&] { throw EConvertError(mensagem); }, Raises<EConvertError>(mensagem));
  // Readers of a C string get the text up to the zero byte.
  EXPECT_STREQ(EConvertError(mensagem).what(), "Valor de enumerador \"B");
  const Exception e(mensagem);
  EXPECT_STREQ(static_cast<const std::exception&>(e).what(), "Valor de enumerador \"B");
}

// Code that rewraps a caught error reads its whole text, whatever its type.
TEST(Exception, ExceptionMessageReadsTheWholeTextOfAnyException) {
  const std::string mensagem = "Não\0é JSON"s;
  EXPECT_EQ(ExceptionMessage(EConvertError(mensagem)), mensagem);
  EXPECT_EQ(ExceptionMessage(std::runtime_error(mensagem)), "Não");
}

}  // namespace
}  // namespace marvex
