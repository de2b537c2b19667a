#pragma once
// A small owner of an SQLite connection and its prepared statements: each
// closes itself, and every failure throws SqliteError with SQLite's words,
// so the library's code reads as its SQL. Only the library store uses it.
#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct SqliteError : std::runtime_error {
  int code;
  SqliteError(int resultCode, const std::string& what) : std::runtime_error(what), code(resultCode) {}
};

class SqliteStatement;

class SqliteDatabase {
 public:
  SqliteDatabase(const std::string& path, int flags);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  void execute(const char* sql);   // one or more statements, no results
  int64_t number(const char* sql);  // the first column of the first row
  std::string text(const char* sql);
  int64_t lastRowId() const { return sqlite3_last_insert_rowid(db_); }
  int changes() const { return sqlite3_changes(db_); }
  sqlite3* handle() const { return db_; }
  [[noreturn]] void fail(int code) const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& bind(int index, int64_t value);
  SqliteStatement& bind(int index, const std::string& value);
  SqliteStatement& bind(int index, const std::vector<uint8_t>& value);
  bool step();  // true while a row stands
  void run() {  // runs it through and makes it ready again
    while (step()) {
    }
    reset();
  }
  void reset();
  int64_t number(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const;
  std::vector<uint8_t> blob(int column) const;
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

 private:
  SqliteDatabase& db_;
  sqlite3_stmt* statement_ = nullptr;
};
