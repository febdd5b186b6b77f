/*
 * Runs SimApp on the arguments after the program name and exits with its result.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/sim/SimApp.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return SimApp::Run(args, std::cout, std::cerr, isatty(STDERR_FILENO) != 0);
}
