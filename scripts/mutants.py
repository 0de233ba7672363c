#!/usr/bin/env python3
"""Mutation sweep: plants one simple fault at a time in the given source files,
rebuilds the layer's test program, runs it, and lists the faults no test caught.

    python3 scripts/mutants.py src/platform/Clock.cpp
    python3 scripts/mutants.py --diff main
    python3 scripts/mutants.py --diff main src/common/KWUSEGURDLL.cpp
    python3 scripts/mutants.py --lines 40-80 --filter 'Clock.*' src/platform/Clock.cpp
    python3 scripts/mutants.py --headers
    python3 scripts/mutants.py --self-test

Faults: a relational operator moved across its boundary (< to <=, >= to >...),
== and != swapped, an integer constant +1 and -1, && and || swapped, a ! dropped,
`return true/false` inverted, a call statement whose result is ignored removed,
an escaping call dropped (`TextoExterno(x)` -> `x`, and inside TextoLog
`Externo(x)` -> `std::string(x)`: the text it escapes goes raw), and each argument
of a log entry's `TextoLog(...)` call blanked (-> `""`: a test that reads the
entry sees it go). Comments, string and character literals, preprocessor lines,
static_assert and table files (*Tabelas.h) are never touched.

Headers: most declare only. Those that hold logic of their own (templates,
inline and constexpr code) are declared in LOGIC_HEADERS below, each with the
layer whose test program shows its behaviour; `--diff` sweeps them like a .cpp
file, `--headers` sweeps them all, and any other header is swept when named.

A file is always put back: after each mutant, on an error, on Ctrl+C and on
SIGTERM. The sweep refuses a file that differs from git HEAD, so a mutant left
behind by a killed sweep shows up at once in `git status` and stops the next run.
A mutant that does not build is listed apart and counted nowhere; a test program
that hangs past the time-out counts as a kill.

`--diff REV` compares with the commit where HEAD's history left REV (their
merge base), so that work committed on a branch is compared with the commit it
started from however far REV has moved since. Without files it sweeps the .cpp
files of src/ and the headers of LOGIC_HEADERS changed since then; the sweep first
says which files and lines it selected and which changed files it leaves alone
(tables, other headers not named),
and when there is nothing to sweep it says why: HEAD is already in REV, no file
changed, only files it leaves alone changed, or the changed lines give no
mutant. Each mutant is named by file, line and column, since two mutants of one
kind on one line differ only there.

The test program runs in a PID namespace of its own, under a small first
process (INIT below) that starts it, reaps every orphan of the namespace and
ends with the test program's status: the test program is that process's child,
never process 1, so a test that waits for any child of its own
(waitpid(-1, ...)) sees only its own children.
"""

import argparse
import os
import re
import signal
import subprocess
import sys
import time

# ---------------------------------------------------------------- generator

KEYWORDS_NOT_CALLS = {
    "return", "throw", "delete", "else", "case", "default", "goto", "co_return",
    "co_await", "co_yield", "if", "while", "for", "switch", "do", "sizeof",
    "static_assert", "using", "typedef", "new", "break", "continue",
}

# A call statement: a (qualified, member) name, its arguments, `;`, nothing else.
CALL_STATEMENT = re.compile(
    r"^(\s*)([A-Za-z_][\w:]*(?:\s*(?:\.|->)\s*[A-Za-z_]\w*)*)\s*\([^;]*\)\s*;\s*$")
INTEGER = re.compile(r"(?<![\w.'])(0[xX][0-9a-fA-F']+|\d[\d']*)([uUlL]*)(?![\w.'])")
# Calls that make outside text fit for the log: dropping one must fail a test.
ESCAPING = re.compile(r"(?<![\w.>:])(TextoExterno|Externo)\s*\(")
# What an escaping call becomes when it is dropped: its argument, as the type it had.
UNESCAPED = {"TextoExterno": "{}", "Externo": "std::string({})"}
# A log entry's call: each argument after the message text is blanked in turn.
LOG_CALL = re.compile(r"(?<![\w.>:])TextoLog\s*\(")

# Headers that hold logic of their own, swept like a .cpp file (by --diff, and all of
# them by --headers), each with the layer whose test program shows what it does. Any
# other header declares only (types, prototypes, constants) and is swept when named.
LOGIC_HEADERS = {
    "src/common/KWUTextoLog.h": "common",             # TextoLog's templates: the escaping
    "src/common/KWULeitorConfiguracoes.h": "common",  # the settings key rows' check
    "src/model/enum/KWUEnumeradoresEngine.h": "model",  # the enumeration engine
    "src/platform/Status.h": "platform",               # Status and Result
    "src/fiscal/KWUConversoesACBrMotor.h": "fiscal",  # the fiscal conversions' engine
}
# Words after which a name and "(" are a call, not a declaration.
BEFORE_A_CALL = {"return", "throw", "co_return"}
RELATIONAL = [("<=", "<"), (">=", ">"), ("<", "<="), (">", ">="), ("==", "!="), ("!=", "==")]


