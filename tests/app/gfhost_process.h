#pragma once
// Runs the real gfhost binary, as a user or a CI script does, and collects what it printed.

#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gftest {

struct GfhostOutcome {
  int code = -1;
  std::string output;  // standard output and error together
};

// The exit code of `gfhost <arguments>`, its output discarded.
inline int RunGfhost(const std::string& arguments) {
  const std::string command = std::string(GF_GFHOST_BINARY) + " " + arguments + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// `gfhost <arguments>` with its output captured through `outputFile`, run in `workingDir` when given.
inline GfhostOutcome RunGfhost(const std::string& arguments, const std::filesystem::path& outputFile,
                               const std::filesystem::path& workingDir = {}) {
  const std::string cd = workingDir.empty() ? "" : "cd '" + workingDir.string() + "' && ";
  const std::string command = cd + GF_GFHOST_BINARY + " " + arguments + " >" + outputFile.string() + " 2>&1";
  const int status = std::system(command.c_str());
  std::ostringstream text;
  text << std::ifstream(outputFile).rdbuf();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

// `gfhost <arguments>` started without waiting, its output into `outputFile`; -1 when it cannot start.
inline pid_t SpawnGfhost(const std::vector<std::string>& arguments, const std::filesystem::path& outputFile) {
  std::vector<std::string> words{GF_GFHOST_BINARY};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits until the output of the spawned gfhost `pid` holds `text`, woken by each write to `outputFile`
// or by the process's end rather than by a timer; false when it ended first or `timeout` passed.
inline bool WaitForOutput(pid_t pid, const std::filesystem::path& outputFile, const std::string& text,
                          std::chrono::milliseconds timeout = std::chrono::seconds(60)) {
  const int written = inotify_init1(IN_CLOEXEC);
  const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  const bool watching = written >= 0 && ended >= 0 && inotify_add_watch(written, outputFile.c_str(), IN_MODIFY) >= 0;
  const auto giveUp = std::chrono::steady_clock::now() + timeout;
  bool seen = false;
  while (watching) {
    std::ostringstream output;
    output << std::ifstream(outputFile).rdbuf();
    seen = output.str().find(text) != std::string::npos;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
    if (seen || left.count() <= 0) break;
    pollfd ready[2] = {{written, POLLIN, 0}, {ended, POLLIN, 0}};
    if (::poll(ready, 2, static_cast<int>(left.count())) < 0 || (ready[1].revents & POLLIN) != 0) break;
    char events[4096];
    if ((ready[0].revents & POLLIN) != 0 && ::read(written, events, sizeof events) < 0) break;
  }
  if (written >= 0) close(written);
  if (ended >= 0) close(ended);
  return seen;
}

// Ends a spawned gfhost at once, as a crash or a kill -9 would, and reaps it.
inline void KillGfhost(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

}  // namespace gftest
