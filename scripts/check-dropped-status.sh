#!/usr/bin/env bash
# A platform result that reports failure cannot be dropped unsaid: a call
# that ignores a Status, a Result or a reported outcome must not build, while
# one that says so with IgnoreFailure() must. The snippets are compiled with
# the build's own warning flags (CMake passes them), so the check holds the
# build itself; without -Werror among them (MARVEX_WERROR turned off) a
# dropped result would build with a warning, and the check is skipped (77).
# Usage: check-dropped-status.sh <source folder> <C++ compiler> [warning flag...]
set -euo pipefail
root=$1
compiler=$2
shift 2
flags=("$@")
(($# > 0)) || flags=(-Wall -Wextra -Werror)
if [[ " ${flags[*]} " != *" -Werror "* ]]; then
  echo "skipped: the build's warning flags (${flags[*]}) let a warning pass: MARVEX_WERROR is off"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

compiles() {  # compiles the snippet on standard input with the build's warning flags
  cat > "$work/snippet.cpp"
  "$compiler" -std=c++20 -fsyntax-only "${flags[@]}" -I "$root/src" "$work/snippet.cpp" \
    2> "$work/errors.txt"
}

failed=0
while IFS='|' read -r what include call; do
  if printf '#include "%s"\nvoid f() { %s; }\n' "$include" "$call" | compiles; then
    echo "FAIL: dropping the result of $what builds without a word"
    failed=1
  elif ! grep -q 'nodiscard\|unused-result' "$work/errors.txt"; then
    echo "FAIL: dropping the result of $what fails for another reason:"
    cat "$work/errors.txt"
    failed=1
  fi
done <<'CASES'
a Status|platform/Status.h|marvex::platform::Status::Failure("x")
a Result|platform/Status.h|[]() -> marvex::platform::Result<int> { return 1; }()
an append|platform/AtomicFile.h|marvex::platform::AppendToFile("/tmp/x", "y")
a command's run|platform/Command.h|marvex::platform::RunProgram({"true"}, "")
a command line's run|platform/Command.h|marvex::platform::RunCommandLine("true", "")
a bounded run|platform/Command.h|marvex::platform::RunCommandLineBounded("true", "", std::chrono::milliseconds(1))
a confined run|platform/Confined.h|marvex::platform::RunConfined({1, 1}, std::chrono::milliseconds(1), [] { return std::string(); })
a window look-up|platform/Window.h|marvex::platform::FindTopLevelWindow("x")
a window's existence|platform/Window.h|marvex::platform::WindowExists(1)
a window's close|platform/Window.h|marvex::platform::CloseWindow(1, std::chrono::milliseconds(1))
a window's process|platform/Window.h|marvex::platform::WindowProcess(1)
a window step|platform/Window.h|marvex::platform::EndWindowProgram({"x", 0}, std::chrono::milliseconds(1), std::chrono::milliseconds(1))
a printer's addition|platform/Printers.h|marvex::platform::AddNetworkPrinter("x")
a printer list|platform/Printers.h|marvex::platform::PrinterNames()
a release of a descriptor|platform/Fd.h|marvex::platform::Fd(3).Release()
a settings file opened|platform/IniFile.h|marvex::platform::IniFile::Open("/tmp/x")
an HTTP transfer|platform/HttpTransfer.h|[] { std::string r; return marvex::platform::TransferHttp({}, r); }()
CASES

if ! printf '#include "platform/Folders.h"\nvoid f() { marvex::platform::CreateFolders("/tmp/x", 0700).IgnoreFailure(); }\n' |
  compiles; then
  echo "FAIL: a failure ignored on purpose does not build:"
  cat "$work/errors.txt"
  failed=1
fi
# Status.h's own example of a caller (the indented lines of its opening comment)
# builds as written, above the platform layer, where the log is.
example=$(sed -n '/^\/\/   const Status written/,/^\/\/$/p' "$root/src/platform/Status.h" | sed 's|^//||')
if [[ -z $example ]]; then
  echo "FAIL: Status.h holds no example of a caller (\"//   const Status written ...\")"
  failed=1
elif ! printf '%s\n' '#include "common/KWUFuncoes.h"' '#include "common/KWUTextoLog.h"' \
  '#include "platform/AtomicFile.h"' 'namespace marvex { using namespace platform;' \
  'void f(const std::string& path, const std::string& text) {' "$example" '} }' | compiles; then
  echo "FAIL: Status.h's example does not build:"
  cat "$work/errors.txt"
  failed=1
fi
exit $failed
