#pragma once
// Running other programs and capturing what they write. Standard output and
// standard error go, interleaved as written, into one captured text; standard
// input reads nothing, and no other descriptor of this process reaches the
// program. The call blocks until the program ends, and no longer: programs it
// left running ("prog &", "nohup prog &", "setsid -f prog") are not waited
// for and never ended by it. What they write after the call is read and
// dropped by one thread of this process (kDrainThreadName), for as long as
// they hold the output, so that they neither block nor die of SIGPIPE, and
// this process keeps nothing of it. When this process ends, their output has no reader any more:
// their next write fails (EPIPE), and kills them by SIGPIPE unless they ignore
// it (one that must outlive this process sends its output elsewhere). When
// the calling thread is abandoned while the program runs, the program and
// its process group are killed, reaped, and the call returns what was
// captured so far (`abandoned` set); a program moved into a session or group
// of its own (setsid) is out of that group and not reached. A program that
// had already ended by itself when the abandon came keeps its own end, and
// nothing of its group is killed. No child is ever left unreaped, whatever
// the path out of the call, errors included.
//
// A command line runs, under systemd, in a control group of its own: when
// this process runs as root in a systemd service unit and systemd-run is on
// PATH, the interpreter starts through "systemd-run --scope --collect
// --quiet", which moves it into a transient scope unit and then becomes it
// (the same process, in the same process group). What it leaves running is
// then no part of the service's unit, and a stop, restart or failure of the
// service does not end it; the time limit and an abandon still end the
// command with its group. The command line reaches the interpreter through
// the environment (kCommandLineVariable, unset before the command runs),
// never as an argument that systemd-run could rewrite (some of its versions
// expand "$$" and "${...}" in their arguments). Elsewhere, and for
// RunProgram, the program runs in this process's own control group.
//
// A program whose set-up fails (its attributes, streams, folder or the
// closing of every other descriptor could not be arranged) is not started:
// the call fails (platform/Status.h) with the system's reason, as it does
// when the started program cannot even be watched (it is then killed with
// its group). Otherwise the call gives a report of how the program ran,
// whatever its end. A run that fails because this process lacks a
// descriptor (EMFILE, ENFILE), a process or a thread (EAGAIN) raises
// EResourceExhausted, and one that lacks memory std::bad_alloc, never a
// result: the lack is this process's, not the command's. So does a run in
// this process's own control group (not one in a scope of its own) whose
// program ended with a failure (a status other than 0, or a signal) while
// that group, or one above it, had reached its task limit
// (platform/ControlGroup.h): the interpreter then still starts but cannot
// start the command's programs ("Cannot fork"). A program it started
// by then is killed with its group and reaped, unless it had already ended
// by itself.
//
// A bounded run (RunCommandLineBounded) also ends at a time limit, measured
// on the steady clock (a change of the wall clock neither shortens nor
// lengthens it): the program and its process group are then killed (not
// what setsid moved out of it, as above) and reaped, and the call returns
// what was captured so far. It keeps only the last kKeptOutputTail bytes of
// the output: the rest is read and dropped, so that a program that writes
// without end never grows this process.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Status.h"

namespace marvex::platform {

// The name of the one thread that reads what programs left running write.
inline constexpr char kDrainThreadName[] = "command-drain";

// The most commands whose left-running programs' output is read on at once:
// each holds one descriptor of this process for as long as they keep that
// output. Past it, the next command's left-over output is not read on (its
// programs die of SIGPIPE at their next write to it) and the call says so
// in `leftOutput`; the outputs already taken are read on as before, and
// each one whose programs let it go makes room for another.
inline constexpr size_t kMostLeftOutputs = 16;

// The most output a bounded run keeps: its last 64 KiB.
inline constexpr size_t kKeptOutputTail = 64 * 1024;

// The environment variable that hands a command line to the interpreter
// that systemd-run starts in a scope of its own.
inline constexpr char kCommandLineVariable[] = "MARVEX_COMMAND_LINE";

// How a program that started ran: a report, not a failure.
struct [[nodiscard]] CommandResult {
  std::string output;                     // the raw bytes written to standard output and error
  int exitCode = -1;                      // the exit status; -1 when it did not exit by itself or
                                          // the system could not tell (SIGCHLD ignored)
  int signal = 0;                         // the signal that ended the program by itself, else 0
  bool timedOut = false;                  // killed, with its process group, at the time limit
  bool abandoned = false;                 // killed, with its process group, because the calling
                                          // thread was abandoned while the program ran
  Status run = Status::Success();         // why the program could not be followed to its end
                                          // (killed then, with its group); Ok() otherwise
  uint64_t outputDropped = 0;             // bytes read and dropped before `output` (bounded runs)
  Status leftOutput = Status::Success();  // why the output that programs left running still
                                          // hold could not be read on after the call (they
                                          // may die of SIGPIPE at their next write)
};

// Runs `commandLine` through the command interpreter ("/bin/sh -c") in the
// folder `workingFolder` (the current folder when empty). A folder that does
// not exist means the command does not start, as does a command line longer
// than the system passes to a program: the call then fails with the system's
// reason ("No such file or directory"). The output is what was written until
// the interpreter ended, with what the pipe already held then, kept whole.
Result<CommandResult> RunCommandLine(const std::string& commandLine,
                                     const std::string& workingFolder);

// The same, bounded: ended with its process group once `timeLimit` has
// passed (timedOut set), and with only the last kKeptOutputTail bytes of its
// output kept (outputDropped counts the bytes before them).
Result<CommandResult> RunCommandLineBounded(const std::string& commandLine,
                                            const std::string& workingFolder,
                                            std::chrono::milliseconds timeLimit);

// Runs the program `arguments[0]` (looked up on PATH when it holds no "/")
// with exactly `arguments`, without a command interpreter, so no argument is
// ever read as shell syntax. An empty vector starts nothing: the call fails
// ("Invalid argument").
Result<CommandResult> RunProgram(const std::vector<std::string>& arguments,
                                 const std::string& workingFolder);

// Makes the `call`-th (from 1) system call that sets up each program to
// start (its attributes, its streams, its folder, the pipe it writes to)
// fail with system error `error` from now on, as when memory runs out at
// that call; 0 restores the system's own answers. For tests.
void OverrideSpawnSetUpFailure(int error, int call = 1);

// Makes this process count, from now on, as one that runs in a systemd
// service unit (`pretend` true), so that a command line run as root goes
// through the systemd-run found on PATH (a stand-in, for a test); false
// restores the system's own answer. For tests.
void OverrideRunsInSystemdService(bool pretend);

// The name of signal `signal` as programs write it ("SIGTERM"), or its
// number in decimal when the system has no name for it.
std::string SignalName(int signal);

}  // namespace marvex::platform
