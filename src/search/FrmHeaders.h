#pragma once

#include <QDialog>

namespace orv {

class FrmHeaders : public QDialog {
    Q_OBJECT

public:
    using QDialog::QDialog;
};

} // namespace orv
