// rondor-cli: the game's console in virtual time. Reads commands, one a line,
// from a script or standard input and prints one line per answer; the command
// language itself lives in src/console.
//
// Exit codes: 0 the script ran to its end; 1 it ran to its end but `autoplay`
// (or --autoplay N) reported a stuck match or books that did not balance; 2 bad
// input (an option, or a line of the script; with --keep-going the run goes on
// past bad lines and ends with 2 if there was any); 3 the game failed while a line ran (a handler threw or a
// failed assertion aborted), which ends the run at once, --keep-going or not.

#include "console/command_line.h"
#include "console/console.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The line running now, for the abort report: a failed assertion in the game
// ends the process from inside a handler, where nothing else is safe to read.
volatile std::sig_atomic_t currentLine = 0;

void writeAll(const char* text, std::size_t length) {
    while (length > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, length);
        if (n <= 0) return;
        text += n;
        length -= static_cast<std::size_t>(n);
    }
}

// Only async-signal-safe calls here: the digits are written by hand.
extern "C" void reportAbort(int) {
    char digits[24];
    std::size_t n = 0;
    long line = currentLine;
    do {
        digits[n++] = static_cast<char>('0' + line % 10);
        line /= 10;
    } while (line > 0 && n < sizeof digits);
    static constexpr char head[] = "error: line ";
    static constexpr char tail[] = ": the game failed: an assertion failed\n";
    writeAll(head, sizeof head - 1);
    while (n > 0)
        writeAll(&digits[--n], 1);
    writeAll(tail, sizeof tail - 1);
    ::_exit(3);
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto commandLine = rondor::parseCommandLine(args, &error);
    if (!commandLine) {
        std::cerr << "rondor-cli: " << error << '\n' << rondor::consoleUsage();
        return 2;
    }
    if (commandLine->help) {
        std::cout << rondor::consoleUsage();
        return 0;
    }

    std::ifstream file;
    std::istringstream autoplayLine;
    std::istream* in = &std::cin;
    if (commandLine->autoplay) {
        autoplayLine.str("autoplay " + std::to_string(*commandLine->autoplay) +
                         (commandLine->policy.empty() ? "" : " " + commandLine->policy) + "\n");
        in = &autoplayLine;
    } else if (commandLine->monkey) {
        autoplayLine.str("monkey " + std::to_string(*commandLine->monkey) + "\n");
        in = &autoplayLine;
    } else if (!commandLine->script.empty() && commandLine->script != "-") {
        file.open(commandLine->script);
        if (!file) {
            std::cerr << "rondor-cli: cannot read the script " << commandLine->script << '\n';
            return 2;
        }
        in = &file;
    }

    std::signal(SIGABRT, reportAbort);
    rondor::ConsoleSession session(commandLine->options);
    return session.console.runScript(*in, std::cout, std::cerr,
                                     [](int lineNumber) { currentLine = lineNumber; });
}
