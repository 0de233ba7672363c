// Message boxes where nobody sits in front of the screen.

#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace marvex::platform {
namespace {

// Each case expects the box as one "title: text" line on standard error, and the answer of its
// most negative button: Cancel where there is one, else No, and OK for a lone OK button.
TEST(MessageBox, WithoutASinkTheBoxIsALineOnStandardErrorAndAnswersItsNegativeChoice) {
  const struct {
    unsigned flags;
    int resposta;
  } casos[] = {
      {kMbOk | kMbIconInformation, kIdOk},        {kMbOkCancel | kMbIconWarning, kIdCancel},
      {kMbYesNoCancel | kMbIconError, kIdCancel}, {kMbYesNo | kMbIconQuestion, kIdNo},
      {kMbYesNo | kMbIconError, kIdNo},
  };
  for (const auto& caso : casos) {
    ::testing::internal::CaptureStderr();
    const int resposta = ShowMessageBox("Não foi possível", "Aviso", caso.flags);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Aviso: Não foi possível\n");
    EXPECT_EQ(resposta, caso.resposta) << caso.flags;
  }
}

TEST(MessageBox, ASinkPressesTheButtonsUntilItIsTakenAway) {
  std::string visto;
  SetMessageBoxSink([&](const std::string& text, const std::string& title, unsigned flags) {
    visto = title + "|" + text + "|" + std::to_string(flags);
    return kIdYes;
  });
  EXPECT_EQ(ShowMessageBox("Continuar?", "Pergunta", kMbYesNo), kIdYes);
  // The sink receives text, title and flags; kMbYesNo arrives here as the number 4.
  EXPECT_EQ(visto, "Pergunta|Continuar?|4");
  // An empty function removes the sink, so the next box goes back to standard error and answers
  // No.
  SetMessageBoxSink({});
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(ShowMessageBox("Continuar?", "Pergunta", kMbYesNo), kIdNo);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Pergunta: Continuar?\n");
}

}  // namespace
}  // namespace marvex::platform
