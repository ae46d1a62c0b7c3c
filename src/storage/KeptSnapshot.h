// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A snapshot's kept entries in a cache folder: taken up instead of reading the book, made after
// reading it, and given the new state of the book after this program's own write.

#include "TableSnapshot.h"
#include "cache/SnapshotCache.h"
#include "textsearch/NeedleScan.h"

#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace orv {

class KeptSnapshot {
public:
    explicit KeptSnapshot(SnapshotCache cache) : m_cache(std::move(cache)) {}

    // Fills s from the kept entries of its stamp when they hold every row and the texts asked
    // for; returns whether a numeric column is read as text, or nothing when they do not serve.
    // What pre has read already is taken from it rather than read again.
    std::optional<bool> takeUp(TableSnapshot &s, const std::vector<int> &texts,
                               class KeptPrefetch *pre = nullptr) const;
    // Keeps what was just read of the whole table (the columns in read) for the next run. A
    // folder that cannot take it only costs the next run the time to read the book again.
    void keep(const TableSnapshot &s, const std::vector<size_t> &read) const;
    void keepText(const TableSnapshot &s, const SnapshotColumn &c) const;
    // After this program's own write to written, which nobody else's write came before: the
    // kept entries of everything else serve the new state of the book, so that the next run
    // need not read the book again because a note was saved.
    void restampAfterOwnWrite(sql::Database &db, const QString &path, TableSnapshot &snapshot,
                              const SnapshotColumn &written) const noexcept;

private:
    SnapshotCache m_cache;
};

// The kept entries of one state of the book, read on a thread of their own ahead of the first
// search, which then finds them in memory rather than waiting for a hundred
// megabytes to be copied and checked. Given up when the cursor goes first.
class KeptPrefetch {
public:
    // With checkLater the texts are mapped but not checked until checkNow(), unless a search
    // checks what it needs first.
    KeptPrefetch(SnapshotCache cache, const BookStamp &stamp, std::vector<CachedColumn> declared,
                 QStringList texts, bool checkLater = false);
    ~KeptPrefetch();
    KeptPrefetch(const KeptPrefetch &) = delete;
    KeptPrefetch &operator=(const KeptPrefetch &) = delete;

    const BookStamp &stamp() const { return m_stamp; }
    void checkNow();
    // Each waits for its reading and hands out what was read once; nothing when the entry was
    // not there, did not check, or was already taken.
    std::optional<CachedRows> takeRows();
    std::optional<CachedText> takeText(const QString &column);
    bool holdsText() const;
    // Whether column's entry was there, checked so far, and is still being read: a search need
    // not wait for it, and can go through the entry itself. Waits for the entry's opening.
    bool stillReading(const QString &column) const;
    // While column's entry is still being checked: the first row from from on (or after the row
    // of id after) whose text holds the needle, each piece searched once it checked; the entry's
    // ids beside it. Nothing when the entry does not serve.
    struct Hit {
        int row;
        const std::vector<qint64> &rowids;
    };
    std::optional<Hit> searchArriving(const QString &column, const NeedleScan &needle, int from,
                                      std::optional<qint64> after = std::nullopt);

private:
    enum class Text { Waiting, Reading, Done };
    // A text whose pieces are checked as they are read, each by the first thread to take it.
    static constexpr int kUnchecked = 0, kChecking = 1, kChecked = 2, kFailedCheck = 3;
    struct Arriving {
        std::vector<qint64> rowids;
        std::vector<std::size_t> pieceRows;
        std::unique_ptr<std::atomic<int>[]> pieces;
        std::atomic<bool> failed{false};
    };
    void readText(std::size_t i);
    // Checks piece p unless another thread does already; whether it checked, once it is done.
    static bool claimPiece(Arriving &a, const TextRegion &region, const KeptTextFile &file, std::size_t p);
    SnapshotCache m_cache;
    BookStamp m_stamp;
    QStringList m_names;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_checkNow{true};
    std::optional<CachedRows> m_rows;
    std::vector<std::optional<CachedText>> m_texts;
    std::vector<Arriving> m_arriving;
    std::vector<std::optional<KeptTextFile>> m_files;
    std::unique_ptr<std::atomic<Text>[]> m_state;
    std::thread m_rowsThread;
    std::thread m_textThread;
};

// Keeps what was just read of the book on a thread of its own, so that the answer of the first
// search ever does not wait for its text to reach the disk. Waited for when it goes, unless given
// up: an entry gets its name only once it is whole, so nothing half-written is ever found.
class KeptWriter {
public:
    // The rows entry too when rows is true, and the texts of the columns in read.
    KeptWriter(SnapshotCache cache, TableSnapshot copy, std::vector<size_t> read, bool rows);
    ~KeptWriter();
    KeptWriter(const KeptWriter &) = delete;
    KeptWriter &operator=(const KeptWriter &) = delete;
    void wait();
    void giveUp();

private:
    SnapshotCache m_cache;
    TableSnapshot m_copy;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace orv
