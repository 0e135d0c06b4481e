#!/usr/bin/env python3
"""The game's start, idle and quit beside a plain SDL2 title screen.

Runs the game and tools/bench/PlainTitle.cpp (built as plain-title) as whole
processes, alternating, on one virtual display (Xvfb) and one sound server
(PulseAudio with a null sink), and prints each figure of both and their ratio:

  first_frame_ms       process start to the first presented frame
  peak_rss_mb          peak memory (VmHWM) over the first 5 s
  idle_cpu_pct         CPU of the settled title with music, % of one core
  idle_wakeups_per_s   context switches of all threads at the title, sound off
  quit_ms              SIGTERM to the process's exit
  finger_cpu_pct       CPU of case 1 with its pointing finger (game only)

and, the game only, its peak memory (VmHWM) while it plays itself at 20
times real speed (--autoplay), each read as the case after the last one
named opens, so that the last case-closed screen is in:

  autoplay_peak_mb     the forty cases, from a fresh start to case 40 closed
  one_case_peak_mb     from the title, one case with the cases before it
                       cleared: the title plus one case. Measured for each
                       of --cases (the two-picture ones, the heaviest) and
                       the highest of them taken
  autoplay_ratio       the two, which stays at 1 or below while nothing one
                       case leaves behind piles up under the next

Both runs of a case play it alike: the autoplay draws each attempt's choices
(a wrong answer, a retry, the bought answer) from the run's seed, the case
and the attempt, not on from the cases before it, and its taps follow the
case player's table; so the long run and the run that starts at case N tap,
answer and hear the same things in case N, and load the same pictures and
sounds for it.

Last figures (3 runs each, 720x1280, PulseAudio null sink, on a machine
shared with other builds, so that first_frame_ms moves with its load; the
ratio to the plain title is the figure to compare):

  first_frame_ms       game 100.2  plain 194.4  ratio 0.52 (0.51 before, same load)
  peak_rss_mb          game  43.8  plain 115.6  ratio 0.38
  idle_cpu_pct         game   0.50 plain   1.20 ratio 0.42
  idle_wakeups_per_s   game   0.30 plain   0.00
  quit_ms              game  31.9  plain 165.0  ratio 0.19
  finger_cpu_pct       game  38.3
  autoplay_peak_mb     78.9 (78.9 78.9 79.0), was 80.3
  one_case_peak_mb     78.1 (cases 10, 20, 30, 40: 78.1 77.7 78.0 78.0)
  autoplay_ratio       1.01, was 1.02

What the long run still holds above the one-case run when its heaviest case
loads (heaptrack at the peak): the previous case's closing jingle, which at
20 times speed still sounds (in real time) while the next case's pictures
are decoded (0.46 MB), and 0.4 MB more of drawn text lines.

Usage: against_plain.py [--build build] [--runs 3] [--size 720x1280]
                        [--cases 10,20,30,40] [--autoplay-only | --no-autoplay]
The figures are medians over the runs. Needs Xvfb and pulseaudio (the
project's setup script installs them); without pulseaudio the sound runs on
SDL's dummy driver and the figures say so.
"""
import argparse
import os
import shutil
import select
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

SETTLE_S = 5.0    # start-up, splash and title fade-in are over by then
WINDOW_S = 10.0   # how long the idle figures are averaged over


def ticks():
    return os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """utime + stime of every thread of pid, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks()


def switches(pid):
    """Context switches of every thread of pid, voluntary and not."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass
    return total


