// encode_help OUTPUT PAGES...: the build step that makes a help file.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>

#include "help/encoder.h"

int main(int argc, char* argv[]) try {
  if (argc < 3) throw std::runtime_error("usage: encode_help OUTPUT PAGES...");
  std::ostringstream source;
  source.exceptions(std::ios::failbit);
  // Inserting a buffer that yields no characters sets failbit, so a page file that is missing or
  // empty throws here.
  for (int i = 2; i < argc; ++i) source << std::ifstream(argv[i]).rdbuf();
  const std::string bytes = varno::encode_help(source.str());

  // Opened only after the encoding succeeded, so faulty pages leave an earlier output untouched.
  // The explicit close reports a failed flush, which the destructor would swallow.
  std::ofstream output;
  output.exceptions(std::ios::failbit | std::ios::badbit);
  output.open(argv[1], std::ios::binary);
  output << bytes;
  output.close();
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  std::cerr << "encode_help: " << fault.what() << '\n';
  return EXIT_FAILURE;
}