def code_mask(lines):
    """For each line, the text with comments and literals blanked to spaces
    (same length), or None for a line that must not be mutated."""
    masked = []
    in_block = False
    skip_statement = False   # inside a static_assert that spans lines
    continued = False        # previous line was a preprocessor line ending in '\'
    raw_end = None           # closing delimiter of a raw string in progress
    for line in lines:
        out = []
        i, n = 0, len(line)
        while i < n:
            if raw_end is not None:
                j = line.find(raw_end, i)
                if j < 0:
                    out.append(" " * (n - i)); i = n; break
                out.append(" " * (j + len(raw_end) - i)); i = j + len(raw_end); raw_end = None
                continue
            if in_block:
                j = line.find("*/", i)
                if j < 0:
                    out.append(" " * (n - i)); i = n; break
                out.append(" " * (j + 2 - i)); i = j + 2; in_block = False
                continue
            c = line[i]
            if line.startswith("//", i):
                out.append(" " * (n - i)); i = n; break
            if line.startswith("/*", i):
                in_block = True; out.append("  "); i += 2; continue
            m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', line[i:])
            if m and (i == 0 or not (line[i - 1].isalnum() or line[i - 1] == "_")):
                raw_end = ")" + m.group(1) + '"'
                out.append(" " * m.end()); i += m.end(); continue
            if c in "\"'":
                if c == "'" and i > 0 and line[i - 1].isalnum() and i + 1 < n and line[i + 1].isalnum():
                    out.append(c); i += 1; continue    # digit separator 1'000
                j = i + 1
                while j < n and line[j] != c:
                    j += 2 if line[j] == "\\" else 1
                out.append(" " * (min(j + 1, n) - i)); i = j + 1; continue
            out.append(c); i += 1
        text = "".join(out)[:n]
        stripped = text.strip()
        is_pre = continued or stripped.startswith("#")
        continued = is_pre and line.rstrip().endswith("\\")
        if "static_assert" in text:
            skip_statement = True
        if is_pre or skip_statement:
            masked.append(None)
        else:
            masked.append(text)
        if skip_statement and ";" in text:
            skip_statement = False
    return masked


def mutants_of_line(original, code, previous=""):
    """Mutants of one line: (column, old, new, description). `previous` is the
    code of the line before, to tell a statement from the tail of another."""
    found = []
    for m in re.finditer(r"(?<![<>=!&|+\-*/%^-])(<=|>=|==|!=|<|>)(?![<>=])", code):
        op = m.group(1)
        s, e = m.start(1), m.end(1)
        # Binary operators stand between blanks in the house style; template
        # brackets, `->`, `<<` and `>>` never do.
        if s == 0 or code[s - 1] != " " or e >= len(code) or code[e] != " ":
            continue
        for old, new in RELATIONAL:
            if op == old:
                found.append((s, old, new, f"{old} -> {new}"))
    for m in re.finditer(r"&&|\|\|", code):
        new = "||" if m.group(0) == "&&" else "&&"
        found.append((m.start(), m.group(0), new, f"{m.group(0)} -> {new}"))
    for m in re.finditer(r"!(?!=)", code):
        found.append((m.start(), "!", "", "! dropped"))
    for m in re.finditer(r"\breturn (true|false);", code):
        new = "false" if m.group(1) == "true" else "true"
        col = m.start(1)
        found.append((col, m.group(1), new, f"return {m.group(1)} -> return {new}"))
    for m in INTEGER.finditer(code):
        literal, suffix = m.group(1), m.group(2)
        digits = literal.replace("'", "")
        base = 16 if digits[:2].lower() == "0x" else 8 if len(digits) > 1 and digits[0] == "0" else 10
        value = int(digits, base)
        before = code[:m.start()].rstrip()
        for delta in (1, -1):
            v = value + delta
            if v < 0 and (before.endswith("-") or base != 10):
                continue
            new = {16: hex, 8: lambda x: "0" + format(x, "o"), 10: str}[base](v) + suffix
            found.append((m.start(), literal + suffix, new, f"{literal} -> {new[:len(new) - len(suffix)] if suffix else new}"))
    for m in ESCAPING.finditer(code):
        word = re.search(r"(\w+)\s*$", code[:m.start()])
        if word and word.group(1) not in BEFORE_A_CALL:
            continue  # a declaration or definition: `std::string TextoExterno(...)`
        close = matching_paren(code, m.end() - 1)
        if close is None:
            continue  # the argument goes on past this line
        argument = original[m.end():close]
        if not argument.strip():
            continue
        shape = UNESCAPED[m.group(1)]
        found.append((m.start(), original[m.start():close + 1], shape.format(argument),
                      f"{m.group(1)}(x) -> {shape.format('x')}"))
    m = CALL_STATEMENT.match(code)
    continues = previous.rstrip()[-1:] in tuple(",([=+-*/%&|?<>!^~")
    if m and not continues and m.group(2).split("::")[0].split(".")[0].split("->")[0].strip() not in KEYWORDS_NOT_CALLS:
        start = len(m.group(1))
        stop = len(code.rstrip())
        found.append((start, original[start:stop], ";", "call removed"))
    return sorted(found)


