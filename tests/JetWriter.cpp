// SPDX-License-Identifier: GPL-3.0-or-later
#include "JetWriter.h"

#include <QFile>
#include <QSaveFile>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace jetwriter {

namespace {

// Page numbers of the fixed part of the file.
constexpr uint32_t kMapPage = 1;     // a data page holding the usage maps of both tables
// These numbers are positions in the finished file: page n starts at n times the page size.
// write() appends the pages in this same order, with the header as page 0, so a number and its
// place there have to change together.
constexpr uint32_t kCatalogTdef = 2; // MSysObjects' definition, where every reader starts
constexpr uint32_t kCatalogData = 3;
constexpr uint32_t kTableTdef = 4;
constexpr uint32_t kFirstDataPage = 5;

// Memos up to this many bytes are kept in the row itself.
constexpr int kInlineMemoBytes = 64;

// What differs in size or place between the two versions; code that depends on the version in
// other ways tests jet4.
struct Format {
    bool jet4;
    int pageSize;
    int rowCountOffset; // where a data page counts its rows; the row offsets follow
    int usageMapBytes;
};

Format formatOf(Version v)
{
    return v == Version::Jet4 ? Format{true, 4096, 0x0c, 64} : Format{false, 2048, 0x08, 128};
}

// The put functions overwrite bytes that must already exist, while the add functions below append.
// Both store the low byte first, so 0x0409 becomes 09 04.
void put16(QByteArray &b, int at, uint32_t v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}

void put32(QByteArray &b, int at, uint32_t v)
{
    put16(b, at, v & 0xffff);
    put16(b, at + 2, v >> 16);
}

void add8(QByteArray &b, uint32_t v) { b.append(char(v & 0xff)); }
void add16(QByteArray &b, uint32_t v)
{
    add8(b, v);
    add8(b, v >> 8);
}
void add32(QByteArray &b, uint32_t v)
{
    add16(b, v & 0xffff);
    add16(b, v >> 16);
}

// Windows-1252, the code page Jet 3 files of western machines hold their texts in.
QByteArray toCp1252(const QString &text)
{
    // Entry i is the character of byte 0x80 + i, so the euro sign at index 0 becomes 0x80. A 0
    // marks a byte that stands for no character here.
    static const std::array<char16_t, 32> high = {
        u'\u20ac', 0,        u'\u201a', u'\u0192', u'\u201e', u'\u2026', u'\u2020', u'\u2021',
        u'\u02c6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,        u'\u017d', 0,
        0,        u'\u2018', u'\u2019', u'\u201c', u'\u201d', u'\u2022', u'\u2013', u'\u2014',
        u'\u02dc', u'\u2122', u'\u0161', u'\u203a', u'\u0153', 0,        u'\u017e', u'\u0178'};
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // These ranges have the same value in Unicode and in the code page: U+00E9 becomes byte
        // 0xe9. U+0080 to U+009F are left out, so they reach the table, are not found and raise
        // the error, as does each half of a surrogate pair.
        if (u < 0x80 || (u >= 0xa0 && u <= 0xff)) {
            out.append(char(u));
            continue;
        }
        int found = -1;
        for (size_t i = 0; i < high.size(); ++i) {
            if (high[i] == u && u != 0) {
                found = int(i);
            }
        }
        if (found < 0) {
            throw std::runtime_error("a character Jet 3 (code page 1252) cannot hold");
        }
        out.append(char(0x80 + found));
    }
    return out;
}

// One byte a character in Jet 3, two in Jet 4, where UTF-16 units are written as they are and a
// surrogate pair counts as two.
QByteArray textBytes(const Format &f, const QString &text)
{
    if (!f.jet4) {
        return toCp1252(text);
    }
    QByteArray out;
    for (const QChar c : text) {
        add16(out, c.unicode());
    }
    return out;
}

