/*
 * Turns an exception into text: what() is read as UTF-8, and anything not derived from
 * std::exception gets one fixed, translated message.
 */
#include "failure.h"

#include <QCoreApplication>

#include <exception>

namespace test {

using namespace Qt::StringLiterals;

std::optional<QString> failureOf(const std::function<void()> &command)
{
    try {
        command();
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QCoreApplication::translate("Failure", "An unexpected error stopped the command.");
    }
    return std::nullopt;
}

} // namespace test
