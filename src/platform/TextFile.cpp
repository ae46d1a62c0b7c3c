#include "TextFile.h"

#include <QSaveFile>

namespace orv {

bool WriteTextFile(const QString &path, const QString &text, QString *errorText)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (errorText) {
            *errorText = file.errorString();
        }
        return false;
    }
    return true;
}

} // namespace orv