// A data or long-value page being filled: rows from the end of the page downwards, their
// offsets after the header.
class PageBuilder {
public:
    PageBuilder(const Format &f, uint32_t owner)
        : m_f(f), m_bytes(f.pageSize, '\0'), m_lowest(f.pageSize)
    {
        m_bytes[0] = 0x01;
        m_bytes[1] = 0x01;
        // The owner is the page of the table's definition for a data page, and kLvalOwner for a
        // page of long values.
        put32(m_bytes, 4, owner);
        update();
    }

    // Counts the two bytes of the new row's own offset entry too, so the offsets growing upwards
    // cannot run into the rows growing downwards.
    bool fits(int n) const { return m_lowest - n >= headerEnd(m_rows + 1); }
    // Returns the row's number on the page, which rowPointer() takes. On an empty Jet 4 page a row
    // of 100 bytes starts at 4096 - 100 = 3996 and that offset is stored at 0x0e; 3996 - 16 = 3980
    // bytes stay free.
    int add(const QByteArray &row)
    {
        if (!fits(int(row.size()))) {
            throw std::runtime_error("row does not fit in a page");
        }
        m_lowest -= int(row.size());
        m_bytes.replace(m_lowest, row.size(), row);
        put16(m_bytes, m_f.rowCountOffset + 2 + 2 * m_rows, uint32_t(m_lowest));
        ++m_rows;
        update();
        return m_rows - 1;
    }
    int rows() const { return m_rows; }
    // The largest row an empty page takes.
    static int capacity(const Format &f) { return f.pageSize - f.rowCountOffset - 2 - 2; }
    const QByteArray &bytes() const { return m_bytes; }

private:
    int headerEnd(int rows) const { return m_f.rowCountOffset + 2 + 2 * rows; }
    // Keeps the row count and the free space in the header in step with the members. It has to run
    // after each change, since bytes() hands the page out as it stands.
    void update()
    {
        put16(m_bytes, m_f.rowCountOffset, uint32_t(m_rows));
        put16(m_bytes, 2, uint32_t(m_lowest - headerEnd(m_rows)));
    }

    Format m_f;
    QByteArray m_bytes;
    int m_lowest;
    int m_rows = 0;
};

// Stored low byte first, the number reads 4c 56 41 4c in the page, which are the letters in order.
constexpr uint32_t kLvalOwner = 0x4c41564c; // "LVAL"

// The row number has only the low byte, so it must stay below 256. Long values meet this by their
// size: those sent to a shared page have more than 24 bytes in Jet 3 and more than 64 in Jet 4, so
// far fewer fit. Row 2 of page 1 gives 0x102.
uint32_t rowPointer(uint32_t page, int row) { return (page << 8) | uint32_t(row); }

bool isFixed(Type t) { return t == Type::Long || t == Type::Integer; }
int fixedSize(Type t) { return t == Type::Long ? 4 : 2; }

// Where each column lives in a row. Fixed offsets count from the first byte after the column
// count. For the book's columns fixedOffset is 0, 2, -1, -1, -1, varIndex is -1, -1, 0, 1, 2 and
// numVar is 3.
struct Layout {
    std::vector<int> fixedOffset; // per column, -1 for variable ones
    std::vector<int> varIndex;    // per column, -1 for fixed ones
    int numVar = 0;
};

Layout layoutOf(const std::vector<Column> &columns)
{
    Layout l;
    int offset = 0;
    for (const Column &c : columns) {
        if (isFixed(c.type)) {
            l.fixedOffset.push_back(offset);
            l.varIndex.push_back(-1);
            offset += fixedSize(c.type);
        } else {
            l.fixedOffset.push_back(-1);
            l.varIndex.push_back(l.numVar++);
        }
    }
    return l;
}

// Encodes rows; memos that do not stay in the row go to long-value pages numbered from lvalBase.
class RowEncoder {
public:
    RowEncoder(const Format &f, const std::vector<Column> &columns, uint32_t lvalBase)
        : m_f(f), m_columns(columns), m_layout(layoutOf(columns)), m_lvalBase(lvalBase)
    {
    }

