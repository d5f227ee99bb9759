// The terminal on standard input and output, as the PC's display, keyboard and speaker.
#pragma once

#include <termios.h>

#include <deque>
#include <optional>

#include "host/display.h"
#include "host/key_decoder.h"
#include "host/keyboard.h"
#include "host/painter.h"
#include "host/signals.h"
#include "host/speaker.h"

namespace varno {

class Terminal final : public Display, public Keyboard, public Speaker {
 public:
  static bool is_present();

  explicit Terminal(Palette palette);
  ~Terminal() override { Terminal::give_back(); }

  void take_over() override;
  void give_back() override;
  bool is_monochrome() const override { return palette_ == Palette::Monochrome; }
  void show(const Frame& frame) override;
  void write_standard_output(std::string_view text) override;

  Wake wait(TimeLimit limit, CtrlBreak ctrl_break) override;
  Key peek() override;
  Key take() override;
  void discard_keys() override;
  bool take_ctrl_break() override;
  bool system_break() const override { return input_ended_ || Signals::end_requested(); }

  void sound(int hertz, Ticks length) override;
  void pause(Ticks length) override;

  // Puts the terminal into its normal mode but keeps the picture, for a command to write on.
  // `take_over` takes it again.
  void lend();

 private:
  void read_input();
  void start_over();

  Palette palette_;
  SignalHandlers crash_handlers_;
  std::optional<termios> modes_found_;  // set while the screen is ours or lent
  Painter painter_;
  Frame frame_;
  KeyDecoder decoder_;
  std::deque<Key> keys_;
  bool ctrl_break_ = false;
  bool input_ended_ = false;
};

}  // namespace varno
