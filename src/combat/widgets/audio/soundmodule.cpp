#include "combat/widgets/audio/soundbackend.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace pel {
namespace {

using namespace std::chrono_literals;

// How much sound the device holds ahead: enough to ride over a busy moment,
// short enough that a new sound cuts in at once.
constexpr unsigned kLatencyMicroseconds = 100000;
// The longest the worker sleeps before looking for a newer request.
constexpr int kPollMilliseconds = 20;

// libasound prints every failure to stderr itself, several lines for a
// machine without a sound card; one warning of ours says it instead.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void warnNoDevice()
{
    static std::atomic<bool> warned{false};
    if (!warned.exchange(true))
        qWarning("Pelmorian: no audio device, the game stays silent");
}

snd_pcm_format_t alsaFormat(WavFormat::Sample s)
{
    switch (s) {
    case WavFormat::Sample::U8: return SND_PCM_FORMAT_U8;
    case WavFormat::Sample::S16: return SND_PCM_FORMAT_S16_LE;
    case WavFormat::Sample::S24: return SND_PCM_FORMAT_S24_3LE;
    case WavFormat::Sample::S32: return SND_PCM_FORMAT_S32_LE;
    case WavFormat::Sample::F32: return SND_PCM_FORMAT_FLOAT_LE;
    }
    return SND_PCM_FORMAT_UNKNOWN;
}

// Owns a descriptor of the file to play; moved along with its request.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(FileHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept
    {
        if (this != &other) {
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

struct Request {
    FileHandle file;
    WavFormat format;
};

class PcmHandle {
public:
    PcmHandle() = default;
    ~PcmHandle()
    {
        if (pcm_)
            snd_pcm_close(pcm_);
    }
    PcmHandle(const PcmHandle&) = delete;
    PcmHandle& operator=(const PcmHandle&) = delete;
    snd_pcm_t** out() { return &pcm_; }
    snd_pcm_t* get() const { return pcm_; }

private:
    snd_pcm_t* pcm_ = nullptr;
};

// One worker thread per backend streams one sound at a time from its file,
// a period at a time, so a long piece of music never sits in memory. The
// device is opened without blocking and waited on in short slices, so a new
// request, stop() or the destructor is heard within a slice; the caller's
// thread never waits on the device.
class AlsaBackend final : public SoundBackend {
public:
    explicit AlsaBackend(const char* device) : device_(device ? device : "default"), worker_([this] { run(); }) {}

    ~AlsaBackend() override
    {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
            pending_.reset();
            ++generation_;
        }
        wake_.notify_all();
        worker_.join();
    }

    void play(int fd, const WavFormat& format) override
    {
        {
            std::lock_guard lock(mutex_);
            // A request the worker has not taken yet goes, and its file
            // is closed.
            pending_ = Request{FileHandle(fd), format};
            ++generation_;
        }
        wake_.notify_all();
    }

    void stop() override
    {
        {
            std::lock_guard lock(mutex_);
            pending_.reset();
            ++generation_;
        }
        wake_.notify_all();
    }

private:
    void run()
    {
        // Named, so a look at the process tells whose thread it is.
        pthread_setname_np(pthread_self(), "pel-sound");
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || pending_; });
            if (quit_)
                return;
            const Request request = std::move(*pending_);
            pending_.reset();
            const std::uint64_t generation = generation_;
            lock.unlock();
            stream(request, generation);
            lock.lock();
        }
    }

    // True once a newer request, stop() or the destructor came after the
    // one of `generation`.
    bool superseded(std::uint64_t generation)
    {
        std::lock_guard lock(mutex_);
        return generation_ != generation;
    }

    // Sleeps up to `slice`, waking early for a newer request; says whether
    // one came.
    bool supersededWithin(std::uint64_t generation, std::chrono::milliseconds slice)
    {
        std::unique_lock lock(mutex_);
        return wake_.wait_for(lock, slice, [&] { return generation_ != generation; });
    }

    void stream(const Request& request, std::uint64_t generation)
    {
        const WavFormat& f = request.format;
        const FileHandle& file = request.file;
        if (file.fd() < 0)
            return;
        PcmHandle pcm;
        if (snd_pcm_open(pcm.out(), device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            warnNoDevice();
            return;
        }
        if (snd_pcm_set_params(pcm.get(), alsaFormat(f.sample), SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(f.channels),
                               unsigned(f.rate), 1, kLatencyMicroseconds)
            < 0)
            return;
        snd_pcm_uframes_t bufferFrames = 0;
        snd_pcm_uframes_t periodFrames = 0;
        if (snd_pcm_get_params(pcm.get(), &bufferFrames, &periodFrames) < 0 || periodFrames == 0)
            return;

        const qint64 frameBytes = f.bytesPerFrame();
        std::vector<char> buffer(std::size_t(periodFrames * frameBytes));
        qint64 offset = f.dataOffset;
        const qint64 end = f.dataOffset + f.dataBytes;
        while (offset < end) {
            if (superseded(generation)) {
                snd_pcm_drop(pcm.get());
                return;
            }
            const std::size_t want = std::size_t(std::min<qint64>(qint64(buffer.size()), end - offset));
            ssize_t got;
            do {
                got = ::pread(file.fd(), buffer.data(), want, offset);
            } while (got < 0 && errno == EINTR);
            // A file cut short since its header was read ends the sound
            // where its whole frames end.
            const snd_pcm_uframes_t frames = got > 0 ? snd_pcm_uframes_t(got / frameBytes) : 0;
            if (frames == 0)
                break;
            if (!write(pcm.get(), buffer.data(), frames, frameBytes, generation)) {
                snd_pcm_drop(pcm.get());
                return;
            }
            offset += qint64(frames) * frameBytes;
        }
        finish(pcm.get(), f.rate, bufferFrames, generation);
    }

    // Hands `frames` to the device, waiting for room in slices. False when
    // the sound is to end here: superseded, or the device failed for good.
    bool write(snd_pcm_t* pcm, const char* data, snd_pcm_uframes_t frames, qint64 frameBytes, std::uint64_t generation)
    {
        while (frames > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm, data, frames);
            if (n == -EAGAIN) {
                const int ready = snd_pcm_wait(pcm, kPollMilliseconds);
                if ((ready < 0 && !recovered(pcm, ready)) || superseded(generation))
                    return false;
                continue;
            }
            if (n < 0) {
                if (!recovered(pcm, int(n)) || superseded(generation))
                    return false;
                continue;
            }
            data += n * frameBytes;
            frames -= snd_pcm_uframes_t(n);
        }
        return true;
    }

    // An underrun (the machine was busy) starts the device again. After a
    // suspend the sound's moment has passed, and libasound's own recovery
    // from it would sleep a second at a time.
    static bool recovered(snd_pcm_t* pcm, int error)
    {
        return error != -ESTRPIPE && snd_pcm_recover(pcm, error, 1) >= 0;
    }

    // Lets the device play out what it holds, still listening for a newer
    // request: closing the device would cut off its last tenth of a second.
    void finish(snd_pcm_t* pcm, int rate, snd_pcm_uframes_t bufferFrames, std::uint64_t generation)
    {
        // A sound shorter than the device's start threshold has not started.
        if (snd_pcm_state(pcm) == SND_PCM_STATE_PREPARED)
            snd_pcm_start(pcm);
        // A device whose clock stands still must not hold the worker.
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(bufferFrames * 1000 / unsigned(rate)) + 500ms;
        while (snd_pcm_state(pcm) == SND_PCM_STATE_RUNNING && std::chrono::steady_clock::now() < deadline) {
            snd_pcm_sframes_t delay = 0;
            if (snd_pcm_delay(pcm, &delay) < 0 || delay <= 0)
                break;
            const auto left = std::chrono::milliseconds(delay * 1000 / rate + 1);
            const auto slice = std::min<std::chrono::milliseconds>(left, std::chrono::milliseconds(kPollMilliseconds));
            if (supersededWithin(generation, slice)) {
                snd_pcm_drop(pcm);
                return;
            }
        }
    }

    const std::string device_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<Request> pending_;
    std::uint64_t generation_ = 0;
    bool quit_ = false;
    std::thread worker_; // last: it starts running once everything above is set
};

} // namespace
} // namespace pel

extern "C" Q_DECL_EXPORT pel::SoundBackend* pel_create_alsa_fd_backend(const char* device)
{
    static std::once_flag quiet;
    std::call_once(quiet, [] { snd_lib_error_set_handler(pel::quietAlsa); });
    return new pel::AlsaBackend(device);
}
