/*
 * Runs the built program as a child process and drives it by typing keys and searching what it
 * prints. Output gathers in one buffer, and a successful wait drops everything up to and including
 * the text it found, so the next wait matches only what came after. Construction ends when the
 * main menu has appeared, and destruction hangs up before it waits for the child.
 */
#include "bench/running_program.h"

#include <pty.h>
#include <sys/wait.h>

#include <array>
#include <fstream>

#include "bench/measure.h"

namespace varno {

RunningProgram::RunningProgram(const Shop& shop) {
  // The child gets this one variable and nothing else of the caller's environment.
  const std::string home = "XDG_DATA_HOME=" + shop.path();
  const std::array<const char*, 2> environment = {home.c_str(), nullptr};
  const winsize size{25, 80, 0, 0};
  int terminal = -1;
  id_ = ::forkpty(&terminal, nullptr, nullptr, &size);
  require(id_ >= 0, "cannot make a pseudo-terminal");
  if (id_ == 0) {
    ::execle(BUILD_FOLDER "/bin/KBRAXOLT", "KBRAXOLT", nullptr, environment.data());
    ::_exit(EXIT_FAILURE);
  }
  terminal_ = Descriptor(terminal);
  await("Main Menu");
}

RunningProgram::~RunningProgram() {
  terminal_.close();  // the hang-up ends it
  ::waitpid(id_, nullptr, 0);
}

void RunningProgram::send(std::string_view keys) {
  require(write_some(terminal_.get(), keys), "the program is gone");
}

void RunningProgram::await(std::string_view text) {
  while (output_.find(text) == std::string::npos) {
    require(output_.find("Program Halt") == std::string::npos, "the program halted");
    std::array<char, 4096> bytes{};
    const ssize_t size = ::read(terminal_.get(), bytes.data(), bytes.size());
    require(size > 0, "the program is gone");
    output_.append(bytes.data(), size);
  }
  output_.erase(0, output_.find(text) + text.size());
}

void RunningProgram::press(const std::string& keys) {
  send(keys + "\x1b[1;5H");  // Ctrl-Home, which only beeps there
  await("\a");
}

double RunningProgram::count(const std::string& file, const std::string& name) const {
  std::ifstream counts("/proc/" + std::to_string(id_) + '/' + file);
  for (std::string line; std::getline(counts, line);) {
    // The colon keeps a name from matching a longer one that starts the same. stod skips the
    // blanks before the number and stops at a unit such as kB.
    if (line.starts_with(name + ':')) return std::stod(line.substr(name.size() + 1));
  }
  throw std::runtime_error("this kernel does not count " + name);
}

}  // namespace varno
