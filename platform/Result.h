// What a step that can fail gives back: its value, or the Russian message
// that tells the user why there is none. The one way the core, the command
// line and the services report a failure they do not end a handler with
// (an AppError does that).
#pragma once

#include <QString>

#include <cassert>
#include <optional>
#include <utility>

namespace platform {

// The failure of a step: its message, ready for a box or for stderr.
struct Failure {
    QString message;
};

inline Failure Fail(QString message) { return Failure{std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        assert(ok());
        return *value_;
    }
    T& value() & {
        assert(ok());
        return *value_;
    }
    T&& value() && {
        assert(ok());
        return std::move(*value_);
    }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    // Empty when the step succeeded.
    const QString& error() const { return error_; }

private:
    std::optional<T> value_;
    QString error_;
};

// A step that gives nothing but its success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : failed_(true), error_(std::move(failure.message)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const QString& error() const { return error_; }

private:
    bool failed_ = false;
    QString error_;
};

using Status = Result<void>;

} // namespace platform
