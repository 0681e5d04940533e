#!/usr/bin/env python3
"""The compile database and precompiled headers that scripts/lint gives clang-tidy.

database BUILD LINTDIR TEXT   writes LINTDIR/compile_commands.json from BUILD's: sanitizer flags
                              dropped (they change nothing here), each unit of a unity batch with
                              the batch's command, and the build's precompiled header of each
                              tier (GCC's, or clang-14's: clang-16 reads neither) replaced by clang's (TEXT=0) or by its header
                              included as text (TEXT=1, the slow reference).
headers LINTDIR JOBS FILE...  builds the clang precompiled headers that FILE... use, with the
                              flags of the target that builds each for GCC; one still current
                              (same command, no dependency newer) is kept.
"""
import json
import os
import pathlib
import re
import shlex
import shutil
import subprocess
import sys

TIER = re.compile(r"-include (\S+/CMakeFiles/([A-Za-z0-9_]+)\.dir/cmake_pch\.hxx)")
ANCHOR = re.compile(r"/CMakeFiles/([A-Za-z0-9_]+)\.dir/pch_anchor\.cpp\.o ")


# A clang build names its own precompiled header beside the header; seen as GCC's form, the same
# tier is found and its clang-16 header used instead (clang-14's cannot be read by clang-16).
CLANG_PCH = re.compile(r"-Xclang -include-pch -Xclang \S+\.pch -Xclang -include -Xclang (\S+)")


def cleaned(command):
    command = CLANG_PCH.sub(r"-include \1", command)
    command = re.sub(r" -f(no-)?sanitize(-recover)?=\S+", "", command)
    return command.replace(" -Wno-subobject-linkage", "")


def database(build, target, text):
    entries = json.load(open(pathlib.Path(build) / "compile_commands.json"))
    out, tiers = [], {}
    for entry in entries:
        anchor = ANCHOR.search(entry["command"])
        if anchor:
            tiers[anchor.group(1)] = entry
        command = cleaned(entry["command"])
        m = TIER.search(command)
        if m:
            header, tier = m.group(1), m.group(2)
            if text:
                copy = target / (tier + ".hxx")
                if not copy.exists() or copy.read_bytes() != pathlib.Path(header).read_bytes():
                    shutil.copyfile(header, copy)
                command = command.replace(m.group(0), f"-include {copy}")
            else:
                command = command.replace(m.group(0), f"-include-pch {target / (tier + '.pch')}")
        units = [entry["file"]]
        if re.search(r"/Unity/unity_\w+_cxx\.cxx$", entry["file"]):
            units = re.findall(r'^#include "([^"]+)"$', open(entry["file"]).read(), re.M)
        for unit in units:
            out.append({"directory": entry["directory"], "file": unit,
                        "command": command.replace(entry["file"], unit)})
    json.dump(out, open(target / "compile_commands.json", "w"), indent=0)
    commands = {}
    for tier, entry in tiers.items():
        args = shlex.split(cleaned(entry["command"]))
        args[0] = "clang++-16"
        header = args[args.index("-include") + 1]
        for flag in ("-o", "-c", "-include"):
            i = args.index(flag)
            del args[i:i + 2]
        pch = target / (tier + ".pch")
        args = [a for a in args if a != "-Winvalid-pch"]
        args += ["-Wno-pragma-system-header-outside-header", "-x", "c++-header", header,
                 "-o", str(pch), "-MD", "-MF", str(pch) + ".d"]
        commands[tier] = {"directory": entry["directory"], "arguments": args, "pch": str(pch)}
    json.dump(commands, open(target / "headers.json", "w"), indent=1)


def current(tier):
    pch = pathlib.Path(tier["pch"])
    stamp = pathlib.Path(tier["pch"] + ".command")
    depfile = pathlib.Path(tier["pch"] + ".d")
    if not (pch.exists() and stamp.exists() and depfile.exists()):
        return False
    if stamp.read_text() != json.dumps(tier["arguments"]):
        return False
    made = pch.stat().st_mtime
    text = depfile.read_text().replace("\\\n", " ")
    deps = shlex.split(text.split(":", 1)[1]) if ":" in text else []
    return all(os.path.exists(d) and os.stat(d).st_mtime <= made for d in deps)


def headers(target, jobs, files):
    tiers = json.load(open(target / "headers.json"))
    entries = json.load(open(target / "compile_commands.json"))
    wanted = {os.path.abspath(f) for f in files}
    used = set()
    for entry in entries:
        if entry["file"] in wanted:
            m = re.search(r"-include-pch \S+/([A-Za-z0-9_]+)\.pch", entry["command"])
            if m:
                used.add(m.group(1))
    stale = [tiers[t] for t in sorted(used) if not current(tiers[t])]
    failed = False
    while stale:
        batch, stale = stale[:jobs], stale[jobs:]
        runs = [(tier, subprocess.Popen(["nice"] + tier["arguments"], cwd=tier["directory"]))
                for tier in batch]
        for tier, run in runs:
            if run.wait() == 0:
                pathlib.Path(tier["pch"] + ".command").write_text(json.dumps(tier["arguments"]))
            else:
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    if sys.argv[1] == "database":
        database(sys.argv[2], pathlib.Path(sys.argv[3]), sys.argv[4] == "1")
    else:
        sys.exit(headers(pathlib.Path(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]))
