// Runs a piece of a test in a child process with a deadline, so a reader that blocks or never ends fails instead of
// hanging.
#pragma once

#include <functional>
#include <string>

// Runs subject in a forked child. "passed" or "failed" as subject returned true or false;
// "hung" when it had not finished after seconds (the child is then killed), "crashed" when it
// died (an uncaught exception, a signal). Outside AddressSanitizer the child's memory is
// capped a gigabyte above the parent's, so an endless read ends in the child alone. The
// subject reports its own failures on standard error.
std::string inchild(const std::function<bool()>& subject, unsigned seconds = 20);
