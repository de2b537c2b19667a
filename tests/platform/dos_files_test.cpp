#include "platform/dos_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/operations/scratch_directory.h"

namespace {

// A directory lists its entries in no set order, so names are sorted before they are compared.
std::vector<std::string> sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DosFilesTest, SearchFindsOrdinaryFilesByExtensionWithoutRegardToCase) {
  ScratchDirectory scratch;
  // Five of these must not match or are near misses: notes.txt has another extension, .hidden.p01
  // starts with a dot, voice.p01x runs on past the extension and p01 has no dot at all. In a.b.p01
  // only the last part counts.
  for (const char* name : {"PIANO.P01", "bass.p01", "Organ.P01", "a.b.p01", "notes.txt", ".hidden.p01", "voice.p01x", "p01"})
    writeFile(name, {1, 2, 3});
  // The name matches but a directory is not a file to load. Of the two links below, the one that
  // leads to an ordinary file is found and the one that leads nowhere is not.
  std::filesystem::create_directory("folder.p01");
  std::filesystem::create_symlink("PIANO.P01", "link.p01");
  std::filesystem::create_symlink("missing", "dangling.p01");
  EXPECT_EQ(sorted(dosFindFiles(".p01")),
            (std::vector<std::string>{"Organ.P01", "PIANO.P01", "a.b.p01", "bass.p01", "link.p01"}));
}

TEST(DosFilesTest, ReadsBytesUntilTheEndAndOpensOnlyOrdinaryFiles) {
  ScratchDirectory scratch;
  writeFile("two.p01", {0x00, 0xFF});
  DosFile* file = dosOpenRead("two.p01");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(dosReadByte(file), 0x00);
  EXPECT_EQ(dosReadByte(file), 0xFF);  // a byte of 255 is not the end
  EXPECT_EQ(dosReadByte(file), -1);
  EXPECT_EQ(dosReadByte(file), -1);
  dosClose(file);
  EXPECT_EQ(dosOpenRead("missing.p01"), nullptr);
  std::filesystem::create_directory("folder.p01");
  // A FIFO is refused before any read, which would wait for a writer for ever.
  ASSERT_EQ(mkfifo("fifo.p01", 0600), 0);
  // The same reasons are expected from dosOpenRead and dosReadFile. /dev/zero stands for devices,
  // whose data would never come to an end.
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {{"missing.p01", "No such file or directory"},
                 {"folder.p01", "Not an ordinary file"},
                 {"fifo.p01", "Not an ordinary file"},
                 {"/dev/zero", "Not an ordinary file"}};
  for (const auto& r : refused) {
    std::string reason;
    EXPECT_EQ(dosOpenRead(r.name, &reason), nullptr) << r.name;
    EXPECT_EQ(reason, r.reason) << r.name;
    // Starts with one byte in it, so that finding it empty afterwards proves a failed read clears
    // the caller's vector.
    std::vector<uint8_t> bytes{1};
    EXPECT_FALSE(dosReadFile(r.name, 10, &bytes, &reason)) << r.name;
    EXPECT_EQ(reason, r.reason) << r.name;
    EXPECT_TRUE(bytes.empty()) << r.name;
  }
  // Existence is a wider question than opening: the directory refused above still counts as
  // existing.
  EXPECT_TRUE(dosFileExists("folder.p01"));
  EXPECT_FALSE(dosFileExists("missing.p01"));
}

