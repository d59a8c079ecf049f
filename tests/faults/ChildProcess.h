#pragma once

// A second process for the tests that need one: a forked child with a pipe
// each way. Fork while this process has no database open; the child opens
// its own connections.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace MarvaneSpace {

// A forked child running `work` with a pipe to the parent and one from it.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<void(int toParent, int fromParent)>& work) {
    int up[2], down[2];
    if (pipe(up) != 0 || pipe(down) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(up[0]);
      close(down[1]);
      work(up[1], down[0]);
      _exit(0);
    }
    close(up[1]);
    close(down[0]);
    fromChild_ = up[0];
    toChild_ = down[1];
  }

  ~ChildProcess() {
    if (pid_ > 0) kill();
    close(fromChild_);
    close(toChild_);
  }

  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }

  // The next line the child wrote, without its end; "" once the child is gone.
  std::string readLine() {
    std::string line;
    char c;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }

  void tell(const std::string& text) { EXPECT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size())); }

  void kill() {
    ::kill(pid_, SIGKILL);
    wait();
  }

  // The child's exit status.
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
};

inline void say(int fd, const std::string& line) {
  const std::string text = line + "\n";
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
}

// Blocks until the parent writes a line or goes away.
inline void waitForParent(int fromParent) {
  char c;
  while (read(fromParent, &c, 1) == 1 && c != '\n') {
  }
}

}  // namespace MarvaneSpace
