// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program-wide state: the community name, the bookmark slots, the fixed tables, the query
// terms, the last file name saved and the shared flags. One instance lives in the AppContext, so a test can make it
// fresh.

#include <QString>

#include <array>
#include <functional>

namespace orv {

// Whether a query narrows the book. It is read from the book session, the one place that knows,
// and cannot be set.
class QueryApplied {
public:
    operator bool() const { return m_source && m_source(); }
    void derivedFrom(std::function<bool()> source) { m_source = std::move(source); }

private:
    std::function<bool()> m_source;
};

inline constexpr int kBookmarkSlots = 10; // slots 0 to 9
inline constexpr int kSectionHeadings = 30;
inline constexpr int kFeasts = 19;
inline constexpr int kQueryTerms = 7;

struct AppState {
    QString gCommunityName;
    std::array<QString, kBookmarkSlots> BookmarkText;
    std::array<QString, kBookmarkSlots> BookmarkSection;
    std::array<QString, kBookmarkSlots> BookmarkPage;
    std::array<QString, kBookmarkSlots> BookmarkID;

    // Indexed from 1, as the section list and the feast list count them.
    std::array<QString, kSectionHeadings + 1> SectionHeadings;
    std::array<QString, kFeasts + 1> FeastNames;
    std::array<QString, kFeasts + 1> FeastDates;

    std::array<QString, kQueryTerms> gQueryTexts;

    // The book the reader opened where it lies when none was found; tried first at every start.
    QString BookPath;

    // The file name chosen in the last save dialog of the run and its folder, offered again by
    // the next one.
    QString gLastSaveName;
    QString gLastSaveFolder;

    // Guards against re-entry: cursor events run nested inside the operations that raise them.
    bool gShowingPage = false;
    bool gSeekingPage = false;
    bool gRepositioned = false;
    bool gSuppressGoto = false;
    QueryApplied gQueryActive;
};

// Fills the fixed tables and clears the seek and section-list guards.
void InitTables(AppState &state);

} // namespace orv
