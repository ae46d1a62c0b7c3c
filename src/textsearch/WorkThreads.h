// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace orv {

// Runs work(0) on this thread and work(1) .. work(helpers) on threads of their own, as many as
// can be had (fewer share the work when the system gives no more), and waits for them all.
inline void onThreads(int helpers, const std::function<void(int)> &work)
{
    std::vector<std::thread> threads;
    for (int k = 1; k <= helpers; ++k) {
        try {
            threads.emplace_back(work, k);
        } catch (const std::system_error &) {
            break;
        }
    }
    work(0);
    for (std::thread &t : threads) {
        t.join();
    }
}

} // namespace orv
