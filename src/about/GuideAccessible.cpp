// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's page as a screen reader should meet it: its headings, paragraphs, tables and links.

#include "GuideAccessible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace orv {

namespace {

// Compares addresses, which works because a page hands out the same interface for a part until its
// parts are rebuilt. Returns -1 for an interface that is not a direct child.
int indexAmong(const QAccessibleInterface *parent, const QAccessibleInterface *child)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (parent->child(i) == child) {
            return i;
        }
    }
    return -1;
}

// Takes screen coordinates, as rect() gives them. Only direct children are tried, in order, and a
// point between them gives null; a link in a cell is found by asking the table, then the cell.
QAccessibleInterface *childAtAmong(const QAccessibleInterface *parent, int x, int y)
{
    for (int i = 0; i < parent->childCount(); ++i) {
        if (QAccessibleInterface *c = parent->child(i); c->rect().contains(x, y)) {
            return c;
        }
    }
    return nullptr;
}

// One part of the page: a heading, a paragraph, a table, a cell or a link, over the document's
// positions [start, end).
struct Part {
    QAccessible::Role role;
    QString name, description, href;
    // parent and children are indexes into the page's m_parts, not pointers, since that vector
    // moves its elements as it grows. A parent of -1 means the part stands directly under the
    // page.
    int start = 0, end = 0, parent = -1;
    std::vector<int> children;
};

// The page (the text browser's viewport): a document whose children are the parts, walked from
// the QTextDocument again whenever its contents change (a reload for a new palette).
class GuidePage : public QAccessibleWidget {
public:
    explicit GuidePage(QTextBrowser *browser) : QAccessibleWidget(browser->viewport(), QAccessible::Document)
    {
        // The change only sets a flag; the parts are rebuilt at the next childCount(). The browser
        // is the connection's context but the lambda holds this page, so the destructor has to
        // disconnect in case the page goes first.
        m_changed = QObject::connect(browser->document(), &QTextDocument::contentsChanged, browser,
                                     [this] { m_stale = true; });
    }
    ~GuidePage() override
    {
        QObject::disconnect(m_changed);
        // The registered parts hold a plain pointer to this page, so they are deleted with it.
        forget();
    }

    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()->parentWidget()); }
    const Part &at(int index) const { return m_parts[index]; }
    QAccessibleInterface *part(int index) const;

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? browser()->documentTitle() : QAccessibleWidget::text(t);
    }
    int childCount() const override
    {
        // Every look at the page's children comes through here, child() included, so the bounds it
        // checks and m_top belong to the current document.
        build();
        return int(m_top.size());
    }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? part(m_top[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return indexAmong(this, child); }
    QAccessibleInterface *childAt(int x, int y) const override { return childAtAmong(this, x, y); }

private:
    void build() const;
    void add(const QTextBlock &block) const;
    void addLinks(const QTextBlock &block, int parent) const;
    void walk(QTextFrame *frame) const;
    int push(Part part) const;
    void forget() const;

    QMetaObject::Connection m_changed;
    // Mutable because Qt's queries are const, and the parts are built inside them.
    mutable bool m_stale = true;
    mutable std::vector<Part> m_parts;
    mutable std::vector<int> m_top;
    // Runs parallel to m_parts; 0 marks a part no one has asked for yet.
    mutable std::vector<QAccessible::Id> m_ids;
};