TEST(DosFilesTest, ReplaceWritesANewFileOrReplacesTheOldOneWhole) {
  ScratchDirectory scratch;
  const uint8_t bytes[] = {9, 8, 7, 6};
  std::string reason;
  ASSERT_TRUE(dosReplaceFile("new.p01", bytes, 4, &reason)) << reason;
  EXPECT_EQ(readFile("new.p01"), (std::vector<uint8_t>{9, 8, 7, 6}));
  // Much longer than the two bytes that replace it, so any tail left from the old contents would
  // show in the comparison.
  writeFile("old.p01", std::vector<uint8_t>(1000, 0x55));
  chmod("old.p01", 0640);
  ASSERT_TRUE(dosReplaceFile("old.p01", bytes, 2, &reason)) << reason;
  EXPECT_EQ(readFile("old.p01"), (std::vector<uint8_t>{9, 8}));
  struct stat status;
  ASSERT_EQ(stat("old.p01", &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0640u);  // the old file's permissions stay
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"new.p01", "old.p01"}));  // no temporary file left
  // A name with a directory: the file, and its temporary, go there.
  std::filesystem::create_directory("sub");
  ASSERT_TRUE(dosReplaceFile("sub/backup.syx", bytes, 3, &reason)) << reason;
  EXPECT_EQ(readFile("sub/backup.syx"), (std::vector<uint8_t>{9, 8, 7}));
  // One entry means the backup alone, with no temporary file left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("sub"), std::filesystem::directory_iterator()), 1);
}

// A name as long as the file system takes (255 bytes on Linux's file
// systems) is written by every way of writing, though its temporary file's
// name would be longer; one byte more is the file system's refusal.
TEST(DosFilesTest, ANameAsLongAsTheFileSystemTakesIsWritten) {
  ScratchDirectory scratch;
  const uint8_t bytes[] = {1, 2};
  const struct {
    const char* way;
    bool (*write)(const char*, const uint8_t*, std::size_t, std::string*);
  } ways[] = {{"replace", dosReplaceFile}, {"private", dosReplacePrivateFile}, {"create", dosCreateFile}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    std::string longest(255, way.way[0]), reason;
    ASSERT_TRUE(way.write(longest.c_str(), bytes, 2, &reason)) << reason;
    EXPECT_EQ(readFile(longest), (std::vector<uint8_t>{1, 2}));
    EXPECT_FALSE(way.write((longest + "x").c_str(), bytes, 2, &reason));
    EXPECT_EQ(reason, "File name too long");
  }
  EXPECT_EQ(filesHere().size(), 3u);  // no temporary file left
}

// A link by the name is replaced by the new file, never written through, and
// a name with a directory gets its temporary file there.
TEST(DosFilesTest, ReplaceOfALinkReplacesTheLinkAndLeavesWhatItPointsTo) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("out");
  writeFile("outside.png", {1, 2, 3});
  chmod("outside.png", 0600);
  // A relative link target is resolved from the link's own directory, so this one leads from out
  // back up to outside.png.
  std::filesystem::create_symlink("../outside.png", "out/card.png");
  std::filesystem::create_symlink("../missing.png", "out/dangling.png");
  const uint8_t bytes[] = {7, 7};
  for (const char* name : {"out/card.png", "out/dangling.png"}) {
    std::string reason;
    ASSERT_TRUE(dosReplaceFile(name, bytes, 2, &reason)) << name << ": " << reason;
    EXPECT_FALSE(std::filesystem::is_symlink(name)) << name;
    EXPECT_EQ(readFile(name), (std::vector<uint8_t>{7, 7})) << name;
    struct stat status;
    ASSERT_EQ(stat(name, &status), 0);
    // umask can only be read by setting it, so it is set to 0 and put straight back. With a mask
    // of 022 the mode expected below is 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask) << name << ": the usual permissions, not the link's";
  }
  EXPECT_EQ(readFile("outside.png"), (std::vector<uint8_t>{1, 2, 3}));
  // Writing through the dangling link would have created this file.
  EXPECT_FALSE(std::filesystem::exists("missing.png"));
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"out", "outside.png"}));
  std::vector<std::string> inOut;
  for (const auto& entry : std::filesystem::directory_iterator("out")) inOut.push_back(entry.path().filename());
  std::sort(inOut.begin(), inOut.end());
  EXPECT_EQ(inOut, (std::vector<std::string>{"card.png", "dangling.png"}));
}

