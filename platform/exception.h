// SPDX-License-Identifier: GPL-3.0-or-later
// The one error class the program's own code raises: a message and nothing
// else. Whatever leaves an event handler is shown with this message.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};
