#pragma once

#include <stdexcept>
#include <string>

// The data layer's exception: carries a message and nothing else.
class DNDException : public std::runtime_error {
public:
    explicit DNDException(const std::string& message) : std::runtime_error(message) {}
};
