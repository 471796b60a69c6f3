#pragma once

// What the benchmark programs share: the clock the driver starts them by,
// the memory figures of the process, and a watch for the first paint of a
// set of windows.

#include <QCoreApplication>
#include <QList>
#include <QEvent>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <functional>

namespace pel::bench {

inline qint64 monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// The middle of the measured values (the mean of the middle two), 0 for none.
inline double median(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Milliseconds since the driver started this process (PEL_BENCH_T0, in the
// same clock), so the process's own loading and linking count too.
inline double msSinceSpawn()
{
    const qint64 t0 = qgetenv("PEL_BENCH_T0").toLongLong();
    return double(monotonicNs() - t0) / 1e6;
}

// A line of /proc/self/status in kilobytes: "VmRSS" now, "VmHWM" the peak.
inline qint64 statusKb(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Copies /proc/self/smaps to `file` (nothing when it is empty): the memory
// map behind the figures above, mapping by mapping.
inline void keepMemoryMap(const QString& file)
{
    if (file.isEmpty())
        return;
    QFile in(QStringLiteral("/proc/self/smaps")), out(file);
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll()); // proc files report no size, so no QFile::copy
}

// Calls done() once every named window has had its first paint, after the
// paint has run to its end (the zero timer fires once the paint is over).
class FirstPaint : public QObject {
public:
    FirstPaint(QSet<QString> windows, std::function<void()> done)
        : waiting_(std::move(windows)), done_(std::move(done))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !waiting_.isEmpty()) {
            auto* w = qobject_cast<QWidget*>(object);
            if (w && w->isWindow() && waiting_.remove(w->objectName()) && waiting_.isEmpty())
                QTimer::singleShot(0, this, done_);
        }
        return false;
    }

private:
    QSet<QString> waiting_;
    std::function<void()> done_;
};

} // namespace pel::bench
