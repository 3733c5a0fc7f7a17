"""Where the game window's controls stand, in pixels of its client area, and checks of a screenshot
against them. Each check returns a list of problems, empty when the screen is right."""

from pictures import differences

TEAL = (0, 128, 128)        # the window's background, and the heading's
WHITE = (255, 255, 255)     # the display's frame
NAME_BACK = (64, 64, 0)     # the name label's fill
NAME_FORE = (192, 192, 0)   # the name label's text
HEADING_FORE = (0, 255, 0)

# x, y, width, height at 15 twips to the pixel; the hidden holders are not here.
HEADING = (8, 8, 289, 25)
VIEWPORT = (24, 32, 233, 249)
HSCROLL = (24, 280, 233, 17)
VSCROLL = (256, 32, 17, 249)
NAME = (32, 336, 345, 97)
END = (480, 392, 89, 33)
FRAME = (288, 32, 329, 225)
DISPLAY = (304, 48, 297, 193)
SHOWN = (HEADING, VIEWPORT, HSCROLL, VSCROLL, NAME, END, FRAME)

BORDER = 2  # the picture boxes' sunken edge


def inner(box):
    x, y, w, h = box
    return x + BORDER, y + BORDER, w - 2 * BORDER, h - 2 * BORDER


VIEWPORT_INNER = inner(VIEWPORT)
DISPLAY_INNER = inner(DISPLAY)
OWL_AT_START = (80, 80)  # the owl's place in the scene, in the viewport's inner area
MARKER = 32