    // Lays a row out as column count, fixed values, variable values, end of data, variable offsets
    // from last to first, their count, and a bit per column. In Jet 4 a book row with ID 1, page
    // 2, two Null memos and roman "iv" has offsets 6, 6, 6, end 10 and the bit byte 0x13, 21 bytes
    // in all. Long memos are added to m_lval on the way, so the calls must come in row order for
    // the pages to come out the same on both passes.
    QByteArray encode(const std::vector<QVariant> &values)
    {
        const int n = int(m_columns.size());
        QByteArray row;
        if (m_f.jet4) {
            add16(row, uint32_t(n));
        } else {
            add8(row, uint32_t(n));
        }
        QByteArray nulls((n + 7) / 8, '\0');
        for (int i = 0; i < n; ++i) {
            const QVariant &v = values.at(size_t(i));
            if (!v.isNull()) {
                // A set bit means that the column has a value; Null leaves it clear.
                nulls[i / 8] = char(nulls[i / 8] | (1 << (i % 8)));
            }
            if (isFixed(m_columns[size_t(i)].type)) {
                // A Null still fills its bytes, with 0, because the offsets of the fixed columns
                // after it are the same for the whole table. Negative numbers keep their two's
                // complement: -1 in an Integer column is written as 0xffff.
                const uint32_t number = v.isNull() ? 0 : uint32_t(v.toLongLong());
                m_columns[size_t(i)].type == Type::Long ? add32(row, number) : add16(row, number & 0xffff);
            }
        }
        std::vector<int> offsets;
        for (int i = 0; i < n; ++i) {
            const Column &c = m_columns[size_t(i)];
            if (isFixed(c.type)) {
                continue;
            }
            // Taken before the Null test, so that each variable column has an entry and its place
            // agrees with varIndex. A Null column shares its offset with whatever follows and so
            // has length zero. Offsets count from the start of the row, column count included.
            offsets.push_back(int(row.size()));
            const QVariant &v = values.at(size_t(i));
            if (v.isNull()) {
                continue;
            }
            if (c.type == Type::Ole) {
                throw std::runtime_error("only Null in an OLE column");
            }
            const QByteArray bytes = textBytes(m_f, v.toString());
            if (c.type == Type::Text) {
                if (bytes.size() > (m_f.jet4 ? 2 : 1) * c.chars) {
                    throw std::runtime_error("text longer than its column");
                }
                row.append(bytes);
            } else if (!bytes.isEmpty()) {
                // An empty memo adds no bytes but has its bit set above, which keeps it apart from
                // Null.
                row.append(memo(bytes));
            }
        }
        const int eod = int(row.size());
        if (m_f.jet4) {
            add16(row, uint32_t(eod));
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
                add16(row, uint32_t(*it));
            }
            add16(row, uint32_t(offsets.size()));
        } else {
            // Offsets of one byte: rows of 256 bytes or more would need a jump table.
            add8(row, uint32_t(eod));
            // Last column first. Any offset too large for a byte would be cut here, but such a row
            // is over 255 bytes and is refused below before it can leave.
            for (auto it = offsets.rbegin(); it != offsets.rend(); ++it) {
                add8(row, uint32_t(*it));
            }
            add8(row, uint32_t(offsets.size()));
        }
        row.append(nulls);
        if (!m_f.jet4 && row.size() > 255) {
            throw std::runtime_error("Jet 3 row of 256 bytes or more");
        }
        return row;
    }

    std::vector<QByteArray> lvalPages() const
    {
        std::vector<QByteArray> pages;
        for (const PageBuilder &p : m_lval) {
            pages.push_back(p.bytes());
        }
        return pages;
    }

