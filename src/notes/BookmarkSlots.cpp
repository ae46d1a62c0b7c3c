// SPDX-License-Identifier: GPL-3.0-or-later
#include "BookmarkSlots.h"

#include "core/AppState.h"

#include <QLocale>

#include <cmath>

namespace orv {

namespace {

// ASCII digits only; QChar::isDigit() would also accept digits of other scripts.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

BookmarkSlots::BookmarkSlots(AppState &state, QObject *parent) : QObject(parent), m_state(state) {}

// slot must be a valid index: it is not checked here, and -1 would turn into a huge one.
Bookmark BookmarkSlots::at(int slot) const
{
    const auto i = size_t(slot);
    return {m_state.BookmarkText[i], m_state.BookmarkSection[i], m_state.BookmarkPage[i], m_state.BookmarkID[i]};
}

int BookmarkSlots::firstFree() const
{
    for (int slot = 0; slot < kUsableBookmarks; ++slot) {
        if (m_state.BookmarkText[size_t(slot)].isEmpty()) {
            return slot;
        }
    }
    return -1;
}

bool BookmarkSlots::isInMenu(int slot) const
{
    return slot >= 0 && slot < kUsableBookmarks && !m_state.BookmarkText[size_t(slot)].isEmpty();
}

// Not the same test as isInMenu(): a slot with a description but an ID of "-1" or none is in the
// menu and not here.
bool BookmarkSlots::isInEditor(int slot) const
{
    return slot >= 0 && slot < kUsableBookmarks && LeadingNumber(m_state.BookmarkID[size_t(slot)]) > 0;
}

QString BookmarkSlots::menuCaption(int slot) const
{
    return m_state.BookmarkSection[size_t(slot)] + u' ' + m_state.BookmarkText[size_t(slot)];
}

void BookmarkSlots::fill(int slot, const Bookmark &bookmark)
{
    // The -1 that firstFree() gives when all slots are taken ends here, with nothing stored and no
    // signal sent.
    if (slot < 0 || slot >= kUsableBookmarks) {
        return;
    }
    const auto i = size_t(slot);
    m_state.BookmarkText[i] = bookmark.text;
    m_state.BookmarkSection[i] = bookmark.section;
    m_state.BookmarkPage[i] = bookmark.page;
    m_state.BookmarkID[i] = bookmark.id;
    // Sent after all four texts are stored, so a listener can read the whole bookmark with at().
    Q_EMIT added(slot);
    Q_EMIT changed();
}

void BookmarkSlots::pack(const std::vector<Bookmark> &kept)
{
    for (int slot = 0; slot < kUsableBookmarks; ++slot) {
        const auto i = size_t(slot);
        // With three bookmarks kept, slots 3 to 8 get empty texts, which firstFree() takes as
        // free, and the ID "-1", which keeps them out of the editor. Bookmarks past the ninth are
        // not stored.
        const Bookmark b = i < kept.size() ? kept[i] : Bookmark{QString(), QString(), QString(), u"-1"_qs};
        m_state.BookmarkText[i] = b.text;
        m_state.BookmarkSection[i] = b.section;
        m_state.BookmarkPage[i] = b.page;
        m_state.BookmarkID[i] = b.id;
    }
    Q_EMIT changed();
}

// "  12.5abc" gives 12.5. An exponent is not scanned, so "1e5" gives 1.
double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) {
        ++i;
    }
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        ++i;
    }
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
    }
    bool ok = false;
    const double value = text.mid(start, i - start).toDouble(&ok);
    // A lone sign or no digits fails the conversion, and a number too large for a double is not
    // finite; both give 0.
    return ok && std::isfinite(value) ? value : 0;
}

QString DecimalText(double value)
{
    // 42.0 becomes "42". The bound keeps the cast within qint64; larger values and fractions get
    // the shortest text that reads back as the same double.
    if (value == std::floor(value) && std::abs(value) < 1e15) {
        return QString::number(qint64(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace orv
