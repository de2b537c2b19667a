#pragma once
// Runs the program (or part of it) under the installed host; a HostExit
// thrown while it runs gives that exit status instead of the program's.
#include <functional>

int runUntilHostExit(const std::function<int()>& program);