private:
    // Makes the 12 bytes that stand for a memo in its row: length with flags in the top bits,
    // pointer, and a zero. The top bit says that the text follows at once, the next that it is one
    // row elsewhere, and neither that it is a chain. The field's size depends only on the text,
    // not on the pointer, which the two passes in write() rely on.
    QByteArray memo(const QByteArray &bytes)
    {
        QByteArray field;
        const uint32_t length = uint32_t(bytes.size());
        // Jet 3 keeps only 24 bytes in the row, which leaves room under its limit of 255 bytes a
        // row. In Jet 4 the 64 bytes are 32 characters, so a memo of 33 moves out.
        if (bytes.size() <= kInlineMemoBytes && (m_f.jet4 || bytes.size() <= 24)) {
            add32(field, length | 0x80000000u);
            add32(field, 0);
            add32(field, 0);
            field.append(bytes);
            return field;
        }
        const int capacity = PageBuilder::capacity(m_f);
        if (bytes.size() <= capacity) {
            // Only the last page is tried, so earlier ones are not filled up later. That page may
            // be the end of a chain, whose piece stays row 0.
            if (m_lval.empty() || !m_lval.back().fits(int(bytes.size()))) {
                m_lval.emplace_back(m_f, kLvalOwner);
            }
            const int row = m_lval.back().add(bytes);
            add32(field, length | 0x40000000u);
            add32(field, rowPointer(m_lvalBase + uint32_t(m_lval.size() - 1), row));
            add32(field, 0);
            return field;
        }
        // A chain: each piece on a page of its own, led by the pointer to the next piece.
        const int piece = capacity - 4;
        // Rounds up. In Jet 4 a piece has 4080 - 4 = 4076 bytes, so 10000 bytes make three pieces
        // of 4076, 4076 and 1848; a full piece with its pointer fills a page exactly.
        const int pieces = int((bytes.size() + piece - 1) / piece);
        // Read before pages are added. Each piece starts a new page, so piece i is row 0 of page
        // first + i, and the pointer to the next one can be written before that page exists. A
        // pointer of 0 ends the chain.
        const uint32_t first = m_lvalBase + uint32_t(m_lval.size());
        for (int i = 0; i < pieces; ++i) {
            QByteArray row;
            add32(row, i + 1 < pieces ? rowPointer(first + uint32_t(i + 1), 0) : 0);
            row.append(bytes.mid(qsizetype(i) * piece, piece));
            m_lval.emplace_back(m_f, kLvalOwner);
            m_lval.back().add(row);
        }
        add32(field, length);
        add32(field, rowPointer(first, 0));
        add32(field, 0);
        return field;
    }

    Format m_f;
    std::vector<Column> m_columns;
    Layout m_layout;
    uint32_t m_lvalBase;
    std::vector<PageBuilder> m_lval;
};

// Bit i stands for page firstPage + i, after five leading bytes. That gives (64 - 5) * 8 = 472
// pages in Jet 4 and 984 in Jet 3. With pages 0 the map is empty, as write() needs for the maps of
// free pages.
QByteArray usageMap(const Format &f, uint32_t firstPage, int pages)
{
    QByteArray map(f.usageMapBytes, '\0');
    map[0] = 0x00;
    put32(map, 1, firstPage);
    if (pages > (f.usageMapBytes - 5) * 8) {
        throw std::runtime_error("more data pages than one usage map holds");
    }
    for (int i = 0; i < pages; ++i) {
        map[5 + i / 8] = char(map[5 + i / 8] | (1 << (i % 8)));
    }
    return map;
}

QByteArray nameBytes(const Format &f, const QString &name)
{
    const QByteArray bytes = textBytes(f, name);
    QByteArray out;
    // The length is in bytes, not characters: "page" is prefixed with 8 in Jet 4 and 4 in Jet 3.
    f.jet4 ? add16(out, uint32_t(bytes.size())) : add8(out, uint32_t(bytes.size()));
    out.append(bytes);
    return out;
}

uint8_t typeCode(Type t)
{
    switch (t) {
    case Type::Long:
        return 0x04;
    case Type::Integer:
        return 0x03;
    case Type::Text:
        return 0x0a;
    case Type::Memo:
        return 0x0c;
    case Type::Ole:
        return 0x0b;
    }
    return 0;
}

