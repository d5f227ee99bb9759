/*
 * Puts a file on the list when an Entry is made, first numbering it if its handle is 0.
 */
#include "base/open_file_list.h"

#include <algorithm>
#include <utility>

namespace varno {

OpenFileList::Entry::Entry(OpenFileList& list, OpenFile file) : list_(list) {
  if (file.handle == 0) file.handle = list.free_handle();
  // A std::list keeps this position valid while other entries come and go.
  position_ = list.files_.insert(list.files_.end(), std::move(file));
}

bool OpenFileList::contains(std::string_view name) const {
  return std::ranges::find(files_, name, &OpenFile::name) != files_.end();
}

int OpenFileList::free_handle() const {
  int handle = 5;  // 0 to 4 are the standard devices
  while (std::ranges::find(files_, handle, &OpenFile::handle) != files_.end()) ++handle;
  return handle;
}

}  // namespace varno