def matching_paren(code, open_at):
    """The column of the ")" that closes the "(" at `open_at`, or None when it
    is not on this line."""
    depth = 0
    for i in range(open_at, len(code)):
        if code[i] == "(":
            depth += 1
        elif code[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return None


def log_arguments(lines, masked):
    """The arguments after the message text of each `TextoLog(...)` call, the call
    spanning lines or not: (line number, column, text) of each argument that lies
    on one line. A declaration of TextoLog (a name before it) gives none."""
    found = []
    for number, code in enumerate(masked, start=1):
        if code is None:
            continue
        for m in LOG_CALL.finditer(code):
            word = re.search(r"(\w+)\s*$", code[:m.start()])
            if word and word.group(1) not in BEFORE_A_CALL:
                continue
            depth, start, arguments = 0, None, []
            row, col = number, m.end() - 1
            while row <= len(masked):
                text = masked[row - 1]
                if text is None:
                    break
                while col < len(text):
                    c = text[col]
                    if c in "([{":
                        depth += 1
                        if depth == 1:
                            start = (row, col + 1)
                    elif c in ")]}" or (c == "," and depth == 1):
                        if depth == 1 and start is not None:
                            arguments.append((start, (row, col)))
                            start = (row, col + 1)
                        if c != ",":
                            depth -= 1
                    if depth == 0:
                        break
                    col += 1
                if depth == 0:
                    break
                row, col = row + 1, 0
            if depth != 0:
                continue
            for (r1, c1), (r2, c2) in arguments[1:]:
                while r1 < r2 and not masked[r1 - 1][c1:].strip():
                    r1, c1 = r1 + 1, 0  # the argument starts on a line below the comma
                piece = lines[r1 - 1][c1:c2] if r1 == r2 else ""
                if piece.strip():
                    lead = len(piece) - len(piece.lstrip())
                    found.append((r1, c1 + lead, piece.strip()))
    return found


def generate(text, wanted_lines=None):
    """All mutants of a file's text: (line number, column, old, new, description)."""
    lines = text.split("\n")
    masked = code_mask(lines)
    result = []
    previous = ""
    for number, (line, code) in enumerate(zip(lines, masked), start=1):
        if code is not None and (wanted_lines is None or number in wanted_lines):
            for col, old, new, what in mutants_of_line(line, code, previous):
                result.append((number, col, old, new, what))
        if code is not None and code.strip():
            previous = code
    for number, col, argument in log_arguments(lines, masked):
        if (wanted_lines is None or number in wanted_lines) and argument != '""':
            result.append((number, col, argument, '""', 'TextoLog argument -> ""'))
    return sorted(result)


def apply(text, mutant):
    number, col, old, new, _ = mutant
    lines = text.split("\n")
    line = lines[number - 1]
    assert line[col:col + len(old)] == old, (line, col, old)
    lines[number - 1] = line[:col] + new + line[col + len(old):]
    return "\n".join(lines)


def place(rel, mutant):
    """Where a mutant is: file, line and column (from 1), as compilers say it."""
    return f"{rel}:{mutant[0]}:{mutant[1] + 1}"


def survivor(rel, text, mutant):
    """A survivor's line of the report: where, the change, and the source line."""
    return f"{place(rel, mutant)}: {mutant[4]}    | {text.split(chr(10))[mutant[0] - 1].strip()}"


def ranges(numbers):
    """Line numbers as short ranges: {1, 2, 3, 7} -> "1-3, 7"."""
    out = []
    for n in sorted(numbers):
        if out and n == out[-1][1] + 1:
            out[-1][1] = n
        else:
            out.append([n, n])
    return ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in out)


def selection(rel, wanted, mutants, rev):
    """The line that says what the sweep selected in one file."""
    if wanted is None:
        lines = "every line"
    elif not wanted:
        lines = f"no line changed since {rev}" if rev else "none of the lines asked for"
    else:
        lines = f"lines {ranges(wanted)}" + (f" (changed since {rev})" if rev else "")
    return f"{rel}: {lines}: {len(mutants)} mutant(s)"


