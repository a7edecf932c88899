#!/usr/bin/env python3
"""Careless and hostile plug-ins, played against the running editor on its own socket (the only
one in the socket folder when this starts). Each mode prints what it saw and exits non-zero
when the editor misbehaved; plugin_faults.sh runs them in turn.

  probe [WIDTH R,G,B]     a well-behaved handshake: "$" comes at once, the file names the app
                          folder and holds the current document (of that width, with that
                          colour at pixel (1, 1))
  documents               "+": prints each document's width and pixel (1, 1)
  noshow                  a handshake with no document shown: no "$" comes
  flood COUNT             COUNT idle connections: the editor keeps few open, drops the rest,
                          still answers meanwhile, and keeps its socket
  nest                    answers every "$" with another "@" from inside its handler
  hold FILE               writes a green 32x32 picture, sends "<" and writes the seconds until
                          its acknowledgement to FILE
  noack                   sends "@" and waits without serving its own socket: the editor gives
                          up within its deadline and acknowledges
"""
import os
import resource
import select
import socket
import struct
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples"))
from frame import folder, read_bmp, receive_exactly, write_bmp  # noqa: E402

ACK = b"\x06"
APP = os.environ["PICTAVO_HOME"]
EXCHANGE = os.path.join(APP, "temp.bmp")


def readable(sockets, seconds):
    """The sockets with something to read within `seconds`. poll, not select: a flood holds
    descriptors beyond select's limit of 1024."""
    poller = select.poll()
    by_fd = {s.fileno(): s for s in sockets}
    for fd in by_fd:
        poller.register(fd, select.POLLIN)
    return [by_fd[fd] for fd, _ in poller.poll(seconds * 1000)]


def fail(message):
    sys.exit(f"FAIL: {message}")


def find_editor():
    names = [n for n in os.listdir(folder()) if n.isdigit()]
    if len(names) != 1:
        fail(f"expected the editor's socket alone, found {names}")
    return int(names[0])


EDITOR = find_editor()


class Plugin:
    """An endpoint of our own, serving messages with `handle` while it waits."""

    def __init__(self, handle=lambda text: None):
        self.address = 1 + int.from_bytes(os.urandom(4), "little") % (2**31 - 2)
        self.path = os.path.join(folder(), str(self.address))
        self.server = socket.socket(socket.AF_UNIX)
        self.server.bind(self.path)
        self.server.listen()
        self.handle = handle

    def close(self):
        self.server.close()
        os.unlink(self.path)

    def serve_one(self):
        conn, _ = self.server.accept()
        with conn:
            conn.settimeout(5)
            length = struct.unpack("<I", receive_exactly(conn, 4))[0]
            text = receive_exactly(conn, length).decode()
            if text != "?":
                self.handle(text)
            conn.sendall(ACK)

    def send(self, address, text, timeout=10):
        """Sends and waits for the acknowledgement, serving our endpoint; the seconds it took."""
        start = time.monotonic()
        with socket.socket(socket.AF_UNIX) as conn:
            conn.connect(os.path.join(folder(), str(address)))
            data = text.encode()
            conn.sendall(struct.pack("<I", len(data)) + data)
            while time.monotonic() - start < timeout:
                ready = readable([conn, self.server], 0.1)
                if self.server in ready:
                    self.serve_one()
                if conn in ready:
                    if conn.recv(1) != ACK:
                        fail(f"{text!r} was not acknowledged")
                    return time.monotonic() - start
        fail(f"no acknowledgement of {text!r} within {timeout} s")


def probe(width=None, colour=None):
    got = []
    plugin = Plugin(lambda text: got.append((text, read_bmp(text[1:]) if text[:1] == "$" else None)))
    try:
        took = plugin.send(EDITOR, f"@{plugin.address}", timeout=3)
    finally:
        plugin.close()
    if len(got) != 1 or got[0][0] != "$" + EXCHANGE:
        fail(f"handshake answered with {[t for t, _ in got]}, not ${EXCHANGE}")
    rows = got[0][1]
    if width is not None and (len(rows[0]) != width or rows[1][1] != colour):
        fail(f"the document is {len(rows[0])} wide with {rows[1][1]} at (1, 1)")
    print(f"probe: answered in {took:.2f} s, document {len(rows[0])} wide, {rows[1][1]} at (1, 1)")


