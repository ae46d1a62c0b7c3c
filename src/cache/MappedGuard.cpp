// SPDX-License-Identifier: GPL-3.0-or-later
// The guard of mappings whose file may be cut under them: a SIGBUS on one maps zeros over its rest.

#include "MappedGuard.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <sys/mman.h>
#include <unistd.h>

namespace orv::guard {

namespace {

struct Slot {
    std::atomic<std::uintptr_t> base{0};
    std::atomic<std::size_t> length{0};
    std::atomic<bool> damaged{false};
};

// A few mappings at a time: one for each text column a book keeps.
constexpr int kSlots = 64;
Slot g_slots[kSlots];
struct sigaction g_previous {};

void onBus(int signal, siginfo_t *info, void *context)
{
    const auto at = reinterpret_cast<std::uintptr_t>(info->si_addr);
    for (Slot &s : g_slots) {
        const std::uintptr_t base = s.base.load(std::memory_order_acquire);
        const std::size_t length = s.length.load(std::memory_order_acquire);
        if (base != 0 && at >= base && at < base + length) {
            // The rest of the mapping, from the page that faulted, reads as zeros from now on:
            // the read goes on, and its answer is thrown away once the damage is seen.
            const auto page = std::uintptr_t(::sysconf(_SC_PAGESIZE));
            const std::uintptr_t from = at & ~(page - 1);
            s.damaged.store(true, std::memory_order_release);
            if (::mmap(reinterpret_cast<void *>(from), base + length - from, PROT_READ,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
                return;
            }
            break;
        }
    }
    // Not ours: whatever handled it before, or the default (which ends the program).
    if (g_previous.sa_flags & SA_SIGINFO) {
        g_previous.sa_sigaction(signal, info, context);
        return;
    }
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction action {};
        action.sa_sigaction = onBus;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

int add(const char *base, std::size_t length)
{
    install();
    for (int i = 0; i < kSlots; ++i) {
        std::uintptr_t free = 0;
        Slot &s = g_slots[i];
        if (s.base.compare_exchange_strong(free, ~std::uintptr_t(0))) {
            s.damaged.store(false);
            s.length.store(length, std::memory_order_release);
            s.base.store(reinterpret_cast<std::uintptr_t>(base), std::memory_order_release);
            return i;
        }
    }
    return -1;
}

void remove(int slot)
{
    if (slot >= 0) {
        g_slots[slot].length.store(0, std::memory_order_release);
        g_slots[slot].base.store(0, std::memory_order_release);
    }
}

bool damaged(int slot)
{
    return slot >= 0 && g_slots[slot].damaged.load(std::memory_order_acquire);
}

} // namespace orv::guard
