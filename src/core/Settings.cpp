// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "AppState.h"
#include "DisplayPrefs.h"
#include "files/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <limits>
#include <vector>

namespace orv {

namespace {

// Slots 0 to 8 hold the reader's bookmarks; slot 9 is kept as it was found.
constexpr int kListedBookmarks = 9;

const QString kDefaultCommunity = u"The Local Spiritual Assembly of the Zentharis of "_qs;

template <typename Int> Int readNumber(const SettingsStore &store, QStringView key, Int defaultValue)
{
    bool ok = false;
    const qlonglong value = store.read(key, QString::number(defaultValue)).trimmed().toLongLong(&ok);
    if (!ok || value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
        return defaultValue;
    }
    return Int(value);
}

qint16 readTruth(const SettingsStore &store, QStringView key, bool defaultValue)
{
    const QString text = store.read(key, QString()).trimmed();
    if (text.compare(u"True", Qt::CaseInsensitive) == 0) {
        return -1;
    }
    if (text.compare(u"False", Qt::CaseInsensitive) == 0) {
        return 0;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok) {
        return number != 0 ? -1 : 0;
    }
    return defaultValue ? -1 : 0;
}

QString truthText(bool value)
{
    return value ? u"True"_qs : u"False"_qs;
}

QString slotKey(const char16_t *stem, int slot)
{
    return QString::fromUtf16(stem) + QString::number(slot);
}

// Colours are stored as one number with red in the low byte, then green, then blue.
QColor fromStored(qint32 value)
{
    const quint32 v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 toStored(const QColor &color)
{
    return qint32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}

// A bookmark as its four slot keys hold it.
struct SlotValues {
    QString text, section, page, id;
    bool operator==(const SlotValues &) const = default;
};

using ValueOf = std::function<QString(const QString &key)>;

// The bookmarks of slots 0 to 8 in order: the slots with a description.
std::vector<SlotValues> bookmarkList(const ValueOf &value)
{
    std::vector<SlotValues> list;
    for (int n = 0; n < kListedBookmarks; ++n) {
        SlotValues b{value(slotKey(u"BookMarkText", n)), value(slotKey(u"BookMarkSection", n)),
                     value(slotKey(u"BookMarkPage", n)), value(slotKey(u"BookMarkID", n))};
        if (!b.text.isEmpty()) {
            list.push_back(b);
        }
    }
    return list;
}

bool holds(const std::vector<SlotValues> &list, const SlotValues &b)
{
    return std::find(list.begin(), list.end(), b) != list.end();
}

// The bookmarks are one list: when another window saved its own changes to them since this run
// read the file, the file's list loses what this run removed and gains what it added, after the
// other window's. Past nine, this run's additions are the ones left out.
void mergeBookmarks(const SettingsStore &mine, SettingsStore &onDisk, QStringList *dropped)
{
    const auto at = [](const SettingsStore &store, bool atStart) -> ValueOf {
        return [&store, atStart](const QString &key) {
            return atStart ? store.readAtStart(key, QString()) : store.read(key, QString());
        };
    };
    const std::vector<SlotValues> base = bookmarkList(at(mine, true));
    const std::vector<SlotValues> ours = bookmarkList(at(mine, false));
    const std::vector<SlotValues> theirs = bookmarkList(at(onDisk, true));
    if (theirs == base) {
        return; // this run alone changed them, and its keys already say how
    }
    if (ours == base) {
        // The other window alone changed them: its slots stand, also where this run only
        // tidied an empty one.
        for (int n = 0; n < kListedBookmarks; ++n) {
            for (const char16_t *stem : {u"BookMarkText", u"BookMarkSection", u"BookMarkPage", u"BookMarkID"}) {
                const QString key = slotKey(stem, n);
                onDisk.write(key, onDisk.readAtStart(key, QString()));
            }
        }
        return;
    }
    std::vector<SlotValues> merged;
    for (const SlotValues &b : theirs) {
        if (holds(ours, b) || !holds(base, b)) {
            merged.push_back(b);
        }
    }
    for (const SlotValues &b : ours) {
        if (holds(base, b) || holds(merged, b)) {
            continue;
        }
        if (int(merged.size()) < kListedBookmarks) {
            merged.push_back(b);
        } else if (dropped) {
            dropped->append(b.text);
        }
    }
    for (int n = 0; n < kListedBookmarks; ++n) {
        const SlotValues b = size_t(n) < merged.size() ? merged[size_t(n)] : SlotValues{{}, {}, {}, u"-1"_qs};
        onDisk.write(slotKey(u"BookMarkText", n), b.text);
        onDisk.write(slotKey(u"BookMarkSection", n), b.section);
        onDisk.write(slotKey(u"BookMarkPage", n), b.page);
        onDisk.write(slotKey(u"BookMarkID", n), b.id);
    }
}

using Put = std::function<void(const QString &key, const QString &value)>;

// Every key the program keeps, with its value in this state.
void putEach(const AppState &state, const DisplaySettings &s, const Put &put)
{
    put(u"ForeColor"_qs, QString::number(toStored(s.ForeColor)));
    put(u"BackColor"_qs, QString::number(toStored(s.BackColor)));
    put(u"FontName"_qs, s.FontName);
    put(u"FontSize"_qs, QString::number(s.FontSize));
    put(u"FontBold"_qs, QString::number(s.FontBold ? -1 : 0));
    put(u"FontItalic"_qs, QString::number(s.FontItalic ? -1 : 0));
    put(u"ParagraphsPerPage"_qs, QString::number(s.ParagraphsPerPage));
    put(u"NoteHeight"_qs, QString::number(s.NoteHeight));
    put(u"ViewNote"_qs, truthText(s.ViewNote));
    // Written as "Communityname", the case it has always had in the file.
    put(u"Communityname"_qs, state.gCommunityName);
    // Only a reader who chose a book has one kept.
    if (!state.BookPath.isEmpty()) {
        put(u"BookPath"_qs, state.BookPath);
    }
    for (int n = 0; n < kBookmarkSlots; ++n) {
        put(slotKey(u"BookMarkText", n), state.BookmarkText[size_t(n)]);
        put(slotKey(u"BookMarkSection", n), state.BookmarkSection[size_t(n)]);
        put(slotKey(u"BookMarkPage", n), state.BookmarkPage[size_t(n)]);
        put(slotKey(u"BookMarkID", n), state.BookmarkID[size_t(n)]);
    }
}

} // namespace

QString SettingsUnreadMessage(const SettingsStore &store)
{
    const QString name = QDir::toNativeSeparators(store.filePath());
    switch (store.readProblem()) {
    case SettingsStore::ReadProblem::NotRegular:
        return QCoreApplication::translate("Settings", "The settings file %1 is not a regular file; the defaults are "
                                                       "used and it is left as it is.")
            .arg(name);
    case SettingsStore::ReadProblem::TooLarge:
        return QCoreApplication::translate("Settings", "The settings file %1 is larger than 1 MiB; the defaults are "
                                                       "used and it is left as it is.")
            .arg(name);
    default:
        break;
    }
    return QCoreApplication::translate("Settings", "The settings file %1 could not be read: ").arg(name) +
           store.readError() + u"\r\n\r\n" +
           QCoreApplication::translate("Settings", "The program starts with its usual settings, and will not save them over that file.");
}

QString BookmarksDroppedMessage(const QStringList &dropped)
{
    return QCoreApplication::translate("Settings", "Only nine bookmarks are kept. Another window of the program added bookmarks "
                                         "meanwhile, so these bookmarks added here were not kept:") +
           u"\r\n\r\n" +
           dropped.join(u"\r\n"_qs);
}

void LoadSettings(AppState &state, DisplayPrefs &prefs, const SettingsStore &store)
{
    const DisplaySettings defaults;
    DisplaySettings s;
    s.FontName = store.read(u"FontName", defaults.FontName);
    s.FontSize = readNumber<qint16>(store, u"FontSize", qint16(defaults.FontSize));
    if (s.FontSize < kSmallestFontSize || s.FontSize > kLargestFontSize) {
        s.FontSize = defaults.FontSize;
    }
    s.FontBold = readNumber<qint16>(store, u"FontBold", 0) != 0;
    s.FontItalic = readNumber<qint16>(store, u"FontItalic", 0) != 0;
    s.ParagraphsPerPage = readNumber<qint16>(store, u"ParagraphsPerPage", qint16(defaults.ParagraphsPerPage));
    if (s.ParagraphsPerPage < 1 || s.ParagraphsPerPage > 10) {
        s.ParagraphsPerPage = defaults.ParagraphsPerPage;
    }
    // Read as "Forecolor" but written as "ForeColor": the store matches keys without regard to
    // case, so both name the one entry.
    s.ForeColor = fromStored(readNumber<qint32>(store, u"Forecolor", toStored(defaults.ForeColor)));
    s.BackColor = fromStored(readNumber<qint32>(store, u"BackColor", toStored(defaults.BackColor)));
    s.NoteHeight = readNumber<qint16>(store, u"NoteHeight", qint16(defaults.NoteHeight));
    s.ViewNote = readTruth(store, u"ViewNote", true) != 0;
    prefs.set(s);
    state.gCommunityName = store.read(u"CommunityName", kDefaultCommunity);
    state.BookPath = store.read(u"BookPath", QString());
    for (int n = 0; n < kBookmarkSlots; ++n) {
        state.BookmarkText[size_t(n)] = store.read(slotKey(u"BookMarkText", n), QString());
        state.BookmarkSection[size_t(n)] = store.read(slotKey(u"BookMarkSection", n), QString());
        state.BookmarkPage[size_t(n)] = store.read(slotKey(u"BookMarkPage", n), QString());
        state.BookmarkID[size_t(n)] = store.read(slotKey(u"BookMarkID", n), QString());
    }
}

bool SaveSettings(const AppState &state, const DisplaySettings &s, SettingsStore &store, QString *errorText,
                  QStringList *droppedBookmarks)
{
    if (!store.wasRead()) {
        return true; // the reader was told at start; their file is not replaced by the defaults
    }
    // Only what this run changed is written over the file: a key that was not in the file when
    // it was read (a first run) would otherwise go with its default over what another window
    // saved meanwhile. The keys it did not change are written only where the file has none.
    AppState started;
    DisplayPrefs startedDisplay;
    LoadSettings(started, startedDisplay, store.asRead());
    std::map<QString, QString> before;
    putEach(started, startedDisplay.get(),
            [&before](const QString &key, const QString &value) { before[key.toCaseFolded()] = value; });
    std::vector<std::pair<QString, QString>> unchanged;
    putEach(state, s, [&](const QString &key, const QString &value) {
        const auto was = before.find(key.toCaseFolded());
        if (was == before.end() || was->second != value) {
            store.write(key, value);
        } else {
            unchanged.emplace_back(key, value);
        }
    });
    // A kept book the reader has since given up for another of the usual places: the store keeps
    // no way to remove a key, so it is written empty.
    if (state.BookPath.isEmpty() && !started.BookPath.isEmpty()) {
        store.write(u"BookPath"_qs, QString());
    }
    return store.save(errorText, [&store, droppedBookmarks, &unchanged](SettingsStore &onDisk) {
        mergeBookmarks(store, onDisk, droppedBookmarks);
        for (const auto &[key, value] : unchanged) {
            if (!onDisk.contains(key)) {
                onDisk.write(key, value);
            }
        }
    });
}

} // namespace orv
