#include "hang_watchdog.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace gasdisp::monkey {
namespace {

std::chrono::steady_clock::rep now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

} // namespace

HangWatchdog::HangWatchdog(std::chrono::milliseconds limit, std::function<void()> lastWords)
    : limit_(limit), lastWords_(std::move(lastWords)), mainThread_(pthread_self()),
      lastBeat_(now()), thread_([this] { watch(); }) {}

HangWatchdog::~HangWatchdog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    stopping_.notify_all();
    thread_.join();
}

void HangWatchdog::beat() {
    lastBeat_.store(now(), std::memory_order_relaxed);
}

void HangWatchdog::watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        stopping_.wait_for(lock, std::chrono::milliseconds(200));
        const auto quiet = std::chrono::steady_clock::duration(now() - lastBeat_.load());
        if (!stop_ && quiet > limit_) {
            std::fprintf(stderr, "monkey: FAILURE: the program stopped answering for %lld ms\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::milliseconds>(quiet).count()));
            if (lastWords_) {
                lastWords_();
            }
            std::fflush(nullptr);
            // The sanitizers print the main thread's stack for its SIGABRT; give the signal
            // a moment, then end the process in any case.
            pthread_kill(mainThread_, SIGABRT);
            std::this_thread::sleep_for(std::chrono::seconds(5));
            std::_Exit(3);
        }
    }
}

} // namespace gasdisp::monkey
