// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// The text an error report shows for an error, in UTF-8. Plain rules with no
// user interface, so that the start-up guard, the handler guard and the tests
// agree on them.
namespace ErrorText {

// The error's own message or, for an error that wraps inner causes
// (std::nested_exception), the message of the innermost cause whose message
// is not empty. Anything that is not a std::exception has no message.
std::string messageOf(const std::exception_ptr& error);

// Appends "." when the text is not empty and its last character's code lies
// above that of "." (U+002E), so that a sentence reads as finished while text
// ending in ".", "!", ",", ")", "-" or a space is left alone.
std::string withFullStop(std::string text);

// Both rules in order: what the report box says for `error`.
std::string reportText(const std::exception_ptr& error);

} // namespace ErrorText
