// The program's list of open files, oldest first, as the dump shows it.
#pragma once

#include <list>
#include <string>
#include <string_view>

namespace varno {

struct OpenFile {
  enum class Kind { Data, Key, Plain, Report };

  Kind kind = Kind::Plain;
  std::string name;
  bool read_only = false;
  int handle = 0;  // 0 asks the list for the lowest free one
};

class OpenFileList {
 public:
  // Keeps a file on the list for as long as it lives.
  class Entry {
   public:
    Entry(OpenFileList& list, OpenFile file);
    ~Entry() { list_.files_.erase(position_); }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

    const OpenFile& file() const { return *position_; }

   private:
    OpenFileList& list_;
    std::list<OpenFile>::iterator position_;
  };

  const std::list<OpenFile>& files() const { return files_; }
  bool contains(std::string_view name) const;

 private:
  int free_handle() const;

  std::list<OpenFile> files_;
};

}  // namespace varno
