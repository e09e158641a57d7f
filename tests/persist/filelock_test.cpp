// The lock beside a shared file: it excludes other processes, matches the file's permissions, and
// never follows, waits on or replaces something else standing at its name.
#include "persist/filelock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "persist/safefile.h"
#include "support/asuser.h"
#include "support/tempdir.h"

namespace {

// Uses lstat, so a link at the path reports its own mode, not its target's. The mask 07777 keeps
// the permission, setuid, setgid and sticky bits and drops the file-type bits, so the result
// compares directly with 0664. If lstat fails, the EXPECT records it and the zeroed st gives 0.
mode_t modeof(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// Whether another process could take the lock at name without waiting.
bool freeforothers(const std::string& name) {
  // A forked child opens the lock file afresh and tries a non-blocking exclusive flock. Its exit
  // status carries the answer. Because the child makes its own open, it contends with a lock the
  // parent holds. A failed open also exits 1, so a missing lock file counts as not free.
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    // _exit ends the child without running the test framework's exit handlers or flushing the
    // stdio buffers it copied from the parent.
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  // Retries waitpid until it reports the child, for example after a signal interrupts it.
  while (waitpid(child, &status, 0) < 0) {
  }
  // Only a normal exit with status 0 counts as free; a child killed by a signal counts as held.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FileLock, HeldUntilItGoesAndLeftByTheCleanUp) {
  TempDir dir;
  const std::string path = dir.file("scores.fil");
  const std::string name = filelock::lockname(path);
  EXPECT_EQ(name, dir.file(".scores.fil.lock"));
  {
    const filelock lock(path);
    EXPECT_TRUE(lock.held());
    EXPECT_FALSE(freeforothers(name));
  }
  EXPECT_TRUE(freeforothers(name));
  // Not a writer's leftover, though no one holds it.
  EXPECT_EQ(safefile::removestale(dir.path().string(), "scores.fil"), 0);
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_EQ(filelock::lockname("scores.fil"), ".scores.fil.lock");
}

TEST(FileLock, MadeWithTheFilesPermissions) {
  TempDir dir;
  const std::string shared = dir.file("scores.fil");
  writefile(shared, "");
  // The mode is set after writing so that it does not depend on the test's umask.
  chmod(shared.c_str(), 0664);
  { const filelock lock(shared); }
  EXPECT_EQ(modeof(filelock::lockname(shared)), 0664u);

  const std::string fresh = dir.file("new.fil");
  const mode_t mask = umask(027);
  { const filelock lock(fresh); }
  umask(mask);
  EXPECT_EQ(modeof(filelock::lockname(fresh)), 0640u);
}

TEST(FileLock, ReadOnlyFolderOrSomethingElseAtItsNameGoesOnUnlocked) {
  TempDir dir;
  const std::string path = dir.file("scores.fil");
  const std::string name = filelock::lockname(path);
  const std::string elsewhere = dir.file("players-file");
  struct Case {
    const char* name;
    void (*make)(const std::string& at, const std::string& elsewhere);
  };
  const Case cases[] = {
      {"a FIFO", [](const std::string& at, const std::string&) { mkfifo(at.c_str(), 0644); }},
      {"a folder", [](const std::string& at, const std::string&) { std::filesystem::create_directory(at); }},
      {"a link to a file",
       [](const std::string& at, const std::string& to) {
         writefile(to, "mine");
         std::filesystem::create_symlink(to, at);
       }},
      {"a link to nothing",
       [](const std::string& at, const std::string& to) { std::filesystem::create_symlink(to, at); }},
  };
  for (const Case& c : cases) {
    // remove_all is needed because a previous case may have left a folder. Removing elsewhere
    // makes "a link to nothing" really dangle.
    std::filesystem::remove_all(name);
    std::filesystem::remove(elsewhere);
    c.make(name, elsewhere);
    // symlink_status does not follow links, so the obstacle itself is compared before and after.
    const auto before = std::filesystem::symlink_status(name).type();
    // The lock must give up, not hold, without blocking (opening a FIFO could wait for a writer)
    // and without replacing the entry.
    EXPECT_FALSE(filelock(path).held()) << c.name;
    EXPECT_EQ(std::filesystem::symlink_status(name).type(), before) << c.name;
    // A link's target is neither made nor written.
    const bool target = std::string(c.name) == "a link to a file";
    // Only the link-to-a-file case made the target. In every other case, elsewhere must still be
    // absent, so the lock did not create a file through a dangling link.
    EXPECT_EQ(std::filesystem::exists(elsewhere), target) << c.name;
    if (target) {
      EXPECT_EQ(readfile(elsewhere), "mine");
    }
  }

  std::filesystem::remove_all(name);
  opentoall(dir.path().c_str());
  EXPECT_TRUE(asordinaryuser([&] { return !filelock(path).held(); }));
  EXPECT_FALSE(std::filesystem::exists(name));
}

}  // namespace
