/*
 * Times each game step on a thread of its own and ends the process when a step overruns.
 * armWatchdog stores the seed, action number and description and stamps the start time;
 * disarmWatchdog clears the stamp; describeStep and describeCircumstances only replace text. All
 * of this state is shared with the polling thread through one mutex, and texts are copied, cut to
 * size, into fixed char arrays that report formats into a stack buffer.
 */
#include "watchdog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace pel::soak {
namespace {

using Clock = std::chrono::steady_clock;

std::mutex g_mutex;
qint64 g_armedAt = 0; // ms on the steady clock; 0 when no step runs
quint64 g_seed = 0;
int g_action = 0;
char g_what[700] = "";
char g_circumstances[1600] = "";
int g_limitMs = 5000;
char g_replay[100] = "";

qint64 nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

template <std::size_t N>
void copyInto(char (&into)[N], const QString& text)
{
    // Keeps at most N-1 bytes so the terminator always fits: for g_replay (N=100) a 150-byte text
    // keeps its first 99 bytes.
    const QByteArray bytes = text.toUtf8().left(int(N) - 1);
    std::memcpy(into, bytes.constData(), size_t(bytes.size()));
    into[bytes.size()] = '\0';
}

void setWhat(const QString& what) { copyInto(g_what, what); }

[[noreturn]] void report(qint64 elapsedMs)
{
    char text[2600];
    const int n = std::snprintf(text, sizeof text,
                                "FINDING seed %llu, action %d: still running after %.1f s (the limit is %.1f s): %s\n"
                                "    %s\n"
                                "    replay: pel_soak --seed %llu --games 1 --trace%s\n"
                                "@hung %llu\n",
                                static_cast<unsigned long long>(g_seed), g_action, double(elapsedMs) / 1000.0,
                                double(g_limitMs) / 1000.0, g_what, g_circumstances, static_cast<unsigned long long>(g_seed), g_replay,
                                static_cast<unsigned long long>(g_seed));
    std::fflush(stdout);
    // snprintf returns the untruncated length, so n is capped at 2599 bytes; stdout is flushed
    // first so buffered output comes out before the finding.
    const ssize_t written = ::write(STDOUT_FILENO, text, size_t(std::min<int>(n, int(sizeof text) - 1)));
    (void)written;
    ::_exit(3);
}

} // namespace

void startWatchdog(int limitMs, const QString& replayOptions)
{
    g_limitMs = limitMs;
    copyInto(g_replay, replayOptions);
    std::thread([] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard lock(g_mutex);
            // The check is strict and polls every 100 ms, so with the 5000 ms default a hung step
            // is reported between 5.0 and about 5.1 s after arming.
            if (g_armedAt != 0 && nowMs() - g_armedAt > g_limitMs)
                report(nowMs() - g_armedAt);
        }
    }).detach();
}

void armWatchdog(quint64 seed, int action, const QString& what)
{
    std::lock_guard lock(g_mutex);
    g_seed = seed;
    g_action = action;
    setWhat(what);
    g_armedAt = nowMs();
}

void describeStep(const QString& what)
{
    std::lock_guard lock(g_mutex);
    setWhat(what);
}

void describeCircumstances(const QString& text)
{
    std::lock_guard lock(g_mutex);
    copyInto(g_circumstances, text);
}

void disarmWatchdog()
{
    std::lock_guard lock(g_mutex);
    // Clears only the stamp; the description and circumstances remain until overwritten.
    g_armedAt = 0;
}

} // namespace pel::soak
