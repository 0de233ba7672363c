#pragma once
// What a failing call says: the message of the family exception it raises.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Exception.h"

namespace marvex::testing {

// The message of the marvex::Exception that `action` raises; "" and a test
// failure when it raises none.
inline std::string MensagemDe(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message();
  }
  ADD_FAILURE() << "nothing was raised";
  return {};
}

}  // namespace marvex::testing
