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
    XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);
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
    "lumeno": [
        ("click", (184, 204)), ("wait", 3),           # log in as the default user
        ("click", (116, 202)), ("wait", 3),           # 句子: sentence browse reads sentence 1
        ("click", (548, 201)), ("wait", 1),           # the tips window closed
        ("click", (422, 521)), ("wait", 2),           # 朗读
        ("click", (651, 521)), ("wait", 1),           # 下一句
        ("click", (651, 521)), ("wait", 1),
        ("click", (536, 521)), ("wait", 1),           # 上一句
        ("click", (422, 521)), ("wait", 0.5),         # 朗读, and while it reads:
        ("click", (665, 331)), ("wait", 0.5),         # A
        ("click", (665, 331)), ("wait", 0.5),         # B
        ("key", "Return"),                            # (a note, if one came, answered)
        ("click", (665, 331)), ("wait", 2),           # A-B repeat
        ("key", "Return"),
        ("click", (651, 521)), ("wait", 0.5),
        ("click", (651, 521)), ("wait", 0.5),
        ("click", (651, 521)), ("wait", 0.5),
        ("click", (651, 521)), ("wait", 0.5),         # past the last sentence: the next lesson
        ("click", (422, 521)), ("wait", 4),           # reading on in the next lesson
        ("key", "Return"),
        ("click", (781, 13)), ("wait", 2),            # the study window's close: the main window
    ],
    "Didede": [
        ("wait", 2), ("click", (692, 296)), ("wait", 1),  # the first start's usage note answered
        ("click", (406, 555)), ("wait", 2),           # 朗读
        ("click", (326, 555)), ("wait", 1),           # 下一句
        ("click", (326, 555)), ("wait", 1),
        ("click", (246, 555)), ("wait", 1),           # 上一句
        ("click", (406, 555)), ("wait", 0.5),         # 朗读, and while it reads:
        ("click", (486, 555)), ("wait", 0.5),         # A-B
        ("click", (486, 555)), ("wait", 0.5),
        ("key", "Return"),
        ("click", (486, 555)), ("wait", 2),
        ("key", "Return"),
        ("click", (406, 555)), ("wait", 1),           # reading on ...
        ("click", (109, 75)), ("wait", 2),            # ... over a lesson change (Unit 2)
        ("click", (406, 555)), ("wait", 3),
        ("click", (326, 555)), ("wait", 1),
        ("key", "Return"),
    ],
}
# The program's own exit button, where it has one on its main window.
EXIT_BUTTON = {"Didede": (980, 15), "lumeno": (781, 13)}


def start_display(n):
    # A display number nobody else uses (another X server on it would take the checks and then go);
    # the server started here must still run once it answers.
    for number in (n, n + 1000, n + 2000, n + 3000):
        if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
            continue
        xvfb = subprocess.Popen(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=f":{number}")
        for _ in range(100):
            if xvfb.poll() is not None:
                break
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=env,
                              capture_output=True).returncode == 0:
                time.sleep(0.2)
                if xvfb.poll() is None:
                    return xvfb, env
                break
            time.sleep(0.1)
        if xvfb.poll() is None:
            xvfb.kill()
        xvfb.wait()
    raise RuntimeError(f"no display near :{n} could be started")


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


def diagnose(env, work, pid, window, pinger):
    """What the screen shows, whether the window answers a while later, and the UI thread's stack."""
    run_cmd(["import", "-window", "root", os.path.join(work, "not-answering.png")], env, timeout=20)
    with open(os.path.join(work, "diagnosis.txt"), "w") as f:
        f.write(f"window {window}; answers 10 s later: {answers(env, window, pinger)}\n")
        if shutil.which("gdb"):
            r = run_cmd(["gdb", "-batch", "-p", str(pid), "-ex", "thread apply 1 bt 30"], env, timeout=60)
            f.write(r.stdout if r else "gdb timed out\n")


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
                # The window pinged is the one shown now (a step may replace the window).
                now = largest_window(env, proc.pid)
                window = now[1] if now else window
                if not answers(env, window, pinger):
                    result["hang"] = f"not answering after {action} {arg}"
                    diagnose(env, work, proc.pid, window, pinger)
                    return result
        # The exit: the program's exit button (Didede), the window manager's close, or SIGTERM (a
        # session's end), in turn. Timed from the request that ends the program.
        way = ["button", "close", "term"][index % 3] if args.plan == "steps" else "term"
        if way == "button" and program not in EXIT_BUTTON:
            way = "close"
        result["exit_way"] = way
        asked = time.time()
        if way == "term":
            os.kill(proc.pid, signal.SIGTERM)
        elif way == "button":
            w = largest_window(env, proc.pid)
            if w:
                _, _, ox, oy = w
                bx, by = EXIT_BUTTON[program]
                run_cmd(["xdotool", "mousemove", str(ox + bx), str(oy + by), "click", "1"], env)
        else:
            # Study windows first (each goes back to the main window), then the main window.
            for _ in range(4):
                w = largest_window(env, proc.pid)
                if not w:
                    break
                asked = time.time()
                run_cmd([closer, w[1]], env)
                try:
                    proc.wait(timeout=2.5)
                    break
                except subprocess.TimeoutExpired:
                    continue
        try:
            proc.wait(timeout=20)
            result["exit_ms"] = int((time.time() - asked) * 1000)
            result["status"] = proc.returncode
        except subprocess.TimeoutExpired:
            result["hang"] = "did not end"
            run_cmd(["import", "-window", "root", os.path.join(work, "not-ended.png")], env, timeout=20)
            pinged = largest_window(env, proc.pid)
            result["still_answering"] = bool(pinged) and answers(env, pinged[1], pinger)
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
        with open(os.path.join(work, "program.log"), errors="replace") as f:
            result["close_abandoned"] = "did not close within" in f.read()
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
        # A display of its own for each run (an X server just ended may linger a moment).
        def with_display(i):
            return one_run(args, i, args.first_display + i, closer, pinger)

        futures = [pool.submit(with_display, i) for i in range(args.runs)]
        for fut in futures:
            r = fut.result()
            results.append(r)
            lines.write(repr(r) + "\n")
            lines.flush()
    hangs = [r for r in results if r["hang"]]
    over = [r for r in results if r.get("close_abandoned")]
    bad_status = [r for r in results if r["status"] not in (None, 0)]
    exits = sorted(r["exit_ms"] for r in results if r["exit_ms"] is not None)
    shown = sorted(r["shown"] for r in results if r["shown"] is not None)
    print(f"{args.program} {args.plan}: runs {len(results)}, windows shown {len(shown)}, "
          f"hangs {len(hangs)}, engine closes abandoned at the bound {len(over)}, other exit status {len(bad_status)}, "
          f"exit ms median {exits[len(exits) // 2] if exits else '-'} max {exits[-1] if exits else '-'}, "
          f"window shown s median {shown[len(shown) // 2] if shown else '-'} max {shown[-1] if shown else '-'}")
    for r in hangs + bad_status:
        print("  ", r)


if __name__ == "__main__":
    main()
