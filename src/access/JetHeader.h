// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The first page of a Jet file: which version it is, the part Jet scrambles made plain, and
// whether a password locks it. For the Access conversion's own files only.

#include "AccessFile.h"

#include <QByteArray>

#include <cstdint>

namespace orv::access {

constexpr int kJet3Page = 2048;
constexpr int kJet4Page = 4096;

uint32_t le32(const QByteArray &b, int at);
// The first page with its scrambled part made plain.
QByteArray plainHeader(const QByteArray &file, Format format);
// Access keeps a database password in the header, in Jet 4 masked with the creation date's
// whole days. libmdb would read such a file all the same; the reader locked it, so we do not.
bool hasPassword(const QByteArray &head, Format format);

} // namespace orv::access
