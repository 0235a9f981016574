#pragma once
// The monkey's watchdog: a thread that expects the program's event loop to run the driver's
// next step within a time limit. When it does not, the program has stopped answering: the
// watchdog prints what the driver did last and ends the process with SIGABRT sent to the
// main thread, so that the sanitizer's report shows where that thread was stuck.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace gasdisp::monkey {

class HangWatchdog {
  public:
    // `lastWords` runs on the watchdog's thread just before the process is ended; it must
    // only read what is safe to read from another thread.
    HangWatchdog(std::chrono::milliseconds limit, std::function<void()> lastWords);
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    // The program is answering: called by every step of the driver.
    void beat();

  private:
    void watch();

    std::chrono::milliseconds limit_;
    std::function<void()> lastWords_;
    pthread_t mainThread_;
    std::atomic<std::chrono::steady_clock::rep> lastBeat_;
    std::mutex mutex_;
    std::condition_variable stopping_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace gasdisp::monkey
