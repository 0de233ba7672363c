#pragma once
// The URL reader of the failure log's masking.

#include <string>
#include <string_view>

namespace marvex {

// The URL fit for the log: its user information (however many slashes follow
// the scheme) becomes "***", as do the values of secret names in its query,
// its fragment and its path parameters (";senha=..."). A query or fragment
// that is no form of sensible names becomes "***" whole.
std::string OcultaSegredosURL(std::string_view pURL);

}  // namespace marvex
