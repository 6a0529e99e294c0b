#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace engine {

/// A failure with a short English message: either plain text or a format with its arguments.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// The caller passed something the operation cannot work with.
struct ArgumentError : Error {
    using Error::Error;
};

/// An index or a count lies outside what the operation accepts.
struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// The object is in no state to do what was asked.
struct InvalidOperationError : Error {
    using Error::Error;
};

/// A lookup by key or name found nothing.
struct NotFoundError : Error {
    using Error::Error;
};

/// Text or a file does not have the expected form.
struct FormatError : Error {
    using Error::Error;
};

/// The text of any captured exception.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace engine
