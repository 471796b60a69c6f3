// Saves the hero files, gra.cfg and sklep.cfg over and over, alternating
// between two versions, until it is killed. Prints "ready" as it starts the
// first save, so that the kill is timed from there and not from the start of
// the process.

#include "versions.h"

#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: pel_savechurn <folder>\n");
        return 2;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (unsigned round = 1;; ++round)
        pel::churn::saveAll(int(round & 1));
}
