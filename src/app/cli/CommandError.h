#pragma once

#include <stdexcept>

// A script line that cannot be run; its message is the reason the runner reports.
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
