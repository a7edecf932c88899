"""Prints the accessible tree of the running application named in argv[1], one line per
object: depth, role and name, as assistive technology sees them over AT-SPI. Waits up to
argv[2] seconds for the application to appear on the accessibility bus.

With "--press NAME" it instead presses (the first action of) the first object named NAME, as a
screen reader's user would, and returns within a second and a half, whether or not the press
has been handled (a modal window it opens holds the answer). With "--where NAME" it prints the screen position of the
centre of the first object named NAME, for a click."""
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
    try:
        role, name = describe(bus, ref)
        below = children(bus, ref) if depth < MAX_DEPTH else []
    except dbus.exceptions.DBusException:
        return  # an object that went away while the tree was read
    print(f"{depth}\t{role}\t{name}")
    for child in below:
        show(bus, child, depth + 1)


def find_named(bus, ref, name, depth=0):
    try:
        if describe(bus, ref)[1] == name:
            return ref
        below = children(bus, ref) if depth < MAX_DEPTH else []
    except dbus.exceptions.DBusException:
        return None  # an object that went away while the tree was read
    for child in below:
        found = find_named(bus, child, name, depth + 1)
        if found:
            return found
    return None


def press(bus, app, name):
    ref = find_named(bus, app, name)
    if ref is None:
        sys.exit(f"nothing named {name!r}")
    try:
        bus.get_object(*ref).DoAction(0, dbus_interface="org.a11y.atspi.Action", timeout=1.5)
    except dbus.exceptions.DBusException as error:
        # The application answers once the press is handled: not before a window it opened
        # modally has closed.
        if error.get_dbus_name() != "org.freedesktop.DBus.Error.NoReply":
            raise


def centre(bus, app, name):
    ref = find_named(bus, app, name)
    if ref is None:
        sys.exit(f"nothing named {name!r}")
    x, y, w, h = bus.get_object(*ref).GetExtents(
        dbus.UInt32(0), dbus_interface="org.a11y.atspi.Component")
    print(int(x + w // 2), int(y + h // 2))


def main():
    bus = connect()
    app = find_application(bus, sys.argv[1], float(sys.argv[2]))
    if app is None:
        sys.exit(f"{sys.argv[1]} did not appear on the accessibility bus")
    if len(sys.argv) > 4 and sys.argv[3] == "--press":
        press(bus, app, sys.argv[4])
    elif len(sys.argv) > 4 and sys.argv[3] == "--where":
        centre(bus, app, sys.argv[4])
    else:
        show(bus, app, 0)


if __name__ == "__main__":
    main()