// A backup's name takes only an ordinary file: whatever else stands there is
// refused, asked before the work and again at the write, and left as it was.
TEST(DosFilesTest, AnOrdinaryFileReplaceRefusesLinksFifosAndDirectories) {
  ScratchDirectory scratch;
  writeFile("kept.syx", {1, 2, 3});
  std::filesystem::create_symlink("kept.syx", "link.syx");
  std::filesystem::create_symlink("missing.syx", "dangling.syx");
  ASSERT_EQ(mkfifo("fifo.syx", 0600), 0);
  std::filesystem::create_directory("folder.syx");
  const uint8_t bytes[] = {7, 7};
  const struct {
    const char* name;
    const char* reason;
  } refused[] = {{"link.syx", "Not an ordinary file: a symbolic link"},
                 {"dangling.syx", "Not an ordinary file: a symbolic link"},
                 {"fifo.syx", "Not an ordinary file: a FIFO"},
                 {"folder.syx", "Not an ordinary file: a directory"},
                 {"none/b.syx", "No such file or directory"},
                 {"kept.syx/b.syx", "Not a directory"}};
  for (const auto& r : refused) {
    std::string asked, written;
    EXPECT_FALSE(dosCanReplaceOrdinaryFile(r.name, &asked)) << r.name;
    EXPECT_EQ(asked, r.reason) << r.name;
    EXPECT_FALSE(dosReplaceOrdinaryFile(r.name, bytes, 2, &written)) << r.name;
    EXPECT_EQ(written, r.reason) << r.name;
  }
  EXPECT_EQ(std::filesystem::read_symlink("link.syx"), "kept.syx");
  EXPECT_EQ(std::filesystem::read_symlink("dangling.syx"), "missing.syx");
  EXPECT_TRUE(std::filesystem::is_fifo("fifo.syx"));
  EXPECT_EQ(readFile("kept.syx"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists("missing.syx"));

  // Nothing, or an ordinary file: the question leaves nothing behind, the write replaces.
  std::string reason;
  EXPECT_TRUE(dosCanReplaceOrdinaryFile("new.syx", &reason)) << reason;
  EXPECT_TRUE(dosCanReplaceOrdinaryFile("kept.syx", &reason)) << reason;
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"dangling.syx", "fifo.syx", "folder.syx", "kept.syx", "link.syx"}));
  ASSERT_TRUE(dosReplaceOrdinaryFile("kept.syx", bytes, 2, &reason)) << reason;
  EXPECT_EQ(readFile("kept.syx"), (std::vector<uint8_t>{7, 7}));
}

// The user's own file: private when new or in place of a link, while an
// ordinary file keeps the permissions its owner gave it.
TEST(DosFilesTest, APrivateReplaceIsTheOwnersAloneUnlessTheOldFileSaysOtherwise) {
  ScratchDirectory scratch;
  writeFile("outside", {1});
  chmod("outside", 0644);
  std::filesystem::create_symlink("outside", "link");
  writeFile("chosen", {2});
  chmod("chosen", 0640);
  const uint8_t bytes[] = {5, 6};
  const struct {
    const char* name;
    mode_t mode;
  } cases[] = {{"new", 0600}, {"link", 0600}, {"chosen", 0640}};
  mode_t mask = umask(0);  // nothing masked: the private mode must not come from the umask
  for (const auto& c : cases) {
    std::string reason;
    ASSERT_TRUE(dosReplacePrivateFile(c.name, bytes, 2, &reason)) << c.name << ": " << reason;
    EXPECT_EQ(readFile(c.name), (std::vector<uint8_t>{5, 6})) << c.name;
    struct stat status;
    // lstat looks at the name itself. stat would follow a link that was still there and report its
    // target as a regular file.
    ASSERT_EQ(lstat(c.name, &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode)) << c.name;
    EXPECT_EQ(status.st_mode & 0777, c.mode) << c.name;
  }
  umask(mask);
  EXPECT_EQ(readFile("outside"), (std::vector<uint8_t>{1}));
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"chosen", "link", "new", "outside"}));
}

