#!/usr/bin/env python3
"""Runs Google Benchmark programs side by side: one repetition of each in turn, pinned to the
same cores, and prints the median CPU time of every benchmark per program.

    bench/interleave.py --rounds 7 --cores 2 --filter 'RawParse|ListFromJson' \\
        before=/tmp/bench_codec.old after=build/bench/bench/bench_codec

Interleaving keeps a change in the machine's load from landing on one side only; the medians
and the ratio of each benchmark to the one named by --base (also as the median of each round's
own ratio) are what docs/performance.md quotes.
"""
import argparse
import json
import statistics
import subprocess
import sys


def run_once(program, cores, bench_filter, min_time):
    command = ["taskset", "-c", cores, program, "--benchmark_format=json",
               f"--benchmark_min_time={min_time}"]
    if bench_filter:
        command.append(f"--benchmark_filter={bench_filter}")
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    times = {}
    for row in json.loads(out)["benchmarks"]:
        name = row["name"].split("/")[0]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[row["time_unit"]]
        times[name] = row["cpu_time"] * scale
    return times


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("programs", nargs="+", help="label=path of a benchmark program")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--cores", default="2")
    parser.add_argument("--filter", default="")
    parser.add_argument("--min-time", default="0.5")
    parser.add_argument("--base", default="", help="benchmark the others are divided by")
    parser.add_argument("--samples", default="", help="file to keep every round's times in (JSON)")
    args = parser.parse_args()

    programs = [p.split("=", 1) for p in args.programs]
    samples = {label: {} for label, _ in programs}
    for round_ in range(args.rounds):
        for label, path in programs:
            for name, ms in run_once(path, args.cores, args.filter, args.min_time).items():
                samples[label].setdefault(name, []).append(ms)
        print(f"round {round_ + 1} of {args.rounds}", file=sys.stderr)

    if args.samples:
        with open(args.samples, "w") as out:
            json.dump(samples, out, indent=1)

    for label, _ in programs:
        medians = {name: statistics.median(v) for name, v in samples[label].items()}
        base = medians.get(args.base) if args.base else None
        print(f"== {label} (median of {args.rounds}, CPU ms)")
        for name, ms in medians.items():
            ratio = ""
            if base:
                # The median of each round's own ratio: a round slowed by the machine's load
                # slows both sides of it.
                per_round = [a / b for a, b in zip(samples[label][name], samples[label][args.base])]
                ratio = f"  {ms / base:.2f}x {args.base} (per round {statistics.median(per_round):.2f}x)"
            spread = f"{min(samples[label][name]):.1f}-{max(samples[label][name]):.1f}"
            print(f"{name:32} {ms:9.1f}  ({spread}){ratio}")


if __name__ == "__main__":
    main()
