// A forked child with an alarm and a memory cap, for tests of readers that must not block.
#include "support/inchild.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define WOBBLIX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WOBBLIX_TEST_ASAN 1
#endif
#endif

namespace {

// AddressSanitizer reserves terabytes of address space up front: a cap would stop it.
void capmemory() {
#ifndef WOBBLIX_TEST_ASAN
  std::ifstream statm("/proc/self/statm");
  unsigned long long pages = 0;
  if (!(statm >> pages)) return;
  const rlim_t cap = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  const rlimit limit{cap, cap};
  setrlimit(RLIMIT_AS, &limit);
#endif
}

}  // namespace

std::string inchild(const std::function<bool()>& subject, unsigned seconds) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    capmemory();
    // The default action of SIGALRM ends the child however it is blocked.
    std::signal(SIGALRM, SIG_DFL);
    alarm(seconds);
    const bool ok = subject();
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status) == 0 ? "passed" : "failed";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "hung";
  return "crashed";
}
