#include "print/section.h"

#include <algorithm>
#include <utility>

namespace varno {

Section& Section::bytes(std::string_view bytes) {
  image_ += bytes;
  line_count_ += static_cast<int>(std::ranges::count(bytes, '\n'));
  return *this;
}

Section& Section::new_line() {
  bytes("\n\r");
  line_start_ = image_.size();
  return *this;
}

Section& Section::text(int column, std::string_view text) {
  image_.resize(line_start_ + column, ' ');
  return bytes(text);
}

Section& Section::field(int column, Picture picture, Source source) {
  fields_.push_back({line_start_ + column, picture, std::move(source)});
  return text(column + picture.width, "");
}

std::string_view Section::filled() {
  for (const Field& field : fields_) {
    image_.replace(field.position, field.picture.width, formatted(field.source(), field.picture));
  }
  return image_;
}

}  // namespace varno
