#pragma once
// Runs the program (or part of it) under the installed host; a HostExit
// thrown while it runs gives that exit status instead of the program's, after
// the end that keeps the voice when the exit asks for it (what became of the
// voice goes to standard error).
#include <functional>

int runUntilHostExit(const std::function<int()>& program);