# Client points that the player clicks: the middle of the owl at start, the arrows, END.
OWL_MIDDLE = (VIEWPORT_INNER[0] + OWL_AT_START[0] + MARKER // 2, VIEWPORT_INNER[1] + OWL_AT_START[1] + MARKER // 2)
RIGHT_ARROW = (HSCROLL[0] + HSCROLL[2] - 9, HSCROLL[1] + 8)
DOWN_ARROW = (VSCROLL[0] + 8, VSCROLL[1] + VSCROLL[3] - 9)
END_MIDDLE = (END[0] + END[2] // 2, END[1] + END[3] // 2)


class Client:
    """A screenshot seen from the game window's client area, whose corner is at (ox, oy)."""

    def __init__(self, shot, ox, oy, width, height):
        self.shot, self.ox, self.oy, self.width, self.height = shot, ox, oy, width, height

    def pixel(self, x, y):
        return self.shot.pixel(self.ox + x, self.oy + y)

    def pixels(self, box):
        x, y, w, h = box
        for px, py, colour in self.shot.pixels(self.ox + x, self.oy + y, w, h):
            yield px - self.ox, py - self.oy, colour


def _inside(x, y, box):
    bx, by, bw, bh = box
    return bx <= x < bx + bw and by <= y < by + bh


def _report(what, wrong, limit=5):
    if not wrong:
        return []
    shown = ", ".join(f"({x},{y}) is {c}" for x, y, c in wrong[:limit])
    return [f"{what}: {len(wrong)} pixels wrong, e.g. {shown}"]


def background(client):
    """Everything outside the shown controls is the window's own colour: nothing is drawn beyond
    its box and no hidden holder shows."""
    wrong = []
    teal = bytes(TEAL)
    for y in range(client.height):
        row = client.shot.row(client.ox, client.oy + y, client.width)
        covered = sorted((bx, bx + bw) for bx, by, bw, bh in SHOWN if by <= y < by + bh)
        x = 0
        for start, end in covered + [(client.width, client.width)]:
            if start > x and row[x * 3:start * 3] != teal * (start - x):
                wrong += [(px, y, tuple(row[px * 3:px * 3 + 3])) for px in range(x, start)
                          if row[px * 3:px * 3 + 3] != teal]
            x = max(x, end)
    return _report("window background outside the controls", wrong)


def frame(client):
    """The white frame, 16 pixels wide about the display; the heading's bottom row may lie over it."""
    wrong = [(x, y, c) for x, y, c in client.pixels(FRAME)
             if c != WHITE and not _inside(x, y, DISPLAY) and not _inside(x, y, HEADING)]
    return _report("white frame", wrong)


def filled(client, box, colour, what):
    return _report(what, [(x, y, c) for x, y, c in client.pixels(box) if c != colour])


def drawn(client, box, what):
    """A control that paints its whole box leaves no pixel of the window's colour in it."""
    return _report(f"{what} not drawn over its box", [(x, y, c) for x, y, c in client.pixels(box) if c == TEAL])


def ring(box):
    """The picture box's edge, as four rectangles."""
    x, y, w, h = box
    return ((x, y, w, BORDER), (x, y + h - BORDER, w, BORDER), (x, y, BORDER, h), (x + w - BORDER, y, BORDER, h))


def arrows(bar):
    """The last 16 pixels at either end of a scroll bar, where its arrow buttons are (a button's
    length is the platform's, 16 or 17 pixels on a 17-pixel bar)."""
    x, y, w, h = bar
    if w > h:
        return (x, y, 16, h), (x + w - 16, y, 16, h)
    return (x, y, w, 16), (x, y + h - 16, w, 16)


def boxes(client):
    """The END button, the four scroll arrows and the picture boxes' edges stand where their boxes
    are; the scroll tracks between the arrows may let the window's colour through."""
    problems = drawn(client, END, "END button")
    for bar, what in ((HSCROLL, "HScroll1"), (VSCROLL, "VScroll1")):
        for arrow in arrows(bar):
            problems += drawn(client, arrow, f"{what}'s arrow")
    for box, what in ((VIEWPORT, "viewport edge"), (DISPLAY, "display edge")):
        for side in ring(box):
            problems += drawn(client, side, what)
    return problems


def heading(client):
    if any(c == HEADING_FORE for _, _, c in client.pixels(HEADING)):
        return []
    return [f"the heading shows no text in {HEADING_FORE}"]


def uniform(client, box, what):
    """The colour at box's corner, and the problems if it does not fill the box."""
    first = client.pixel(box[0], box[1])
    return first, filled(client, box, first, what)


def _compare(client, box, picture, px, py, what, skip=()):
    x, y, w, h = box
    wrong = differences(client.shot, client.ox + x, client.oy + y, picture, px, py, w, h, skip)
    return _report(what, [(x + dx, y + dy, f"{seen}, not {wanted}") for dx, dy, seen, wanted in wrong])


def viewport(client, scene, owl, scene_at, owl_at):
    """The viewport's inner area shows the scene from its pixel scene_at onward, and the owl's
    picture with its corner at owl_at in the inner area, cut off at the inner edges."""
    ix, iy, iw, ih = VIEWPORT_INNER
    ox, oy = owl_at
    problems = _compare(client, VIEWPORT_INNER, scene, *scene_at, f"scene from its pixel {scene_at}",
                        skip=((ox, oy, MARKER, MARKER),))
    left, top = max(ox, 0), max(oy, 0)
    right, bottom = min(ox + MARKER, iw), min(oy + MARKER, ih)
    if right > left and bottom > top:
        problems += _compare(client, (ix + left, iy + top, right - left, bottom - top), owl, left - ox, top - oy,
                             f"owl's picture at {owl_at}")
    return problems


def display_photo(client, photo, empty):
    """The display shows the photograph from its top-left corner, one pixel to one pixel, cut off
    at the inner edges; where the photograph ends short, the display's empty colour."""
    ix, iy, iw, ih = DISPLAY_INNER
    w, h = min(photo.width, iw), min(photo.height, ih)
    problems = _compare(client, (ix, iy, w, h), photo, 0, 0, "photograph in the display")
    for rest in ((ix + w, iy, iw - w, ih), (ix, iy + h, w, ih - h)):
        if rest[2] > 0 and rest[3] > 0:
            problems += filled(client, rest, empty, "display beyond the photograph")
    return problems


def name_written(client):
    """Text in the name label's colour over its fill; anti-aliased edges blend the two."""
    text = sum(1 for _, _, c in client.pixels(NAME) if c == NAME_FORE)
    if text < 200:
        return [f"the name label shows {text} pixels of {NAME_FORE}, too few for a name"]
    return []


def layout(client):
    """Everything that holds in every state of the window."""
    return background(client) + frame(client) + boxes(client) + heading(client)
