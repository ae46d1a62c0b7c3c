// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A list box of one-line texts that fills at once. Qt's list view shapes every line to lay the
// list out, which for a few hundred lines takes longer than a frame; this one gives every line
// the size the view would measure for the widest of them, and shapes only the few lines that
// can be the widest. What is drawn, and how far the list scrolls, is what the view itself lays
// out and draws.

#include <QListWidget>

namespace orv {

class LineList : public QListWidget {
    Q_OBJECT

public:
    explicit LineList(QWidget *parent = nullptr);

    // Replaces the lines, in this order.
    void setLines(const QStringList &lines);

protected:
    void changeEvent(QEvent *event) override;

private:
    class Delegate;

    // Gives every line the size of the widest; false, with nothing given, when some line is
    // drawn taller than the others (in another font): the view then measures each line itself.
    bool fitLines();

    Delegate *m_delegate;
};

} // namespace orv
