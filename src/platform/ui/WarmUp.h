#pragma once

// Work of Qt's own that the first window would otherwise do in line, done on a thread of its own
// while start-up reads the settings and makes the splash: reading the font configuration (some
// 5 ms of fontconfig parsing its files) and loading the image-format plug-ins (which the first
// icon or style pixmap loads, every one of them, some 1.5 ms). Qt guards both with locks of its
// own, so whoever needs them first waits for the thread's result rather than doing it again.

#include <thread>

namespace orv {

class WarmUp {
public:
    // Starts the thread; QGuiApplication must exist.
    WarmUp();
    // Waits for it.
    ~WarmUp();
    WarmUp(const WarmUp &) = delete;
    WarmUp &operator=(const WarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace orv
