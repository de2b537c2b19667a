#pragma once
// The library screen: the library's entries a line each (name, kind, model,
// where from, favourite mark, tags), filtered by name as the user types and
// by kind, model and favourite with keys; an entry marked favourite, its
// names and sources listed, a tone taken into the editor. The database is
// the host's: the screen asks it through a LibraryHost for one page of rows.
#include <cstdint>
#include <string>
#include <vector>

struct LibraryRow {
  int64_t id = 0;
  std::string name, kind, model, from, tags;
  bool favourite = false;
  std::vector<uint8_t> bytes;
};

struct LibraryRowQuery {
  std::string text, kind, model;
  bool favouritesOnly = false;
  int offset = 0, limit = 0;
};

struct LibraryHost {
  // Whether the library opens; the sentence that says why not in *problem.
  bool (*open)(std::string* problem);
  // A page of the entries the query finds, by name; empty with *problem on a failure.
  std::vector<LibraryRow> (*rows)(const LibraryRowQuery& query, std::string* problem);
  bool (*markFavourite)(int64_t id, bool favourite, std::string* problem);
  // Every name and source of an entry, a line each.
  std::vector<std::string> (*sources)(int64_t id);
};

struct LibraryScreenState {
  const LibraryHost* host = nullptr;  // none: the screen says there is no library
};
extern LibraryScreenState libraryScreenState;

// Shows the screen (the display is in text mode) until Esc, Tab or Enter on
// an entry taken; true on Tab, so the librarian's next screen follows.
bool showLibrary();
