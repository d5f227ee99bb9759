#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace varno {

// The same tips as a shop's, in an SQLite table with the library's default settings.
class SqliteYardstick {
 public:
  SqliteYardstick(const std::string& path, unsigned tips);

  double seconds_to_index();

 private:
  void execute(const std::string& sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace varno
