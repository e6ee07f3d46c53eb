// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// startup_probe [--settle-ms N] [--timeout-ms N] [--] PROGRAM [ARGS...]
//
// Starts PROGRAM on the X server in $DISPLAY and prints one line
//   MS_TO_MAP PEAK_MIB
// the milliseconds from the launch until its first top-level window is
// mapped (viewable), and its peak resident memory. After the map it lets the
// program run --settle-ms more (300 by default) so that the memory it takes
// once the first frame is painted counts too, then ends it with SIGTERM.
// PROGRAM's own output goes to standard error, so standard output holds only
// the figures. Exits 1 if PROGRAM ends or shows no window within the timeout.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void SleepMs(double ms) {
  if (ms <= 0) return;
  const auto seconds = static_cast<time_t>(ms / 1e3);
  timespec ts{seconds, static_cast<long>((ms - static_cast<double>(seconds) * 1e3) * 1e6)};
  while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
  }
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

class Probe {
 public:
  // Interns the atom before the launch; without a window manager it may
  // not exist yet.
  Probe(xcb_connection_t* conn, xcb_window_t root) : conn_(conn), root_(root) {
    Reply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, 11, "_NET_WM_PID"), nullptr));
    if (atom) pid_atom_ = atom->atom;
  }

  bool Ready() const { return pid_atom_ != XCB_ATOM_NONE; }
  void Watch(pid_t pid) { pid_ = pid; }

  // The window of PROGRAM among `window` and its descendants: Qt (like most
  // toolkits) puts _NET_WM_PID on its top-level windows, and a window
  // manager puts those into frames of its own, one or two levels deep.
  xcb_window_t FindOwn(xcb_window_t window, int depth) {
    if (HasOurPid(window)) return window;
    if (depth == 0) return XCB_WINDOW_NONE;
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(conn_, xcb_query_tree(conn_, window), nullptr));
    if (!tree) return XCB_WINDOW_NONE;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    for (int i = 0; i < count; ++i) {
      const xcb_window_t found = FindOwn(children[i], depth - 1);
      if (found != XCB_WINDOW_NONE) return found;
    }
    return XCB_WINDOW_NONE;
  }

  bool Viewable(xcb_window_t window) {
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(conn_, xcb_get_window_attributes(conn_, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  }

  // Reports one event; returns true once PROGRAM's window is viewable.
  bool Handle(const xcb_generic_event_t& event) {
    if ((event.response_type & 0x7f) != XCB_MAP_NOTIFY) return false;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    if (map.event == root_) {
      const xcb_window_t own = FindOwn(map.window, 3);
      if (own == XCB_WINDOW_NONE) return false;
      if (Viewable(own)) return true;
      // Framed but not mapped inside its frame yet: wait for its own map.
      const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
      xcb_change_window_attributes(conn_, own, XCB_CW_EVENT_MASK, &mask);
      xcb_flush(conn_);
      watched_ = own;
      return Viewable(own);  // it may have been mapped meanwhile
    }
    return watched_ != XCB_WINDOW_NONE && map.window == watched_;
  }

 private:
  bool HasOurPid(xcb_window_t window) {
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(
        conn_, xcb_get_property(conn_, 0, window, pid_atom_, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!property || property->format != 32 || xcb_get_property_value_length(property.get()) != 4) {
      return false;
    }
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(property.get()), sizeof value);
    return value == static_cast<uint32_t>(pid_);
  }

  xcb_connection_t* conn_;
  xcb_window_t root_;
  pid_t pid_ = 0;
  xcb_atom_t pid_atom_ = XCB_ATOM_NONE;
  xcb_window_t watched_ = XCB_WINDOW_NONE;
};

// Ends the program and returns its peak resident set in KiB (-1 on error).
long EndAndMeasure(pid_t pid) {
  kill(pid, SIGTERM);
  rusage usage{};
  int status = 0;
  const double give_up = NowMs() + 5000;
  for (;;) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) return usage.ru_maxrss;
    if (done < 0 && errno != EINTR) return -1;
    if (NowMs() > give_up) {
      kill(pid, SIGKILL);
      return wait4(pid, &status, 0, &usage) == pid ? usage.ru_maxrss : -1;
    }
    SleepMs(2);
  }
}

