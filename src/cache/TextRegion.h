// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

namespace orv {

// Memory of its own that grows in place or moves. What is read of a kept entry is copied into
// one, never used through a mapping of the entry's file: a file cut short or changed under the
// reader can then only make it read the book instead.
class TextRegion {
public:
    // Room for at least capacity bytes.
    static std::unique_ptr<TextRegion> anonymous(std::size_t capacity);
    ~TextRegion();
    TextRegion(const TextRegion &) = delete;
    TextRegion &operator=(const TextRegion &) = delete;

    char *data() { return m_base; }
    const char *data() const { return m_base; }
    std::size_t capacity() const { return m_capacity; }
    // Makes room for at least need bytes; false when that is impossible.
    bool reserve(std::size_t need);
    // Has another thread fault the pages in ahead of the writer, so that the writer's core
    // spends its time folding rather than waiting for fresh pages; ended by finishWriting().
    void prefault();
    void finishWriting();
    // How far the writer has come, so that the faulting stays only a little ahead of it.
    void noteWritten(std::size_t bytes) { m_written.store(bytes, std::memory_order_relaxed); }

private:
    TextRegion() = default;
    std::vector<std::thread> m_prefault;
    std::atomic<std::size_t> m_faulted{0};
    std::atomic<bool> m_stopPrefault{false};
    std::atomic<std::size_t> m_written{0};
    char *m_base = nullptr;
    std::size_t m_capacity = 0;
};

} // namespace orv
