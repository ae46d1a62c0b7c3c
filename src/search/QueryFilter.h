#pragma once

// The query filter: restricts the main cursor to the sections matching up to seven terms.

#include <QObject>
#include <QPointer>

namespace orv {

class FrmMain;
class FrmQuery;

class QueryFilter : public QObject {
    Q_OBJECT

public:
    explicit QueryFilter(FrmMain &form);
    ~QueryFilter() override;

    // The main window's "Query" (0) and "UnQuery" (1) buttons.
    void cmdQueryClick(int index);
    void UnQuery();
    FrmQuery *dialog() const;

private:
    void showDialog();
    // The dialog lost the front to another window of ours: it closes and opens again.
    void reopen(FrmQuery *from);

    FrmMain &m_form;
    QPointer<FrmQuery> m_dialog;
};

} // namespace orv
