#pragma once
// Runs part of a test in a child process: for what the test program cannot do
// to itself (a mount or network namespace of its own, another user's rights,
// fewer capabilities).

#include <functional>
#include <string>

namespace marvex::testing {

// Runs `launcher` through /bin/sh with two more words appended: this test
// program and the gtest filter that selects the current test. Expects the
// child to end with status 0 having passed that one test, and returns what it
// wrote (its standard error included), so that the caller can read more.
std::string RunThisTestIn(const std::string& launcher);

// Runs `body` in a child forked from this process and answers what it
// returned. Expects the child to end with status 0: a body that cannot go on
// (it could not become another user, say) ends it with `_exit` and another.
std::string RunInChild(const std::function<std::string()>& body);

}  // namespace marvex::testing