// A thin view of one Part: it stores the page and an index and reads everything else from there.
// It lives until the page's forget(), which deletes it before the indexes change meaning.
class GuidePart : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    GuidePart(const GuidePage *page, int index) : m_page(page), m_index(index) {}

    bool isValid() const override { return m_page->isValid(); }
    // A part has no QObject or widget of its own, so it is registered as an interface and reached
    // by its id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_page->window(); }
    QAccessibleInterface *parent() const override
    {
        const int up = part().parent;
        return up < 0 ? const_cast<GuidePage *>(m_page) : m_page->part(up);
    }
    int childCount() const override { return int(part().children.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount() ? m_page->part(part().children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override { return indexAmong(this, child); }
    QAccessibleInterface *childAt(int x, int y) const override { return childAtAmong(this, x, y); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? part().name : t == QAccessible::Description ? part().description : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return part().role; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.linked = role() == QAccessible::Link;
        // Both rectangles are in screen coordinates; a part scrolled out of the viewport does not
        // meet the page's.
        s.offscreen = !m_page->rect().intersects(rect());
        return s;
    }
    // On the screen, where the page shows it now.
    QRect rect() const override
    {
        const QTextBrowser *browser = m_page->browser();
        QTextDocument *doc = browser->document();
        QRectF shown;
        // cursorRect() already counts from the viewport, scrolling included, so a link needs no
        // shift. Block rectangles count from the top of the document: a block at 900 with the
        // scroll bar at 700 is shown at 200.
        if (role() == QAccessible::Link) {
            QTextCursor at(doc);
            at.setPosition(part().start);
            shown = browser->cursorRect(at);
            at.setPosition(part().end);
            shown |= browser->cursorRect(at);
        } else {
            for (QTextBlock b = doc->findBlock(part().start); b.isValid() && b.position() < part().end; b = b.next()) {
                shown |= doc->documentLayout()->blockBoundingRect(b);
            }
            shown.translate(-browser->horizontalScrollBar()->value(), -browser->verticalScrollBar()->value());
        }
        return QRect(browser->viewport()->mapToGlobal(shown.topLeft().toPoint()), shown.size().toSize());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only links offer an action. The cast matters: with two base classes, the action
        // interface lies at another address than this, and the caller gets a bare void pointer.
        return type == QAccessible::ActionInterface && role() == QAccessible::Link
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }
    // As a click does: a link into the page moves to its anchor (and into the browser's
    // history), one out of it opens in the desktop's browser.
    void doAction(const QString &name) override
    {
        if (name != pressAction()) {
            return;
        }
        QTextBrowser *browser = m_page->browser();
        // An address such as "#keys" resolves against the page's own file, so it counts as local
        // and stays in the browser, while an https address passes through unchanged and goes to
        // the desktop.
        const QUrl url = browser->source().resolved(QUrl(part().href));
        if (url.isLocalFile() || url.scheme() == u"qrc") {
            browser->setSource(url);
        } else {
            QDesktopServices::openUrl(url);
        }
    }

private:
    const Part &part() const { return m_page->at(m_index); }

    const GuidePage *m_page;
    int m_index;
};

QAccessibleInterface *GuidePage::part(int index) const
{
    // The interface is made on first request and found by its id afterwards, so repeated calls
    // return the same pointer. Qt's registry owns it until forget() deletes it.
    if (!m_ids[index]) {
        m_ids[index] = QAccessible::registerAccessibleInterface(new GuidePart(this, index));
    }
    return QAccessible::accessibleInterface(m_ids[index]);
}

// Parts that were never handed out have no interface to delete. The three vectors are emptied
// together, since their indexes refer to one another.
void GuidePage::forget() const
{
    for (QAccessible::Id id : m_ids) {
        if (id) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    m_ids.clear();
    m_parts.clear();
    m_top.clear();
}

// The parent must have been pushed already, since its list of children is extended here. With a
// heading at 0, a link in it becomes 1 and is added to the children of 0; a part with parent -1
// goes into m_top. Pushing in reading order keeps the children in that order.
int GuidePage::push(Part part) const
{
    m_parts.push_back(std::move(part));
    m_ids.push_back(0);
    const int index = int(m_parts.size()) - 1;
    (m_parts[index].parent < 0 ? m_top : m_parts[m_parts[index].parent].children).push_back(index);
    return index;
}

// The links of a block, each run of text under one address as one link.
void GuidePage::addLinks(const QTextBlock &block, int parent) const
{
    // Qt splits text wherever its format changes, so a link "see here" with "here" in bold arrives
    // as two fragments and is joined again. Plain text between resets this to -1, so two links to
    // one address with words between them stay two.
    int link = -1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QString href = fragment.charFormat().isAnchor() ? fragment.charFormat().anchorHref() : QString();
        if (href.isEmpty()) {
            link = -1;
        } else if (link >= 0 && m_parts[link].href == href) {
            m_parts[link].name += fragment.text();
            m_parts[link].end = fragment.position() + fragment.length();
        } else {
            link = push({QAccessible::Link, fragment.text(), {}, href, fragment.position(),
                         fragment.position() + fragment.length(), parent, {}});
        }
    }
}

void GuidePage::add(const QTextBlock &block) const
{
    const QString text = block.text().simplified();
    // Blank blocks make no part, so a screen reader does not stop at them.
    if (text.isEmpty()) {
        return;
    }
    const int level = block.blockFormat().headingLevel();
    // A block's length counts its closing separator: "Intro" at position 10 has length 6 and
    // covers [10, 16).
    Part part{level > 0 ? QAccessible::Heading : QAccessible::Paragraph, text, {}, {}, block.position(),
              block.position() + block.length(), -1, {}};
    // Qt 6.4 hands AT-SPI no attributes of a heading: its level goes in the description.
    if (level > 0) {
        part.description = QCoreApplication::translate("GuideAccessible", "level %1").arg(level);
    }
    // The block goes in first, because its links need its index as their parent.
    addLinks(block, push(std::move(part)));
}

void GuidePage::walk(QTextFrame *frame) const
{
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        // currentFrame() is null at a plain block, and the cast then gives null too, so blocks and
        // ordinary frames both take the branch below. A frame that is no table adds no level: its
        // blocks become children of the page.
        auto *table = qobject_cast<QTextTable *>(it.currentFrame());
        if (!table) {
            it.currentFrame() ? walk(it.currentFrame()) : add(it.currentBlock());
            continue;
        }
        // The table is pushed before its cells so that they can name it as parent, and its own
        // name is set once the header row has been read. An index is kept, not a reference, as
        // each push may move m_parts.
        const int at = push({QAccessible::Table, {}, QCoreApplication::translate("GuideAccessible", "%1 rows, %2 columns").arg(table->rows()).arg(table->columns()),
                             {}, table->firstPosition(), table->lastPosition(), -1, {}});
        QStringList header;
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // cellAt() returns the same cell for every position it spans, with the row and
                // column of its top left corner. A cell over columns 0 and 1 is thus taken at 0
                // and skipped at 1.
                if (cell.row() != row || cell.column() != column) {
                    continue; // the rest of a spanning cell
                }
                QStringList text;
                for (auto in = cell.begin(); !in.atEnd(); ++in) {
                    text << in.currentBlock().text().simplified();
                }
                const QString said = text.join(u' ').trimmed();
                if (row == 0) {
                    header << said;
                }
                // Rows and columns are spoken from 1: "Close" at row 1, column 0 is named "row 2,
                // column 1: Close".
                const int c = push({QAccessible::Cell,
                                    QCoreApplication::translate("GuideAccessible", "row %1, column %2: %3").arg(QString::number(row + 1), QString::number(column + 1), said),
                                    {}, {}, cell.firstPosition(), cell.lastPosition(), at, {}});
                // A second pass over the cell, because its name needs all its text before the push
                // and its links need the index the push returns.
                for (auto in = cell.begin(); !in.atEnd(); ++in) {
                    addLinks(in.currentBlock(), c);
                }
            }
        }
        // A table is named by its header row, as a reader scanning the page would call it.
        m_parts[at].name = header.join(u", "_qs);
    }
}

void GuidePage::build() const
{
    if (!m_stale) {
        return;
    }
    // The old parts go first, along with their interfaces, since the walk fills the same vectors
    // from index 0. m_stale starts true, so the first query builds the page.
    forget();
    walk(browser()->document()->rootFrame());
    m_stale = false;
}

// Qt asks a factory about objects of all kinds, and null leaves an object to the other factories
// and Qt's own. The viewport is a plain QWidget, so it is recognised by its parent: a text browser
// named txtGuide. The last comparison rules out the browser's other child widgets, and
// GuidePage::browser() relies on this parent for its cast.
QAccessibleInterface *guidePage(const QString &className, QObject *object)
{
    if (className != u"QWidget" || !object) {
        return nullptr;
    }
    auto *browser = qobject_cast<QTextBrowser *>(object->parent());
    return browser && browser->objectName() == u"txtGuide" && browser->viewport() == object ? new GuidePage(browser)
                                                                                            : nullptr;
}

} // namespace

void AnnounceGuideParts()
{
    // Each guide window calls this, but a static local is initialised once, so the factory is
    // installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(guidePage);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace orv
