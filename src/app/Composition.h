// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's composition: the main window over the open book, with every feature attached. The
// window is made first, then each feature, handed the window's FeatureContext and the controls it
// serves. The features go before the window does, and both before the book.

#include <memory>

namespace orv {

struct AppContext;
class BookSession;
class FileMenu;
class FindArea;
class FrmMain;
class FeastWizard;
class About;
class Options;
class TemporaryWindow;
class CopyText;
class PageExport;
class PagePrint;
class NoteSearch;
class GotoPage;
class Bookmarks;
class HeadersIndex;
class NotePane;
class QueryFilter;

class Composition {
public:
    Composition(AppContext &ctx, BookSession &book);
    ~Composition();
    Composition(const Composition &) = delete;
    Composition &operator=(const Composition &) = delete;

    FrmMain &form() const { return *m_form; }
    NotePane &notePane() const { return *m_notePane; }

private:
    std::unique_ptr<FrmMain> m_form;
    // One member per feature, declared after the window so that it is destroyed first.
    std::unique_ptr<NotePane> m_notePane;
    std::unique_ptr<FindArea> m_findArea;
    std::unique_ptr<HeadersIndex> m_headers;
    std::unique_ptr<QueryFilter> m_queryFilter;
    std::unique_ptr<FileMenu> m_fileMenu;
    std::unique_ptr<Bookmarks> m_bookmarks;
    std::unique_ptr<GotoPage> m_gotoPage;
    std::unique_ptr<NoteSearch> m_noteSearch;
    std::unique_ptr<PagePrint> m_pagePrint;
    std::unique_ptr<PageExport> m_pageExport;
    std::unique_ptr<CopyText> m_copyText;
    std::unique_ptr<TemporaryWindow> m_temporaryWindow;
    std::unique_ptr<Options> m_options;
    std::unique_ptr<About> m_about;
    std::unique_ptr<FeastWizard> m_feastWizard;
};

} // namespace orv