def nothing_to_sweep(rev, at_head, left_out, changed):
    """Why a sweep has no mutant. `rev` is --diff's REV (None without it),
    `at_head` says that HEAD is already in REV, `left_out` holds the changed files
    of src/ that the sweep leaves alone, `changed` counts the selected lines."""
    if rev is None:
        return "nothing to sweep: the lines asked for give no mutant"
    if at_head:
        return (f"nothing to sweep: HEAD is already in {rev}, so no committed line differs from "
                f"it; give the commit your work started from (on a branch: --diff main; on main "
                f"itself, for its last commit: --diff HEAD~1)")
    if changed:
        return (f"nothing to sweep: {changed} line(s) changed since {rev}, none of which gives a "
                f"mutant (comments, texts, declarations and preprocessor lines give none)")
    if left_out and all(f.endswith("Tabelas.h") for f in left_out):
        return (f"nothing to sweep: only table files (*Tabelas.h) changed since {rev}, and the "
                f"sweep leaves tables alone (their checks run when they are compiled)")
    if left_out:
        return (f"nothing to sweep: no .cpp file of src/ or header with logic (LOGIC_HEADERS) "
                f"changed since {rev}, only files the sweep leaves alone (see above)")
    return f"nothing to sweep: no line changed since {rev}"


def left_alone(rel):
    """Why `--diff` without files does not sweep a changed file of src/."""
    if rel.endswith("Tabelas.h"):
        return "a table file, left alone"
    return ("a header without logic of its own (not in LOGIC_HEADERS): name it after "
            "--diff REV to sweep it")


def self_test():
    sample = "\n".join([
        '#include <vector>',                                  # 1 preprocessor
        'static_assert(kCount == 3,',                         # 2 static_assert, 2 lines
        '              "three < four");',                     # 3
        'bool f(std::vector<int> v, int a) {',                # 4 template brackets
        '  if (a < 10 && !v.empty()) return true;  // a < 2', # 5
        '  log("x == y", a != 0);',                           # 6
        '  /* a > b',                                         # 7 block comment
        '     c >= d */ g(v); x->h(1);',                      # 8
        '  std::cout << a >> 1 <<',                           # 9 shifts, continued
        '      f(2);',
        '  auto p = q->r;',                                   # 11
        "  return 'a' == 1'000;",                             # 12 char literal, separator
        '}',
    ])
    got = [(n, w) for n, _c, _o, _n, w in generate(sample)]
    want = [
        (5, "< -> <="), (5, "10 -> 11"), (5, "10 -> 9"), (5, "&& -> ||"), (5, "! dropped"),
        (5, "return true -> return false"),
        (6, "!= -> =="), (6, "0 -> 1"), (6, "0 -> -1"), (6, "call removed"),
        (8, "1 -> 2"), (8, "1 -> 0"),
        (9, "1 -> 2"), (9, "1 -> 0"),
        (10, "2 -> 3"), (10, "2 -> 1"),
        (12, "== -> !="), (12, "1'000 -> 1001"), (12, "1'000 -> 999"),
    ]
    ok = sorted(got) == sorted(want)
    mutated = apply(sample, next(m for m in generate(sample) if m[4] == "call removed"))
    ok = ok and mutated.split("\n")[5] == "  ;"
    ok = ok and generate("x;", None) == [] and generate("int t[] = {1};") != []
    ok = ok and not generate("a\n", None)
    # An escaping call is dropped, its argument kept whole; a declaration of
    # it, and a call whose argument goes on to the next line, give none.
    escaping = "\n".join([
        'std::string TextoExterno(const std::string& pTexto);',
        '  return TextoExterno(f(a, ")")) + TextoExterno(b);',
        '  x = TextoExterno(g(',
        '      c));',
    ])
    dropped = [apply(escaping, m).split("\n")[1] for m in generate(escaping)
               if m[4] == "TextoExterno(x) -> x"]
    ok = ok and dropped == ['  return f(a, ")") + TextoExterno(b);',
                            '  return TextoExterno(f(a, ")")) + b;']
    # TextoLog's own escaping is dropped as a string; each argument of a log entry
    # after its message text is blanked, the call on one line or several; a
    # declaration of TextoLog, and the message text itself, give none.
    log = "\n".join([
        'TTextoLog TextoLog(TFormatoLog<A...> pFormato, const A&... pArgumentos);',
        '  return Externo(std::string_view(pValor));',
        '  RegistraLog(TextoLog("a {} b {}", nome, f(x, y)), true);',
        '  RegistraLog(TextoLog("c {}\\r\\n{} {}",',
        '                       TTextoProprio(k), pTexto,',
        '                       g(z)),',
        '              true);',
    ])
    changed = [(m[0], apply(log, m).split("\n")[m[0] - 1].strip()) for m in generate(log)
               if m[4] in ("Externo(x) -> std::string(x)", 'TextoLog argument -> ""')]
    ok = ok and changed == [
        (2, "return std::string(std::string_view(pValor));"),
        (3, 'RegistraLog(TextoLog("a {} b {}", "", f(x, y)), true);'),
        (3, 'RegistraLog(TextoLog("a {} b {}", nome, ""), true);'),
        (5, '"", pTexto,'),
        (5, 'TTextoProprio(k), "",'),
        (6, '""),'),
    ]
    if not ok:
        print("self-test FAILED\n got:", sorted(got), "\nwant:", sorted(want), "\nlog:", changed)
        return 1

    # Two mutants of one kind on one line are told apart by their column.
    twice = "  return f(0) + g(0);"
    shown = [survivor("src/x/A.cpp", twice, m) for m in generate(twice) if m[4] == "0 -> 1"]
    want_shown = ["src/x/A.cpp:1:12: 0 -> 1    | return f(0) + g(0);",
                  "src/x/A.cpp:1:19: 0 -> 1    | return f(0) + g(0);"]
    said = [selection("src/x/A.cpp", None, [1, 2], None),
            selection("src/x/A.cpp", {3, 4, 5, 9}, [1], "main"),
            selection("src/x/A.cpp", set(), [], "main"),
            ranges({1, 2, 3, 7, 9, 10})]
    want_said = ["src/x/A.cpp: every line: 2 mutant(s)",
                 "src/x/A.cpp: lines 3-5, 9 (changed since main): 1 mutant(s)",
                 "src/x/A.cpp: no line changed since main: 0 mutant(s)",
                 "1-3, 7, 9-10"]
    if shown != want_shown or said != want_said:
        print("self-test FAILED\n got:", shown, said, "\nwant:", want_shown, want_said)
        return 1

    swept = diff_self_test()
    if swept:
        print(f"self-test FAILED: {swept}")
        return 1

    fenced = fence_self_test()
    if fenced:
        print(f"self-test FAILED: {fenced}")
        return 1
    print("self-test passed")
    return 0


