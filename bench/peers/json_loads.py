#!/usr/bin/python3
"""The peer of bench_books_year's Decode/1: Python's json.loads of the same year's sales reply
(the file bench_books_year --peers writes), the way a Python client would read it. Prints
{"ms": N}, the median of five loads after one unmeasured load.

    bench/peers/json_loads.py year.json
"""
import json
import statistics
import sys
import time


def main():
    with open(sys.argv[1], "rb") as f:
        text = f.read()
    json.loads(text)
    runs = []
    for _ in range(5):
        start = time.perf_counter()
        json.loads(text)
        runs.append((time.perf_counter() - start) * 1e3)
    json.dump({"ms": statistics.median(runs)}, sys.stdout)


main()
