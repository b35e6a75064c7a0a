#!/usr/bin/env python3
"""Soak of the real media engine: starts a program many times on private X displays with no sound
device (mpv's real output list, no MEDIA_NULL_OUTPUT), acts on it as a learner and ends it, and
counts what went wrong.

  bench/media_soak.py lumeno|Didede --tree build/checked/run/lumeno --runs 50 --jobs 4 \
      [--plan steps|show] [--out DIR]

Plans:
  steps  sentence stepping, seeks, continuous play over a lesson change, then the exit
         (the window manager's close, or SIGTERM on every third run);
  show   start with no D-Bus session bus and check that the window shows; then SIGTERM.

Per run it records: the window shown (and after how long), every step answered (the program's
window keeps answering: xdotool reads its name within 5 s), the time from the exit request to the
program's end, and the exit status. A run whose window never shows, that stops answering, or that
does not end within 20 s is a hang (it is then killed). Exits over the bound (2 s after the
request, plus the saves) are counted apart. One summary line at the end; a line per run in
OUT/runs.txt.
"""
import argparse
import concurrent.futures
import os
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))

WM_CLOSE_C = r"""
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char **argv) {
    Display *d = XOpenDisplay(NULL);
    if (!d || argc != 2) return 1;
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
"""

# Whether the program's UI thread answers: a _NET_WM_PING sent to its window comes back to the root
# window once the toolkit has handled it on the UI thread. Exit status 0: answered within the time.
WM_PING_C = r"""
#include <X11/Xlib.h>
#include <stdlib.h>
#include <sys/time.h>
int main(int argc, char **argv) {
    Display *d = XOpenDisplay(NULL);
    if (!d || argc != 3) return 2;
    Window w = (Window)strtoul(argv[1], NULL, 0), root = DefaultRootWindow(d);
    long ms = atol(argv[2]);
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom ping = XInternAtom(d, "_NET_WM_PING", False);
    XSelectInput(d, root, SubstructureNotifyMask);
    XEvent e = {0};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)ping;
    e.xclient.data.l[1] = 4242;
    e.xclient.data.l[2] = (long)w;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
    struct timeval start, now;
    gettimeofday(&start, NULL);
    for (;;) {
        while (XPending(d)) {
            XEvent r;
            XNextEvent(d, &r);
            if (r.type == ClientMessage && (Atom)r.xclient.data.l[0] == ping &&
                r.xclient.data.l[1] == 4242) return 0;
        }
        gettimeofday(&now, NULL);
        if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_usec - start.tv_usec) / 1000 > ms) return 1;
        struct timeval pause = {0, 5000};
        select(0, NULL, NULL, NULL, &pause);
    }
}
"""

# The learner's steps, as (action, argument) on the program's largest window; X,Y from its top-left
# corner. Filled in from the programs' screens.
PLANS = {
    "lumeno": [],
    "Didede": [],
}


def start_display(n):
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=f":{n}")
    for _ in range(100):
        if subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                          capture_output=True).returncode == 0:
            return xvfb, env
        time.sleep(0.1)
    xvfb.kill()
    raise RuntimeError(f"display :{n} did not start")


def run_cmd(cmd, env, timeout=5):
    try:
        return subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return None


