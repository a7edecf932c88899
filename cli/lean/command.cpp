/*
 * The same kind of output helpers on C stdio alone; text is written by its length, because a
 * string_view need not end in a null character.
 */
#include "lean/command.h"

#include <cstdio>

namespace pictavo::cli {

void Print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

int Fail(int status, std::string_view reason) {
    std::fflush(stdout);  // what came before the failure stays before it
    std::fputs("pictavo-cli: ", stderr);
    std::fwrite(reason.data(), 1, reason.size(), stderr);
    std::fputc('\n', stderr);
    return status;
}

std::string Usage(const Command& command) {
    // The leading std::string makes each + a string concatenation, which two plain char pointers
    // would not allow.
    return std::string("pictavo-cli ") + command.name + " " + command.arguments;
}

int UsageError(const Command& command) {
    return Fail(kExitUsage, "wrong arguments; usage: " + Usage(command));
}

}  // namespace pictavo::cli
