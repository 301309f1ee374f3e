"""A desktop of a check's own: an X server, a session bus, perhaps a window manager, and the installed game on it.

Every wait here waits for what the game or a program reports, never for a quiet moment: the game's reach report (the
file named by ONEROOM_REACH_FILE) says where the player is, what a finger can reach, how many inputs the window has
taken, and whether anything still moves, is being made, drawn or resized, or is due to happen by itself. PATIENCE only
bounds a wait that the game never ends, so that a fault fails the check instead of holding it up; a slow machine only
makes a check slower.

Everything a desktop starts is ended by close(), on every way out: a failure, an uncaught error, an interrupt.
"""

import json
import os
import re
import select
import signal
import subprocess
import sys
import time

SCREEN = (1920, 1080)
SMALLEST = (960, 540)
PATIENCE = 180
# openbox may fail to start under load, for reasons of its own: it belongs to the test bench, so it is started again,
# this many times in all, and the figures say so.
MANAGER_TRIES = 3
# A key that means nothing to the game, sent behind a click to learn whether the window has missed it (see takes); as
# the window names it. A missed click is sent again, this many times at most.
PROBE_KEY, PROBE_KEY_NAME = "shift", "Shift"
PROBE_AFTER = 1
CLICK_TRIES = 3
# Complaints of the layouts, of Qt and of the sanitizers.
COMPLAINT = re.compile(r"\.qml:\d+|QML |qt\.|Warning|warning:|ERROR: AddressSanitizer|runtime error|LeakSanitizer")
QUIET = re.compile(r"QStandardPaths|qt\.qpa\.xcb: could not connect|XDG_RUNTIME_DIR")


class Failure(Exception):
    pass


class held_signals:
    """Holds an interrupt back for a while: what is started is kept before the interrupt can leave it behind, and
    what is being ended is ended whole. The interrupt takes effect on the way out, unless `after` is False."""
    depth = 0
    caught = None

    def __init__(self, after=True):
        self.after = after

    def __enter__(self):
        held_signals.depth += 1

    def __exit__(self, *_):
        held_signals.depth -= 1
        if held_signals.depth == 0 and held_signals.caught is not None and self.after:
            raise Failure(f"interrupted by {signal.Signals(held_signals.caught).name}")


def end_on_signals():
    """An interrupt or a termination becomes a Failure, so that the check ends what it started on the way out."""
    def interrupted(number, _frame):
        held_signals.caught = number
        if held_signals.depth == 0:
            raise Failure(f"interrupted by {signal.Signals(number).name}")
    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, interrupted)


def run(*command, check=True, seconds=PATIENCE):
    try:
        result = subprocess.run(command, capture_output=True, text=True, timeout=seconds, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise Failure(f"{' '.join(command)} did not end within {seconds} s") from None
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(command)}: {result.stderr.strip()}")
    return result.stdout


