// Runs a piece of a test as an ordinary user, so that permission checks hold even when tests run as root.
#pragma once

#include <functional>

// Runs subject in a child process that has dropped to the user "nobody" when
// the test runs as root, or directly otherwise; true when subject returned
// true. Files the subject should reach must be readable by everyone (see
// opentoall). The subject reports its own failures on standard error.
bool asordinaryuser(const std::function<bool()>& subject);

// Makes a folder enterable and readable by every user (a scratch folder is
// private to its maker).
void opentoall(const char* folder);
