/*
 * Passes the constant VCR program declaration and the arguments argv[0] up to argv[argc - 1] to
 * the shared runner, whose result becomes the exit status.
 */
#include "tips/program.h"
#include "vcr/kquendor.h"

int main(int argc, char* argv[]) {
  return varno::run_from_command_line(varno::vcr::KQUENDOR, {argv, argv + argc});
}
