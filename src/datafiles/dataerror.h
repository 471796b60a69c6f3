#pragma once

#include <QString>

#include <stdexcept>

namespace pel {

// Data a file format cannot hold, or a file that cannot be read or written.
// The message is Polish and names the file (and line where there is one), so
// a window can show it to the players as it stands.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace pel
