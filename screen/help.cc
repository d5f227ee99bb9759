/*
 * Answers the help key: finds the help file, reads its index when none is held, and lets the user
 * go from topic to topic until a key closes the window. Each page gives back the name of the next
 * topic, or none, and browse() loops on that. Pages left by a link go onto a history that PgUp
 * unwinds. The history lasts for one window, while the index and the topics in force stay between
 * calls.
 */
#include "screen/help.h"

#include <deque>
#include <sstream>
#include <utility>
#include <vector>

#include "base/dos_path.h"
#include "base/text.h"
#include "screen/alert_box.h"
#include "screen/help_page.h"

namespace varno {
namespace {

constexpr std::string_view closing_topic = "RETURN  ";
constexpr std::size_t longest_file_name = 78;
constexpr std::size_t longest_history = 1000;
constexpr Area message_box{{9, 20}, {3, 40}};

// From the help key to the closing of the window.
class HelpWindow {
 public:
  HelpWindow(Console& console, std::string first_topic)
      : console_(console), first_topic_(std::move(first_topic)) {}

  void browse(HelpIndex& index, File& file) {
    for (NextTopic name = first_topic_; name;) {
      HelpIndex::Entry* const entry = index.find(*name);
      // A topic of this name in the file would be shown; without one, the name closes the window.
      if (entry == nullptr && name == closing_topic) return;
      const auto topic = entry != nullptr ? index.read_topic(file, *entry) : std::nullopt;
      name =
          topic ? show_topic(*topic, *entry) : show_message("No help for this topic can be found");
    }
  }

  // The topic to show next; none to close the window.
  using NextTopic = std::optional<std::string>;

  NextTopic show_message(std::string_view message) {
    const SavedArea under = open_alert_box(console_, message_box, message);
    console_.beep();
    Key key = console_.wait_for_key();
    while (!leaves_page(key)) key = console_.wait_for_key();
    console_.restore(under);
    return go_back(key);
  }

 private:
  NextTopic show_topic(const HelpTopic& topic, HelpIndex::Entry& entry) {
    const SavedArea under = console_.save(whole_screen);
    // The link last followed is kept in the index entry, so a page that is opened again is given
    // it.
    HelpPage page(console_, topic, entry.link_followed);
    Key key = page.read_key();
    for (; !leaves_page(key); key = page.read_key()) {
      // PgUp with no history does nothing here, and leaves_page() has already beeped at a function
      // key.
      if (key != Key::PgUp && !is_function_key(key)) page.move_selection(key);
    }
    console_.restore(under);
    if (!follows_link(key)) return go_back(key);

    if (history_.size() == longest_history) history_.pop_front();
    history_.push_back(entry.name);
    entry.link_followed = page.selected();
    return page.target();
  }

  static bool follows_link(Key key) { return is_enter_key(key) || key == Key::PgDn; }

  // Beeps at a function key that does not.
  bool leaves_page(Key key) {
    // Going back needs a history, which is what lets go_back() take history_.back() without a
    // check.
    const bool goes_back = (key == Key::PgUp || is_help_key(key)) && !history_.empty();
    if (is_function_key(key) && !goes_back) console_.beep();
    return goes_back || is_quit_key(key) || follows_link(key);
  }

  NextTopic go_back(Key key) {
    // The help key starts over at the first topic, PgUp returns to the page before, and other keys
    // close the window.
    if (is_help_key(key)) {
      history_.clear();
      return first_topic_;
    }
    if (key != Key::PgUp) return std::nullopt;
    std::string newest = std::move(history_.back());
    history_.pop_back();
    return newest;
  }

  Console& console_;
  std::string first_topic_;
  std::deque<std::string> history_;
};

}  // namespace

void Help::set_help(std::optional<std::string_view> file,
                    std::optional<std::string_view> default_topic) {
  if (file) {
    const std::string_view name = trim_right(file->substr(0, longest_file_name));
    file_name_ = name.empty() ? "" : with_default_extension(name, "HLP");
    // The index belongs to the former file; the next request for help reads a new one.
    index_.reset();
  }
  if (default_topic) current_topic_ = default_topic_ = topic_name(*default_topic);
}

void Help::set_current_topic(std::string_view topic) {
  current_topic_ = is_blank(topic) ? default_topic_ : topic_name(topic);
}

bool Help::answers(Key key) {
  if (!is_help_key(key) || is_blank(current_topic_)) return false;
  // The key is used up, but nothing is shown.
  if (current_topic_ == closing_topic) return true;

  const std::unique_ptr<File> file = find_file();
  if (file && !index_) index_ = HelpIndex::read(*file);
  const Cursor cursor = console_.frame().cursor;
  console_.hide_cursor();
  HelpWindow window(console_, current_topic_);
  if (file && index_) {
    window.browse(*index_, *file);
  } else {
    // An index without a file means that the file was read earlier and can no longer be opened.
    window.show_message(index_ ? "Help file cannot be found" : "No help is available");
  }
  console_.set_cursor(cursor);
  return true;
}

std::unique_ptr<File> Help::find_file() {
  if (file_name_.empty()) return nullptr;
  const std::string bare_name(file_name(file_name_));
  // Tried in order: the name as given, the bare name, then the folders of the search path.
  std::vector<std::string> candidates = {file_name_};
  if (bare_name != file_name_) candidates.push_back(bare_name);
  std::istringstream folders(files_.search_path());
  for (std::string folder; std::getline(folders, folder, ';');) {
    if (folder.empty()) continue;
    if (!folder.ends_with('\\') && !folder.ends_with('/')) folder += '\\';
    candidates.push_back(folder + bare_name);
  }
  for (const std::string& candidate : candidates) {
    if (auto file = files_.open(candidate, Files::Access::Read).file) {
      // Later searches start with the path that worked.
      file_name_ = candidate;
      return file;
    }
  }
  return nullptr;
}

}  // namespace varno
