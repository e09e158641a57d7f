// Dropping to the user "nobody" in a child process for permission tests.
#include "support/asuser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

bool asordinaryuser(const std::function<bool()>& subject) {
  // Without root there is nothing to drop, so the subject runs in this process.
  if (geteuid() != 0) return subject();
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) {
    std::fprintf(stderr, "asordinaryuser: no user nobody\n");
    return false;
  }
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  // Flushing before fork keeps the child from writing the parent's buffered output a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // Groups first and the user id last, because after setresuid the process may no longer change
    // its groups; exit code 2 marks a failed drop.
    if (setgroups(0, nullptr) != 0 || setresgid(gid, gid, gid) != 0 || setresuid(uid, uid, uid) != 0) {
      std::perror("asordinaryuser: dropping to nobody");
      _exit(2);
    }
    const bool ok = subject();
    std::fflush(nullptr);
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  // Only a normal exit with code 0 counts as passing; a child killed by a signal fails.
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void opentoall(const char* folder) { chmod(folder, 0755); }