def peak_rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Services:
    """A private Xvfb and PulseAudio for the runs, stopped on exit."""

    def __init__(self, size):
        self.dir = tempfile.mkdtemp(prefix="zv-bench-")
        self.procs = []
        self.env = dict(os.environ)
        w, h = size.split("x")
        display = ":%d" % (70 + os.getpid() % 200)
        self.procs.append(subprocess.Popen(["Xvfb", display, "-screen", "0", f"{int(w) + 64}x{int(h) + 64}x24",
                                            "-nolisten", "tcp"], stderr=subprocess.DEVNULL))
        self.env["DISPLAY"] = display
        self.sound = "pulseaudio"
        if shutil.which("pulseaudio"):
            sock = os.path.join(self.dir, "native")
            penv = dict(self.env, XDG_RUNTIME_DIR=self.dir, HOME=self.dir)
            self.procs.append(subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                 "--load=module-null-sink sink_name=null",
                 f"--load=module-native-protocol-unix socket={sock} auth-anonymous=1"],
                env=penv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            self.env["PULSE_SERVER"] = "unix:" + sock
            self.env["SDL_AUDIODRIVER"] = "pulseaudio"
            for _ in range(100):
                if os.path.exists(sock):
                    break
                time.sleep(0.05)
        else:
            self.sound = "dummy"
            self.env["SDL_AUDIODRIVER"] = "dummy"
        self.env.pop("SDL_VIDEODRIVER", None)
        time.sleep(0.5)

    def stop(self):
        for p in self.procs:
            p.terminate()
        for p in self.procs:
            p.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def make_progress(folder, sound_on, cleared=0):
    """A progress file as the game writes it: title reached before, sound on or
    off, and (with `cleared`) the tutorial seen and cases 1 to `cleared` closed."""
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "progress.db"))
    db.execute("CREATE TABLE IF NOT EXISTS kv ( key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID")
    db.execute("INSERT OR REPLACE INTO kv VALUES ('SOUND_CONFIG', ?)", (0 if sound_on else 1,))
    if cleared:
        db.execute("INSERT OR REPLACE INTO kv VALUES ('TUTORIAL_PLAY', 1)")
    for stage in range(1, cleared + 1):
        db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?)", ("STAGE_CLEAR_KEY_%02d" % stage, stage))
    db.commit()
    db.close()


def run(cmd, env, measure):
    """Starts cmd, lets measure(pid, proc) take its figures, then asks it to quit
    (SIGTERM) and times the exit. Returns measure's figures plus quit_ms."""
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    figures = {}
    ready, _, _ = select.select([proc.stdout], [], [], 20)
    line = proc.stdout.readline() if ready else ""
    if line.startswith("first_frame_ms"):
        figures["first_frame_ms"] = float(line.split()[1])
    figures.update(measure(proc.pid))
    t0 = time.monotonic()
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(timeout=20)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    figures["quit_ms"] = (time.monotonic() - t0) * 1000
    return figures


def idle(pid):
    time.sleep(SETTLE_S)
    out = {"peak_rss_mb": peak_rss_mb(pid)}
    c0, s0, t0 = cpu_seconds(pid), switches(pid), time.monotonic()
    time.sleep(WINDOW_S)
    dt = time.monotonic() - t0
    out["cpu_pct"] = (cpu_seconds(pid) - c0) / dt * 100
    out["wakeups_per_s"] = (switches(pid) - s0) / dt
    return out


AUTOPLAY_LIMIT_S = 600  # the forty cases take about 150 s at 20 times real speed


