// libFuzzer entry of every reader's target. The target comes from the
// environment, so one binary serves them all:
//   PEL_FUZZ_TARGET=herofile pel_fuzz <corpus dir> [libFuzzer flags]
//   PEL_FUZZ_TARGET=list pel_fuzz     lists the targets
// Paths given to libFuzzer must be absolute: the process works in a
// temporary directory of its own.

#include "fuzztargets.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const pel::fuzz::Target* g_target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString name = qEnvironmentVariable("PEL_FUZZ_TARGET");
    if (name == QLatin1String("list")) {
        for (const pel::fuzz::Target& t : pel::fuzz::targets())
            std::printf("%s\n", t.name);
        std::exit(0);
    }
    g_target = pel::fuzz::findTarget(name);
    if (!g_target) {
        std::fprintf(stderr, "pel_fuzz: set PEL_FUZZ_TARGET to one of the targets (PEL_FUZZ_TARGET=list)\n");
        std::exit(2);
    }
    // The readers open files by bare name in the working directory.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pel-fuzz-XXXXXX"));
    if (!dir.isValid() || !QDir::setCurrent(dir.path())) {
        std::fprintf(stderr, "pel_fuzz: no working directory\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString problem = g_target->run(input);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "pel_fuzz: %s misbehaved: %s\n", g_target->name, problem.toUtf8().constData());
        std::abort();
    }
    return 0;
}
