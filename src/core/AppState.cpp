// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"

namespace orv {

// Copies literal tables of section headings and feasts into the QString arrays of the state. The
// literals count from 0 and the state's arrays from 1, so element 0 of each array is not written.
// Two of the re-entry guards are then cleared; gShowingPage and gRepositioned keep the values they
// had.
void InitTables(AppState &state)
{
    // The order is the index. Period titles stand among the chapters, so a chapter's number is not
    // its slot: CHAPTER VI lands in slot 9.
    static const char16_t *const headings[kSectionHeadings] = {
        u"FORWARD",     u"FIRST PERIOD",  u"CHAPTER I",    u"CHAPTER II",    u"CHAPTER III",  u"CHAPTER IV",
        u"CHAPTER V",   u"SECOND PERIOD", u"CHAPTER VI",   u"CHAPTER VII",   u"CHAPTER VIII", u"CHAPTER IX",
        u"CHAPTER X",   u"CHAPTER XI",    u"CHAPTER XII",  u"CHAPTER XIII",  u"THIRD PERIOD", u"CHAPTER XIV",
        u"CHAPTER XV",  u"CHAPTER XVI",   u"CHAPTER XVII", u"CHAPTER XVIII", u"CHAPTER XIX",  u"CHAPTER XX",
        u"CHAPTER XXI", u"FOURTH PERIOD", u"CHAPTER XXII", u"CHAPTER XXIII", u"CHAPTER XXIV", u"CHAPTER XXV"};
    // Name and date share a row, so both arrays filled from it agree at each index: slot 1 holds
    // Splendor and March 21.
    static const char16_t *const feasts[kFeasts][2] = {
        {u"Splendor", u"March 21"},  {u"Glory", u"April 9"},          {u"Beauty", u"April 28"},
        {u"Grandeur", u"May 7"},     {u"Light", u"June 5"},           {u"Mercy", u"June 24"},
        {u"Words", u"July 13"},      {u"Perfection", u"August 1"},    {u"Names", u"August 20"},
        {u"Might", u"September 8"},  {u"Will", u"September 27"},      {u"Knowledge", u"October 16"},
        {u"Power", u"November 4"},   {u"Speech", u"November 23"},     {u"Questions", u"December 12"},
        {u"Honour", u"December 31"}, {u"Sovereignty", u"January 19"}, {u"Dominion", u"February 7"},
        {u"Loftiness", u"March 2"}};
    for (int i = 0; i < kSectionHeadings; ++i) {
        state.SectionHeadings[size_t(i) + 1] = QString::fromUtf16(headings[i]);
    }
    for (int i = 0; i < kFeasts; ++i) {
        state.FeastNames[size_t(i) + 1] = QString::fromUtf16(feasts[i][0]);
        state.FeastDates[size_t(i) + 1] = QString::fromUtf16(feasts[i][1]);
    }
    state.gSuppressGoto = false;
    state.gSeekingPage = false;
}

} // namespace orv
