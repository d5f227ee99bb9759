#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace varno {

// A real folder that goes away with its contents. Its name has a blank, to keep scripts honest.
class ScratchFolder {
 public:
  ScratchFolder() : root_(std::filesystem::temp_directory_path() / "varno test.XXXXXX") {
    if (::mkdtemp(root_.data()) == nullptr) std::abort();
  }
  ~ScratchFolder() {
    std::error_code ignored;  // a program that is just ending may be removing a file too
    std::filesystem::remove_all(root_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;

  std::string path(const std::string& name = ".") const { return root_ + '/' + name; }
  bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
  void make_folder(const std::string& name) const {
    std::filesystem::create_directories(path(name));
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string read(const std::string& name) const { return contents_of(path(name)); }

  static std::string contents_of(const std::string& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
  }

  // Runs a shell command in the folder. Gives what it wrote, and "[exit N]" if it failed.
  std::string shell(const std::string& command) const {
    const std::string line = "cd '" + root_ + "' && { (" + command +
                             ") || echo \"[exit $?]\"; } >.output 2>&1 </dev/null";
    return std::system(line.c_str()) == 0 ? read(".output") : "[no shell]";
  }

 private:
  std::string root_;
};

}  // namespace varno
