#!/usr/bin/env python3
"""Example plug-in in Python, on the bare wire: makes a new 16x16 document from the top left
corner of the current one, inside a transparent frame drawn in the colour key. Copy it into
Plugins/ and make it executable. Its functions serve other plug-ins as well."""
import os
import random
import select
import socket
import struct
import sys

ACK = b"\x06"
KEY = (0, 124, 128)  # red, green, blue of the colour key: transparent in the editor


def folder():
    runtime = os.environ.get("XDG_RUNTIME_DIR")
    return os.path.join(runtime, "pictavo") if runtime else f"/tmp/pictavo-{os.geteuid()}"


def receive_exactly(conn, n):
    data = b""
    while len(data) < n:
        part = conn.recv(n - len(data))
        if not part:
            raise ConnectionError("message cut short")
        data += part
    return data


def serve_one(server, handle):
    """Takes one message at our endpoint: handle it, then acknowledge."""
    conn, _ = server.accept()
    with conn:
        length = struct.unpack("<I", receive_exactly(conn, 4))[0]
        text = receive_exactly(conn, length).decode()
        if text != "?":
            handle(text)
        conn.sendall(ACK)


def send(server, address, text, handle):
    """Sends one message and waits for its acknowledgement, serving our endpoint meanwhile."""
    with socket.socket(socket.AF_UNIX) as conn:
        conn.connect(os.path.join(folder(), str(address)))
        data = text.encode()
        conn.sendall(struct.pack("<I", len(data)) + data)
        while True:
            ready, _, _ = select.select([conn, server], [], [])
            if server in ready:
                serve_one(server, handle)
            if conn in ready:
                return conn.recv(1) == ACK


def write_bmp(path, size, pixel):
    """A 24-bit bottom-up BMP; pixel(x, y) gives (red, green, blue)."""
    pad = b"\0" * (-size * 3 % 4)
    rows = b"".join(
        b"".join(bytes((b, g, r)) for r, g, b in (pixel(x, y) for x in range(size))) + pad
        for y in reversed(range(size)))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, size, size, 1, 24, 0, len(rows), 0, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + rows)


def read_bmp(path):
    """The pixels of an uncompressed 24- or 32-bit BMP, as the editor writes it: a list of rows,
    top first, of (red, green, blue); the transparent colour is (0, 128, 128)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError("not a BMP file")
    start = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3) or width <= 0 or height == 0:
        raise ValueError("not a 24- or 32-bit BMP")
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    rows = []
    for row in range(abs(height)):
        at = start + row * stride
        rows.append([(data[at + x * step + 2], data[at + x * step + 1], data[at + x * step])
                     for x in range(width)])
    # A positive height stores the bottom row first.
    return rows[::-1] if height > 0 else rows


def main():
    if len(sys.argv) != 2 or not sys.argv[1].startswith("&"):
        sys.exit("start me from the editor's Plug-ins menu")
    editor = int(sys.argv[1][1:])
    own = random.randint(1, 2**31 - 1)
    endpoint = os.path.join(folder(), str(own))
    server = socket.socket(socket.AF_UNIX)
    server.bind(endpoint)
    server.listen()
    exchange = {}

    def handle(text):
        # Read at once: the editor may overwrite the file once this is acknowledged.
        if text.startswith("$"):
            exchange["path"] = text[1:]
            exchange["current"] = read_bmp(exchange["path"])

    try:
        # The editor answers "$" + the exchange file's path while it handles "@", unless no
        # document is shown.
        send(server, editor, f"@{own}", handle)
        if "path" not in exchange:
            sys.exit("no document is shown")
        current = exchange["current"]
        edge = lambda x, y: x in (0, 15) or y in (0, 15)
        write_bmp(exchange["path"], 16, lambda x, y: KEY if edge(x, y) else current[y][x])
        send(server, editor, ">", handle)
    finally:
        server.close()
        os.unlink(endpoint)


if __name__ == "__main__":
    main()
