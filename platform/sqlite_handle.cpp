/*
 * Opens an SQLite connection and runs SQL on it, directly or through prepared statements that are
 * bound, stepped row by row and reset before they are bound again. A statement keeps a reference
 * to its database, which must therefore outlive it. Failures meet in SqliteDatabase::fail, which
 * reads the connection's latest message, so a call that would replace that message must not come
 * first.
 */
#include "platform/sqlite_handle.h"

SqliteDatabase::SqliteDatabase(const std::string& path, int flags) {
  int code = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (code != SQLITE_OK) {
    // A failed open usually still yields a handle, whose message is copied before closing frees
    // it. The destructor does not run when the constructor throws, so the handle is closed here.
    std::string words = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw SqliteError(code, words);
  }
  sqlite3_extended_result_codes(db_, 0);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::fail(int code) const { throw SqliteError(code, sqlite3_errmsg(db_)); }

void SqliteDatabase::execute(const char* sql) {
  int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) fail(code);
}

int64_t SqliteDatabase::number(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.step() ? statement.number(0) : 0;
}

std::string SqliteDatabase::text(const char* sql) {
  SqliteStatement statement(*this, sql);
  return statement.step() ? statement.text(0) : std::string();
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db) {
  int code = sqlite3_prepare_v2(db.handle(), sql, -1, &statement_, nullptr);
  if (code != SQLITE_OK) db.fail(code);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::bind(int index, int64_t value) {
  if (int code = sqlite3_bind_int64(statement_, index, value); code != SQLITE_OK) db_.fail(code);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::string& value) {
  // SQLITE_TRANSIENT has SQLite copy the bytes, so value may be a temporary.
  int code = sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

SqliteStatement& SqliteStatement::bind(int index, const std::vector<uint8_t>& value) {
  int code = sqlite3_bind_blob(statement_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) db_.fail(code);
  return *this;
}

bool SqliteStatement::step() {
  int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  // The reset makes the statement usable again, and SQLite keeps the error's message for fail.
  sqlite3_reset(statement_);
  db_.fail(code);
}

void SqliteStatement::reset() {
  sqlite3_reset(statement_);
  // A reset alone would keep the old bindings.
  sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::text(int column) const {
  // Fetched before its byte count, since fetching may convert the value to UTF-8 and change its
  // length.
  const unsigned char* value = sqlite3_column_text(statement_, column);
  return value ? std::string(reinterpret_cast<const char*>(value), sqlite3_column_bytes(statement_, column)) : std::string();
}

std::vector<uint8_t> SqliteStatement::blob(int column) const {
  const uint8_t* value = static_cast<const uint8_t*>(sqlite3_column_blob(statement_, column));
  return value ? std::vector<uint8_t>(value, value + sqlite3_column_bytes(statement_, column)) : std::vector<uint8_t>();
}
