// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's page as a screen reader should meet it: its headings, paragraphs, tables and links.
#pragma once

namespace orv {

// Makes the page of every guide window (the viewport of its txtGuide) a document whose children
// are the page's parts in order; the text browser keeps Qt's own text for reading and selecting.
void AnnounceGuideParts();

} // namespace orv
