/*
 * Gives a captured exception's text by rethrowing it; an empty pointer gives an empty string.
 */
#include "engine/core/errors.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace engine
