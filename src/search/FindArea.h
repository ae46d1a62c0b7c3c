#pragma once

// The find area: the find box, Whole Word / Any Part, and Next, Previous, First, Last.

#include <QObject>
#include <QString>

namespace orv {

class FrmMain;

class FindArea : public QObject {
    Q_OBJECT

public:
    explicit FindArea(FrmMain &form);

    // 0 Next, 1 Previous, 2 First, 3 Last.
    void cmdFindClick(int index);
    // Looks for locate in the page after the hit that is selected; selects it when found.
    bool SearchCurrentTxtBox(const QString &locate);

    // The criteria a database find uses for the text in the find box.
    static QString criteriaFor(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmMain &m_form;
};

} // namespace orv
