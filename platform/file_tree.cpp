/*
 * Collects the ordinary files below each root by a depth-first walk. addPath sorts out one path
 * and hands a folder to addFolder, which calls addPath again for its entries; both append to the
 * FileTree that the Walk points to. A path that fails goes to passedOver and the walk carries on.
 * Each root starts a fresh Walk, so roots that overlap list their common files twice.
 */
#include "platform/file_tree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>

namespace {

int64_t modifiedNanoseconds(const struct stat& info) {
  return static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

std::string realPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// Expects real paths. The separator test keeps "/a/bc" from counting as inside "/a/b"; the folder
// "/" already ends in one.
bool inside(const std::string& path, const std::string& folder) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            (folder.back() == '/' || path[folder.size()] == '/'));
}

struct Walk {
  FileTree* tree;
  std::string root;  // the real path of the folder named
  std::set<std::pair<dev_t, ino_t>> foldersSeen;  // a link back up never loops
};

void addPath(Walk* walk, const std::string& path, bool named);

void addFolder(Walk* walk, const std::string& path, const struct stat& info) {
  // A folder reached a second time is skipped without an entry in passedOver.
  if (!walk->foldersSeen.insert({info.st_dev, info.st_ino}).second) return;
  DIR* folder = opendir(path.c_str());
  if (!folder) {
    walk->tree->passedOver.push_back({path, "not readable", std::strerror(errno)});
    return;
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) names.push_back(entry->d_name);
  }
  // Closed before the recursion, so a deep tree does not hold a descriptor open per level.
  closedir(folder);
  std::sort(names.begin(), names.end());
  std::string prefix = path.back() == '/' ? path : path + "/";
  for (const std::string& name : names) addPath(walk, prefix + name, false);
}

void addPath(Walk* walk, const std::string& path, bool named) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0) {
    walk->tree->passedOver.push_back({path, "not readable", std::strerror(errno)});
    return;
  }
  if (S_ISLNK(info.st_mode)) {
    std::string target = realPath(path);
    // stat refills info from the target, so the tests below judge the target while the link's own
    // path is recorded.
    if (target.empty() || stat(path.c_str(), &info) != 0) {
      walk->tree->passedOver.push_back({path, "links to nothing", ""});
      return;
    }
    if (!named && !inside(target, walk->root)) {
      walk->tree->passedOver.push_back({path, "links out of the tree", ""});
      return;
    }
  }
  if (S_ISDIR(info.st_mode)) addFolder(walk, path, info);
  else if (S_ISREG(info.st_mode)) walk->tree->files.push_back({path, static_cast<int64_t>(info.st_size), modifiedNanoseconds(info)});
  else walk->tree->passedOver.push_back({path, "not ordinary files", ""});
}

}  // namespace

void findTreeFiles(const std::vector<std::string>& roots, FileTree* tree) {
  for (const std::string& root : roots) {
    // Paths are kept from the folder's real path, so a file is one path
    // however the folder was named.
    Walk walk{tree, realPath(root), {}};
    // An unresolvable root is walked as given, so addPath records why it failed.
    addPath(&walk, walk.root.empty() ? root : walk.root, true);
  }
}

std::string folderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // "/a" gives "/", where the bare substr would be empty.
  return slash == 0 ? "/" : path.substr(0, slash);
}