def diff_self_test():
    """Runs `--diff` in a small repository, on a branch whose work is committed
    while main moves on. Empty when every run says what it should."""
    import tempfile
    env = dict(os.environ, GIT_AUTHOR_NAME="t", GIT_AUTHOR_EMAIL="t@t", GIT_COMMITTER_NAME="t",
               GIT_COMMITTER_EMAIL="t@t", GIT_CONFIG_GLOBAL=os.devnull, GIT_CONFIG_NOSYSTEM="1")
    code = "int f(int a) {\n  return a + 1;\n}\n"
    with tempfile.TemporaryDirectory() as root:
        def run(*args):
            return subprocess.run(list(args), cwd=root, env=env, capture_output=True, text=True)

        def commit(path, text):
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as fh:
                fh.write(text)
            run("git", "add", path)
            run("git", "commit", "-q", "-m", path)

        def says(rev, want):
            done = run(sys.executable, os.path.abspath(__file__), "--diff", rev)
            last = (done.stdout.strip().split("\n") or [""])[-1]
            return "" if want in last else (f"--diff {rev} should say {want!r}; it says:\n"
                                            f"{done.stdout}{done.stderr}")

        run("git", "init", "-q", "-b", "main")
        commit("src/x/A.cpp", code)
        commit("src/x/ATabelas.h", "// rows\n")
        commit("src/x/B.cpp", code)
        run("git", "checkout", "-q", "-b", "work")
        commit("src/x/ATabelas.h", "// rows, one more\n")
        fault = says("main", "only table files (*Tabelas.h) changed since main")
        commit("src/x/A.cpp", "// says why\n" + code)
        fault = fault or says("main", "1 line(s) changed since main, none of which gives a mutant")
        fault = fault or says("HEAD", "HEAD is already in HEAD")
        run("git", "checkout", "-q", "main")
        commit("src/x/B.cpp", code.replace("+ 1", "+ 2"))
        fault = fault or says("main", "HEAD is already in main")
        run("git", "checkout", "-q", "work")
        # main's own change to B.cpp since the branch left it is not the branch's work.
        fault = fault or says("main", "1 line(s) changed since main, none of which gives a mutant")
        if fault:
            return fault
        commit("src/x/A.cpp", "// says why\n" + code.replace("+ 1", "+ 3"))
        base = diff_base(root, "main")
        files, lines = changed_files(root, base), changed_lines(root, "src/x/A.cpp", base)
        if files != (["src/x/A.cpp"], ["src/x/ATabelas.h"]) or lines != {1, 3}:
            return (f"--diff main after main moved on selects {files}, lines {sorted(lines)}; "
                    f"want (['src/x/A.cpp'], ['src/x/ATabelas.h']), lines [1, 3]")
        # A header with logic is swept as a .cpp file is; one that declares only is left
        # alone, and the sweep says why.
        commit("src/x/L.h", "inline int g(int a) {\n  return a < 2;\n}\n")
        commit("src/x/D.h", "int h(int a);\n")
        files = changed_files(root, base, {"src/x/L.h": "x"})
        if files != (["src/x/A.cpp", "src/x/L.h"], ["src/x/ATabelas.h", "src/x/D.h"]):
            return (f"--diff main with a header with logic and one without selects {files}; "
                    f"want (['src/x/A.cpp', 'src/x/L.h'], ['src/x/ATabelas.h', 'src/x/D.h'])")
        if "LOGIC_HEADERS" not in left_alone("src/x/D.h"):
            return f"a header left alone is not said to be outside LOGIC_HEADERS: {left_alone('src/x/D.h')}"
        missing = [h for h in LOGIC_HEADERS if not os.path.isfile(os.path.join(
            os.path.dirname(os.path.dirname(os.path.abspath(__file__))), h))]
        if missing:
            return f"LOGIC_HEADERS names files that do not exist: {missing}"
    return ""


