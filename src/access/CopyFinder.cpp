// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the copy that is read in place of a Jet file: by the path it records, else by the Jet file's content.
#include "CopyFinder.h"

#include "AccessFile.h"
#include "storage/Sqlite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace orv::access {

namespace {

// The source's new place, so the next start finds the copy by its path; the copy is opened all
// the same when it cannot be written.
void recordPath(const QString &copyPath, const Source &now)
{
    try {
        sql::Database db(copyPath, sql::Database::Mode::ReadWrite);
        sql::Statement put(db, "UPDATE orvSource SET path = ?, mtime_ns = ?");
        put.bind(1, now.path);
        put.bind(2, now.mtimeNs);
        put.step();
    } catch (const sql::Error &) {
    }
}

// A name in the copies' folder that no file holds yet: the one for this path, else one beside it.
QString freeName(const QString &named)
{
    const auto taken = [](const QString &path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); };
    const QFileInfo info(named);
    for (int n = 2; taken(named) && n < 1000; ++n) {
        const QString other = info.absolutePath() + u'/' + info.completeBaseName() + u'-' + QString::number(n) + u".mdb";
        if (!taken(other)) {
            return other;
        }
    }
    return named; // free, or so many taken that convertInChild says the name is
}

} // namespace

FoundCopy findCopy(const QString &jetPath)
{
    const QFileInfo jet(jetPath);
    const QString absolute = jet.absoluteFilePath();
    const QString canonical = jet.canonicalFilePath();
    const auto isThisFile = [&](const QString &recorded) {
        return recorded == absolute || (!canonical.isEmpty() && QFileInfo(recorded).canonicalFilePath() == canonical);
    };
    const QString named = copyPathFor(jetPath);
    const QFileInfo namedInfo(named);
    if (namedInfo.isFile()) {
        if (namedInfo.size() == 0) {
            return {named, CopyState::Empty};
        }
        const std::optional<Source> recorded = recordedSource(named);
        // A copy that records no source is taken for this path's, as it always was.
        if (!recorded || isThisFile(recorded->path)) {
            return {named, copyState(jetPath, named)};
        }
    }
    const QDir folder = namedInfo.absoluteDir();
    struct Candidate {
        QString path;
        Source recorded;
    };
    std::vector<Candidate> candidates;
    for (const QFileInfo &entry : folder.entryInfoList({u"*.mdb"_qs}, QDir::Files, QDir::Name)) {
        if (entry.size() == 0) {
            continue;
        }
        if (const std::optional<Source> recorded = recordedSource(entry.absoluteFilePath())) {
            if (isThisFile(recorded->path)) {
                return {entry.absoluteFilePath(), copyState(jetPath, entry.absoluteFilePath())};
            }
            candidates.push_back({entry.absoluteFilePath(), *recorded});
        }
    }
    const std::optional<Source> now = statOf(jetPath);
    if (now) {
        std::optional<QByteArray> hash;
        const Candidate *match = nullptr;
        for (const Candidate &c : candidates) {
            if (c.recorded.size != now->size) {
                continue; // the hash is read only for a copy that may be this file's
            }
            if (!hash) {
                hash = sha256Of(jetPath);
                if (!hash) {
                    break;
                }
            }
            // Of two copies of the same bytes, the one whose file is no longer where it was.
            if (c.recorded.sha256 == *hash && (!match || !QFileInfo::exists(c.recorded.path))) {
                match = &c;
            }
        }
        if (match) {
            recordPath(match->path, *now);
            return {match->path, CopyState::Current, true};
        }
    }
    return {freeName(named), CopyState::None};
}

} // namespace orv::access
