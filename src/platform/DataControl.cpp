/*
 * Builds a bar of four buttons around a caption and turns their clicks into moves of the
 * DataCursor it creates as its child. Each click goes through run(), which drops it while the
 * cursor is not open and passes the message of a CursorError to m_onError when that is set.
 * Nothing here opens the cursor, so the buttons have no effect until other code has refreshed it.
 */
#include "DataControl.h"

#include "DataCursor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace orv {

namespace {

QToolButton *makeButton(QWidget *parent, const QString &objectName, Qt::ArrowType arrow, const QString &text,
                        const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(text);
    // An arrow type makes the button draw Qt's own arrow. First and last pass NoArrow and show
    // their text instead.
    if (arrow != Qt::NoArrow) {
        button->setArrowType(arrow);
    }
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setAutoRaise(false);
    // Focus by Tab alone: a click on the bar does not take the focus from the widget being edited.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

DataControl::DataControl(const QString &caption, QWidget *parent) : QWidget(parent), m_cursor(new DataCursor(this))
{
    m_first = makeButton(this, u"cmdFirst"_qs, Qt::NoArrow, u"|\u25C0"_qs, tr("First section"));
    m_previous = makeButton(this, u"cmdPrevious"_qs, Qt::LeftArrow, QString(), tr("Previous section"));
    m_next = makeButton(this, u"cmdNext"_qs, Qt::RightArrow, QString(), tr("Next section"));
    m_last = makeButton(this, u"cmdLast"_qs, Qt::NoArrow, u"\u25B6|"_qs, tr("Last section"));
    m_caption = new QLabel(caption, this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setFrameShape(QFrame::StyledPanel);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_first);
    layout->addWidget(m_previous);
    layout->addWidget(m_caption, 1);
    layout->addWidget(m_next);
    layout->addWidget(m_last);
    // The vertical Expanding policy lets the buttons grow to the full height of the bar beside the
    // caption.
    for (QToolButton *b : {m_first, m_previous, m_next, m_last}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    setAccessibleName(caption);

    connect(m_first, &QToolButton::clicked, this, [this] { run(&DataControl::goFirst); });
    connect(m_previous, &QToolButton::clicked, this, [this] { run(&DataControl::goPrevious); });
    connect(m_next, &QToolButton::clicked, this, [this] { run(&DataControl::goNext); });
    connect(m_last, &QToolButton::clicked, this, [this] { run(&DataControl::goLast); });
}

void DataControl::setCaption(const QString &caption)
{
    m_caption->setText(caption);
    setAccessibleName(caption);
}

void DataControl::run(void (DataControl::*move)())
{
    if (!m_cursor->isOpen()) {
        return;
    }
    try {
        (this->*move)();
    } catch (const CursorError &e) {
        if (m_onError) {
            m_onError(e.message());
        }
    }
}

void DataControl::goFirst()
{
    m_cursor->moveFirst();
}

void DataControl::goLast()
{
    m_cursor->moveLast();
}

// The bar never leaves the rows: it does not step onto EOF or BOF.
void DataControl::goNext()
{
    // With 5 rows the last position is 4, and 4 < 4 fails, so the click does nothing there. The
    // first call of position() or recordCount() reads all rows of the source.
    if (m_cursor->hasCurrentRow() && m_cursor->position() < m_cursor->recordCount() - 1) {
        m_cursor->moveNext();
    }
}

void DataControl::goPrevious()
{
    if (m_cursor->hasCurrentRow() && m_cursor->position() > 0) {
        m_cursor->movePrevious();
    }
}

} // namespace orv
