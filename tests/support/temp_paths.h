#pragma once
// Temporary paths that no other test touches: ctest runs each test in its own
// process, many at once, all sharing one temporary directory.
#include <string>

// TempDir()/<suite>.<test>-<pid>-<name>
std::string testTempPath(const std::string& name);
// A fresh, empty directory of that name; removed again by the next call for it.
std::string freshTestDirectory(const std::string& name);
