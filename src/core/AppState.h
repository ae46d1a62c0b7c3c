#pragma once

// The program-wide state: the display settings, the bookmark slots, the fixed tables, the query
// terms and the shared flags. One instance lives in the AppContext, so a test can make it fresh.

#include <QString>

#include <array>

namespace orv {

struct DisplaySettings {
    QString FontName = u"Times New Roman"_qs;
    qint16 FontSize = 12;
    qint16 FontBold = 0;   // 0 false, -1 true
    qint16 FontItalic = 0; // 0 false, -1 true
    qint16 ParagraphsPerPage = 4;
    qint32 ForeColor = 16777215; // red in the low byte
    qint32 BackColor = 16711680;
    qint16 NoteHeight = 500; // twips
    qint16 ViewNote = -1;    // -1 true, 0 false
};

inline constexpr int kBookmarkSlots = 10; // slots 0 to 9
inline constexpr int kSectionHeadings = 30;
inline constexpr int kFeasts = 19;
inline constexpr int kQueryTerms = 7;

struct AppState {
    DisplaySettings gSettings;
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

    // Guards against re-entry: cursor events run nested inside the operations that raise them.
    bool gShowingPage = false;
    bool gSeekingPage = false;
    bool gRepositioned = false;
    bool gSuppressGoto = false;
    bool gQueryActive = false;
};

// Fills the fixed tables and clears the seek and section-list guards.
void InitTables(AppState &state);

} // namespace orv
