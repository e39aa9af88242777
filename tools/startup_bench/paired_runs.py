"""Runs two commands alternately, each ended at its first frame by the preloaded SHIM, and
prints median wall time and peak memory of each and their ratios (for the time, the median
of the ratios of runs side by side).
Usage: paired_runs.py SHIM RUNS LABEL -- PROGRAM ARGS... -- FLOOR ARGS..."""
import os
import statistics
import subprocess
import sys
import time


def run_once(command, env):
    start = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{command[0]} ended with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def main():
    shim, runs, label = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    rest = sys.argv[5:]
    split = rest.index("--")
    program, floor = rest[:split], rest[split + 1:]
    env = dict(os.environ, LD_PRELOAD=shim)
    results = {"program": [], "floor": []}
    run_once(program, env)  # warms the file cache; not counted
    run_once(floor, env)
    for _ in range(runs):
        results["program"].append(run_once(program, env))
        results["floor"].append(run_once(floor, env))
    median = {name: (statistics.median(t for t, _ in values),
                     statistics.median(m for _, m in values))
              for name, values in results.items()}
    (p_time, p_mem), (f_time, f_mem) = median["program"], median["floor"]
    # Each run against the one beside it, so that a machine whose speed drifts moves both.
    pair_ratio = statistics.median(
        p / f for (p, _), (f, _) in zip(results["program"], results["floor"]))
    print(f"{label}: first frame {p_time:.1f} ms vs {f_time:.1f} ms "
          f"= {pair_ratio:.2f}x; peak memory {p_mem:.1f} MB vs {f_mem:.1f} MB "
          f"= {p_mem / f_mem:.2f}x (medians of {runs} alternating runs; the time ratio "
          f"the median of each pair's)")

if __name__ == "__main__":
    main()
