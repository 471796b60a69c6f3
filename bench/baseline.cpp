// The yardstick of the start-up and memory benchmarks: a minimal Qt Widgets
// program that shows two windows like the game's first two, a large black
// title window and a narrow tool window with the roster's controls.
//   pel_bench_baseline startup   prints "startup <ms>" once both are painted
//   pel_bench_baseline memory    prints "peak <kB>" once both are painted
// With PEL_BENCH_TRACE=<file> the memory run also keeps in <file> the memory
// map of that moment, to set beside the game's (pel_bench_game memory).

#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("startup");

    QWidget title;
    title.setObjectName(QStringLiteral("title"));
    title.setWindowTitle(QStringLiteral("Title"));
    title.resize(1016, 734);
    QPalette pal = title.palette();
    pal.setColor(QPalette::Window, Qt::black);
    title.setPalette(pal);
    title.setAutoFillBackground(true);

    QWidget roster(&title, Qt::Tool);
    roster.setObjectName(QStringLiteral("roster"));
    roster.setWindowTitle(QStringLiteral("Roster"));
    roster.setFixedSize(142, 343);
    auto label = [&](const QString& text, const QRect& r) {
        auto* l = new QLabel(text, &roster);
        l->setGeometry(r);
        l->setWordWrap(true);
    };
    label(QStringLiteral("Heroes of the players"), QRect(4, 6, 134, 44));
    label(QStringLiteral("Click a file name to create a hero"), QRect(8, 54, 126, 44));
    label(QStringLiteral("Playing?"), QRect(82, 102, 56, 16));
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QStringLiteral("Create"), &roster);
        b->setGeometry(8, 120 + i * 31, 72, 25);
        label(QString(), QRect(82, 120 + i * 31, 56, 25));
        auto* file = new QLineEdit(QStringLiteral("hero%1.boh").arg(i + 1), &roster);
        file->setGeometry(8, 120 + i * 31, 72, 25);
        file->hide();
    }
    label(QStringLiteral("Starting points"), QRect(8, 246, 126, 18));
    auto* points = new QLineEdit(QStringLiteral("12"), &roster);
    points->setGeometry(8, 266, 126, 22);
    auto* start = new QPushButton(QStringLiteral("Start"), &roster);
    start->setGeometry(8, 304, 126, 30);

    pel::bench::FirstPaint painted({QStringLiteral("title"), QStringLiteral("roster")}, [&] {
        if (mode == QLatin1String("memory")) {
            std::printf("peak %lld\n", pel::bench::statusKb("VmHWM"));
            pel::bench::keepMemoryMap(qEnvironmentVariable("PEL_BENCH_TRACE"));
        }
        else
            std::printf("startup %.3f\n", pel::bench::msSinceSpawn());
        std::fflush(stdout);
        std::_Exit(0);
    });
    title.show();
    roster.show();
    return app.exec();
}
