#pragma once
// Temporary paths that no other test touches: ctest runs each test in its own
// process, many at once, all sharing one temporary directory.
//
// Every path handed out here is removed when its test ends, unless the test
// failed: then its files stay for a look, and the test's output says where.
#include <string>

// TempDir()/<suite>.<test>-<pid>-<name> (a forked child: <pid>-<its pid>-<name>)
std::string testTempPath(const std::string& name);
// A fresh, empty directory of that name; removed again by the next call for it.
std::string freshTestDirectory(const std::string& name);
