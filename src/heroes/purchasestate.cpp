#include "heroes/purchasestate.h"

#include "datafiles/textfile.h"
#include "shell/formmodel.h"

#include <algorithm>
#include <cmath>

namespace pel::Points {

qint64 captionNumber(const FormModel& host, const QString& objectName)
{
    const double value = std::nearbyint(numberValue(host.at(objectName).text));
    // No caption the panels write comes near this; it only keeps a hand-typed
    // absurdity from overflowing the conversion.
    constexpr double limit = 1e15;
    return qint64(std::clamp(value, -limit, limit));
}

qint64 read(const FormModel& host) { return captionNumber(host, QStringLiteral("Ile_jeszcze")); }

void write(FormModel& host, qint64 points) { host.ctl(QStringLiteral("Ile_jeszcze")).text = QString::number(points); }

} // namespace pel::Points
