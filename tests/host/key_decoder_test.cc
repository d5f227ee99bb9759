/*
 * Feeds byte sequences from a terminal to the key decoder and compares the codes of the keys that
 * come out. The decoder gets the time with each read, so the tests set the clock themselves and
 * need no waiting. `decode` plays a whole string in pieces of a chosen size, which the tables use
 * to try sequences whole and split. One test drives the decoder directly to pin down its deadline,
 * and the last checks that rubbish yields no keys.
 */
#include "host/key_decoder.h"

#include <gtest/gtest.h>

#include "host/key_sequences.h"
#include "tests/support/dice.h"

namespace varno {
namespace {

using Codes = std::vector<int>;
using Time = KeyDecoder::Time;

// In the tables, ^ stands for the escape byte. Reads of `piece` bytes come 10 ms apart.
Codes decode(std::string bytes, std::size_t piece) {
  // This replaces each ^, so a real caret cannot be tested through this function.
  std::replace(bytes.begin(), bytes.end(), '^', '\x1b');
  KeyDecoder decoder;
  Codes codes;
  Time now{};
  const auto feed = [&](std::string_view read, Time later) {
    for (const Key key : decoder.feed(read, now += later)) codes.push_back(code_of(key));
  };
  for (std::size_t at = 0; at < bytes.size(); at += piece) feed(bytes.substr(at, piece), Time(10));
  // A quiet spell of 50 ms settles what is still open. Without it, a lone escape byte would stay
  // undecided and give no code.
  feed("", Time(50));
  return codes;
}

TEST(KeyDecoder, KnowsEveryKeyWholeOrSplit) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {'a', {"a", "^[97u"}},
      {'A', {"A", "^[97;2u", "^[27;2;65~"}},
      {'!', {"^[27;2;33~"}},
      {'7', {"^Ow", "^[57406;129u"}},
      {0x82, {"é"}},
      {0xCD, {"═"}},
      {255, {"\u00A0"}},
      {256, {"^", "^[27u"}},
      {257, {"\r", "^OM", "^[57414u", "^[13;129u"}},
      {258, {"\x7f", "\b"}},
      {259, {"\t"}},
      {260, {"^Oj", "^[57411u"}},
      {261, {"^[H", "^OH", "^[1~", "^[7~"}},
      {262, {"^[A", "^OA", "^[57419u"}},
      {263, {"^[5~"}},
      {264, {"^Om", "^[57412u"}},
      {265, {"^[D"}},
      {266, {"^[C"}},
      {267, {"^Ok", "^[57413u"}},
      {268, {"^[F", "^[4~"}},
      {269, {"^[B"}},
      {270, {"^[6~"}},
      {271, {"^[2~"}},
      {272, {"^[3~", "^[57426u"}},
      {273, {"^[27;2u", "^[27;2;27~"}},
      {274, {"^[13;2u", "^[27;2;13~"}},
      {275, {"^[127;2u", "^[27;2;8~"}},
      {276, {"^[Z", "^[9;2u", "^[27;2;9~", "^\t"}},
      {277, {"^O2m", "^[57412;2u"}},
      {278, {"^O2k", "^[57413;2u"}},
      {279, {"^[27;5u", "^[27;5;27~", "\x1d", "^[93;5u", "^[27;5;93~"}},
      {280, {"^[13;5u", "^[27;5;13~", "^[57414;5u", "\n", "^[106;5u", "^[27;5;106~"}},
      {281, {"^[127;5u"}},
      {283, {"^[1;5H"}},
      {284, {"^[5;5~"}},
      {285, {"^[1;5D"}},
      {286, {"^[1;5C"}},
      {287, {"^[1;5F"}},
      {288, {"^[6;5~"}},
      {289, {"^[32;2u", "^[27;2;32~"}},
      {290, {std::string(1, '\0'), "^[32;5u"}},
      {593, {"\x11", "^[113;5u"}},
      {604, {"\x1c", "^[92;5u"}},
      {1024 + 'A', {"^a", "^[97;3u"}},
      {1024 + 'O', {"^O"}},
      {1024 + 'P', {"^P"}},
      {1024 + '5', {"^5"}},
      {2049, {"^OP", "^[11~", "^[[A", "^[P"}},
      {2053, {"^[15~", "^[[E"}},
      {2058, {"^[21~"}},
      {2560 + 10, {"^[21;5~"}},
      {3072 + 2, {"^[1;3Q"}},
      {3585, {"^[1;2P", "^O2P", "^[25~"}},
      {code_of(ctrl_break_key), {"\x03", "^[99;5u", "^[27;5;99~"}},
  };
  for (const auto& [code, sequences] : cases) {
    for (const std::string& sequence : sequences) {
      // A piece of 100 bytes is longer than any sequence in the table, so this is a single read.
      // In the next line each byte comes in a read of its own.
      EXPECT_EQ(decode(sequence, 100), Codes{code}) << sequence;
      EXPECT_EQ(decode(sequence, 1), Codes{code}) << sequence << " byte by byte";
    }
  }
}