# A program that shows whether orphans reach it: a child starts a grandchild and
# ends; the grandchild, orphaned, waits on a pipe until this program ends. Exits
# 7 when this program is not process 1 and has no child left to wait for (the
# orphan went to the namespace's first process), 3 otherwise.
ORPHAN_PROBE = r"""
import os
r, w = os.pipe()
child = os.fork()
if child == 0:
    if os.fork() == 0:
        os.close(w)
        os.read(r, 1)
        os._exit(0)
    os._exit(0)
os.close(r)
os.waitpid(child, 0)
try:
    os.waitpid(-1, os.WNOHANG)
    os._exit(3)
except ChildProcessError:
    os._exit(7 if os.getpid() != 1 else 3)
"""


def fence_self_test():
    """Runs ORPHAN_PROBE in the fence: empty when the probe's status (7) came
    back, or when the system refuses a PID namespace (said on standard error)."""
    fence = pid_fence()
    if not fence:
        print("note: no PID namespace here (unshare refused): the fence is not checked",
              file=sys.stderr)
        return ""
    done = subprocess.run(fence + [sys.executable, "-c", ORPHAN_PROBE], capture_output=True,
                          text=True, timeout=60)
    if done.returncode != 7:
        return (f"in the PID namespace the test program saw an orphan or ran as process 1 "
                f"(status {done.returncode}, want 7): {done.stderr.strip()}")
    return ""


# ---------------------------------------------------------------- sweep

class Interrupted(Exception):
    pass


def on_signal(signum, _frame):
    raise Interrupted(f"signal {signum}")


def git(*args, cwd):
    return subprocess.run(["git", *args], cwd=cwd, capture_output=True, text=True)


def diff_base(root, rev):
    """The commit `--diff rev` compares with: where HEAD's history left rev."""
    return git("merge-base", rev, "HEAD", cwd=root).stdout.strip()


def changed_files(root, base, logic=None):
    """The files of src/ added or changed since `base`: (those swept: the .cpp files and
    the headers with logic, `logic` or LOGIC_HEADERS; the others)."""
    logic = LOGIC_HEADERS if logic is None else logic
    names = git("diff", "--name-only", "--diff-filter=AM", base, "--", "src/",
                cwd=root).stdout.split()
    swept = lambda n: n.endswith(".cpp") or n in logic
    return ([n for n in names if swept(n)], [n for n in names if not swept(n)])


def changed_lines(root, path, rev):
    """Line numbers of `path` (new side) that `git diff rev` adds or changes."""
    out = git("diff", "-U0", rev, "--", path, cwd=root).stdout
    lines = set()
    for m in re.finditer(r"^@@ -\S+ \+(\d+)(?:,(\d+))? @@", out, re.M):
        start, count = int(m.group(1)), int(m.group(2) or 1)
        lines.update(range(start, start + count))
    return lines


# The namespace's first process: runs the command of its arguments as its
# child, reaps every process that ends up orphaned in the namespace (process 1
# inherits them), and ends with the command's status (128 + the signal for a
# command killed by one). Its end ends every process left in the namespace.
INIT = r"""
import os, sys
command = sys.argv[1:]
child = os.fork()
if child == 0:
    try:
        os.execvp(command[0], command)
    except OSError as e:
        sys.stderr.write(f"mutants: cannot run {command[0]}: {e}\n")
        os._exit(127)
while True:
    pid, status = os.wait()
    if pid == child:
        code = os.waitstatus_to_exitcode(status)
        sys.exit(code if code >= 0 else 128 - code)
"""