def documents():
    got = []
    plugin = Plugin(lambda text: text[:1] == "-" and got.append(read_bmp(text.split("-", 2)[2])))
    plugin.send(EDITOR, f"@{plugin.address}", timeout=3)
    plugin.send(EDITOR, "+", timeout=3)
    plugin.close()
    for rows in got:
        print(len(rows[0]), ",".join(map(str, rows[1][1])))


def noshow():
    got = []
    plugin = Plugin(got.append)
    plugin.send(EDITOR, f"@{plugin.address}", timeout=3)
    plugin.close()
    if got:
        fail(f"the editor answered {got} with no document shown")
    if os.path.lexists(EXCHANGE):
        fail("the exchange file was written with no document shown")
    print("noshow: no answer, no file")


def flood(count):
    resource.setrlimit(resource.RLIMIT_NOFILE, (resource.getrlimit(resource.RLIMIT_NOFILE)[1],) * 2)
    editor = EDITOR
    idle = []
    for _ in range(count):
        s = socket.socket(socket.AF_UNIX)
        s.setblocking(False)
        try:
            s.connect(os.path.join(folder(), str(editor)))
        except BlockingIOError:
            s.close()  # the backlog is full: the editor is busy dropping
            continue
        idle.append(s)
    print(f"flood: {len(idle)} idle connections")
    probe()
    deadline = time.monotonic() + 6
    while idle and time.monotonic() < deadline:
        ready = readable(idle, 0.2)
        for s in ready:
            if s.recv(1) != b"":
                fail("an idle connection got an answer")
            idle.remove(s)
            s.close()
    if idle:
        fail(f"{len(idle)} idle connections still open after 6 s")
    if not os.path.exists(os.path.join(folder(), str(editor))):
        fail("the editor's socket is gone")
    print("flood: every idle connection dropped, the socket stays")


def nest():
    answers = []
    plugin = None

    def handle(text):
        answers.append(text)
        if text.startswith("$"):
            plugin.send(EDITOR, f"@{plugin.address}")

    plugin = Plugin(handle)
    plugin.send(EDITOR, f"@{plugin.address}")
    plugin.close()
    print(f"nest: {len(answers)} answers before the editor stopped handling")
    if not 1 <= len(answers) <= 8:
        fail("the nesting was not capped at 8")


def hold(out):
    write_bmp(EXCHANGE, 32, lambda x, y: (0, 255, 0))
    plugin = Plugin()
    took = plugin.send(EDITOR, "<", timeout=60)
    plugin.close()
    with open(out, "w") as f:
        f.write(f"{took:.2f}\n")


def noack():
    plugin = Plugin()
    editor = EDITOR
    # Sends "@" and waits for the acknowledgement without accepting the editor's "$".
    start = time.monotonic()
    with socket.socket(socket.AF_UNIX) as conn:
        conn.connect(os.path.join(folder(), str(editor)))
        data = f"@{plugin.address}".encode()
        conn.sendall(struct.pack("<I", len(data)) + data)
        conn.settimeout(20)
        answer = conn.recv(1)
    took = time.monotonic() - start
    plugin.close()
    print(f"noack: acknowledged after {took:.1f} s")
    if answer != ACK or not 5 <= took <= 9:
        fail("the editor did not give up on its deadline")


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    if mode == "probe":
        probe(int(args[0]), tuple(map(int, args[1].split(",")))) if args else probe()
    elif mode == "documents":
        documents()
    elif mode == "noshow":
        noshow()
    elif mode == "flood":
        flood(int(args[0]))
    elif mode == "nest":
        nest()
    elif mode == "hold":
        hold(args[0])
    elif mode == "noack":
        noack()
    else:
        fail(f"unknown mode {mode}")


if __name__ == "__main__":
    main()
