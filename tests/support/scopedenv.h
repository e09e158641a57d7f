// Sets an environment variable for one scope and restores it afterwards.
#pragma once

#include <cstdlib>
#include <string>

// Records whether the variable existed and its old value, so the destructor either puts that value
// back or removes the variable.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) {
      // The value is copied before setenv, because the pointer from getenv may not survive the
      // change.
      saved = old;
      had = true;
    }
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had) {
      setenv(name.c_str(), saved.c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // A copy would restore the variable a second time.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string name;
  std::string saved;
  bool had = false;
};
