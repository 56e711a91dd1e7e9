#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace test {

// Runs `command` and catches whatever stops it. Gives the text of that error,
// ready to be shown as it stands, or nothing when the command ran through.
std::optional<QString> failureOf(const std::function<void()> &command);

} // namespace test
