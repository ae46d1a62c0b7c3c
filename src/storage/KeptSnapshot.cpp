// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptSnapshot.h"

#include "FoldedSearch.h"
#include "ReadTransaction.h"
#include "textsearch/WorkThreads.h"

#include <algorithm>
#include <cstring>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace orv {

namespace {

// Carries a table snapshot to and from cache entries that are looked up by the book's stamp.
// Taking up fills a snapshot from a rows entry and one text entry per text column, and keeping
// writes the same entries back. After a write of our own, the entries are moved to the new stamp.
// Read-ahead loads rows and texts on two threads, and each text passes from Waiting through
// Reading to Done, so a find can search it while its pieces are still being checked. The writer
// does its keeping on a thread, over a copy of the snapshot.
CachedColumn declaredColumn(const SnapshotColumn &c)
{
    CachedColumn d;
    d.name = c.name;
    d.declaredType = int(c.declared);
    d.effectiveType = int(c.type);
    return d;
}

// Whether rows read ahead were read for the columns the book has now.
bool sameColumns(const CachedRows &rows, const std::vector<CachedColumn> &declared)
{
    if (rows.columns.size() != declared.size()) {
        return false;
    }
    // The effective type is left out on purpose: an entry may have read a numeric column as text,
    // and takeUp deals with that.
    for (size_t i = 0; i < declared.size(); ++i) {
        if (rows.columns[i].name != declared[i].name || rows.columns[i].declaredType != declared[i].declaredType) {
            return false;
        }
    }
    return true;
}

} // namespace

// Gives nothing when an entry is absent or does not fit, true when some column had to turn to
// text, false otherwise. All checks come before the first change to s, so on nothing s is as it
// was, though what was taken from pre is gone.
std::optional<bool> KeptSnapshot::takeUp(TableSnapshot &s, const std::vector<int> &texts, KeptPrefetch *pre) const
{
    // Read ahead for another state of the book, its rows must not be mixed with this one's.
    if (pre && pre->stamp() != *s.stamp) {
        pre = nullptr;
    }
    std::vector<CachedColumn> declared;
    for (const SnapshotColumn &c : s.columns) {
        declared.push_back(declaredColumn(c));
    }
    std::optional<CachedRows> rows = pre ? pre->takeRows() : std::nullopt;
    if (rows && !sameColumns(*rows, declared)) {
        rows.reset();
    }
    if (!rows) {
        rows = m_cache.readRows(*s.stamp, declared);
    }
    if (!rows) {
        return std::nullopt;
    }
    std::vector<std::optional<CachedText>> kept(s.columns.size());
    for (int i : texts) {
        const SnapshotColumn &c = s.columns[size_t(i)];
        std::optional<CachedText> &text = kept[size_t(i)];
        if (!isText(c) || text) {
            continue; // a criteria names a column once for each of its terms
        }
        text = pre ? pre->takeText(c.name) : std::nullopt;
        // Offsets hold one more than the rows, the last being the end: 3 rows need 4 offsets. A
        // text that does not fit is read again from the cache.
        if (text && text->offsets.size() != rows->rowids.size() + 1) {
            text.reset();
        }
        if (!text && !(text = m_cache.readText(*s.stamp, c.name, rows->rowids.size()))) {
            return std::nullopt;
        }
    }
    const size_t n = rows->rowids.size();
    // Every column as the entry says it was read, with a value for each row where numeric.
    for (size_t i = 0; i < s.columns.size(); ++i) {
        const CachedColumn &from = rows->columns[i];
        const auto type = jet::ColumnType(from.effectiveType);
        // The one difference allowed is an entry that read the column as text where the snapshot
        // has it numeric.
        if (type != s.columns[i].type && type != jet::ColumnType::Text) {
            return std::nullopt;
        }
        // Also what keeps the memcpy below within from.values.
        if (type != jet::ColumnType::Text && (from.values.size() != n || from.nulls.size() != n)) {
            return std::nullopt;
        }
    }
    // From here on s is changed, so nothing below may give up.
    s.rowids = std::move(rows->rowids);
    bool retyped = false;
    for (size_t i = 0; i < s.columns.size(); ++i) {
        SnapshotColumn &c = s.columns[i];
        CachedColumn &from = rows->columns[i];
        if (!isText(c) && jet::ColumnType(from.effectiveType) == jet::ColumnType::Text) {
            readAsText(c);
            retyped = true;
            continue;
        }
        if (c.type == jet::ColumnType::Integer) {
            c.integers = std::move(from.values);
        } else if (c.type == jet::ColumnType::Real) {
            c.reals.resize(n);
            // The bytes are copied, not converted: keep hands over the doubles' own bytes as the
            // values.
            std::memcpy(c.reals.data(), from.values.data(), n * sizeof(double));
        }
        if (!isText(c)) {
            c.nulls = std::move(from.nulls);
        } else if (kept[i]) {
            c.adopt(std::move(*kept[i]));
        }
    }
    return retyped;
}

