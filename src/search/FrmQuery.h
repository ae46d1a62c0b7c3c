#pragma once

#include <QDialog>

namespace orv {

class FrmQuery : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
};

} // namespace orv