TEST(DosFilesTest, ReplaceOfADirectoryFailsWithAReasonAndTouchesNothing) {
  ScratchDirectory scratch;
  std::filesystem::create_directory("D10.p01");
  // Something inside the directory shows that it was neither emptied nor swapped for a new one.
  writeFile("D10.p01/inside", {1});
  const uint8_t bytes[] = {1, 2};
  std::string reason;
  EXPECT_FALSE(dosReplaceFile("D10.p01", bytes, 2, &reason));
  EXPECT_EQ(reason, "Is a directory");
  EXPECT_TRUE(std::filesystem::is_directory("D10.p01"));
  EXPECT_EQ(readFile("D10.p01/inside"), (std::vector<uint8_t>{1}));
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"D10.p01"}));
}

TEST(DosFilesTest, CreateWritesOnlyANewFileAndLeavesAnyOtherThingByThatName) {
  ScratchDirectory scratch;
  writeFile("old.p01", {1, 2, 3});
  std::filesystem::create_directory("folder.p01");
  std::filesystem::create_symlink("missing", "dangling.p01");
  const uint8_t bytes[] = {9, 8, 7};
  // A dangling link counts as taken too, although following it finds no file.
  for (const char* taken : {"old.p01", "folder.p01", "dangling.p01"}) {
    std::string reason;
    EXPECT_FALSE(dosCreateFile(taken, bytes, 3, &reason)) << taken;
    EXPECT_EQ(reason, "File exists") << taken;
  }
  EXPECT_EQ(readFile("old.p01"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(std::filesystem::exists("missing"));  // not written through the link
  std::string reason;
  ASSERT_TRUE(dosCreateFile("new.p01", bytes, 3, &reason)) << reason;
  EXPECT_EQ(readFile("new.p01"), (std::vector<uint8_t>{9, 8, 7}));
  struct stat status;
  ASSERT_EQ(stat("new.p01", &status), 0);
  mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0666u & ~mask);  // the usual permissions, not the temporary file's
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"dangling.p01", "folder.p01", "new.p01", "old.p01"}));
}

// Root may write into a read-only directory, so as root the save runs in a
// child that has given up its privileges.
template <typename Body>
void runWithoutPrivileges(Body body) {
  // Permission checks already apply to an ordinary user, so the body runs in this process and its
  // code is checked directly.
  if (geteuid() != 0) {
    EXPECT_EQ(body(), 0);
    return;
  }
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group has to go first, because after setuid the process no longer has the right to
    // change it. 99 keeps this failure apart from the body's own codes 1 to 3.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
    // _exit ends the child without running exit handlers or flushing output buffers copied from
    // the parent. The exit status is all that comes back, which is why the body returns a code: a
    // test failure recorded in the child would be lost to the parent.
    _exit(body());
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not fail, 2: wrong reason, 3: the old file changed";
}

TEST(DosFilesTest, ReplaceInAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  ScratchDirectory scratch;
  writeFile("keep.p01", {1, 2, 3});
  chmod("keep.p01", 0644);
  // The directory loses its write permission while the file keeps its owner's. Replacing a file by
  // way of a temporary one needs to create and rename entries here, so that is what gets refused.
  chmod(".", 0555);
  runWithoutPrivileges([] {
    const uint8_t bytes[] = {4, 5};
    std::string reason;
    if (dosReplaceFile("keep.p01", bytes, 2, &reason)) return 1;
    if (reason != "Permission denied") return 2;
    return readFile("keep.p01") == std::vector<uint8_t>{1, 2, 3} ? 0 : 3;
  });
  // Write permission returns once the save has been tried, since entries cannot be removed from a
  // directory without it.
  chmod(".", 0755);
  EXPECT_EQ(filesHere(), (std::vector<std::string>{"keep.p01"}));
}

}  // namespace
