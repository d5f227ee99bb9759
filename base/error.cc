/*
 * Finds the text of an error by using the code's number as an index into a constant table. The
 * position of an entry is therefore its meaning, and a number past the end gets the text that the
 * caller supplies. The table's texts are literals, so views of them stay valid for the whole run.
 */
#include "base/error.h"

#include <array>

namespace varno {
namespace {

// The numbers in the comments are not checked by the compiler. An entry that is taken out or put
// in shifts the texts of all codes after it, so an unused number keeps its place with an empty
// text. The fixed size rejects a surplus entry, but a shortfall would only leave empty views at
// the end. The blank that begins entry 52 is part of its text.
constexpr std::array<std::string_view, 68> texts = {
    /*  0 */ "",
    /*  1 */ "INVALID FUNCTION NUMBER",
    /*  2 */ "FILE NOT FOUND",
    /*  3 */ "PATH NOT FOUND",
    /*  4 */ "TOO MANY OPEN FILES",
    /*  5 */ "ACCESS DENIED",
    /*  6 */ "INVALID HANDLE",
    /*  7 */ "MEMORY CORRUPTED",
    /*  8 */ "INSUFFICIENT MEMORY",
    /*  9 */ "INVALID MEMORY BLOCK ADDRESS",
    /* 10 */ "INVALID ENVIRONMENT",
    /* 11 */ "INVALID FORMAT",
    /* 12 */ "INVALID ACCESS CODE",
    /* 13 */ "INVALID DATA",
    /* 14 */ "UNKNOWN DOS ERROR",
    /* 15 */ "INVALID DRIVE",
    /* 16 */ "CAN'T DELETE CURRENT DIRECTORY",
    /* 17 */ "NOT SAME DEVICE",
    /* 18 */ "NO MORE FILES",
    /* 19 */ "MODULE NOT FOUND",
    /* 20 */ "PROCEDURE OR FUNCTION NOT FOUND",
    /* 21 */ "SUBSCRIPT OUT OF RANGE",
    /* 22 */ "INCORRECT NUMBER OF PARAMETERS",
    /* 23 */ "DEFINED AS FUNCTION IN BINARY MODULE",
    /* 24 */ "DEFINED AS PROCEDURE IN BINARY MODULE",
    /* 25 */ "EXTERNAL PARAMETER NOT PASSED",
    /* 26 */ "FLOATING POINT EXCEPTION ERROR",
    /* 27 */ "DATA FILE DOES NOT MATCH PROGRAM",
    /* 28 */ "",
    /* 29 */ "RETURN LOCATION WOULD BE OVERLAID",
    /* 30 */ "ENTRY NOT FOUND",
    /* 31 */ "ENTRY NOT AVAILABLE",
    /* 32 */ "FILE IS ALREADY LOCKED",
    /* 33 */ "RECORD NOT AVAILABLE",
    /* 34 */ "END OF FILE",
    /* 35 */ "RECORD NOT FOUND",
    /* 36 */ "INVALID DATA FILE",
    /* 37 */ "FILE NOT OPEN",
    /* 38 */ "INVALID KEY FILE",
    /* 39 */ "TOO MANY KEYS",
    /* 40 */ "CREATES DUPLICATE KEY",
    /* 41 */ "MODULE NOT COMPILED WITH CURRENT GLOBAL DATA",
    /* 42 */ "INVALID KEY DECLARATION",
    /* 43 */ "RECORD IS ALREADY HELD",
    /* 44 */ "NOT A VALID VARNO PROGRAM",
    /* 45 */ "INVALID FILENAME",
    /* 46 */ "KEY FILE MUST BE REBUILT",
    /* 47 */ "INVALID RECORD DECLARATION",
    /* 48 */ ".SYM FILE NOT FOUND",
    /* 49 */ "UNABLE TO LOG TRANSACTION",
    /* 50 */ "MISSING RETURN",
    /* 51 */ "FILE ALREADY OPEN",
    /* 52 */ " HAS COMPILE ERRORS",
    /* 53 */ "NOT A VALID VARNO DATA FILE",
    /* 54 */ "NO CREATE ATTRIBUTE",
    /* 55 */ "FILE MUST BE SHARED",
    /* 56 */ "KEY AND FILE MISMATCH",
    /* 57 */ "EXTERNAL PARAMETER TYPE MISMATCH",
    /* 58 */ "NO OPEN SCREEN",
    /* 59 */ "LOGOUT ALREADY ACTIVE",
    /* 60 */ "INVALID MEMO FILE",
    /* 61 */ "EXTERNAL PARAMETER EXPECTED",
    /* 62 */ "ASK/ACCEPT IN IDLE PROCEDURE",
    /* 63 */ "EXCLUSIVE ACCESS REQUIRED",
    /* 64 */ "SHARING VIOLATION",
    /* 65 */ "UNABLE TO ROLLBACK TRANSACTION",
    /* 66 */ "INVALID FILE EXTENSION",
    /* 67 */ "FILE OPENED READ-ONLY",
};

}  // namespace

std::string_view error_text(ErrorCode code, std::string_view unknown) {
  // The number is unsigned, so one upper bound is enough: 67 is the last index, and 68 already
  // gives `unknown`. That view is handed back as it came, so its characters must live as long as
  // the result is used.
  const std::size_t number = number_of(code);
  return number < texts.size() ? texts[number] : unknown;
}

}  // namespace varno
