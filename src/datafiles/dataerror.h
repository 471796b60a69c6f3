#pragma once

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace pel {

// The file-error messages' context in the translations: Files::tr("...").
struct Files {
    Q_DECLARE_TR_FUNCTIONS(Files)
};

// Data a file format cannot hold, or a file that cannot be read or written.
// The message is Polish and names the file (and line where there is one), so
// a window can show it to the players as it stands.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) { ++raised_; }
    const QString& message() const { return message_; }

    // Tests only: how many were raised so far, so that random play can tell
    // that an action met a file error and look for the message it owes.
    static int raisedSoFar() { return raised_; }

private:
    QString message_;
    static inline int raised_ = 0;
};

} // namespace pel
