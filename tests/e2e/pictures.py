"""RGB pictures: the game's BMP and ICO files read back, screenshots compared, PNG written."""

import struct
import zlib


class Picture:
    """A width x height grid of 8-bit R, G, B triples, rows top-down."""

    def __init__(self, width, height, rgb):
        assert len(rgb) == width * height * 3
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def row(self, x, y, count):
        i = (y * self.width + x) * 3
        return self.rgb[i:i + count * 3]

    def crop(self, x, y, width, height):
        return Picture(width, height, b"".join(self.row(x, y + r, width) for r in range(height)))

    def pixels(self, x, y, width, height):
        """(x, y, colour) of every pixel of the rectangle."""
        for py in range(y, y + height):
            line = self.row(x, py, width)
            for i in range(width):
                yield x + i, py, tuple(line[i * 3:i * 3 + 3])


def _dib(data, header_at, bits_at, height=None):
    """Decodes a palettised device-independent bitmap (1, 4 or 8 bits a pixel)."""
    size, width, stored_height, _, bits, compression, _, _, _, used, _ = struct.unpack_from(
        "<IiiHHIIiiII", data, header_at)
    if bits not in (1, 4, 8) or compression != 0:
        raise ValueError(f"unsupported bitmap: {bits} bits a pixel, compression {compression}")
    height = height or abs(stored_height)
    palette_at = header_at + size
    palette = [data[palette_at + 4 * i:palette_at + 4 * i + 3][::-1] for i in range(used or 1 << bits)]
    stride = (width * bits + 31) // 32 * 4
    per_byte = 8 // bits
    rows = []
    for y in range(height):
        stored = y if stored_height < 0 else height - 1 - y
        line = data[bits_at + stored * stride:bits_at + (stored + 1) * stride]
        rows.append(b"".join(
            palette[(line[x // per_byte] >> (8 - bits * (x % per_byte + 1))) & ((1 << bits) - 1)]
            for x in range(width)))
    return Picture(width, height, b"".join(rows))


def read_bmp(path):
    data = open(path, "rb").read()
    if data[:2] != b"BM":
        raise ValueError(f"{path} is not a BMP file")
    return _dib(data, 14, struct.unpack_from("<I", data, 10)[0])


def read_ico(path):
    """The first image of an icon file; its stored height counts the mask too."""
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1 or count < 1:
        raise ValueError(f"{path} is not an icon file")
    width, height = data[6] or 256, data[7] or 256
    at = struct.unpack_from("<I", data, 6 + 12)[0]
    header_size, _, _, _, bits, _, _, _, _, used, _ = struct.unpack_from("<IiiHHIIiiII", data, at)
    bits_at = at + header_size + 4 * (used or 1 << bits)
    picture = _dib(data, at, bits_at, height)
    assert picture.width == width
    return picture


def write_png(path, picture):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    stride = picture.width * 3
    raw = b"".join(b"\0" + picture.rgb[y * stride:(y + 1) * stride] for y in range(picture.height))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", picture.width, picture.height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        out.write(chunk(b"IEND", b""))


def differences(screen, sx, sy, picture, px, py, width, height, skip=()):
    """Pixels of a width x height rectangle where the screen from (sx, sy) differs from the
    picture from (px, py), as (x, y, screen colour, picture colour) with x, y counted from the
    rectangle's corner; the rectangles (x, y, width, height) in skip, counted the same way, are
    left out."""
    found = []
    for y in range(height):
        a = screen.row(sx, sy + y, width)
        b = picture.row(px, py + y, width)
        if a == b:
            continue
        for x in range(width):
            if a[x * 3:x * 3 + 3] != b[x * 3:x * 3 + 3] and not any(
                    kx <= x < kx + kw and ky <= y < ky + kh for kx, ky, kw, kh in skip):
                found.append((x, y, tuple(a[x * 3:x * 3 + 3]), tuple(b[x * 3:x * 3 + 3])))
    return found
