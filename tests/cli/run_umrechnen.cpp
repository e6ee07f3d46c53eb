// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_umrechnen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

namespace umrechnen::test {
namespace {

// Starts a program as a child process, feeds it input and collects both outputs and the exit
// status. The RunUmrechnen overloads and RunScript only put together arguments, an environment and
// a Launch; Spawn then makes the pipes, starts the child, lets Exchange move the data and reaps
// the child last. Trouble in setting this up throws std::runtime_error, while a child that fails
// by itself is reported through Outcome. The remaining functions split output, build expected
// texts or tell whether a case can be tried here.
constexpr const char* kPrlimit = "/usr/bin/prlimit";  // util-linux, part of every Debian
constexpr const char* kBash = "/bin/bash";

// Plain descriptor numbers without a destructor: Spawn and Exchange close each end by hand.
struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe MakePipe() {
  int fds[2];
  // Close-on-exec keeps the pipe ends out of the child except for the dup2 copies, which lose the
  // flag. A child that kept the write end of its own input would never see that input end.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::strerror(errno));
  return {fds[0], fds[1]};
}

// A regular file holding a text, removed with this.
class InputFile {
 public:
  explicit InputFile(const std::string& text) : path_(testing::TempDir() + "umrechnen-in-XXXXXX") {
    // mkstemp writes the chosen name over the X's, so path_ names the real file from here on.
    const int fd = mkstemp(path_.data());
    if (fd < 0) throw std::runtime_error(std::strerror(errno));
    close(fd);
    std::ofstream file(path_, std::ios::binary);
    file << text;
    // Flushing here makes a failed write visible; the stream's destructor would swallow it.
    if (!file.flush()) throw std::runtime_error("cannot write " + path_);
  }
  ~InputFile() { unlink(path_.c_str()); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The pointers refer into `texts`, which must stay alive and unchanged until the spawn; the
// closing null ends the list, as argv and envp require.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Feeds `input` and drains both outputs at once, so that neither side can
// block the other however large the texts are.
void Exchange(int to_child, int from_out, int from_err, const std::string& input,
              Outcome& outcome) {
  std::size_t written = 0;
  if (input.empty()) {
    close(to_child);
    to_child = -1;
  }
  while (to_child >= 0 || from_out >= 0 || from_err >= 0) {
    // poll skips entries with a negative descriptor and clears their revents, so a closed end
    // keeps its slot without effect.
    pollfd fds[3] = {{to_child, POLLOUT, 0}, {from_out, POLLIN, 0}, {from_err, POLLIN, 0}};
    if (poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(std::strerror(errno));
    }
    if (to_child >= 0 && fds[0].revents != 0) {
      // The write may take only a part: if 65536 of 100000 bytes fit, the next round offers the
      // remaining 34464.
      const ssize_t n = write(to_child, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      const bool refused = n < 0 && errno != EAGAIN && errno != EINTR;
      if (refused || written == input.size()) {  // done, or the child stopped reading
        close(to_child);
        to_child = -1;
      }
    }
    int* sources[2] = {&from_out, &from_err};
    std::string* sinks[2] = {&outcome.out, &outcome.err};
    for (int k = 0; k < 2; ++k) {
      // Slot 0 of fds is the input, so output k is at k + 1. A hang-up counts as well, since
      // reading is what reveals the end.
      if (*sources[k] < 0 || fds[k + 1].revents == 0) continue;
      char chunk[65536];
      const ssize_t n = read(*sources[k], chunk, sizeof chunk);
      if (n > 0) {
        // Zero is the end of the output; an interrupted read leaves the descriptor open for the
        // next round.
        sinks[k]->append(chunk, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        close(*sources[k]);
        *sources[k] = -1;
      }
    }
  }
}

// Starts argv_texts[0] and exchanges input and output with it. The child
// inherits the test's SIGPIPE disposition (ignored) unless default_sigpipe.
Outcome Spawn(std::vector<std::string> argv_texts, const std::vector<std::string>& environment,
              const std::string& given_input, const Launch& launch, bool default_sigpipe) {
  // Declared at function level so that the file is removed only after the child has been waited
  // for.
  std::optional<InputFile> input_file;
  std::string stdin_path = launch.stdin_path;
  if (launch.input_in_file) {
    input_file.emplace(given_input);
    stdin_path = input_file->path();
  }
  static const std::string kNoInput;
  const std::string& input = launch.input_in_file ? kNoInput : given_input;
  // A child that stops reading must not kill the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> env_texts = environment;
  std::vector<char*> argv = NullTerminated(argv_texts);
  std::vector<char*> envp = NullTerminated(env_texts);

  const Pipe in = MakePipe();
  // The flag belongs to the write end alone; the child's standard input still blocks as usual.
  fcntl(in.write, F_SETFL, O_NONBLOCK);  // the exchange loop must never block on it
  const Pipe out = MakePipe();
  const Pipe err = MakePipe();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.write, STDOUT_FILENO);
  // The actions run in the order added, so this open replaces the pipe just put on descriptor 0.
  if (!stdin_path.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, stdin_path.c_str(),
                                     launch.input_in_file ? O_RDONLY : launch.stdin_flags, 0);
  }
  if (!launch.stdout_path.empty()) {
    // Without O_CREAT the path must already exist. The output pipe then has no writer left and
    // outcome.out stays empty.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.stdout_path.c_str(), O_WRONLY,
                                     0);
  }
  posix_spawn_file_actions_adddup2(&actions, err.write, STDERR_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, so the default has to be asked for explicitly;
  // the set counts only with the flag.
  if (default_sigpipe) {
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipe_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  pid_t pid;
  const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent must drop the child's ends: with a write end still open here, the reads would never
  // report the end and Exchange would not return.
  close(in.read);
  close(out.write);
  close(err.write);
  if (spawned != 0) {
    close(in.write);
    close(out.read);
    close(err.read);
    // posix_spawn returns the error number instead of setting errno.
    throw std::runtime_error("cannot start " + argv_texts[0] + ": " + std::strerror(spawned));
  }

  Outcome outcome;
  Exchange(in.write, out.read, err.read, input, outcome);
  // Waiting comes after the exchange, because a child blocked on a full output pipe would never
  // exit.
  int wait_status = 0;
  while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(wait_status)) outcome.status = WEXITSTATUS(wait_status);
  return outcome;
}

}  // namespace

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input,
                     const std::vector<std::string>& environment) {
  return RunUmrechnen(args, input, environment, Launch{});
}

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input,
                     const std::vector<std::string>& environment, const Launch& launch) {
  std::vector<std::string> argv_texts;
  if (launch.address_space != 0) {
    // prlimit sets the limit and then runs the program in its place; "--" keeps the program's own
    // options from being read as prlimit's.
    argv_texts = {kPrlimit, "--as=" + std::to_string(launch.address_space), "--"};
  }
  argv_texts.push_back(UMRECHNEN_PATH);
  argv_texts.insert(argv_texts.end(), args.begin(), args.end());
  return Spawn(std::move(argv_texts), environment, input, launch, false);
}

const char* Describe(Feed feed) {
  return feed == Feed::kFile ? "the input from a file" : "the input through a pipe";
}

Outcome RunUmrechnen(const std::vector<std::string>& args, const std::string& input, Feed feed) {
  Launch launch;
  launch.input_in_file = feed == Feed::kFile;
  return RunUmrechnen(args, input, kUtf8Terminal, launch);
}

Outcome RunScript(const std::string& script, const std::vector<std::string>& environment) {
  std::vector<std::string> env_texts = environment;
  env_texts.push_back(std::string("UMRECHNEN=") + UMRECHNEN_PATH);
  env_texts.push_back("PATH=/usr/bin:/bin");
  return Spawn({kBash, "-c", script}, env_texts, {}, Launch{}, true);
}

bool AddressSpaceLimitMeaningful() {
#if defined(__SANITIZE_ADDRESS__)
  return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return false;
#endif
#endif
  // The limit is set through prlimit, so it must be executable here too.
  return !UMRECHNEN_EMULATED && access(kPrlimit, X_OK) == 0;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", since start then equals the size.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::string Message(const std::string& quoted) {
  return "Wert \"" + quoted + "\" kann nicht umgewandelt werden!";
}

std::string UsageErrorText(const std::string& message) {
  return "umrechnen: " + message + "\n„umrechnen --help“ zeigt mehr.\n";
}

std::string TerminalUnavailable(const char* locale, const char* charset) {
  if (!LocaleAvailable(locale)) return std::string(locale) + " is not installed";
  if (charset == nullptr) return {};
  // Both directions are tried, as iconv opens each one separately.
  for (const auto& [to, from] : {std::pair{"UTF-8", charset}, std::pair{charset, "UTF-8"}}) {
    const iconv_t conversion = iconv_open(to, from);
    if (conversion == reinterpret_cast<iconv_t>(-1)) {
      return std::string("the C library cannot convert here between UTF-8 and ") + charset;
    }
    iconv_close(conversion);
  }
  return {};
}

}  // namespace umrechnen::test
