/*
 * Loads the made-up tips into one SQLite table, a text column for each tip field, and times the
 * making of two indexes on it. The constructor does all the loading, outside any timing. The timed
 * part can be repeated on the same table, because the indexes of the previous turn are dropped
 * first, before the clock starts.
 */
#include "bench/sqlite_yardstick.h"

#include <sqlite3.h>

#include "bench/measure.h"
#include "bench/shop.h"
#include "tv/kbraxolt.h"

namespace varno {
namespace {

sqlite3* open_database(const std::string& path) {
  sqlite3* database = nullptr;
  require(sqlite3_open(path.c_str(), &database) == SQLITE_OK, "cannot open " + path);
  return database;
}

}  // namespace

SqliteYardstick::SqliteYardstick(const std::string& path, unsigned tips)
    : database_(open_database(path), sqlite3_close) {
  std::string columns;
  std::string values;
  for (const std::string_view name : field_names) {
    // Each field adds a leading comma, and substr(1) cuts the first: three fields would give
    // "?,?,?".
    columns.append(",\"").append(name).append("\" TEXT");
    values += ",?";
  }
  // The transaction stays open until all tips are in. Without it each insert would be a commit of
  // its own.
  execute("CREATE TABLE tips(" + columns.substr(1) + "); BEGIN");
  const std::string sql = "INSERT INTO tips VALUES(" + values.substr(1) + ")";
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database_.get(), sql.c_str(), -1, &insert, nullptr);
  for (unsigned number = 1; number <= tips; ++number) {
    const std::string record = made_up_tip(number);
    for (int index = 0; index < std::ssize(field_names); ++index) {
      const auto field = static_cast<RecordField>(index);
      // SQLITE_STATIC means that SQLite does not copy the text, so the record must live until the
      // step below is done.
      sqlite3_bind_text(insert, index + 1, &record[tv::CTV.offset(field)], tv::CTV.width(field),
                        SQLITE_STATIC);
    }
    require(sqlite3_step(insert) == SQLITE_DONE, sqlite3_errmsg(database_.get()));
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  execute("COMMIT");
}

double SqliteYardstick::seconds_to_index() {
  execute("DROP INDEX IF EXISTS by_category; DROP INDEX IF EXISTS by_model");
  return seconds_for([this] {
    execute(
        "BEGIN; CREATE INDEX by_category ON tips(CATAGORY COLLATE NOCASE);"
        "CREATE INDEX by_model ON tips(MODEL COLLATE NOCASE); COMMIT");
  });
}

void SqliteYardstick::execute(const std::string& sql) {
  const int result = sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  require(result == SQLITE_OK, sqlite3_errmsg(database_.get()));
}

}  // namespace varno