# Takes the pointer and the keyboard for a moment and lets them go: whether that works tells whether anything else holds
# them. The pointer is taken on the game's window and the keyboard where the focus is (on the root if the focus follows
# the pointer): taken where they are, they move nowhere, and the game sees nothing of it; a keyboard taken on a window
# without the focus would leave that window as if it had lost it. Prints what is held, or "gone" if the game's window
# is not viewable.
HOLD_TEST = """
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_int)]
x11.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int, ctypes.c_int,
                             ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x11.XGrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
x11.XUngrabPointer.argtypes = x11.XUngrabKeyboard.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
errors = []  # a window that is no more: Xlib would end the process, and the grab seems to have worked
on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: errors.append(1) or 0)
x11.XSetErrorHandler.argtypes = [type(on_error)]
x11.XSetErrorHandler(on_error)
display = x11.XOpenDisplay(None)
if not display:
    sys.exit(2)
GRAB_MODE_ASYNC, CURRENT_TIME, GRAB_SUCCESS, GRAB_NOT_VIEWABLE, POINTER_ROOT = 1, 0, 0, 3, 1
pointer = x11.XGrabPointer(display, int(sys.argv[1], 0), 0, 0, GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, 0, 0, CURRENT_TIME)
gone = bool(errors) or pointer == GRAB_NOT_VIEWABLE
focus, revert = ctypes.c_ulong(), ctypes.c_int()
x11.XGetInputFocus(display, ctypes.byref(focus), ctypes.byref(revert))
keyboard = x11.XGrabKeyboard(display, focus.value if focus.value > POINTER_ROOT else x11.XDefaultRootWindow(display), 0,
                             GRAB_MODE_ASYNC, GRAB_MODE_ASYNC, CURRENT_TIME)
x11.XUngrabPointer(display, CURRENT_TIME)
x11.XUngrabKeyboard(display, CURRENT_TIME)
x11.XCloseDisplay(display)  # waits for the X server to have done the above
print("gone" if gone else
      " ".join(what for what, status in (("pointer", pointer), ("keyboard", keyboard)) if status != GRAB_SUCCESS))
"""
# openbox takes the pointer for a moment on every press, frozen until it has decided where the press goes, and under
# load it may decide late. So a refused grab is a hold only once the refusals have gone on for HOLD seconds and outlived
# a round trip through the window manager asked after the first of them: the manager answers in order, so by then it
# has let go of every press sent before. The round trip takes as long as the load makes it take; the seconds give
# anything else of the desktop its moment too (without a manager, they are the whole bound), and keep the failure well
# within a minute.
HOLD = 5


def game_window(pid):
    """The game's window, once the X server shows it: a visible window of the process that is at least half as wide as
    the smallest the game takes (Qt makes smaller ones of its own), or None."""
    for window in run("xdotool", "search", "--onlyvisible", "--pid", str(pid), check=False).split():
        match = re.search(r"Geometry: (\d+)x(\d+)", run("xdotool", "getwindowgeometry", window, check=False))
        if match and int(match.group(1)) >= SMALLEST[0] // 2:
            return window
    return None


