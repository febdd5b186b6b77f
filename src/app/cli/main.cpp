/*
 * Passes the arguments, without the program's name, and the standard streams to CliApp.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/CliApp.h"

int main(int argc, char** argv) {
    return CliApp::Run(std::vector<std::string>(argv + 1, argv + argc), std::cin, std::cout,
                       std::cerr);
}
