#include "shell/formmodel.h"

namespace pel {

const Control& FormModel::at(const QString& objectName) const
{
    static const Control none;
    const auto it = controls_.constFind(objectName);
    return it == controls_.cend() ? none : *it;
}

void FormModel::picked(const QString& objectName, int row)
{
    ctl(objectName).currentRow = row;
    click(objectName);
}

std::pair<QString, int> FormModel::splitName(const QString& objectName)
{
    const int underscore = int(objectName.lastIndexOf(QLatin1Char('_')));
    if (underscore > 0) {
        bool ok = false;
        const int index = objectName.mid(underscore + 1).toInt(&ok);
        if (ok && index >= 0)
            return {objectName.left(underscore), index};
    }
    return {objectName, -1};
}

} // namespace pel
