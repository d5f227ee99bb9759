// What F1 does: finds the program's help file and lets the user read in it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "host/files.h"
#include "screen/console.h"
#include "screen/help_file.h"

namespace varno {

class Help {
 public:
  Help(Console& console, Files& files) : console_(console), files_(files) {}

  // The file is not looked for until help is asked for.
  void set_help(std::optional<std::string_view> file,
                std::optional<std::string_view> default_topic = {});

  // An empty topic puts the default one in force.
  void set_current_topic(std::string_view topic);

  // If `key` asks for help and a topic is in force, shows the help and gives true once the user
  // has closed it. The screen is then as it was.
  bool answers(Key key);

 private:
  std::unique_ptr<File> find_file();

  Console& console_;
  Files& files_;
  std::string file_name_;
  std::optional<HelpIndex> index_;
  std::string default_topic_;
  std::string current_topic_;
};

}  // namespace varno
