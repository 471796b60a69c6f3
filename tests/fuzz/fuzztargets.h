#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace pel::fuzz {

// One reader under fuzzing. run() feeds it one input in the current working
// directory (as the file the reader opens, where it opens one) and returns
// what went wrong beyond a DataError, the one way a reader may refuse: an
// empty string when the reader behaved. Crashes and sanitizer reports are
// findings of their own.
struct Target {
    const char* name;
    QString (*run)(const QByteArray& input);
};

const std::vector<Target>& targets();
const Target* findTarget(const QString& name);

} // namespace pel::fuzz
