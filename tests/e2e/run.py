#!/usr/bin/python3
"""End-to-end tests of KORVIX as a player meets it, in a private X server with a window manager.

    run.py player|closebox|nodisplay KORVIX ASSETS OUTPUT

KORVIX is the built program, ASSETS the folder of the pictures built into it, OUTPUT the folder
that receives the screenshots (PNG) for people to look at."""

import itertools
import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

NEEDED = {"Xvfb": "xvfb", "openbox": "openbox", "xdotool": "xdotool"}
try:
    import Xlib  # noqa: F401
except ImportError:
    sys.exit(f"{sys.executable} cannot import Xlib: install the Debian package python3-xlib")

import layout  # noqa: E402
from layout import Client  # noqa: E402
from pictures import read_bmp, read_ico, write_png  # noqa: E402
from xsession import Failure, Session, settle, wait_for  # noqa: E402

SETTLE = 20.0  # seconds a screen may take to show what a step should bring


class Game:
    """One run of the program in a session: its window, screenshots of it, the player's hand."""

    def __init__(self, session, program, output):
        self.session, self.output = session, output
        self.process = session.start([program])
        self.window = wait_for("the KORVIX window", self._window)

    def _window(self):
        if self.process.poll() is not None:
            raise Failure(f"KORVIX stopped with status {self.process.returncode} before showing its window:\n"
                          f"{self.session.output(self.process)}")
        return self.session.window_of(self.process.pid)

    def client(self):
        geometry = self.window.get_geometry()
        corner = self.session.root.translate_coords(self.window, 0, 0)
        return Client(self.session.screenshot(), corner.x, corner.y, geometry.width, geometry.height)

    def until(self, what, check, picture=None):
        """Polls check(client) until it finds no problem, saving the last screenshot as picture."""
        deadline = time.monotonic() + SETTLE
        while True:
            if self.process.poll() is not None:
                raise Failure(f"KORVIX stopped with status {self.process.returncode} while waiting for {what}:\n"
                              f"{self.session.output(self.process)}")
            client = self.client()
            problems = check(client)
            if not problems or time.monotonic() > deadline:
                break
            time.sleep(0.05)
        if picture:
            write_png(os.path.join(self.output, picture + ("-wrong" if problems else "") + ".png"), client.shot)
        if problems:
            raise Failure(f"{what}:\n  " + "\n  ".join(problems)
                          + f"\nKORVIX's output:\n{self.session.output(self.process)}")
        return client

    def screen_point(self, point):
        corner = self.session.root.translate_coords(self.window, 0, 0)
        return str(corner.x + point[0]), str(corner.y + point[1])

    def point_at(self, point):
        self.session.tool("xdotool", "mousemove", "--sync", *self.screen_point(point))

    def click(self, point):
        self.point_at(point)
        self.session.tool("xdotool", "click", "1")

    def ends(self, how):
        """The process exits with status 0 and its window is gone."""
        try:
            status = self.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure(f"KORVIX still runs 10 s after {how}") from None
        if status != 0:
            raise Failure(f"KORVIX exited with status {status} after {how}:\n{self.session.output(self.process)}")
        wait_for("the KORVIX window to go", lambda: not self.session.exists(self.window), timeout=5)