def holders(window):
    """What else holds the pointer or the keyboard now ("pointer", "keyboard"), or ["gone"] if the game's window is
    not viewable. Asked in a process of its own, because Xlib ends a process whose X server has gone."""
    try:
        result = subprocess.run([sys.executable, "-S", "-c", HOLD_TEST, window], capture_output=True, text=True,
                                timeout=PATIENCE, stdin=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise Failure(f"the X server did not answer about the pointer and keyboard within {PATIENCE} s") from None
    if result.returncode != 0:
        raise Failure(f"cannot ask the X server {os.environ.get('DISPLAY')} about the pointer and the keyboard: "
                      f"{result.stderr.strip()}")
    return result.stdout.split()


def lying_over(window):
    """The viewable windows that lie over the game's window and cover some of it, the top one first: each one's id,
    name and class as xwininfo gives them, its size and place, and whether it is override-redirect (as a program's menu
    is: no manager places it)."""
    info = run("xwininfo", "-id", window, check=False)
    numbers = [re.search(rf"{name}: +(-?\d+)", info) for name in
               ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")]
    if not all(numbers):
        return ["(the game's window is gone)"]
    left, top, width, height = (int(number.group(1)) for number in numbers)
    # The game's window lies in the manager's frame, if there is one: the frame is the root's child.
    outer = int(window)
    while True:
        tree = run("xwininfo", "-children", "-id", str(outer), check=False)
        root, parent = (re.search(rf"{name} window id: (0x[0-9a-f]+)", tree) for name in ("Root", "Parent"))
        if not root or not parent or parent.group(1) == root.group(1):
            break
        outer = int(parent.group(1), 16)
    over = []
    for line in run("xwininfo", "-root", "-children", check=False).splitlines():  # the top one first
        match = re.match(r"\s+(0x[0-9a-f]+) (.*?)  (\d+)x(\d+)\+-?\d+\+-?\d+  \+(-?\d+)\+(-?\d+)$", line)
        if not match:
            continue
        other, names = match.group(1), match.group(2)
        w, h, x, y = map(int, match.group(3, 4, 5, 6))
        if int(other, 16) == outer:
            break
        if x >= left + width or y >= top + height or x + w <= left or y + h <= top:
            continue
        state = run("xwininfo", "-id", other, check=False)
        if "IsViewable" in state:
            redirect = ", override-redirect" if "Override Redirect State: yes" in state else ""
            over.append(f"{other} {names}  {w}x{h}+{x}+{y}{redirect}")
    return over


def held_failure(held, seconds, window, where, seen=None):
    """What a check says when another client has gone on holding the pointer or the keyboard: what lies over the game's
    window, and what lay over it when the hold began (`seen`, as lying_over gave it then) if that was otherwise."""
    devices = " and the ".join(held)
    listed = lambda over: "\n  " + ("\n  ".join(over) or "nothing")
    now = lying_over(window)
    return Failure(f"the {devices} {'are' if len(held) > 1 else 'is'} held by another client: refused for "
                   f"{seconds:.0f} s{where}; over the game's window lie, the top one first:{listed(now)}" +
                   (f"\nand when the hold began:{listed(seen)}" if seen is not None and seen != now else ""))


class Target:
    def __init__(self, words):
        self.kind = words[0]
        self.x, self.y, self.width, self.height, self.left, self.top = map(int, words[1:7])
        self.path = words[7] if len(words) > 7 else ""

    @property
    def name(self):
        return self.path.rsplit("/", 1)[-1]


class Report:
    """One reach report. `busy` is None before the game has written one."""

    def __init__(self, text):
        self.frame = 0
        self.inputs = 0
        self.keys = 0
        self.last_key = ""
        self.busy = None
        self.place = ""
        self.size = (0, 0)
        self.targets = []
        for line in text.splitlines():
            words = line.split(" ")
            if words[0] == "frame":
                self.frame = int(words[1])
            elif words[0] == "inputs":
                self.inputs = int(words[1])
            elif words[0] == "keys":
                self.keys = int(words[1])
                self.last_key = words[2] if len(words) > 2 else ""
            elif words[0] == "still":
                self.busy = []
            elif words[0] == "busy":
                self.busy = words[1:]
            elif words[0] == "place":
                self.place = words[1]
            elif words[0] == "size":
                self.size = (int(words[1]), int(words[2]))
            elif len(words) >= 7 and words[0] != "end":
                self.targets.append(Target(words))

    @property
    def scene(self):
        return self.place.split("/")[0]

    @property
    def screen(self):
        return self.place.split("/", 1)[1] if "/" in self.place else ""

    def settled(self, but=()):
        """Nothing moves, is being made, drawn or resized, and the game has no work due at once: until the next input,
        what this report shows stays. The game may still have something to do later by itself ("waiting"), and the
        window may be busy with what `but` names."""
        return self.busy is not None and not set(self.busy) - {"waiting", *but}

    def quiet(self):
        """Settled, and the game has nothing to do by itself either."""
        return self.busy == []

    def find(self, name, kind=None):
        for target in self.targets:
            if (target.path == name or target.path.endswith("/" + name)) and (kind is None or target.kind == kind):
                return target
        return None

    def __str__(self):
        busy = "no report yet" if self.busy is None else " ".join(self.busy) or "still"
        return f"at {self.place or 'no place'}, {self.size[0]}x{self.size[1]}, {busy}"


class Desktop:
    def __init__(self, build, folder, manager):
        self.build = build
        self.folder = folder
        self.manager = manager
        self.processes = []  # (what, process), in the order they were started
        self.game = None
        self.wm = None
        self.window = None
        self.log_seen = 0
        self.manager_restarts = 0
        self.missed_inputs = 0
        self.held_since = None  # when something else was first seen holding the pointer or the keyboard, of late
        self.over_when_held = None  # what lay over the game's window then
        self.log_path = os.path.join(folder, "log")
        self.report_path = os.path.join(folder, "reach")
        self.data = os.path.join(folder, "data", "oneroom")
        self.save_folder = os.path.join(self.data, "Save")
        prefix = os.path.join(folder, "prefix")
        self.program = os.path.join(prefix, "bin", "oneroom")
        self.pulse_config = os.path.join(folder, "pulse-client.conf")
        self.notice_due = True

    def start(self):
        """Installs the game and starts the desktop; close() ends what this started, also if it fails half-way."""
        for sub in ("elsewhere", "runtime", "data", "config", "cache"):
            os.makedirs(os.path.join(self.folder, sub), mode=0o700, exist_ok=True)
        run("cmake", "--install", self.build, "--prefix", os.path.dirname(os.path.dirname(self.program)))
        self.start_server()
        self.start_bus()
        # No client starts a sound server of its own: it would outlive the check.
        with open(self.pulse_config, "w") as file:
            file.write("autospawn = no\n")
        if self.manager:
            self.start_manager()

    # What the desktop starts.

    def spawn(self, what, command, **options):
        """Starts a program in a process group of its own, its output in the folder, to be ended by close()."""
        with open(os.path.join(self.folder, re.sub(r"\W+", "-", what) + ".log"), "ab") as log, held_signals():
            process = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                       process_group=0, **options)
            self.processes.append((what, process))
        return process

    def output_of(self, what):
        try:
            with open(os.path.join(self.folder, re.sub(r"\W+", "-", what) + ".log"), errors="replace") as log:
                return log.read().strip()[-3000:]
        except FileNotFoundError:
            return ""

    def read_line(self, fd, what, process):
        """The first line that a program writes to fd, once it is ready; fails if it ends first."""
        end = time.monotonic() + PATIENCE
        with os.fdopen(fd, "rb", buffering=0) as pipe:
            line = b""
            while not line.endswith(b"\n"):
                ready, _, _ = select.select([pipe], [], [], 0.5)
                chunk = pipe.read(256) if ready else b""
                if chunk:
                    line += chunk
                    continue
                if ready:  # the other end is closed without a whole line
                    raise Failure(f"{what} gave no line:\n{self.output_of(what)}")
                if process.poll() is not None:
                    raise Failure(f"{what} ended with status {process.returncode} before it was ready:\n"
                                  f"{self.output_of(what)}")
                if time.monotonic() > end:
                    raise Failure(f"{what} was not ready within {PATIENCE} s:\n{self.output_of(what)}")
            return line.decode().strip()

    def start_server(self):
        read, write = os.pipe()
        # An X server resets when its last client leaves, and then drops a client that was still connecting: the window
        # manager or the game, between two short clients such as xprop. It must not reset.
        server = self.spawn("X server", ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
                                         "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
        os.close(write)
        os.environ["DISPLAY"] = ":" + self.read_line(read, "X server", server)

    def start_bus(self):
        """A session bus that starts no service by itself, so that the game starts none of its own either."""
        read, write = os.pipe()
        config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "session-bus.conf")
        bus = self.spawn("session bus", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                         f"--address=unix:dir={os.path.join(self.folder, 'runtime')}",
                                         f"--print-address={write}"], pass_fds=(write,))
        os.close(write)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(read, "session bus", bus)

    def start_manager(self):
        """openbox, with the configuration beside this file (see there): the desktop takes none of the check's input."""
        failures = []
        env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.folder, "config"))
        config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "openbox.xml")
        for attempt in range(MANAGER_TRIES):
            run("xprop", "-root", "-remove", "_NET_SUPPORTING_WM_CHECK", check=False)  # what a failed try left
            wm = self.spawn("window manager", ["openbox", "--sm-disable", "--config-file", config], env=env)
            end = time.monotonic() + PATIENCE
            while wm.poll() is None and time.monotonic() < end:
                if "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False):
                    self.wm = wm
                    self.manager_restarts = attempt
                    return
                time.sleep(0.05)
            status = f"did not start within {PATIENCE} s" if wm.poll() is None else f"ended with status {wm.returncode}"
            failures.append(f"openbox {status}; it said:\n{self.output_of('window manager')}")
            self.end(wm)
            sys.stderr.write(f"the window manager is started again: {failures[-1]}\n")
        raise Failure("the window manager could not be started:\n" + "\n".join(failures))

    def end(self, process):
        """Ends a process and whatever it started in its group. A process whose end was seen already is left alone:
        its number may belong to another by now."""
        if process.returncode is not None:
            return
        try:
            os.killpg(process.pid, signal.SIGTERM)
            end = time.monotonic() + PATIENCE // 6
            # Waited for without reaping it, so that its number is not given away before its group is killed.
            while not os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT):
                if time.monotonic() > end:
                    break
                time.sleep(0.05)
            os.killpg(process.pid, signal.SIGKILL)  # what the leader left behind in its group, or the leader itself
        except (ProcessLookupError, PermissionError, ChildProcessError):
            pass
        process.wait()

    def close(self):
        """Ends everything the desktop started, the last started first. It cannot be interrupted."""
        with held_signals(after=False):
            for what, process in reversed(self.processes):
                try:
                    self.end(process)
                except Exception as error:  # the others are ended all the same
                    sys.stderr.write(f"cannot end the {what}: {error}\n")
            self.processes.clear()
            self.game = self.wm = None

    # The game.

    def start_game(self):
        self.stop_game()
        self.notice_due = self.privacy_notice_due()
        env = dict(os.environ)
        env.update({
            "XDG_DATA_HOME": os.path.join(self.folder, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_CACHE_HOME": os.path.join(self.folder, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.folder, "runtime"),
            "PULSE_CLIENTCONFIG": self.pulse_config,
            "LC_ALL": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            "QT_FORCE_STDERR_LOGGING": "1",
            "ONEROOM_REACH_FILE": self.report_path,
        })
        if os.path.exists(self.report_path):
            os.remove(self.report_path)
        with open(self.log_path, "a") as log, held_signals():
            self.game = subprocess.Popen([self.program], cwd=os.path.join(self.folder, "elsewhere"), env=env,
                                         stdout=log, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                         process_group=0)
            self.processes.append(("game", self.game))
        self.window = None
        self.until(lambda: self.report().scene == "MainMenu", "the main menu")
        self.find_window()

    def stop_game(self):
        if self.game is not None:
            self.end(self.game)
            self.processes = [(what, process) for what, process in self.processes if process is not self.game]
            # The next game's window may get the same number: it is told apart once the manager has let this one go.
            if self.wm is not None and self.window is not None:
                self.until(lambda: int(self.window) not in self.root_windows("_NET_CLIENT_LIST"),
                           "the window manager to let the game's window go", watch=False)
        self.game = None

    def root_windows(self, name):
        """The windows that a property of the root window names, as numbers."""
        text = run("xprop", "-root", name, check=False)
        return [int(number, 16) for number in re.findall(r"0x[0-9a-f]+", text.split("#", 1)[-1])] if "#" in text else []

    def find_window(self):
        self.window = self.until(lambda: game_window(self.game.pid), "the game's window")
        if self.wm is not None:
            # Until the manager has taken the window in and given it the focus, as it does to each new window, it may
            # still move the window, and keys go elsewhere (the key that tells a missed click among them).
            self.until(lambda: self.root_windows("_NET_ACTIVE_WINDOW") == [int(self.window)],
                       "the window manager to take the game's window in")

    def ends(self):
        """Waits for the game to end by itself, as after a close or a quit."""
        self.until(lambda: self.game.poll() is not None, "the game to end", watch=False)

    def alive(self):
        if self.game is not None and self.game.poll() is not None:
            raise Failure(f"the game has ended with status {self.game.returncode}")
        if self.wm is not None and self.wm.poll() is not None:
            raise Failure(f"the window manager has ended with status {self.wm.returncode}; it said:\n"
                          f"{self.output_of('window manager')}")

    def complaints(self):
        with open(self.log_path, errors="replace") as log:
            log.seek(self.log_seen)
            new = log.read()
            self.log_seen = log.tell()
        return [line for line in new.splitlines() if COMPLAINT.search(line) and not QUIET.search(line)]

    def healthy(self):
        self.alive()
        if complaints := self.complaints():
            raise Failure("the game complains:\n  " + "\n  ".join(complaints[:20]))

    def report(self):
        try:
            with open(self.report_path, encoding="utf-8") as file:
                return Report(file.read())
        except FileNotFoundError:
            return Report("")

    def until(self, holds, what, watch=True):
        """Waits until `holds` gives something true, and returns it; a file it reads may be missing or half there, and
        it is asked again."""
        end = time.monotonic() + PATIENCE
        while True:
            if watch:
                self.alive()
            try:
                if result := holds():
                    return result
            except (FileNotFoundError, json.JSONDecodeError):
                pass
            if time.monotonic() > end:
                raise Failure(f"waited {PATIENCE} s in vain for {what} ({self.report()})")
            time.sleep(0.05)

    def settled(self, having=None, but=()):
        """The report, once the game says that it is settled (see Report.settled), with the control `having` in reach."""
        def holds():
            report = self.report()
            return report if report.settled(but) and (having is None or report.find(having)) else None
        return self.until(holds, "the window to settle" + (f" with {having} in reach" if having else ""))

    def draws(self, before):
        self.until(lambda: self.report().frame > before, "a new frame")

    # Real input. What takes an input waits until the window has taken it: a click is a press and a release.

    def xdo(self, device, *words, taken=0):
        """Sends an input of the "pointer" or the "keyboard" by xdotool, once nothing else holds either."""
        for _ in range(CLICK_TRIES):
            self.ready_for(device, words)
            before = self.report()
            try:
                run("xdotool", *words)
            except Failure:
                # xdotool stops at the first step that fails, such as a move in a window that has just gone: a button
                # pressed before it is let go, or the press's implicit grab (the desktop's, where no window was) would
                # hold the pointer for good.
                if "mousedown" in words:
                    run("xdotool", "mouseup", words[words.index("mousedown") + 1], check=False)
                raise
            if not taken or self.takes(before, taken):
                return
            self.missed_inputs += 1
        raise Failure(f"the window missed the input {CLICK_TRIES} times ({self.report()})")

    def takes(self, before, taken):
        """Waits until the window has taken `taken` presses and releases, or has surely missed them. Under load the
        window sometimes misses a click, with a window manager and without (seen on the first click on a game started
        after the one before had quit itself: the X server had the press, the window never saw it; a second click is
        taken). What is missed is told apart from what is still on its way by a key sent behind it once nothing else
        holds the pointer or the keyboard: the events of one client arrive in order, so a window that has taken that key
        has had all that went before it. The key is sent only if the click is not taken at once, to spare the bother;
        once sent, it is waited for in any case, and a hold that keeps it from the window fails the check."""
        pointer = lambda report: report.inputs - report.keys
        asked = time.monotonic() + PROBE_AFTER
        probe = None
        self.held_since = None

        def holds():
            nonlocal probe, asked
            report = self.report()
            # The last key event let the key go; none of the others that a check sends ends so.
            key_through = probe is not None and report.keys > probe and report.last_key == PROBE_KEY_NAME
            # A key sent is waited for too, so that the next input cannot take it for its own.
            if pointer(report) >= pointer(before) + taken and (probe is None or key_through):
                return "taken"
            if key_through:
                return "missed"
            if time.monotonic() > asked:
                if self.let_go() == "free" and probe is None:
                    probe = report.keys
                    run("xdotool", "key", PROBE_KEY)
                if probe is not None:  # asked again now and then while the key is on its way
                    asked = time.monotonic() + PROBE_AFTER
            return None
        return self.until(holds, "the window to take the input") == "taken"

    # What could take an input from the game: a client that holds the pointer or the keyboard (a menu does), or the
    # desktop itself where the game has no window.

    def ready_for(self, device, words):
        """Waits until nothing else holds the pointer or the keyboard; refuses a pointer input while the game has no
        window, as between its end and the next start's window: it would land on the desktop."""
        def let_go():
            state = self.let_go()
            return None if state == "held" else state
        self.held_since = None  # each wait gives a hold its full bound
        if self.until(let_go, "the pointer and the keyboard to be let go") == "no window" and device == "pointer":
            raise Failure(f"the pointer input {' '.join(words)} is refused: the game has no window ({self.report()})")

    def let_go(self):
        """"free" if nothing else holds the pointer or the keyboard now, "held" while something does, or "no window" if
        the game has none to take them on. Fails once a hold lasts (see HOLD), and tells what lies over the window."""
        held = holders(self.window) if self.game is not None and self.window is not None else ["gone"]
        if held == ["gone"] or not held:
            self.held_since = None
            return "no window" if held else "free"
        if self.held_since is None:
            self.held_since = time.monotonic()
            # Before the manager is asked anything: the question raises the game over the other windows.
            self.over_when_held = lying_over(self.window)
            self.caught_up()
        elif time.monotonic() > self.held_since + HOLD:
            caught_up = " and after the window manager had caught up" if self.wm is not None else ""
            raise held_failure(held, time.monotonic() - self.held_since, self.window, f"{caught_up} ({self.report()})",
                               self.over_when_held)
        return "held"

    def tap(self, target, button=1, wait=True):
        self.xdo("pointer", "mousemove", "--window", self.window, str(target.x), str(target.y), "click", str(button),
                 taken=2 if wait else 0)

    def click_at(self, x, y, button=1, wait=True):
        self.xdo("pointer", "mousemove", "--window", self.window, str(x), str(y), "click", str(button),
                 taken=2 if wait else 0)

    def drag(self, x1, y1, x2, y2, wait=True):
        steps = []
        for i in range(1, 6):
            steps += ["mousemove", "--window", self.window, str(x1 + (x2 - x1) * i // 5), str(y1 + (y2 - y1) * i // 5),
                      "sleep", "0.03"]
        self.xdo("pointer", "mousemove", "--window", self.window, str(x1), str(y1), "mousedown", "1", "sleep", "0.05",
                 *steps, "mouseup", "1", taken=2 if wait else 0)

    def wheel(self, target, down=True, turns=3):
        self.xdo("pointer", "mousemove", "--window", self.window, str(target.x), str(target.y),
                 "click", "--repeat", str(turns), "--delay", "30", "5" if down else "4")

    def key(self, *keys):
        self.xdo("keyboard", "key", "--delay", "30", *keys)

    def tap_named(self, name, kind=None, then=None):
        """Taps the control once the window is settled with it in reach, and again if the game took the tap and, quiet
        again, shows no effect, until `then` holds."""
        def in_reach():
            # What is not in reach yet may come by itself while the game has something due.
            report = self.report()
            return report if report.quiet() or report.settled() and report.find(name, kind) else None

        for _ in range(5):
            report = self.until(in_reach, f"{name} in reach")
            target = report.find(name, kind)
            if target is None:
                raise Failure(f"{name} is not in reach ({report})")
            self.tap(target)
            if then is None:
                return
            if self.until(lambda: "done" if then() else "quiet" if self.report().quiet() else None,
                          f"the effect of {name}") == "done":
                return
        raise Failure(f"tapping {name} has no effect ({self.report()})")

    # The window manager's side.

    def wm_state(self, action, *states):
        run("wmctrl", "-i", "-r", self.window, "-b", ",".join((action,) + states))

    def caught_up(self):
        """Waits until the window manager has done what it was asked before: it answers in order, so once it shows a
        state asked for after those, they are done. A window that stays above others for a moment changes nothing for
        the game."""
        if self.wm is None:
            return  # the X server did it at once
        above = lambda: "_NET_WM_STATE_ABOVE" in run("xprop", "-id", self.window, "_NET_WM_STATE", check=False)
        for action in ("add", "remove"):
            self.wm_state(action, "above")
            self.until(lambda: above() == (action == "add"), "the window manager to catch up")

    def shows_a_picture(self):
        """The window's pixels, as the X server has them, are more than a blank."""
        dump = subprocess.run(["xwd", "-silent", "-id", self.window], capture_output=True, timeout=PATIENCE).stdout
        if len(dump) < 100:
            return False
        field = lambda index: int.from_bytes(dump[index * 4:index * 4 + 4], "big")
        pixels = dump[field(0) + field(19) * 12:]  # after the header and the colour table
        return len({pixels[i:i + 4] for i in range(0, len(pixels) - 4, 4 * 997)}) > 16

    def minimise_and_restore(self):
        """As from a task bar: the window is iconified, then brought back by the manager and drawn again. Each waits
        for the manager to say that it is done: it may animate either for a while, and a window that is hidden only at
        the end of its animation would otherwise be hidden after it seemed back."""
        run("xdotool", "windowminimize", self.window)
        self.until(lambda: self.hidden() and not self.viewable(), "the window manager to minimise the window")

        def brought_back():
            if self.viewable() and not self.hidden():
                return True
            if self.hidden():
                run("wmctrl", "-i", "-a", self.window)  # asked again: the manager may take it for a request too early
            return False
        self.until(brought_back, "the window manager to bring the window back")

    def window_size(self):
        """The window's size as the X server has it now: what the game reports may still be the size before a change."""
        match = re.search(r"Width: (\d+)\s+Height: (\d+)", run("xwininfo", "-id", self.window, check=False))
        return (int(match.group(1)), int(match.group(2))) if match else (0, 0)

    def viewable(self):
        return "IsViewable" in run("xwininfo", "-id", self.window, check=False)

    def hidden(self):
        return "_NET_WM_STATE_HIDDEN" in run("xprop", "-id", self.window, "_NET_WM_STATE", check=False)

    def resize(self, width, height):
        if self.manager:
            run("wmctrl", "-i", "-r", self.window, "-e", f"0,-1,-1,{width},{height}")
        else:
            run("xdotool", "windowsize", self.window, str(width), str(height))

    def frame_extents(self):
        text = run("xprop", "-id", self.window, "_NET_FRAME_EXTENTS", check=False)
        numbers = re.findall(r"\d+", text.split("=")[-1]) if "=" in text else []
        return list(map(int, numbers)) if len(numbers) == 4 else [0, 0, 0, 0]

    def close_by_title_bar(self):
        """Clicks the close button at the right end of the window manager's title bar."""
        info = run("xwininfo", "-id", self.window)
        x = int(re.search(r"Absolute upper-left X: +(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y: +(-?\d+)", info).group(1))
        width = int(re.search(r"Width: (\d+)", info).group(1))
        left, right, top, bottom = self.frame_extents()
        if top == 0:
            raise Failure("the window has no title bar")
        self.xdo("pointer", "mousemove", str(x + width + right - top // 2 - 2), str(y - top // 2), "click", "1")

    # Saves and settings.

    def options(self):
        """The settings file; a wait that reads it before it is whole waits on (see until)."""
        with open(os.path.join(self.save_folder, "options.sav"), encoding="utf-8") as file:
            return json.load(file)

    def privacy_notice_due(self):
        """The menu shows the privacy notice until a settings file records that it was shown."""
        try:
            return self.options().get("SettingVersion", 1) <= 1
        except (FileNotFoundError, json.JSONDecodeError):
            return True


def main():
    """desktop.py ready PID: waits until no other client holds the pointer or the keyboard of the game whose process
    that is, for the checks written in bash, which start no window manager; says why and ends with status 1 if one goes
    on holding either for HOLD seconds, or if the game has no window."""
    if len(sys.argv) != 3 or sys.argv[1] != "ready":
        sys.exit(main.__doc__)
    try:
        window = game_window(sys.argv[2])
        if window is None:
            raise Failure("the game has no window")
        since = time.monotonic()
        while held := holders(window):
            if held == ["gone"]:
                raise Failure("the game has no window")
            if time.monotonic() > since + HOLD:
                raise held_failure(held, time.monotonic() - since, window, "")
            time.sleep(0.05)
    except Failure as failure:
        sys.exit(str(failure))


if __name__ == "__main__":
    main()
