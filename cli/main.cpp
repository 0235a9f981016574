#include "cli/cli_app.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return gasdisp::runCli(args, std::cout, std::cerr);
}
