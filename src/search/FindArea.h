#pragma once

// The find area: the find box, Whole Word / Any Part, and Next, Previous, First, Last.

#include <QObject>

namespace orv {

class FrmMain;

class FindArea : public QObject {
    Q_OBJECT

public:
    explicit FindArea(FrmMain &form);

    void cmdFindClick(int index);
    bool SearchCurrentTxtBox(const QString &locate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmMain &m_form;
};

} // namespace orv
