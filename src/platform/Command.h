#pragma once
// Running other programs and capturing what they write. Standard output and
// standard error go, interleaved as written, into one captured text; standard
// input reads nothing, and no other descriptor of this process reaches the
// program. The call blocks until the program ends, and no longer: programs it
// left running ("prog &") are not waited for and not ended, and keep running
// after the call and after this process (they lose the captured output: one
// that goes on writing there should send it elsewhere). When the calling
// thread is abandoned first, the program and its process group are killed,
// reaped, and the call returns what was captured so far. No child is ever
// left unreaped.

#include <string>
#include <vector>

namespace marvex::platform {

struct CommandResult {
  bool started = false;    // false when the program could not be started at all
  std::string startError;  // why not: the system's reason ("" when it started)
  std::string output;      // the raw bytes written to standard output and error
  int exitCode = -1;       // the exit status; -1 when ended by a signal or abandoned
};

// Runs `commandLine` through the command interpreter ("/bin/sh -c") in the
// folder `workingFolder` (the current folder when empty). A folder that does
// not exist means the command does not start, as does a command line longer
// than the system passes to a program. The output is what was written until
// the interpreter ended, with what the pipe already held then.
CommandResult RunCommandLine(const std::string& commandLine, const std::string& workingFolder);

// Runs the program `arguments[0]` (looked up on PATH when it holds no "/")
// with exactly `arguments`, without a command interpreter, so no argument is
// ever read as shell syntax. An empty vector starts nothing ("Invalid
// argument").
CommandResult RunProgram(const std::vector<std::string>& arguments,
                         const std::string& workingFolder);

}  // namespace marvex::platform
