#include "platform/dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

struct DosFile {
  FILE* stream;
};

bool dosNameEndsWith(const char* name, const char* suffix) {
  std::size_t length = std::strlen(name), suffixLength = std::strlen(suffix);
  return length >= suffixLength && strcasecmp(name + length - suffixLength, suffix) == 0;
}

namespace {

bool isOrdinaryFile(const char* name) {
  struct stat status;
  return stat(name, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::vector<std::string> dosFindFiles(const char* suffix) {
  std::vector<std::string> names;
  DIR* directory = opendir(".");
  if (!directory) return names;
  while (dirent* entry = readdir(directory)) {
    const char* name = entry->d_name;
    if (name[0] == '.') continue;  // hidden, like the DOS hidden attribute
    if (dosNameEndsWith(name, suffix) && isOrdinaryFile(name)) names.push_back(name);
  }
  closedir(directory);
  return names;
}

bool dosFileExists(const char* name) {
  struct stat status;
  return lstat(name, &status) == 0;
}

DosFile* dosOpenRead(const char* name, std::string* reason) {
  // O_NONBLOCK makes the open of a FIFO return at once; a regular file reads
  // the same with it.
  int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (reason) *reason = std::strerror(errno);
    return nullptr;
  }
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (reason) *reason = "Not an ordinary file";
    close(fd);
    return nullptr;
  }
  FILE* stream = fdopen(fd, "rb");
  if (!stream) {
    if (reason) *reason = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  return new DosFile{stream};
}

int dosReadByte(DosFile* file) {
  int c = std::fgetc(file->stream);
  return c == EOF ? -1 : c;
}

void dosClose(DosFile* file) {
  std::fclose(file->stream);
  delete file;
}

bool dosReadFile(const char* name, std::size_t limit, std::vector<uint8_t>* bytes, std::string* reason) {
  bytes->clear();
  DosFile* file = dosOpenRead(name, reason);
  if (!file) return false;
  bytes->resize(limit + 1);
  std::size_t got = std::fread(bytes->data(), 1, limit + 1, file->stream);
  bool failed = std::ferror(file->stream);
  dosClose(file);
  bytes->resize(got);
  if (failed) *reason = "Read error";
  return !failed;
}

namespace {

mode_t usualMode() {
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Writes the bytes, flushed to the disk, to a new hidden file beside name
// (a hidden name, so the search never lists a half-written file); 0 with its
// path in temporary, or an errno and nothing left behind.
int writeTemporary(const char* name, const uint8_t* bytes, std::size_t count, mode_t mode, std::string* temporary) {
  std::string path = name;
  std::size_t slash = path.rfind('/');
  std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  // The temporary name is the name's own with 8 more characters, cut so that
  // a name as long as the file system takes still has one.
  const std::size_t kept = NAME_MAX - std::strlen("..XXXXXX");
  *temporary = path.substr(0, base) + "." + path.substr(base, kept) + ".XXXXXX";
  int fd = mkstemp(temporary->data());
  if (fd < 0) return errno;
  int error = 0;
  if (fchmod(fd, mode) != 0) error = errno;  // mkstemp makes it private
  std::size_t done = 0;
  while (!error && done < count) {
    ssize_t written = write(fd, bytes + done, count - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) error = written < 0 ? errno : ENOSPC;
    else done += static_cast<std::size_t>(written);
  }
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (error) unlink(temporary->c_str());
  return error;
}

// Replaces name as dosReplaceFile says; newMode is what a new file, or one
// that replaces a link, is given.
bool replaceFile(const char* name, const uint8_t* bytes, std::size_t count, mode_t newMode, std::string* reason) {
  struct stat status;
  bool exists = lstat(name, &status) == 0;
  if (exists && S_ISDIR(status.st_mode)) {
    *reason = std::strerror(EISDIR);
    return false;
  }
  // A new file gets newMode, and so does one that replaces a link; an
  // ordinary file keeps its own.
  bool keepsMode = exists && S_ISREG(status.st_mode);
  std::string temporary;
  int error = writeTemporary(name, bytes, count, keepsMode ? status.st_mode & 07777 : newMode, &temporary);
  if (!error && rename(temporary.c_str(), name) != 0) {
    error = errno;
    unlink(temporary.c_str());
  }
  if (error) *reason = std::strerror(error);
  return !error;
}

const char* fileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// Nothing by that name, or an ordinary file (not through a link).
bool isNothingOrOrdinary(const char* name, std::string* reason) {
  struct stat status;
  if (lstat(name, &status) != 0) {
    if (errno == ENOENT) return true;
    *reason = std::strerror(errno);
    return false;
  }
  if (S_ISREG(status.st_mode)) return true;
  *reason = std::string("Not an ordinary file: ") + fileKind(status.st_mode);
  return false;
}

}  // namespace

bool dosCanReplaceOrdinaryFile(const char* name, std::string* reason) {
  if (!isNothingOrOrdinary(name, reason)) return false;
  std::string temporary;
  int error = writeTemporary(name, nullptr, 0, usualMode(), &temporary);
  if (error) {
    *reason = std::strerror(error);
    return false;
  }
  unlink(temporary.c_str());
  return true;
}

bool dosReplaceOrdinaryFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason) {
  return isNothingOrOrdinary(name, reason) && replaceFile(name, bytes, count, usualMode(), reason);
}

bool dosReplaceFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason) {
  return replaceFile(name, bytes, count, usualMode(), reason);
}

bool dosReplacePrivateFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason) {
  return replaceFile(name, bytes, count, 0600, reason);
}

bool dosCreateFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason) {
  std::string temporary;
  int error = writeTemporary(name, bytes, count, usualMode(), &temporary);
  if (error) {
    *reason = std::strerror(error);
    return false;
  }
  // A link, unlike a rename, fails when the name is taken.
  if (link(temporary.c_str(), name) != 0) error = errno;
  unlink(temporary.c_str());
  if (error) *reason = std::strerror(error);
  return !error;
}
