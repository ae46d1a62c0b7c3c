// SPDX-License-Identifier: GPL-3.0-or-later
#include "Composition.h"

#include "core/FeatureContext.h"
#include "core/FrmMain.h"
#include "feast/FeastWizard.h"
#include "about/About.h"
#include "options/Options.h"
#include "output/TemporaryWindow.h"
#include "output/CopyText.h"
#include "output/PageExport.h"
#include "widgets/Windows.h"
#include "output/PagePrint.h"
#include "search/NoteSearch.h"
#include "search/GotoPage.h"
#include "notes/Bookmarks.h"
#include "notes/NotePane.h"
#include "output/FileMenu.h"
#include "search/FindArea.h"
#include "search/HeadersIndex.h"
#include "search/QueryFilter.h"

namespace orv {

// Builds the main window first, in the initializer, because the body hands each feature the
// window's context and, for some, the controls it serves. The features are kept in members and
// live as long as this object. Their order matters where one feature uses another.
Composition::Composition(AppContext &ctx, BookSession &book) : m_form(std::make_unique<FrmMain>(ctx, book))
{
    AnnounceWindows();
    const FrmMain &w = *m_form;
    // Each feature: one line here, its member in Composition.h, its target in CMakeLists.txt.
    m_notePane = std::make_unique<NotePane>(w.featureContext(), w.noteControls());
    m_findArea = std::make_unique<FindArea>(w.featureContext(), w.findControls());
    m_headers = std::make_unique<HeadersIndex>(w.featureContext(), w.headersControls());
    // Takes a reference to the headers index, so that must exist by now; being declared after it,
    // the filter is also destroyed before it.
    m_queryFilter = std::make_unique<QueryFilter>(w.featureContext(), w.queryControls(), *m_headers);
    m_fileMenu = std::make_unique<FileMenu>(w.featureContext());
    m_bookmarks = std::make_unique<Bookmarks>(w.featureContext());
    m_gotoPage = std::make_unique<GotoPage>(w.featureContext());
    m_noteSearch = std::make_unique<NoteSearch>(w.featureContext());
    m_pagePrint = std::make_unique<PagePrint>(w.featureContext());
    m_pageExport = std::make_unique<PageExport>(w.featureContext());
    m_copyText = std::make_unique<CopyText>(w.featureContext());
    m_temporaryWindow = std::make_unique<TemporaryWindow>(w.featureContext());
    m_options = std::make_unique<Options>(w.featureContext());
    m_about = std::make_unique<About>(w.featureContext());
    m_feastWizard = std::make_unique<FeastWizard>(w.featureContext());
}

// Defined here because the header only declares the feature classes, and unique_ptr needs their
// full types to delete them.
Composition::~Composition() = default;

} // namespace orv
