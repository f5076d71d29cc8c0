#include "window/qt/url_handler.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QUrl>
#include <cstring>
#include <string>
#include <utility>

#include "window/service_failure.h"

extern char** environ;

namespace zolvane {
namespace {

constexpr char kHandler[] = "xdg-open";

// A descriptor that becomes readable when the process ends. Through syscall(): the C library's
// own pidfd_open is declared without C linkage in some versions of its header.
int OpenPidFd(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Reaps the handler once its pidfd says it has ended, and reports a failure.
class HandlerWatch final : public QObject {
 public:
  HandlerWatch(pid_t pid, int pidFd, std::function<void()> onFailure, QObject& owner)
      : QObject(&owner),
        pid_(pid),
        pidFd_(pidFd),
        notifier_(pidFd, QSocketNotifier::Read, this),
        onFailure_(std::move(onFailure)) {
    connect(&notifier_, &QSocketNotifier::activated, this, &HandlerWatch::Ended);
  }
  HandlerWatch(const HandlerWatch&) = delete;
  HandlerWatch& operator=(const HandlerWatch&) = delete;
  ~HandlerWatch() override { close(pidFd_); }

 private:
  void Ended() {
    notifier_.setEnabled(false);
    int status = 0;
    const bool failed =
        waitpid(pid_, &status, WNOHANG) == pid_ && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The report shows a modal message box: the watch is done before it runs.
    std::function<void()> report = std::move(onFailure_);
    deleteLater();
    if (failed) report();
  }

  pid_t pid_;
  int pidFd_;
  QSocketNotifier notifier_;
  std::function<void()> onFailure_;
};

// The handler reads nothing from the program's standard input.
class SpawnActions {
 public:
  SpawnActions() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawn_file_actions_addopen(&actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  ~SpawnActions() { posix_spawn_file_actions_destroy(&actions_); }

  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

void StartUrlHandler(const QUrl& url, QObject& owner, std::function<void()> onFailure) {
  std::string handler = kHandler;
  std::string argument = url.toEncoded().toStdString();
  char* arguments[] = {handler.data(), argument.data(), nullptr};
  const SpawnActions actions;
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, kHandler, actions.get(), nullptr, arguments, environ);
  if (error != 0) {
    throw ServiceFailure(std::string("cannot start ") + kHandler + ": " + std::strerror(error));
  }
  const int pidFd = OpenPidFd(pid);
  // Without a pidfd the handler runs on unwatched; it has started, which is all that can be
  // known of it then.
  if (pidFd < 0) return;
  new HandlerWatch(pid, pidFd, std::move(onFailure), owner);
}

}  // namespace zolvane
