#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/picture.h"

namespace varno {

// A fixed image of printer bytes, with areas that fields overwrite each time it prints.
class Section {
 public:
  using Source = std::function<Value()>;

  // The image is put together from left to right. Columns count from 0 on the line last begun.
  Section& bytes(std::string_view bytes);
  Section& new_line();
  Section& text(int column, std::string_view text);
  Section& field(int column, Picture picture, Source source);

  // The line feeds in the image.
  int line_count() const { return line_count_; }

  // The image with the fields' present values in it.
  std::string_view filled();

 private:
  struct Field {
    std::size_t position;
    Picture picture;
    Source source;
  };

  std::string image_;
  std::size_t line_start_ = 0;
  int line_count_ = 0;
  std::vector<Field> fields_;
};

}  // namespace varno
