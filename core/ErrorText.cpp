// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorText.h"

#include <exception>

namespace ErrorText {
namespace {

std::string innermostMessage(const std::exception& error)
{
    // std::rethrow_if_nested would terminate on a nested_exception that holds
    // no cause (one thrown with std::throw_with_nested outside a handler).
    const auto* nested = dynamic_cast<const std::nested_exception*>(&error);
    if (!nested || !nested->nested_ptr())
        return error.what();
    try {
        nested->rethrow_nested();
    } catch (const std::exception& cause) {
        std::string inner = innermostMessage(cause);
        if (!inner.empty())
            return inner;
    } catch (...) {
        // A cause that is not a std::exception carries no message.
    }
    return error.what();
}

} // namespace

std::string messageOf(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return innermostMessage(e);
    } catch (...) {
        return {};
    }
}

std::string withFullStop(std::string text)
{
    // In UTF-8 every byte of a character beyond ASCII is above 0x7F, so the
    // last byte decides the rule as the last character's code would.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text.push_back('.');
    return text;
}

std::string reportText(const std::exception_ptr& error)
{
    return withFullStop(messageOf(error));
}

} // namespace ErrorText