def pid_fence():
    """A prefix that runs the test program in a PID namespace of its own, as the
    child of the namespace's first process (INIT), and where it sees no other
    process. A mutant that turns a process group into -1 or 0 (kill(-1, ...)
    as root ends every process on the machine) then reaches only the test's own
    processes, and orphans go to INIT, never to the test program. Empty when
    the system refuses a namespace."""
    fence = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc",
             sys.executable, "-c", INIT]
    try:
        ok = subprocess.run(fence + ["true"], capture_output=True, timeout=30).returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        ok = False
    return fence if ok else []


def run_group(cmd, timeout, cwd):
    """Runs cmd in its own process group; returns (exit status or 'timeout', output)."""
    p = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                         start_new_session=True)
    try:
        out, _ = p.communicate(timeout=timeout)
        return p.returncode, out.decode(errors="replace")
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        out, _ = p.communicate()
        return "timeout", out.decode(errors="replace")
    except BaseException:
        try:
            os.killpg(p.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        p.wait()
        raise


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("files", nargs="*")
    ap.add_argument("--build", default="build", help="build folder (default: build)")
    ap.add_argument("--lines", help="only these lines, e.g. 40-80 or 12,40-45")
    ap.add_argument("--diff", metavar="REV", help="only the lines changed since HEAD left REV "
                    "(their merge base)")
    ap.add_argument("--max", type=int, help="stop after this many mutants in all")
    ap.add_argument("--filter", help="gtest filter for the test program")
    ap.add_argument("--layer", help="run test_LAYER instead of the file's own layer's program "
                    "(for a unit whose behaviour a higher layer's tests show)")
    ap.add_argument("-j", type=int, default=None,
                    help="ninja jobs (default: MARVEX_JOBS when set, else 3)")
    ap.add_argument("--timeout", type=float, help="test time-out in seconds "
                    "(default: 3 times the clean run, at least 20)")
    ap.add_argument("--headers", action="store_true", help="sweep every header with logic "
                    "(LOGIC_HEADERS), each with its layer's test program")
    ap.add_argument("--self-test", action="store_true", help="check the mutant generator")
    args = ap.parse_args()
    if args.j is None:
        jobs = os.environ.get("MARVEX_JOBS", "")
        if jobs and not re.fullmatch(r"[1-9][0-9]*", jobs):
            print(f"MARVEX_JOBS={jobs}: give a whole number of jobs, 1 or more", file=sys.stderr)
            sys.exit(2)
        args.j = int(jobs) if jobs else 3
    if args.self_test:
        return self_test()

    root = git("rev-parse", "--show-toplevel", cwd=os.getcwd()).stdout.strip()
    if not root:
        sys.exit("mutants: not inside a git work tree")
    base, at_head, left_out = None, False, []
    if args.diff:
        if git("rev-parse", "--verify", "--quiet", args.diff + "^{commit}",
               cwd=root).returncode != 0:
            sys.exit(f"mutants: --diff {args.diff}: no such commit")
        base = diff_base(root, args.diff)
        if not base:
            sys.exit(f"mutants: --diff {args.diff}: HEAD shares no history with it")
        at_head = base == git("rev-parse", "HEAD", cwd=root).stdout.strip()
    names = [os.path.relpath(os.path.abspath(f), root) for f in args.files]
    if args.headers:
        names += [h for h in LOGIC_HEADERS if h not in names]
    if not names:
        if not args.diff:
            ap.error("no files given (or --diff REV, to sweep the files changed since REV, or "
                     "--headers)")
        names, left_out = changed_files(root, base)
        print(f"--diff {args.diff}: {len(names)} .cpp file(s) and header(s) with logic of src/ "
              f"changed since {args.diff}"
              + (f" (since {base[:12]}, where HEAD left it)" if not at_head else "")
              + "".join(f"\n  {n}" for n in names)
              + "".join(f"\n  not swept: {n}: {left_alone(n)}" for n in left_out), flush=True)
    build = os.path.abspath(args.build)
    if args.layer and not os.path.isdir(os.path.join(root, "src", args.layer)):
        sys.exit(f"mutants: --layer {args.layer}: no such layer under src/")
    files = []
    for rel in names:
        parts = rel.split(os.sep)
        if parts[0] != "src" or len(parts) < 3:
            sys.exit(f"mutants: {rel}: not a file under src/<layer>/")
        if rel.endswith("Tabelas.h"):
            print(f"mutants: {rel}: a table file, skipped")
            continue
        if git("diff", "--quiet", "HEAD", "--", rel, cwd=root).returncode != 0:
            sys.exit(f"mutants: {rel} differs from git HEAD; commit or restore it first "
                     "(a sweep that was killed may have left a mutant in it)")
        files.append((rel, args.layer or LOGIC_HEADERS.get(rel) or parts[1]))

    # What to sweep: every file's mutants, chosen before any build.
    wanted_lines = None
    if args.lines:
        wanted_lines = set()
        for part in args.lines.split(","):
            a, _, b = part.partition("-")
            wanted_lines.update(range(int(a), int(b or a) + 1))
    plan = []
    left = args.max
    changed = 0
    for rel, layer in files:
        with open(os.path.join(root, rel), "rb") as fh:
            original = fh.read()
        wanted = wanted_lines
        if args.diff:
            touched = changed_lines(root, rel, base)
            wanted = touched if wanted is None else wanted & touched
            changed += len(wanted)
        mutants = generate(original.decode(), wanted)
        if left is not None:
            mutants = mutants[:max(left, 0)]
            left -= len(mutants)
        print(selection(rel, wanted, mutants, args.diff), flush=True)
        if mutants:
            plan.append((rel, layer, original, mutants))
    if not plan:
        print(nothing_to_sweep(args.diff, at_head, left_out, changed))
        return 0

    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(sig, on_signal)

    fence = pid_fence()
    if not fence:
        print("warning: no PID namespace for the test program (unshare refused); a mutant "
              "that signals the wrong process could reach any process this user may signal",
              file=sys.stderr)
    test_cmd = lambda layer: fence + [os.path.join(build, f"test_{layer}")] + (
        [f"--gtest_filter={args.filter}"] if args.filter else [])
    ninja = lambda layer: ["ninja", "-C", build, f"-j{args.j}", f"test_{layer}"]

    totals = [0, 0, 0, 0]   # mutants, killed, survived, build failures
    report = []
    try:
        for rel, layer, original, mutants in plan:
            path = os.path.join(root, rel)
            text = original.decode()
            status, out = run_group(ninja(layer), 1800, root)
            if status != 0:
                sys.exit(f"mutants: the clean build of test_{layer} fails:\n{out[-3000:]}")
            began = time.monotonic()
            status, out = run_group(test_cmd(layer), 900, root)
            clean = time.monotonic() - began
            if status != 0:
                sys.exit(f"mutants: test_{layer} fails before any mutant:\n{out[-3000:]}")
            timeout = args.timeout or max(20.0, 3 * clean)
            print(f"{rel}: {len(mutants)} mutants, clean run {clean:.1f} s, "
                  f"time-out {timeout:.0f} s", flush=True)

            counts = [0, 0, 0, 0]
            try:
                for k, m in enumerate(mutants, start=1):
                    with open(path, "w") as fh:
                        fh.write(apply(text, m))
                    status, out = run_group(ninja(layer), 1800, root)
                    if status != 0:
                        verdict = "build failed"
                        counts[3] += 1
                    else:
                        status, out = run_group(test_cmd(layer), timeout, root)
                        counts[0] += 1
                        if status == 0:
                            verdict = "SURVIVED"
                            counts[2] += 1
                            report.append(survivor(rel, text, m))
                        else:
                            verdict = "killed" + (" (time-out)" if status == "timeout" else "")
                            counts[1] += 1
                    print(f"  [{k}/{len(mutants)}] {place(rel, m)} {m[4]}: {verdict}", flush=True)
            finally:
                with open(path, "wb") as fh:
                    fh.write(original)
            print(f"{rel}: {counts[0]} mutants, {counts[1]} killed, {counts[2]} survived, "
                  f"{counts[3]} did not build", flush=True)
            totals = [t + c for t, c in zip(totals, counts)]
    except Interrupted as e:
        print(f"mutants: interrupted ({e}); the file is restored", file=sys.stderr)
        return 130
    finally:
        # Leave the build folder matching the restored sources.
        for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, signal.SIG_IGN)
        for layer in sorted({layer for _, layer, _, _ in plan}):
            subprocess.run(ninja(layer), cwd=root, capture_output=True)

    print("\nsurvivors:" if report else "\nno survivors")
    for line in report:
        print("  " + line)
    score = f"{100.0 * totals[1] / totals[0]:.0f}%" if totals[0] else "-"
    print(f"total: {totals[0]} mutants, {totals[1]} killed, {totals[2]} survived "
          f"({score} killed), {totals[3]} did not build")
    return 0


if __name__ == "__main__":
    sys.exit(main())
