#pragma once
// The ordinary files under a list of files and folders, for reading a whole
// collection: folders are walked in name order, a symbolic link is followed
// only to what lies inside the folder named, and anything but an ordinary
// file (a FIFO, a device, a socket) is passed over with why.
#include <cstdint>
#include <string>
#include <vector>

struct TreeFile {
  std::string path;
  int64_t size;
  int64_t modified;  // nanoseconds since the epoch
};

struct TreePassedOver {
  std::string path;
  std::string reason;  // as a count goes before it: "not ordinary files", "links out of the tree", "not readable"
  std::string detail;  // "Permission denied", or ""
};

struct FileTree {
  std::vector<TreeFile> files;
  std::vector<TreePassedOver> passedOver;
};

// Adds what each of roots holds (a file named is taken as it is).
void findTreeFiles(const std::vector<std::string>& roots, FileTree* tree);

// The folder a path stands in ("." for a plain name).
std::string folderOf(const std::string& path);