// The columns to keep point into the vectors of s, which must stay unchanged until writeRows
// returns. A text column gets no values or nulls here; its content goes to an entry of its own
// through keepText.
void KeptSnapshot::keep(const TableSnapshot &s, const std::vector<size_t> &read) const
{
    std::vector<ColumnToKeep> columns;
    for (const SnapshotColumn &c : s.columns) {
        ColumnToKeep k{c.name, int(c.declared), int(c.type)};
        if (c.type == jet::ColumnType::Integer) {
            k.values = c.integers.data();
            k.nulls = c.nulls.data();
        } else if (c.type == jet::ColumnType::Real) {
            k.values = c.reals.data();
            k.nulls = c.nulls.data();
        }
        columns.push_back(std::move(k));
    }
    for (size_t i : read) {
        const SnapshotColumn &c = s.columns[i];
        if (isText(c) && c.loaded) {
            keepText(s, c);
        }
    }
    m_cache.writeRows(*s.stamp, s.rowids.data(), s.rowids.size(), columns);
    m_cache.tidy();
}

void KeptSnapshot::keepText(const TableSnapshot &s, const SnapshotColumn &c) const
{
    if (c.text) {
        m_cache.writeText(*s.stamp, c.name, c.folded(), c.textSize, c.offsets, c.nulls, s.rowids);
    }
}

// To be called once the write is committed. With a stamp at change counter 41, 42 is our own
// commit; 43 means another one came between, and the entries stay under the old stamp.
void KeptSnapshot::restampAfterOwnWrite(sql::Database &db, const QString &path, TableSnapshot &snapshot,
                                        const SnapshotColumn &written) const noexcept
{
    try {
        ReadTransaction transaction(db);
        const std::optional<BookStamp> now = readStamp(db.handle(), path);
        transaction.commit();
        const BookStamp &was = *snapshot.stamp;
        // Exactly one commit, this one, since the stamp the rows were read at.
        if (!now || now->changeCounter != was.changeCounter + 1 || now->device != was.device ||
            now->inode != was.inode || now->schemaCookie != was.schemaCookie) {
            return;
        }
        QStringList others;
        for (const SnapshotColumn &c : snapshot.columns) {
            // Compared by address: written must be the element of snapshot.columns itself. A copy
            // of it would put its own name among the others, and its outdated text would be
            // carried over.
            if (&c != &written) {
                others << c.name;
            }
        }
        // The rows entry holds values for numeric columns alone, so a write to a column both
        // declared and read as text leaves it true. A column declared Integer but read as Text
        // does not qualify.
        const bool rowsAsTheyWere = written.type == jet::ColumnType::Text && written.declared == written.type;
        m_cache.restamp(was, *now, rowsAsTheyWere, others);
        // Last, because was refers to this very stamp; if restamp throws, the old one stays.
        snapshot.stamp = now;
    } catch (...) {
        // Unstamped, the entries are only made again by the next run.
    }
}

// The vectors get their full size here and are never resized, so the threads and the finds can
// hold references to their elements. They are sized from m_names, which must therefore be declared
// before them. The threads use this object, so it must stay where it is until they are joined.
KeptPrefetch::KeptPrefetch(SnapshotCache cache, const BookStamp &stamp, std::vector<CachedColumn> declared,
                           QStringList texts, bool checkLater)
    : m_cache(std::move(cache)), m_stamp(stamp), m_names(std::move(texts)), m_texts(size_t(m_names.size())),
      m_arriving(size_t(m_names.size())), m_files(size_t(m_names.size())),
      m_state(new std::atomic<Text>[size_t(m_names.size())])
{
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        m_state[size_t(i)] = Text::Waiting;
    }
    m_checkNow = !checkLater;
    m_cache.stopWhen(&m_stop);
    // The rows beside the texts: the texts' spans are checked against them when taken.
    try {
        if (!declared.empty()) {
            m_rowsThread = std::thread([this, declared = std::move(declared)] {
                pthread_setname_np(pthread_self(), "orv-readahead");
                m_rows = m_cache.readRows(m_stamp, declared);
            });
        }
    } catch (const std::system_error &) {
        // No thread: the rows are read when first wanted.
    }
    try {
        m_textThread = std::thread([this] {
            pthread_setname_np(pthread_self(), "orv-readahead");
            // Only on cores nothing else wants: the window's start goes first. The threads that
            // check the pieces are made from this one and are of its kind.
            sched_param idle{};
            pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
            for (size_t i = 0; i < m_texts.size(); ++i) {
                std::optional<KeptTextFile> file = m_stop.load(std::memory_order_relaxed)
                                                       ? std::nullopt
                                                       : m_cache.openText(m_stamp, m_names[qsizetype(i)], std::nullopt);
                if (file) {
                    m_files[i].emplace(std::move(*file));
                    readText(i);
                }
                // Set for every name, even when no entry was opened or a stop was asked for:
                // stillReading sleeps until the state leaves Waiting.
                m_state[i] = Text::Done;
                m_state[i].notify_all();
            }
        });
    } catch (const std::system_error &) {
        // No second thread: the texts are read when first searched.
        for (size_t i = 0; i < m_texts.size(); ++i) {
            // No notify is needed, as nobody can be waiting before the constructor returns.
            m_state[i] = Text::Done;
        }
    }
}

