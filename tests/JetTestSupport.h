// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the Jet tests and the criteria fuzz target share: the message of the error that a call
// throws, and rows of a table like the book's for the evaluator to read.

#include "criteria/Fold.h"
#include "criteria/JetSql.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::test {

template <typename F> QString errorOf(F &&f)
{
    try {
        f();
    } catch (const jet::JetError &e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

// The book's columns, with a Real column and a Text column of numbers besides (page numbers
// kept as text, as in a table made by hand).
enum Column { Id, Page, Body, Note, Roman, Weight, Folio, ColumnCount };

struct ColumnInfo {
    const char16_t *name;
    jet::ColumnType type;
};

inline constexpr ColumnInfo kColumns[ColumnCount] = {
    {u"ID", jet::ColumnType::Integer}, {u"page", jet::ColumnType::Integer}, {u"body", jet::ColumnType::Text},
    {u"note", jet::ColumnType::Text},  {u"roman", jet::ColumnType::Text},   {u"weight", jet::ColumnType::Real},
    {u"folio", jet::ColumnType::Text},
};

// The columns by name, in any case, for Criteria::bind().
inline std::optional<jet::ColumnRef> lookup(QStringView name)
{
    for (int i = 0; i < ColumnCount; ++i) {
        if (name.compare(QStringView(kColumns[i].name), Qt::CaseInsensitive) == 0) {
            return jet::ColumnRef{i, kColumns[i].type};
        }
    }
    return std::nullopt;
}

struct Cell {
    bool null = true;
    qint64 integer = 0;
    double real = 0;
    std::string folded;

    static Cell nullValue() { return {}; }
    static Cell ofInteger(qint64 value) { return {false, value, 0, {}}; }
    static Cell ofReal(double value) { return {false, 0, value, {}}; }
    static Cell ofText(std::string_view utf8)
    {
        Cell cell{false, 0, 0, {}};
        jet::appendFolded(utf8, cell.folded);
        return cell;
    }
};

// Rows of cells, one Cell a column, read one row at a time. Counts every read that RowValues
// does not allow: a column never bound, a Null column read as a value, or a column read as the
// wrong type.
class FakeRows : public jet::RowValues {
public:
    explicit FakeRows(std::vector<std::vector<Cell>> rows) : m_rows(std::move(rows)) {}

    int count() const { return int(m_rows.size()); }
    void select(int row) { m_row = row; }
    const Cell &at(int row, int column) const { return m_rows[size_t(row)][size_t(column)]; }

    bool isNull(int column) const override { return cell(column).null; }
    qint64 integer(int column) const override { return read(column, jet::ColumnType::Integer).integer; }
    double real(int column) const override { return read(column, jet::ColumnType::Real).real; }
    std::string_view foldedText(int column) const override { return read(column, jet::ColumnType::Text).folded; }

    mutable int misuse = 0;

private:
    const Cell &cell(int column) const
    {
        if (column < 0 || column >= ColumnCount) {
            ++misuse;
            column = 0;
        }
        return m_rows[size_t(m_row)][size_t(column)];
    }

    const Cell &read(int column, jet::ColumnType type) const
    {
        const Cell &c = cell(column);
        if (c.null || column < 0 || column >= ColumnCount || kColumns[column].type != type) {
            ++misuse;
        }
        return c;
    }

    std::vector<std::vector<Cell>> m_rows;
    int m_row = 0;
};

} // namespace orv::test
