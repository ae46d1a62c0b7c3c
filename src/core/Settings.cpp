#include "Settings.h"

#include "AppState.h"
#include "DisplayPrefs.h"
#include "platform/SettingsStore.h"

#include <limits>

namespace orv {

namespace {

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

} // namespace

void LoadSettings(AppState &state, DisplayPrefs &prefs, const SettingsStore &store)
{
    const DisplaySettings defaults;
    DisplaySettings s;
    s.FontName = store.read(u"FontName", defaults.FontName);
    s.FontSize = readNumber<qint16>(store, u"FontSize", qint16(defaults.FontSize));
    if (s.FontSize <= 0) {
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

bool SaveSettings(const AppState &state, const DisplaySettings &s, SettingsStore &store, QString *errorText)
{
    store.write(u"ForeColor"_qs, QString::number(toStored(s.ForeColor)));
    store.write(u"BackColor"_qs, QString::number(toStored(s.BackColor)));
    store.write(u"FontName"_qs, s.FontName);
    store.write(u"FontSize"_qs, QString::number(s.FontSize));
    store.write(u"FontBold"_qs, QString::number(s.FontBold ? -1 : 0));
    store.write(u"FontItalic"_qs, QString::number(s.FontItalic ? -1 : 0));
    store.write(u"ParagraphsPerPage"_qs, QString::number(s.ParagraphsPerPage));
    store.write(u"NoteHeight"_qs, QString::number(s.NoteHeight));
    store.write(u"ViewNote"_qs, truthText(s.ViewNote));
    // Written as "Communityname", the case it has always had in the file.
    store.write(u"Communityname"_qs, state.gCommunityName);
    // Only a reader who chose a book has one kept.
    if (!state.BookPath.isEmpty()) {
        store.write(u"BookPath"_qs, state.BookPath);
    }
    for (int n = 0; n < kBookmarkSlots; ++n) {
        store.write(slotKey(u"BookMarkText", n), state.BookmarkText[size_t(n)]);
        store.write(slotKey(u"BookMarkSection", n), state.BookmarkSection[size_t(n)]);
        store.write(slotKey(u"BookMarkPage", n), state.BookmarkPage[size_t(n)]);
        store.write(slotKey(u"BookMarkID", n), state.BookmarkID[size_t(n)]);
    }
    return store.save(errorText);
}

} // namespace orv