// Runs on the text thread. For a mapped text, everything a find reads is filled in before the
// state becomes Reading, since that is what lets searchArriving in; after that only the pieces'
// states and the failed flag change.
void KeptPrefetch::readText(size_t i)
{
    KeptTextFile &file = *m_files[i];
    std::unique_ptr<TextRegion> mapped = file.mapText();
    if (!mapped) {
        // Copied, where it cannot be mapped: a search meanwhile goes through the entry itself.
        m_state[i] = Text::Reading;
        m_state[i].notify_all();
        m_texts[i] = SnapshotCache::readText(file, &m_stop);
        return;
    }
    // The text is there to be searched at once, each piece once it is checked.
    Arriving &a = m_arriving[i];
    // Lets a find turn a rowid into a row number before the rows themselves are taken.
    a.rowids = file.rowids();
    a.pieceRows = file.pieceRows();
    a.pieces.reset(new std::atomic<int>[file.pieces()]);
    for (size_t p = 0; p < file.pieces(); ++p) {
        a.pieces[p] = kUnchecked;
    }
    // Refers to the region itself, not to the pointer, so it stays good when mapped is moved away
    // below.
    const TextRegion &region = *mapped;
    CachedText &text = m_texts[i].emplace();
    text.region = std::move(mapped);
    text.size = file.textSize();
    text.offsets = file.offsets();
    text.nulls = file.nulls();
    m_state[i] = Text::Reading;
    m_state[i].notify_all();
    // Held back while the window starts: the checksum's pass over the text would take from the
    // start's share of the memory's bandwidth.
    m_checkNow.wait(false);
    // Pieces in order, each by whichever thread takes it first: a find that comes meanwhile
    // checks what no thread has taken yet itself rather than wait for these idle ones.
    std::atomic<size_t> next{0};
    onThreads(int(std::min<size_t>(file.pieces(), 4)) - 1, [&](int) {
        for (size_t p; (p = next.fetch_add(1)) < file.pieces() && !a.failed.load(std::memory_order_relaxed);) {
            if (m_stop.load(std::memory_order_relaxed)) {
                a.failed = true;
            } else {
                claimPiece(a, region, file, p);
            }
        }
    });
    // What was given up unchecked fails any find that waits for it.
    for (size_t p = 0; p < file.pieces(); ++p) {
        int was = kUnchecked;
        // Swaps only a piece still unchecked; one that a find is checking right now keeps its own
        // outcome.
        if (a.pieces[p].compare_exchange_strong(was, kFailedCheck)) {
            a.failed = true;
            a.pieces[p].notify_all();
        }
    }
}

// Whether piece p passed its check. The one caller that swaps kUnchecked for kChecking does the
// check, and any other sleeps until the outcome is stored, so no piece is checked twice.
bool KeptPrefetch::claimPiece(Arriving &a, const TextRegion &region, const KeptTextFile &file, size_t p)
{
    int was = kUnchecked;
    if (a.pieces[p].compare_exchange_strong(was, kChecking)) {
        const bool ok = file.checkPiece(region, p);
        if (!ok) {
            a.failed = true;
        }
        a.pieces[p] = ok ? kChecked : kFailedCheck;
        a.pieces[p].notify_all();
        return ok;
    }
    for (int now = a.pieces[p].load(); now == kChecking; now = a.pieces[p].load()) {
        a.pieces[p].wait(now);
    }
    return a.pieces[p].load() == kChecked;
}

