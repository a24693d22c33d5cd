// The error that ends a handler with a message meant for the user. Qt Core
// alone, so that the window-free services and the core can raise it too.
#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace platform
