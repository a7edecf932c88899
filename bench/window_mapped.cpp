// window_mapped PROGRAM [ARGUMENT...]: startup.sh's stopwatch. Starts the program and prints
// "MILLISECONDS PID" once a new top-level window is mapped on the display, then waits for the
// program to end. The X server reports the map itself (MapNotify on the root window), so the
// figure carries no polling delay and takes no processor time from the program. Meant for a
// display of its own without a window manager, where the program's window is the only one
// that appears.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: window_mapped PROGRAM [ARGUMENT...]\n", stderr);
        return 64;
    }
    xcb_connection_t* display = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display)) {
        std::fputs("window_mapped: no display\n", stderr);
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(display)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display, root, XCB_CW_EVENT_MASK, &mask);
    // Round trip: the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(display, xcb_get_input_focus(display), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    if (pid < 0) return 1;
    pollfd connection{xcb_get_file_descriptor(display), POLLIN, 0};
    while (!xcb_connection_has_error(display)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(display)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(event);
            if (!mapped) continue;
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            std::printf("%.2f %d\n", took.count(), int(pid));
            std::fflush(stdout);
            xcb_disconnect(display);
            waitpid(pid, nullptr, 0);
            return 0;
        }
        // A program that ends before its window shows ends the wait too.
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fputs("window_mapped: the program ended before its window showed\n", stderr);
            return 1;
        }
        poll(&connection, 1, 50);
    }
    kill(pid, SIGTERM);
    return 1;
}