def autoplay_peak_mb(cmd, env, last_case):
    """Runs cmd (an --autoplay run) until the case after `last_case` closed
    opens, then stops it; returns its peak memory then, or nan when it never
    got there (the autoplay's last lines go to standard error)."""
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    peak, closed, lines = float("nan"), False, []
    deadline = time.monotonic() + AUTOPLAY_LIMIT_S
    try:
        while time.monotonic() < deadline:
            ready, _, _ = select.select([proc.stdout], [], [], 1)
            if not ready:
                continue
            line = proc.stdout.readline()
            if not line:
                break
            lines = (lines + [line.strip()])[-5:]
            if line.startswith("autoplay: case-closed %02d" % last_case):
                closed = True
            elif closed and line.startswith("autoplay: stage"):
                peak = peak_rss_mb(proc.pid)
                break
    finally:
        proc.kill()
        proc.wait()
    if peak != peak:
        print("autoplay did not get past case %d; its last lines:" % last_case, *lines, sep="\n  ", file=sys.stderr)
    return peak


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--runs", type=int, default=3)
    ap.add_argument("--size", default="720x1280")
    ap.add_argument("--cases", default="10,20,30,40", help="the cases of one_case_peak_mb, comma-separated")
    which = ap.add_mutually_exclusive_group()
    which.add_argument("--autoplay-only", action="store_true", help="only the autoplay's memory figures")
    which.add_argument("--no-autoplay", action="store_true", help="no autoplay figures (they take minutes)")
    args = ap.parse_args()
    cases = [int(c) for c in args.cases.split(",")]
    game = os.path.join(args.build, "app", "zelvantis")
    plain = os.path.join(args.build, "app", "plain-title")
    assets = os.path.join(args.build, "assets")
    track = os.path.join(args.build, "app", "plain-title.ogg")
    font = subprocess.run(["fc-match", "-f", "%{file}", "Noto Sans CJK JP"], capture_output=True, text=True).stdout
    services = Services(args.size)
    work = tempfile.mkdtemp(prefix="zv-bench-data-")
    results = {"game": {}, "plain": {}}

    def add(who, key, value):
        results[who].setdefault(key, []).append(value)

    try:
        for r in range(args.runs):
            if not args.no_autoplay:
                for key, cleared, last in [(f"case_{c:02d}_peak_mb", c - 1, c) for c in cases] + \
                                          [("autoplay_peak_mb", 0, 40)]:
                    data = os.path.join(work, f"r{r}-{key}")
                    make_progress(data, True, cleared)
                    cmd = [game, "--size", args.size, "--data", data, "--assets", assets,
                           "--autoplay", str(r + 1), "--speed", "20"]
                    add("game", key, autoplay_peak_mb(cmd, services.env, last))
                add("game", "one_case_peak_mb", max(results["game"][f"case_{c:02d}_peak_mb"][-1] for c in cases))
            if args.autoplay_only:
                continue
            for who in ("plain", "game"):
                for sound in (True, False):
                    if who == "game":
                        data = os.path.join(work, f"r{r}-{sound}")
                        make_progress(data, sound)
                        cmd = [game, "--size", args.size, "--data", data, "--assets", assets, "--report-first-frame"]
                    else:
                        cmd = [plain, os.path.join(assets, "UI", "title_bg.png"), font, track, "--size", args.size]
                        if not sound:
                            cmd.append("--silent")
                    f = run(cmd, services.env, idle)
                    if sound:
                        add(who, "first_frame_ms", f.get("first_frame_ms", float("nan")))
                        add(who, "peak_rss_mb", f["peak_rss_mb"])
                        add(who, "idle_cpu_pct", f["cpu_pct"])
                        add(who, "quit_ms", f["quit_ms"])
                    else:
                        add(who, "idle_wakeups_per_s", f["wakeups_per_s"])
            # Case 1 with the pointing finger on screen (the game only).
            data = os.path.join(work, f"r{r}-finger")
            make_progress(data, True)
            cmd = [game, "--size", args.size, "--data", data, "--assets", assets, "--report-first-frame",
                   "--open-case", "1"]
            f = run(cmd, services.env, idle)
            add("game", "finger_cpu_pct", f["cpu_pct"])
    finally:
        services.stop()
        shutil.rmtree(work, ignore_errors=True)

    print(f"# {args.runs} runs each, alternating, {args.size}, sound through {services.sound}")
    if not args.autoplay_only:
        for key in ("first_frame_ms", "peak_rss_mb", "idle_cpu_pct", "idle_wakeups_per_s", "quit_ms"):
            g = statistics.median(results["game"][key])
            p = statistics.median(results["plain"][key])
            ratio = g / p if p else float("nan")
            print(f"{key:20s} game {g:9.2f}  plain {p:9.2f}  ratio {ratio:5.2f}")
        print(f"{'finger_cpu_pct':20s} game {statistics.median(results['game']['finger_cpu_pct']):9.2f}")
    if not args.no_autoplay:
        whole = statistics.median(results["game"]["autoplay_peak_mb"])
        one = statistics.median(results["game"]["one_case_peak_mb"])
        print(f"{'autoplay_peak_mb':20s} game {whole:9.2f}   runs " +
              " ".join(f"{v:.1f}" for v in results["game"]["autoplay_peak_mb"]))
        for c in cases:
            key = f"case_{c:02d}_peak_mb"
            print(f"{key:20s} game {statistics.median(results['game'][key]):9.2f}   runs " +
                  " ".join(f"{v:.1f}" for v in results["game"][key]))
        print(f"{'one_case_peak_mb':20s} game {one:9.2f}   (the highest case of each run)")
        print(f"{'autoplay_ratio':20s} game {whole / one if one else float('nan'):9.2f}")


if __name__ == "__main__":
    sys.exit(main())