// Builds the one page that describes a table: header, index counters, column records, column
// names, then the key if there is one. Nothing but the order and the exact widths tells a reader
// where a part begins, so a field cannot be added or dropped for one version alone without moving
// all that follows. usedPages and freePages are row pointers to the maps on kMapPage.
QByteArray tableDefinition(const Format &f, const std::vector<Column> &columns, const std::vector<int> &key,
                           uint32_t rows, bool system, uint32_t usedPages, uint32_t freePages)
{
    const Layout layout = layoutOf(columns);
    const uint32_t indexes = key.empty() ? 0 : 1;
    QByteArray d;
    add8(d, 0x02);
    add8(d, 0x01);
    f.jet4 ? add16(d, 0) : (add8(d, 'V'), add8(d, 'C'));
    add32(d, 0); // next page of the definition
    add32(d, 0); // its length, set at the end
    if (f.jet4) {
        add32(d, 0);
    }
    add32(d, rows);
    add32(d, 0); // next autonumber
    if (f.jet4) {
        d.append(QByteArray(16, '\0'));
    }
    add8(d, system ? 0x53 : 0x4e);
    add16(d, uint32_t(columns.size()));
    add16(d, uint32_t(layout.numVar));
    add16(d, uint32_t(columns.size()));
    add32(d, indexes);
    add32(d, indexes);
    add32(d, usedPages);
    add32(d, freePages);
    for (uint32_t i = 0; i < indexes; ++i) {
        add32(d, 0);
        add32(d, rows);
        if (f.jet4) {
            add32(d, 0);
        }
    }
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column &c = columns[i];
        const bool text = c.type == Type::Text || c.type == Type::Memo;
        // Bytes, not characters: a Text of 100 characters has 200 in Jet 4. Memo and Ole columns
        // get 0.
        const int length = c.type == Type::Text ? (f.jet4 ? 2 : 1) * c.chars : isFixed(c.type) ? fixedSize(c.type) : 0;
        add8(d, typeCode(c.type));
        if (f.jet4) {
            add32(d, 0);
        }
        add16(d, uint32_t(i));
        // Fixed columns have -1 here and variable ones have it in fixedOffset; both are written as
        // 0. The lowest bit of the flag byte, set for fixed columns, tells which of the two
        // numbers counts.
        add16(d, uint32_t(std::max(layout.varIndex[i], 0)));
        add16(d, uint32_t(i));
        if (f.jet4) {
            add16(d, text ? 0x409 : 0);
            add16(d, 0);
            add8(d, isFixed(c.type) ? 0x03 : 0x02);
            add8(d, 0);
            add32(d, 0);
        } else {
            add16(d, text ? 0x409 : 0);
            add16(d, text ? 0x4e4 : 0);
            add16(d, 0);
            add8(d, isFixed(c.type) ? 0x03 : 0x02);
        }
        add16(d, uint32_t(std::max(layout.fixedOffset[i], 0)));
        add16(d, uint32_t(length));
    }
    for (const Column &c : columns) {
        d.append(nameBytes(f, c.name));
    }
    if (indexes) {
        if (f.jet4) {
            add32(d, 0);
        }
        for (int slot = 0; slot < 10; ++slot) {
            if (slot < int(key.size())) {
                // The key's column indexes serve as they are because each column record above
                // carries its index as its number.
                add16(d, uint32_t(key[size_t(slot)]));
                add8(d, 0x01);
            } else {
                add16(d, 0xffff);
                add8(d, 0);
            }
        }
        add32(d, 0);    // its usage map
        add32(d, 0);    // its first page: the readers here do not walk it
        add8(d, 0x09);  // unique, required
        if (f.jet4) {
            d.append(QByteArray(9, '\0'));
            add32(d, 0);
        }
        add32(d, 0);          // index number
        add32(d, 0);          // the real index it uses
        add8(d, 0);           // related table's type
        add32(d, 0xffffffff); // not a foreign key
        add32(d, 0);
        add8(d, 0);
        add8(d, 0);
        add8(d, 0x01); // primary key
        d.append(nameBytes(f, QStringLiteral("PrimaryKey")));
    }
    add16(d, 0xffff);
    // Offset 8 is the length field left at 0 above. It is filled in before the padding, so it
    // counts the definition's own bytes and not the whole page.
    put32(d, 8, uint32_t(d.size()));
    if (d.size() > f.pageSize) {
        throw std::runtime_error("table definition longer than a page");
    }
    d.append(QByteArray(f.pageSize - d.size(), '\0'));
    return d;
}

