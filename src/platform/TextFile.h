#pragma once

// Text files the program writes for the reader: UTF-8, written whole or not at all.

#include <QString>

namespace orv {

// Writes text to path through a temporary file renamed over it, so an existing file stays whole
// until the new one is complete. On failure returns false and sets errorText to the reason.
bool WriteTextFile(const QString &path, const QString &text, QString *errorText = nullptr);

} // namespace orv
