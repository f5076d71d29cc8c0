// Runs a piece of a test in a forked child, so that a hang can be cut off and the child's own
// resource use measured apart from the test's.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace zolvane {

// The text that `body` gave in the child, or nothing when the child did not end normally
// within `limit` (it is then killed). The text is read once the child has ended, so it must be
// short enough for the pipe to hold (a few kilobytes).
inline std::optional<std::string> RunInChild(const std::function<std::string()>& body,
                                             std::chrono::seconds limit) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  const pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(pipeEnds[0]);
    const std::string text = body();
    const bool written =
        write(pipeEnds[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
  }
  close(pipeEnds[1]);
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(pid, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (ended == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  std::string text;
  char buffer[256];
  for (ssize_t count; (count = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(count));
  }
  close(pipeEnds[0]);
  if (ended == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return text;
}

}  // namespace zolvane