// Changes the data in place by XOR with a key stream, so a second call with the same key restores
// it. Each call starts the stream anew. The key must not be empty, as its size is a divisor.
void rc4(const QByteArray &key, char *data, int n)
{
    std::array<uint8_t, 256> s{};
    for (int i = 0; i < 256; ++i) {
        s[size_t(i)] = uint8_t(i);
    }
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[size_t(i)] + uint8_t(key[i % key.size()])) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
    }
    for (int k = 0, i = 0, j = 0; k < n; ++k) {
        i = (i + 1) & 0xff;
        j = (j + s[size_t(i)]) & 0xff;
        std::swap(s[size_t(i)], s[size_t(j)]);
        data[k] = char(uint8_t(data[k]) ^ s[(s[size_t(i)] + s[size_t(j)]) & 0xff]);
    }
}

// Fills in the header's fields in clear and masks the stretch from 0x18 last. The format name and
// the version at 0x14 lie before that stretch and stay readable.
QByteArray headerPage(const Format &f, const QString &password)
{
    QByteArray h(f.pageSize, '\0');
    h[1] = 0x01;
    const QByteArray id("Standard Jet DB");
    h.replace(4, id.size(), id);
    put32(h, 0x14, f.jet4 ? 1 : 0);
    put16(h, 0x3c, 1252);
    put16(h, f.jet4 ? 0x6e : 0x3a, 0x409);
    // The creation date: in Jet 4 the password is masked with its whole days.
    const double created = 45000.5;
    std::memcpy(h.data() + 0x72, &created, sizeof created);
    QByteArray secret = f.jet4 ? QByteArray(40, '\0') : QByteArray(20, '\0');
    // Both versions hold 20 characters, at two bytes or one; a longer password is cut and a
    // shorter one is followed by zeros.
    const QByteArray typed = textBytes(f, password).left(secret.size());
    secret.replace(0, typed.size(), typed);
    if (f.jet4) {
        // 45000.5 gives 45000, or 0xafc8, so the bytes c8 af 00 00 repeat over the field. A
        // leading "a" (61 00) becomes a9 af. A reader gets the mask back from the date at 0x72, so
        // both must come from the same value.
        const uint32_t mask = uint32_t(int32_t(std::floor(created)));
        for (int i = 0; i < secret.size(); ++i) {
            secret[i] = char(uint8_t(secret[i]) ^ uint8_t(mask >> (8 * (i % 4))));
        }
    }
    h.replace(0x42, secret.size(), secret);
    QByteArray key;
    add32(key, 0x6b39dac7);
    // Has to stay the last step: the code page, password and date all lie in the masked range, and
    // a field written afterwards would be garbled on reading.
    rc4(key, h.data() + 0x18, f.jet4 ? 128 : 126);
    return h;
}

// Name holds 128 characters, so a longer table name makes encode() throw.
std::vector<Column> catalogColumns()
{
    return {{QStringLiteral("Id"), Type::Long},   {QStringLiteral("ParentId"), Type::Long},
            {QStringLiteral("Name"), Type::Text, 128}, {QStringLiteral("Type"), Type::Integer},
            {QStringLiteral("Flags"), Type::Long},    {QStringLiteral("LvProp"), Type::Ole}};
}

// Packs the rows into data pages from kFirstDataPage on; returns the pages.
std::vector<QByteArray> packRows(const Format &f, const std::vector<QByteArray> &rows)
{
    // Rows keep their order, and a new page starts when the next row does not fit the last one. No
    // rows give no pages; a row too large even for an empty page makes add() throw.
    std::vector<PageBuilder> pages;
    for (const QByteArray &row : rows) {
        if (pages.empty() || !pages.back().fits(int(row.size()))) {
            pages.emplace_back(f, kTableTdef);
        }
        pages.back().add(row);
    }
    std::vector<QByteArray> out;
    for (const PageBuilder &p : pages) {
        out.push_back(p.bytes());
    }
    return out;
}

