#pragma once

#include <QString>
#include <stdexcept>

// A failure with a message meant for the user. Its text is UTF-8 inside
// what(); message() gives it back as QString.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// A text that should have been a number or a date and is not (the global
// handler has its own message for these).
class ConversionError : public AppError {
public:
    using AppError::AppError;
};

// Ends the current operation without any further message: the routine that
// throws it has already told the user why.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
