"""Prints the accessible tree of the running application named in argv[1], one line per
object: depth, role and name, as assistive technology sees them over AT-SPI. Waits up to
argv[2] seconds for the application to appear on the accessibility bus."""
import sys
import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
PROPERTIES = "org.freedesktop.DBus.Properties"
MAX_DEPTH = 12


def connect():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    return dbus.bus.BusConnection(str(launcher.GetAddress(dbus_interface="org.a11y.Bus")))


def children(bus, ref):
    obj = bus.get_object(*ref)
    return [(str(n), str(p)) for n, p in obj.GetChildren(dbus_interface=ACCESSIBLE)]


def describe(bus, ref):
    obj = bus.get_object(*ref)
    name = obj.Get(ACCESSIBLE, "Name", dbus_interface=PROPERTIES)
    return str(obj.GetRoleName(dbus_interface=ACCESSIBLE)), str(name)


def find_application(bus, wanted, seconds):
    deadline = time.time() + seconds
    while time.time() < deadline:
        root = ("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
        for app in children(bus, root):
            if describe(bus, app)[1] == wanted:
                return app
        time.sleep(0.2)
    return None


def show(bus, ref, depth):
    role, name = describe(bus, ref)
    print(f"{depth}\t{role}\t{name}")
    if depth < MAX_DEPTH:
        for child in children(bus, ref):
            show(bus, child, depth + 1)


def main():
    bus = connect()
    app = find_application(bus, sys.argv[1], float(sys.argv[2]))
    if app is None:
        sys.exit(f"{sys.argv[1]} did not appear on the accessibility bus")
    show(bus, app, 0)


main()
