#pragma once
// JSON values that a test writes as text.

#include <gtest/gtest.h>

#include <string>

#include "common/KWUJSONUtil.h"

namespace marvex::testing {

// The value of a JSON text the test wrote; a test failure (and null) when the
// text is not JSON.
inline TJSONValue Json(const std::string& text) {
  std::optional<TJSONValue> value = ParseJSON(text);
  EXPECT_TRUE(value.has_value()) << text;
  return value.value_or(TJSONValue());
}

}  // namespace marvex::testing
