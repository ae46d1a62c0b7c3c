// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The query filter: restricts the main cursor to the sections matching up to seven terms.

#include "core/FeatureContext.h"
#include "core/MainControls.h"

#include <QObject>
#include <QPointer>

namespace orv {

class FrmQuery;
class HeadersIndex;

// The main window's query buttons, by their index in the control array cmdQuery.
enum class QueryButton { Query = 0, UnQuery = 1 };

class QueryFilter : public QObject {
    Q_OBJECT

public:
    // A query may list what it found in the headers index.
    QueryFilter(const FeatureContext &ctx, const QueryControls &controls, HeadersIndex &headers);
    ~QueryFilter() override;

    void cmdQueryClick(QueryButton index);
    void UnQuery();
    FrmQuery *dialog() const;

private:
    void showDialog();
    // The dialog lost the front to another window of ours: it closes and opens again.
    void reopen(FrmQuery *from);

    FeatureContext m_ctx;
    QueryControls m_ui;
    HeadersIndex &m_headers;
    QPointer<FrmQuery> m_dialog;
};

} // namespace orv