int Usage() {
  std::fprintf(stderr,
               "usage: startup_probe [--settle-ms N] [--timeout-ms N] [--] PROGRAM [ARGS...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  double settle_ms = 300;
  double timeout_ms = 20000;
  int first = 1;
  while (first < argc && argv[first][0] == '-') {
    const std::string_view option = argv[first];
    if (option == "--") {
      ++first;
      break;
    }
    if ((option == "--settle-ms" || option == "--timeout-ms") && first + 1 < argc) {
      (option == "--settle-ms" ? settle_ms : timeout_ms) = std::atof(argv[first + 1]);
      first += 2;
      continue;
    }
    return Usage();
  }
  if (first >= argc) return Usage();

  int screen_number = 0;
  xcb_connection_t* conn = xcb_connect(nullptr, &screen_number);
  if (xcb_connection_has_error(conn) != 0) {
    std::fprintf(stderr, "startup_probe: cannot connect to the X server (DISPLAY)\n");
    return 1;
  }
  // The program must not inherit the probe's connection.
  const int fd = xcb_get_file_descriptor(conn);
  fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);

  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(conn));
  for (int i = 0; i < screen_number && screens.rem > 0; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  // Every map of a top-level window, the program's own or its window
  // manager frame's, is a MapNotify on the root window.
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  if (std::unique_ptr<xcb_generic_error_t, FreeDeleter> error(xcb_request_check(
          conn, xcb_change_window_attributes_checked(conn, root, XCB_CW_EVENT_MASK, &mask)));
      error) {
    std::fprintf(stderr, "startup_probe: cannot watch the root window (X error %d)\n",
                 error->error_code);
    return 1;
  }

  Probe probe(conn, root);
  if (!probe.Ready()) {
    std::fprintf(stderr, "startup_probe: cannot intern _NET_WM_PID\n");
    return 1;
  }

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("startup_probe: fork");
    return 1;
  }
  if (pid == 0) {
    dup2(STDERR_FILENO, STDOUT_FILENO);
    execvp(argv[first], argv + first);
    std::fprintf(stderr, "startup_probe: cannot run %s: %s\n", argv[first], std::strerror(errno));
    _exit(127);
  }

  probe.Watch(pid);
  double mapped = -1;
  while (mapped < 0) {
    while (xcb_generic_event_t* raw = xcb_poll_for_event(conn)) {
      const double at = NowMs();
      const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(raw);
      if (probe.Handle(*event)) {
        mapped = at;
        break;
      }
    }
    if (mapped >= 0) break;
    if (xcb_connection_has_error(conn) != 0) {
      std::fprintf(stderr, "startup_probe: lost the X server\n");
      EndAndMeasure(pid);
      return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "startup_probe: %s ended (status %d) before showing a window\n",
                   argv[first], status);
      return 1;
    }
    if (NowMs() - start > timeout_ms) {
      std::fprintf(stderr, "startup_probe: %s showed no window within %.0f ms\n", argv[first],
                   timeout_ms);
      EndAndMeasure(pid);
      return 1;
    }
    pollfd wait_for{fd, POLLIN, 0};
    poll(&wait_for, 1, 20);  // short, so that an early exit is noticed
  }

  SleepMs(settle_ms);
  const long peak_kib = EndAndMeasure(pid);
  xcb_disconnect(conn);
  if (peak_kib < 0) {
    std::fprintf(stderr, "startup_probe: could not collect %s\n", argv[first]);
    return 1;
  }
  std::printf("%.2f %.2f\n", mapped - start, static_cast<double>(peak_kib) / 1024.0);
  return 0;
}