// One encoder serves the whole table, so short memos of different rows can share a page. The pages
// in lval are replaced, not added to.
std::vector<QByteArray> encodeAll(const Format &f, const Table &t, uint32_t lvalBase, std::vector<QByteArray> &lval)
{
    RowEncoder encoder(f, t.columns, lvalBase);
    std::vector<QByteArray> rows;
    for (const auto &values : t.rows) {
        if (values.size() != t.columns.size()) {
            throw std::runtime_error("row with a different number of values than columns");
        }
        rows.push_back(encoder.encode(values));
    }
    lval = encoder.lvalPages();
    return rows;
}

} // namespace

QByteArray write(const Table &table, const Options &options)
{
    const Format f = formatOf(options.version);
    // The rows' sizes do not depend on where the long values go, so a first pass counts the data
    // pages and a second one points the memos at the pages after them.
    std::vector<QByteArray> lval;
    // With two data pages, for example, the long values begin at page 5 + 2 = 7. The pages of this
    // first pass carry wrong pointers and are dropped; the second call fills lval again.
    const size_t dataPages = packRows(f, encodeAll(f, table, 0, lval)).size();
    const uint32_t lvalBase = kFirstDataPage + uint32_t(dataPages);
    const std::vector<QByteArray> data = packRows(f, encodeAll(f, table, lvalBase, lval));

    // The row numbers that add() returns go into the table definitions as pointers, so this page
    // is built before them. The table's map covers its data pages; long values are reached through
    // the memo fields.
    PageBuilder maps(f, 0);
    const int catalogUsed = maps.add(usageMap(f, kCatalogData, 1));
    const int catalogFree = maps.add(usageMap(f, kCatalogData, 0));
    const int tableUsed = maps.add(usageMap(f, kFirstDataPage, int(data.size())));
    const int tableFree = maps.add(usageMap(f, kFirstDataPage, 0));

    PageBuilder catalog(f, kCatalogTdef);
    RowEncoder catalogRows(f, catalogColumns(), 0);
    // The Id is the page of the table's definition, which is how a reader gets from the table's
    // name to its columns and rows.
    catalog.add(catalogRows.encode({QVariant(qint64(kTableTdef)), QVariant(qint64(0x0f000001)), QVariant(table.name),
                                    QVariant(1), QVariant(qint64(0)), QVariant()}));

    QByteArray file = headerPage(f, options.password);
    file += maps.bytes();
    file += tableDefinition(f, catalogColumns(), {}, 1, true, rowPointer(kMapPage, catalogUsed),
                            rowPointer(kMapPage, catalogFree));
    file += catalog.bytes();
    file += tableDefinition(f, table.columns, table.primaryKey, uint32_t(table.rows.size()), false,
                            rowPointer(kMapPage, tableUsed), rowPointer(kMapPage, tableFree));
    for (const QByteArray &page : data) {
        file += page;
    }
    for (const QByteArray &page : lval) {
        file += page;
    }
    return file;
}

// The bytes are complete before the path is touched, so a table that cannot be laid out leaves an
// existing file alone. QSaveFile replaces the target only in commit(), so a failed write does too.
bool writeFile(const QString &path, const Table &table, const Options &options)
{
    QByteArray bytes;
    try {
        bytes = write(table, options);
    } catch (const std::exception &) {
        return false;
    }
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush() && out.commit();
}

// ID and page take two bytes each, so test rows need numbers that fit 16 bits.
std::vector<Column> bookColumns()
{
    return {{QStringLiteral("ID"), Type::Integer},
            {QStringLiteral("page"), Type::Integer},
            {QStringLiteral("body"), Type::Memo},
            {QStringLiteral("note"), Type::Memo},
            {QStringLiteral("roman"), Type::Text, 100}};
}

} // namespace jetwriter
