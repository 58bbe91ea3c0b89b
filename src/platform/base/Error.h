// Error types thrown by the platform routines and caught where the program
// expects a failure to interrupt a computation.
#pragma once
#include <QString>
#include <exception>
#include <string>

namespace kv {

class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toStdString()) {}
    const QString& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return utf8_.c_str(); }

private:
    QString message_;
    std::string utf8_;
};

class ConvertError : public Error { using Error::Error; };    // a text is no valid number
class InOutError : public Error { using Error::Error; };      // a file could not be read or written
class RegistryError : public Error { using Error::Error; };   // the version key could not be written
class MathError : public Error { using Error::Error; };
class ZeroDivideError : public MathError { using MathError::MathError; };
class InvalidOpError : public MathError { using MathError::MathError; };
class OverflowError : public MathError { using MathError::MathError; };

}  // namespace kv
