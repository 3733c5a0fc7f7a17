"""A private X server (Xvfb) with a window manager (openbox), and the processes started in it.

Everything started here is torn down when the session ends, also on failure, and the session
checks that no process of ours is left behind."""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

from Xlib import X, Xatom, display, error

from pictures import Picture

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1024, 768)

_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


class Failure(Exception):
    """The program under test did not do what the player should see."""


def wait_for(what, probe, timeout=20.0, interval=0.05):
    """Polls probe() until it returns something true and returns that; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def settle(what, check, timeout=20.0, interval=0.05):
    """Polls check() until it reports no problem; fails with its last problems after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        problems = check()
        if not problems:
            return
        if time.monotonic() > deadline:
            raise Failure(f"{what}:\n  " + "\n  ".join(problems))
        time.sleep(interval)


def _die_with_parent():
    # A runner that kills the test outright must not leave the server running.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def _children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(fields[1]) == pid:
                found.append(int(entry))
    return found


class Session:
    """Xvfb on a free display number at 1024x768x24, with openbox managing it."""

    def __init__(self):
        self._started = []  # in start order
        self.home = None
        self.display_name = None
        self.x = None

    def __enter__(self):
        # Orphaned grandchildren come back to us, so a stray process cannot hide.
        _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1)
        signal.signal(signal.SIGTERM, self._on_signal)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        try:
            self.close()
        except Failure as left:
            if kind is None:
                raise
            print(f"also: {left}")  # the first failure is the one to report
        return False

    @staticmethod
    def _on_signal(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}")

    def _start(self):
        # A private home, so nothing of the user's settings reaches the server, openbox or the game.
        self.home = tempfile.mkdtemp(prefix="korvix-e2e-")
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("QT_", "XDG_", "WAYLAND_")) and key not in ("DISPLAY", "XAUTHORITY")}
        self.env.update(HOME=self.home, XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                        XDG_CACHE_HOME=os.path.join(self.home, "cache"), XDG_DATA_HOME=os.path.join(self.home, "data"))

        read_end, write_end = os.pipe()
        try:
            xvfb = self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
                                       "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = b""
            deadline = time.monotonic() + 20
            while not number.endswith(b"\n"):
                if xvfb.poll() is not None or time.monotonic() > deadline:
                    raise Failure(f"Xvfb did not start:\n{self.output(xvfb)}")
                if select.select([read_end], [], [], 0.1)[0]:
                    chunk = os.read(read_end, 16)
                    if not chunk:
                        raise Failure(f"Xvfb closed its display pipe:\n{self.output(xvfb)}")
                    number += chunk
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        self.display_name = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display_name
        self.x = display.Display(self.display_name)
        self.root = self.x.screen().root

        wm = self.start(["openbox", "--sm-disable", "--config-file", os.path.join(HERE, "openbox-rc.xml")])
        wait_for("openbox to manage the screen", lambda: self._wm_running(wm))

    def _wm_running(self, wm):
        if wm.poll() is not None:
            raise Failure(f"openbox stopped with status {wm.returncode}:\n{self.output(wm)}")
        check = self.property(self.root, "_NET_SUPPORTING_WM_CHECK")
        return bool(check) and self.property(self.x.create_resource_object("window", check[0]),
                                             "_NET_WM_NAME") == "Openbox"

    def start(self, argv, **options):
        """Starts a process in the session; its output goes to a file read by output()."""
        log = tempfile.TemporaryFile(dir=self.home)
        process = subprocess.Popen(argv, env=self.env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                                   preexec_fn=_die_with_parent, **options)
        process.log = log
        self._started.append(process)
        return process

    @staticmethod
    def output(process):
        process.log.seek(0)
        return process.log.read().decode(errors="replace")

    def atom(self, name):
        return self.x.intern_atom(name)

    def property(self, window, name):
        """A window property: text for strings, a list of numbers otherwise; None when unset."""
        try:
            value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        except error.BadWindow:
            return None
        if value is None:
            return None
        if value.property_type in (Xatom.STRING, self.atom("UTF8_STRING")):
            text = value.value
            return text.decode() if isinstance(text, bytes) else text
        return list(value.value)

    def window_of(self, pid):
        """The managed top-level window of process pid, once the window manager lists it."""
        self.x.sync()
        for wid in self.property(self.root, "_NET_CLIENT_LIST") or []:
            window = self.x.create_resource_object("window", wid)
            if self.property(window, "_NET_WM_PID") == [pid]:
                return window
        return None

    def exists(self, window):
        try:
            window.get_geometry()
            return True
        except error.BadDrawable:
            return False

    def screenshot(self):
        """The whole screen as the X server holds it, without the pointer."""
        visual = self.x.screen().root_visual
        depth = self.x.screen().root_depth
        image = self.root.get_image(0, 0, SCREEN[0], SCREEN[1], X.ZPixmap, 0xFFFFFFFF)
        formats = {f.depth: f.bits_per_pixel for f in self.x.display.info.pixmap_formats}
        masks = next((v.red_mask, v.green_mask, v.blue_mask) for d in self.x.screen().allowed_depths
                     for v in d.visuals if v.visual_id == visual)
        order = self.x.display.info.image_byte_order
        if depth != 24 or formats[24] != 32 or masks != (0xFF0000, 0xFF00, 0xFF) or order != X.LSBFirst:
            raise Failure(f"unexpected screen format: depth {depth}, masks {masks}, byte order {order}")
        data = image.data
        rgb = bytearray(SCREEN[0] * SCREEN[1] * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        return Picture(SCREEN[0], SCREEN[1], rgb)

    def tool(self, *argv):
        """Runs a tool program (xdotool) against the session's display and waits for it."""
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if done.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed with status {done.returncode}: {done.stderr.strip()}")
        return done.stdout

    def close(self):
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        # The game first, the server last.
        for process in reversed(self._started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
            process.log.close()
        self._started.clear()
        left = _children_of(os.getpid())
        for pid in left:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
            self.home = None
        if left:
            raise Failure(f"processes left behind after the session ended: {left}")
