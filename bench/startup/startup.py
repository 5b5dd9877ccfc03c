#!/usr/bin/env python3
"""Start-up of the program as a whole process, beside the floor: a bare Qt window.

    startup.py --bare BAREWINDOW --program VESSMARK --campaign CORE.vw3 [--campaign BIG.vw3 ...]
               [--runs 15]

Each start is timed from just before the program is executed to the first turn of its event loop
with the main window shown (the program prints that moment when VESSMARK_QUIT_ON_START is set,
then ends). Runs of all subjects are interleaved so a change in the machine's load touches them
alike; the medians are printed with their ratios and each subject's peak memory. Every start of
the program opens its campaign as the last campaign used, with settings in a fresh folder.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def start(command, env):
    begin = time.monotonic_ns()  # CLOCK_MONOTONIC, as the program prints it
    proc = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = proc.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(proc.pid, 0)
    proc.returncode = os.waitstatus_to_exitcode(status)
    turn = [line for line in out.splitlines() if line.startswith("first-turn ")]
    if proc.returncode != 0 or not turn:
        sys.exit(f"{command[0]} did not reach its first event-loop turn (exit {proc.returncode})")
    return (int(turn[-1].split()[1]) - begin) / 1e6, usage.ru_maxrss * 1024 / 1e6  # ms, MB


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--bare", required=True)
    ap.add_argument("--program", required=True)
    ap.add_argument("--campaign", action="append", required=True)
    ap.add_argument("--runs", type=int, default=15)
    args = ap.parse_args()

    base = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
                VESSMARK_QUIT_ON_START="1")
    with tempfile.TemporaryDirectory() as home:
        subjects = [("bare Qt window", [args.bare], dict(base), None)]
        for i, campaign in enumerate(args.campaign):
            config = os.path.join(home, f"config{i}")
            os.makedirs(config)
            with open(os.path.join(config, "Vessmark3e.conf"), "w") as f:
                f.write(f"[General]\nlastcampaign={os.path.abspath(campaign)}\nMainWidth=1024\nMainHeight=768\n")
            env = dict(base, XDG_CONFIG_HOME=config, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"))
            name = os.path.splitext(os.path.basename(campaign))[0]
            subjects.append((name, [args.program, "nosplash"], env, campaign))

        for _, command, env, _ in subjects:  # warm the file cache
            start(command, env)
        times = {s[0]: [] for s in subjects}
        memory = {s[0]: 0.0 for s in subjects}
        for _ in range(args.runs):
            for name, command, env, _ in subjects:
                ms, mb = start(command, env)
                times[name].append(ms)
                memory[name] = max(memory[name], mb)

    median = {name: statistics.median(t) for name, t in times.items()}
    floor = median[subjects[0][0]]
    first = subjects[1][0]
    print(f"{args.runs} interleaved runs each, medians; the start is exec to the first event-loop turn")
    for i, (name, _, _, campaign) in enumerate(subjects):
        line = f"{name:24} {median[name]:8.1f} ms  (min {min(times[name]):.1f})  peak {memory[name]:6.1f} MB"
        if i == 1:
            line += f"  = {median[name] / floor:.2f} x the bare window"
        elif i > 1:
            line += f"  = {median[name] / median[first]:.2f} x {first}"
        if campaign:
            size = os.path.getsize(campaign) / 1e6
            line += f"; file {size:.1f} MB, peak = {memory[name] / size:.2f} x the file"
        print(line)


if __name__ == "__main__":
    sys.exit(main())
