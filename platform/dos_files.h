#pragma once
// Our stand-in for the DOS file calls: the search of the current directory,
// byte-wise reading, and a replacement that never damages the old file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whether a file name ends in suffix, in capitals or not (".SYX" is ".syx"),
// as DOS names do.
bool dosNameEndsWith(const char* name, const char* suffix);

// Ordinary files of the current directory (no directories, no hidden files)
// whose names end in suffix, compared without regard to case, in the order
// the directory gives them. Each name is the file's real name.
std::vector<std::string> dosFindFiles(const char* suffix);

bool dosFileExists(const char* name);  // anything at all by that name

struct DosFile;
// Opens an ordinary file without ever waiting: a FIFO or a device by that
// name is refused before anything is read from it, as a FIFO with no writer
// would hold the program for ever. Null with a short reason ("Not an
// ordinary file", "No such file or directory") when given one.
DosFile* dosOpenRead(const char* name, std::string* reason = nullptr);
int dosReadByte(DosFile* file);          // 0..255, or -1 past the end
void dosClose(DosFile* file);

// The whole file, or its first limit + 1 bytes when it is longer, so a caller
// sees a file that is too long by its length alone. False with a short
// reason when it is not an ordinary file that can be read.
bool dosReadFile(const char* name, std::size_t limit, std::vector<uint8_t>* bytes, std::string* reason);

// Writes count bytes to a temporary file in name's directory (the current
// one for a plain name) and renames it over name, so the old file stays whole
// when anything fails. A link by that name is replaced, never written
// through. On failure returns false with a short reason ("Permission denied").
bool dosReplaceFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason);
// Whether name can take an ordinary file written as dosReplaceFile writes
// it: nothing stands there or an ordinary file does (a link, a FIFO, a device
// or a directory is never replaced: "Not an ordinary file: a FIFO"), and a
// file can be made in its directory. Asked before a long piece of work whose
// result goes there; false with a short reason.
bool dosCanReplaceOrdinaryFile(const char* name, std::string* reason);
// dosReplaceFile for such a name, looked at again just before the write.
bool dosReplaceOrdinaryFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason);
// The same write for a file that is the user's alone (the settings): made
// new, or in place of a link, it is readable and writable by its owner only;
// an ordinary file by that name keeps its own permissions.
bool dosReplacePrivateFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason);
// The same write for a file that must be new: fails ("File exists") rather
// than replace anything by that name.
bool dosCreateFile(const char* name, const uint8_t* bytes, std::size_t count, std::string* reason);
