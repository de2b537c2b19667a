#include "host/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool readFileBounded(const std::string& path, std::size_t limit, bool regularOnly, std::string* contents,
                     std::string* error) {
  contents->clear();
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    *error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || (regularOnly && !S_ISREG(status.st_mode))) {
    close(fd);
    *error = "cannot read " + path + ": not a regular file";
    return false;
  }
  contents->resize(limit + 1);
  std::size_t done = 0;
  int failure = 0;
  while (done < contents->size()) {
    ssize_t got = read(fd, contents->data() + done, contents->size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) failure = errno;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  close(fd);
  contents->resize(done);
  if (failure) {
    *error = "cannot read " + path + ": " + std::strerror(failure);
    return false;
  }
  return true;
}
