#pragma once
// Runs the current test again in a child process that a command line starts:
// for what the test program cannot do to itself (a mount or network namespace
// of its own, another user's rights).

#include <string>

namespace marvex::testing {

// Runs `launcher` through /bin/sh with two more words appended: this test
// program and the gtest filter that selects the current test. Expects the
// child to end with status 0 having passed that one test, and returns what it
// wrote (its standard error included), so that the caller can read more.
std::string RunThisTestIn(const std::string& launcher);

}  // namespace marvex::testing