def largest_window(env, pid):
    r = run_cmd(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", ""], env)
    best = None
    for w in (r.stdout.split() if r else []):
        g = run_cmd(["xdotool", "getwindowgeometry", "--shell", w], env)
        if not g:
            continue
        d = dict(line.split("=", 1) for line in g.stdout.split() if "=" in line)
        area = int(d.get("WIDTH", 0)) * int(d.get("HEIGHT", 0))
        if int(d.get("WIDTH", 0)) >= 300 and (best is None or area > best[0]):
            best = (area, w, int(d.get("X", 0)), int(d.get("Y", 0)))
    return best


def answers(env, window, pinger):
    """The program's UI thread handles its window: a ping comes back within 5 s."""
    r = run_cmd([pinger, window, "5000"], env, timeout=10)
    return r is not None and r.returncode == 0


def one_run(args, index, display, closer, pinger):
    program = args.program
    work = tempfile.mkdtemp(prefix=f"soak-{program}-{index}-")
    tree = os.path.join(work, "tree")
    shutil.copytree(args.tree, tree, symlinks=True)
    folder = tree if program == "lumeno" else os.path.join(tree, "点读")
    exe = os.path.join(folder, program)
    runtime = os.path.join(work, "runtime")
    os.mkdir(runtime, 0o700)
    xvfb, env = start_display(display)
    env = dict(env, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime, HOME=os.path.join(work, "home"))
    os.makedirs(env["HOME"], exist_ok=True)
    env.pop("MEDIA_NULL_OUTPUT", None)
    env.pop("MEDIA_VIDEO_OUTPUT", None)
    if args.plan == "show":
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env["ASAN_OPTIONS"] = "detect_leaks=0:abort_on_error=1:intercept_tls_get_addr=0"
    log = open(os.path.join(work, "program.log"), "w")
    started = time.time()
    proc = subprocess.Popen([exe], cwd=folder, env=env, stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)
    result = {"run": index, "shown": None, "hang": "", "exit_ms": None, "status": None}
    try:
        win = None
        while time.time() - started < 60:
            win = largest_window(env, proc.pid)
            if win or proc.poll() is not None:
                break
            time.sleep(0.2)
        if not win:
            result["hang"] = "no window" if proc.poll() is None else f"ended {proc.returncode}"
            return result
        result["shown"] = round(time.time() - started, 2)
        _, window, ox, oy = win
        time.sleep(1.5)  # the start-up's last steps
        if not answers(env, window, pinger):
            result["hang"] = "window shown, not answering"
            return result
        if args.plan == "steps":
            for action, arg in PLANS[program]:
                if action == "wait":
                    time.sleep(arg)
                    continue
                w = largest_window(env, proc.pid)
                if w:
                    _, window, ox, oy = w
                if action == "click":
                    run_cmd(["xdotool", "mousemove", str(ox + arg[0]), str(oy + arg[1]), "click", "1"], env)
                elif action == "key":
                    run_cmd(["xdotool", "key"] + arg.split(), env)
                time.sleep(0.3)
                if proc.poll() is not None:
                    result["hang"] = f"ended early {proc.returncode}"
                    return result
                if not answers(env, window, pinger):
                    result["hang"] = f"not answering after {action} {arg}"
                    return result
        # The exit: the window manager's close (every third run: SIGTERM, a session's end).
        asked = time.time()
        if args.plan == "show" or index % 3 == 2:
            os.kill(proc.pid, signal.SIGTERM)
        else:
            main = largest_window(env, proc.pid)
            if main:
                run_cmd([closer, main[1]], env)
        try:
            proc.wait(timeout=20)
            result["exit_ms"] = int((time.time() - asked) * 1000)
            result["status"] = proc.returncode
        except subprocess.TimeoutExpired:
            result["hang"] = "did not end"
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGKILL)
            proc.wait()
        else:
            try:
                os.killpg(proc.pid, signal.SIGKILL)  # anything it forked
            except ProcessLookupError:
                pass
        xvfb.kill()
        xvfb.wait()
        log.close()
        if not result["hang"] and not args.keep:
            shutil.rmtree(work, ignore_errors=True)
        else:
            result["work"] = work
    return result


def main():
    p = argparse.ArgumentParser()
    p.add_argument("program", choices=["lumeno", "Didede"])
    p.add_argument("--tree", required=True)
    p.add_argument("--runs", type=int, default=50)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--plan", choices=["steps", "show"], default="steps")
    p.add_argument("--out", default=None)
    p.add_argument("--first-display", type=int, default=700)
    p.add_argument("--bound-ms", type=int, default=2000)
    p.add_argument("--keep", action="store_true")
    args = p.parse_args()
    out = args.out or tempfile.mkdtemp(prefix=f"soak-{args.program}-")
    os.makedirs(out, exist_ok=True)
    closer = os.path.join(out, "wm-close")
    src = closer + ".c"
    with open(src, "w") as f:
        f.write(WM_CLOSE_C)
    subprocess.run(["cc", "-o", closer, src, "-lX11"], check=True)
    pinger = os.path.join(out, "wm-ping")
    with open(pinger + ".c", "w") as f:
        f.write(WM_PING_C)
    subprocess.run(["cc", "-o", pinger, pinger + ".c", "-lX11"], check=True)
    results = []
    with open(os.path.join(out, "runs.txt"), "w") as lines, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        # One run per display at a time: a run takes a free display and gives it back.
        displays = queue.Queue()
        for n in range(args.jobs):
            displays.put(args.first_display + n)

        def with_display(i):
            n = displays.get()
            try:
                return one_run(args, i, n, closer, pinger)
            finally:
                displays.put(n)

        futures = [pool.submit(with_display, i) for i in range(args.runs)]
        for fut in futures:
            r = fut.result()
            results.append(r)
            lines.write(repr(r) + "\n")
            lines.flush()
    hangs = [r for r in results if r["hang"]]
    over = [r for r in results if r["exit_ms"] is not None and r["exit_ms"] > args.bound_ms + 3000]
    bad_status = [r for r in results if r["status"] not in (None, 0)]
    exits = sorted(r["exit_ms"] for r in results if r["exit_ms"] is not None)
    shown = sorted(r["shown"] for r in results if r["shown"] is not None)
    print(f"{args.program} {args.plan}: runs {len(results)}, windows shown {len(shown)}, "
          f"hangs {len(hangs)}, exits over the bound {len(over)}, other exit status {len(bad_status)}, "
          f"exit ms median {exits[len(exits) // 2] if exits else '-'} max {exits[-1] if exits else '-'}, "
          f"window shown s median {shown[len(shown) // 2] if shown else '-'} max {shown[-1] if shown else '-'}")
    for r in hangs + bad_status:
        print("  ", r)


if __name__ == "__main__":
    main()