def maximised(session, window):
    """The window is titled KORVIX and maximised: its frame fills the work area."""
    problems = []
    for name in ("_NET_WM_NAME", "WM_NAME"):
        if session.property(window, name) != "KORVIX":
            problems.append(f"{name} is {session.property(window, name)!r}")
    state = {session.x.get_atom_name(a) for a in session.property(window, "_NET_WM_STATE") or []}
    if not {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"} <= state:
        problems.append(f"_NET_WM_STATE is {sorted(state)}")
    left, right, top, bottom = session.property(window, "_NET_FRAME_EXTENTS") or (0, 0, 0, 0)
    area = (session.property(session.root, "_NET_WORKAREA") or [])[:4]
    geometry = window.get_geometry()
    corner = session.root.translate_coords(window, 0, 0)
    frame = [corner.x - left, corner.y - top, geometry.width + left + right, geometry.height + top + bottom]
    if frame != area:
        problems.append(f"the frame covers {frame}, the work area is {area}")
    return problems


def view(scene, owl, across, down):
    """The layout, with the viewport after so many clicks on the right and down arrows: a step
    is 100 twips, 6 2/3 pixels, so the scene moves by that distance rounded down or up, and the
    owl with it, each placed on its own and so within a pixel of the other."""
    def shifts(steps):
        return sorted({steps * 100 // 15, -(-steps * 100 // 15)})

    def check(client):
        tried = None
        for sx, sy, ox, oy in itertools.product(shifts(across), shifts(down), shifts(across), shifts(down)):
            owl_at = (layout.OWL_AT_START[0] - ox, layout.OWL_AT_START[1] - oy)
            problems = layout.viewport(client, scene, owl, (sx, sy), owl_at)
            if not problems:
                return layout.layout(client)
            tried = tried or problems
        if across or down:
            tried = [f"no shift by {across} and {down} arrow steps matches the viewport; the first tried:"] + tried
        return layout.layout(client) + tried
    return check


def at_start(scene, owl):
    """The window as it opens: the scene's corner in view with the owl, the display and the name
    label empty."""
    def check(client):
        display_colour, problems = layout.uniform(client, layout.DISPLAY_INNER, "empty display")
        if display_colour in (layout.WHITE, layout.TEAL):
            problems.append(f"the empty display is {display_colour}, the colour of what is around it")
        return (view(scene, owl, 0, 0)(client) + problems
                + layout.filled(client, layout.NAME, layout.NAME_BACK, "empty name label"))
    return check


def showing(photo, empty, seen):
    """The owl's photograph in the display and a name in the label, with the rest as seen checks."""
    def check(client):
        return seen(client) + layout.display_photo(client, photo, empty) + layout.name_written(client)
    return check


def pointer(session):
    """The pointer's image as 32-bit ARGB numbers, with its size."""
    image = session.x.xfixes_get_cursor_image(session.root)
    return image.width, image.height, tuple(image.cursor_image)


SURFACE = (700, 600)  # a spot of the window's own surface, far from every control
POINTER_SPOTS = {"the scene": (layout.VIEWPORT_INNER[0] + 10, layout.VIEWPORT_INNER[1] + 200),
                 "the heading": (100, 20), "the name label": (200, 400), "the frame": (295, 150),
                 "the display": (450, 150), "HScroll1": (140, 288), "VScroll1": (264, 150),
                 "the END button": layout.END_MIDDLE}


def check_pointers(game, camera):
    """The camera over the owl, the default pointer (the one over the window's own surface)
    everywhere else."""
    session = game.session
    if not session.x.has_extension("XFIXES") or not hasattr(session.x, "xfixes_get_cursor_image"):
        print("SKIPPED the pointer checks: no XFIXES GetCursorImage through this X server and python3-xlib")
        return
    session.x.xfixes_query_version()
    opaque = camera.pixels(0, 0, camera.width, camera.height)
    wanted = (camera.width, camera.height, tuple(0xFF000000 | r << 16 | g << 8 | b for _, _, (r, g, b) in opaque))
    game.point_at(SURFACE)
    default = pointer(session)
    if default == wanted:
        raise Failure("the pointer over the window's own surface is the camera")
    for where, spot, expected, name in [("the owl", layout.OWL_MIDDLE, wanted, "camera picture B")] + [
            (where, spot, default, "the default pointer") for where, spot in POINTER_SPOTS.items()]:
        game.point_at(spot)

        def check():
            seen = pointer(session)
            return [] if seen == expected else [f"the pointer is a {seen[0]}x{seen[1]} image, not {name}"]
        settle(f"the pointer over {where}", check, timeout=5)


def player(program, assets, output):
    scene = read_bmp(os.path.join(assets, "scene.bmp"))
    owl = read_ico(os.path.join(assets, "birds", "owl.ico"))
    photo = read_bmp(os.path.join(assets, "photos", "owl.bmp"))
    camera = read_ico(os.path.join(assets, "camera-b.ico"))
    with Session() as session:
        game = Game(session, program, output)
        settle("the window as the window manager shows it", lambda: maximised(session, game.window), SETTLE)
        start = game.until("the window as it opens", at_start(scene, owl), "1-start")
        empty = start.pixel(*layout.DISPLAY_INNER[:2])

        check_pointers(game, camera)

        game.click(layout.OWL_MIDDLE)
        game.until("after a click on the owl", showing(photo, empty, view(scene, owl, 0, 0)), "2-owl")

        game.click(layout.RIGHT_ARROW)
        game.until("after a click on HScroll1's right arrow", showing(photo, empty, view(scene, owl, 1, 0)),
                   "3-right-arrow")
        game.click(layout.DOWN_ARROW)
        game.until("after a click on VScroll1's down arrow", showing(photo, empty, view(scene, owl, 1, 1)),
                   "4-down-arrow")

        game.click(layout.END_MIDDLE)
        game.ends("a click on END")


def closebox(program, assets, output):
    scene = read_bmp(os.path.join(assets, "scene.bmp"))
    owl = read_ico(os.path.join(assets, "birds", "owl.ico"))
    with Session() as session:
        game = Game(session, program, output)
        game.until("the window as it opens", at_start(scene, owl), "closebox")
        # Alt+F4 reaches the window manager, which asks the window to close as its close box does.
        session.tool("xdotool", "windowactivate", "--sync", str(game.window.id))
        session.tool("xdotool", "key", "alt+F4")
        game.ends("the window manager closed the window")


def nodisplay(program, assets, output):
    env = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env["QT_QPA_PLATFORM"] = "xcb"
    done = subprocess.run([program], env=env, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=60)
    if done.returncode < 0:
        raise Failure(f"KORVIX died of signal {-done.returncode} without a display:\n{done.stderr}")
    if done.returncode == 0:
        raise Failure(f"KORVIX exited with status 0 without a display:\n{done.stderr}")
    if "could not connect to display" not in done.stderr:
        raise Failure(f"KORVIX's message without a display does not say so:\n{done.stderr}")


CASES = {"player": player, "closebox": closebox, "nodisplay": nodisplay}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        sys.exit(__doc__)
    case, program, assets, output = sys.argv[1:]
    missing = sorted(package for tool, package in NEEDED.items() if case != "nodisplay" and not shutil.which(tool))
    if missing:
        print(f"FAILED: the end-to-end tests need the Debian packages {' '.join(missing)}")
        return 1
    if case != "nodisplay":
        os.makedirs(output, exist_ok=True)
        for old in os.listdir(output):
            if old.endswith(".png"):
                os.remove(os.path.join(output, old))
    try:
        CASES[case](program, assets, output)
    except Failure as failure:
        print(f"FAILED: {failure}")
        newer = [name for name in (os.path.relpath(os.path.join(top, f), assets)
                                   for top, _, files in os.walk(assets) for f in files)
                 if os.path.getmtime(os.path.join(assets, name)) > os.path.getmtime(program)]
        if newer:
            # The pictures are built into the program: compared with newer files, they differ.
            print(f"note: {len(newer)} pictures (e.g. {', '.join(sorted(newer)[:3])}) changed after KORVIX was built;"
                  " rebuild it and run again")
        return 1
    print(f"passed; screenshots in {output}" if case != "nodisplay" else "passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
