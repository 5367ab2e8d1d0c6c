#pragma once
// GoogleTest's Notification for MinGW's Win32 thread model, whose C++ library has no std::mutex: GoogleTest
// declares it for the threads of its own tests, which ours never start. A flag the waiting thread polls.
// Forced into GoogleTest's build and its users' by tests/CMakeLists.txt, with GTEST_HAS_NOTIFICATION_.

#include <atomic>

namespace testing::internal {

class Notification {
public:
    Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    void Notify() { notified_.store(true, std::memory_order_release); }

    void WaitForNotification() const {
        while (!notified_.load(std::memory_order_acquire)) {
        }
    }

private:
    std::atomic<bool> notified_{false};
};

}  // namespace testing::internal
