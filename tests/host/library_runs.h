#pragma once
// The real program run on a library in a test's directory: its home and
// XDG_DATA_HOME there, its output in dir/stdout and dir/stderr.
#include <sys/wait.h>

#include <cstdlib>
#include <string>

inline int runWithLibrary(const std::string& dir, const std::string& arguments) {
  std::string command = "cd " + dir + " && HOME=" + dir + " XDG_DATA_HOME=" + dir + "/data timeout -s KILL 60 " +
                        TESSALINE_BINARY + " " + arguments + " >stdout 2>stderr";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