// Nothing means that this text cannot answer and the caller has to look elsewhere; a Hit with row
// -1 means that it was searched and no row holds the needle. May block until the text thread has
// come to this column.
std::optional<KeptPrefetch::Hit> KeptPrefetch::searchArriving(const QString &column, const NeedleScan &needle, int from,
                                                              std::optional<qint64> after)
{
    const qsizetype i = m_names.indexOf(column);
    if (i < 0 || !stillReading(column)) {
        return std::nullopt;
    }
    Arriving &a = m_arriving[size_t(i)];
    const std::optional<CachedText> &text = m_texts[size_t(i)];
    // The pieces are tested first: without them the text thread may still be assigning the text,
    // which must not be looked at then.
    if (!a.pieces || !text) {
        return std::nullopt; // copied rather than mapped
    }
    if (after) {
        // With rowids 2, 5, 9 and after 5 this gives row 2, that of rowid 9; after 9 it gives 3,
        // past the end, and the search answers -1.
        from = int(std::upper_bound(a.rowids.begin(), a.rowids.end(), *after) - a.rowids.begin());
    }
    const KeptTextFile &file = *m_files[size_t(i)];
    const std::optional<int> row = orv::searchArriving(*text, a.pieceRows, needle, from,
                                                       [&](size_t p) { return claimPiece(a, *text->region, file, p); });
    // Asked after the search, so that damage met while scanning also voids the answer.
    if (!row || text->region->damaged()) {
        return std::nullopt;
    }
    return Hit{*row, a.rowids};
}

void KeptPrefetch::checkNow()
{
    m_checkNow = true;
    m_checkNow.notify_all();
}

KeptPrefetch::~KeptPrefetch()
{
    // Before checkNow: the text thread must find the stop set when it wakes, or it would start
    // checking pieces.
    m_stop = true;
    checkNow();
    for (std::thread *t : {&m_rowsThread, &m_textThread}) {
        if (t->joinable()) {
            t->join();
        }
    }
}

// Waits for the rows thread, which makes m_rows free to read. A second call gives nothing.
std::optional<CachedRows> KeptPrefetch::takeRows()
{
    if (m_rowsThread.joinable()) {
        m_rowsThread.join();
    }
    return std::exchange(m_rows, std::nullopt);
}

// Waits for the whole text thread, so for every column's text and not just this one. Each text can
// be taken once; one with a failed piece or a damaged region is dropped.
std::optional<CachedText> KeptPrefetch::takeText(const QString &column)
{
    checkNow(); // wanted now: no longer held back for the start
    if (m_textThread.joinable()) {
        m_textThread.join();
    }
    const qsizetype i = m_names.indexOf(column);
    if (i < 0) {
        return std::nullopt;
    }
    m_files[size_t(i)].reset(); // its spans are the text's now
    std::optional<CachedText> text = std::exchange(m_texts[size_t(i)], std::nullopt);
    if (m_arriving[size_t(i)].failed || (text && text->region->damaged())) {
        return std::nullopt;
    }
    return text;
}

bool KeptPrefetch::holdsText() const
{
    // Stays so even after the thread has run out, until takeText joins it.
    if (m_textThread.joinable()) {
        return true; // not done yet: it may
    }
    return std::any_of(m_texts.begin(), m_texts.end(), [](const auto &t) { return t.has_value(); });
}

// Sleeps while the text thread has not come to this column. False for a column not read ahead and
// for one that is done.
bool KeptPrefetch::stillReading(const QString &column) const
{
    const qsizetype i = m_names.indexOf(column);
    if (i < 0) {
        return false;
    }
    std::atomic<Text> &state = m_state[size_t(i)];
    state.wait(Text::Waiting);
    return state.load() == Text::Reading;
}

// The thread works on its own copy, so the caller may go on changing its snapshot. With rows, the
// rows entry is written along with the texts in read; without, the texts alone.
KeptWriter::KeptWriter(SnapshotCache cache, TableSnapshot copy, std::vector<size_t> read, bool rows)
    : m_cache(std::move(cache)), m_copy(std::move(copy))
{
    m_cache.stopWhen(&m_stop);
    m_thread = std::thread([this, read = std::move(read), rows] {
        pthread_setname_np(pthread_self(), "orv-keep");
        const KeptSnapshot kept(m_cache);
        if (rows) {
            kept.keep(m_copy, read);
            return;
        }
        for (size_t i : read) {
            kept.keepText(m_copy, m_copy.columns[i]);
        }
        m_cache.tidy();
    });
}

KeptWriter::~KeptWriter()
{
    wait();
}

// Sets the flag the cache was told to watch, then waits; the destructor by itself lets the writing
// run to its end.
void KeptWriter::giveUp()
{
    m_stop = true;
    wait();
}

void KeptWriter::wait()
{
    // Makes a repeated call harmless, as when the destructor follows giveUp.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

} // namespace orv