TEST(KeyDecoder, TellsEscFromSequencesByTime) {
  // An escape byte directly before another is Esc by itself, and the second may still begin an
  // arrow key. In the last of these lines, ^P opens a string whose text is dropped, but the
  // carriage return ends it and counts as Enter.
  EXPECT_EQ(decode("^^", 2), (Codes{256, 256}));
  EXPECT_EQ(decode("^^[A", 4), (Codes{256, 262}));
  EXPECT_EQ(decode("^\r", 2), (Codes{256, 257}));
  EXPECT_EQ(decode("^Ptyping\rx", 1), (Codes{257, 'x'}));

  KeyDecoder decoder;
  // The escape byte is held back, with a deadline for the caller. An "a" that comes only at 50 ms
  // is a key of its own after Esc, not Alt with A.
  EXPECT_TRUE(decoder.feed("\x1b", Time(0)).empty());
  EXPECT_LE(decoder.deadline().value(), Time(50));
  EXPECT_EQ(decoder.feed("a", Time(50)), (std::vector{Key::Esc, character_key('a')}));
  EXPECT_FALSE(decoder.deadline());

  // Once it is surely a sequence, a slow line does not break it up.
  EXPECT_TRUE(decoder.feed("\x1b[6", Time(100)).empty());
  EXPECT_EQ(decoder.feed(";5~", Time(400)), std::vector{Key::CtrlPgDn});

  // Nor does a program that was too busy to read.
  EXPECT_TRUE(decoder.feed("\x1b", Time(500)).empty());
  // The bracket comes 4.5 seconds after the escape byte and still joins it, unlike the "a" above.
  EXPECT_EQ(decoder.feed("[B", Time(5000)), std::vector{Key::Down});
}

TEST(KeyDecoder, DropsRubbishWholeAndReadsOn) {
  // Malformed UTF-8, characters without a key, unknown or unfinished sequences, replies and
  // reports of a terminal, and numbers too long for an integer.
  const std::string rubbish[] = {
      "\x80",
      "\xC3",
      "\xE2\x95",
      "\xC0\xAF",
      "\xE0\x80\xAF",
      "\xFF",
      "€",
      "😀",
      "☺",
      "^é",
      "^\x7f",
      "^[99~",
      "^[3$",
      "^[?1;2$y",
      "^[?1;2c",
      "^[<0;10;10M",
      "^[1;5A",
      "^[24~",
      "^[13;7u",
      "^[12;40R",
      "^[200~",
      "^[99999999999999999999u",
      "^[" + std::string(5000, '1') + "~",
      "^]0;title\a",
      "^Pdata^\\",
  };
  for (const std::string& bytes : rubbish) {
    // The x shows that the rubbish gives no key and also swallows nothing that follows it.
    EXPECT_EQ(decode(bytes + "x", 1), Codes{'x'}) << bytes.substr(0, 30);
  }

  Dice dice(1);
  std::string noise;
  while (noise.size() < 50'000) {
    // Half of the bytes come from the characters of real sequences, so the noise gets deep into
    // the decoder instead of failing at the first byte.
    noise += dice.one_in(2) ? dice.one_of(std::string("^^[[O;0123579u~")) : char(dice.below(256));
  }
  // Reads of 7 bytes split the sequences at shifting places. Control bytes must come out as key
  // codes of 256 and up or not at all, so nothing below 32 may appear.
  for (const int code : decode(noise, 7)) ASSERT_GE(code, 32);
}

}  // namespace
}  // namespace varno
