#include "Settings.h"

#include "AppState.h"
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

QString truthText(qint16 value)
{
    return value == -1 ? u"True"_qs : u"False"_qs;
}

QString slotKey(const char16_t *stem, int slot)
{
    return QString::fromUtf16(stem) + QString::number(slot);
}

} // namespace

void LoadSettings(AppState &state, const SettingsStore &store)
{
    const DisplaySettings defaults;
    DisplaySettings &s = state.gSettings;
    s.FontName = store.read(u"FontName", defaults.FontName);
    s.FontSize = readNumber<qint16>(store, u"FontSize", defaults.FontSize);
    if (s.FontSize <= 0) {
        s.FontSize = defaults.FontSize;
    }
    s.FontBold = readNumber<qint16>(store, u"FontBold", defaults.FontBold) != 0 ? -1 : 0;
    s.FontItalic = readNumber<qint16>(store, u"FontItalic", defaults.FontItalic) != 0 ? -1 : 0;
    s.ParagraphsPerPage = readNumber<qint16>(store, u"ParagraphsPerPage", defaults.ParagraphsPerPage);
    if (s.ParagraphsPerPage < 1 || s.ParagraphsPerPage > 10) {
        s.ParagraphsPerPage = defaults.ParagraphsPerPage;
    }
    s.ForeColor = readNumber<qint32>(store, u"Forecolor", defaults.ForeColor);
    s.BackColor = readNumber<qint32>(store, u"BackColor", defaults.BackColor);
    s.NoteHeight = readNumber<qint16>(store, u"NoteHeight", defaults.NoteHeight);
    s.ViewNote = readTruth(store, u"ViewNote", true);
    state.gCommunityName = store.read(u"CommunityName", kDefaultCommunity);
    for (int n = 0; n < kBookmarkSlots; ++n) {
        state.BookmarkText[size_t(n)] = store.read(slotKey(u"BookMarkText", n), QString());
        state.BookmarkSection[size_t(n)] = store.read(slotKey(u"BookMarkSection", n), QString());
        state.BookmarkPage[size_t(n)] = store.read(slotKey(u"BookMarkPage", n), QString());
        state.BookmarkID[size_t(n)] = store.read(slotKey(u"BookMarkID", n), QString());
    }
}

bool SaveSettings(const AppState &state, SettingsStore &store, QString *errorText)
{
    const DisplaySettings &s = state.gSettings;
    store.write(u"ForeColor"_qs, QString::number(s.ForeColor));
    store.write(u"BackColor"_qs, QString::number(s.BackColor));
    store.write(u"FontName"_qs, s.FontName);
    store.write(u"FontSize"_qs, QString::number(s.FontSize));
    store.write(u"FontBold"_qs, QString::number(s.FontBold));
    store.write(u"FontItalic"_qs, QString::number(s.FontItalic));
    store.write(u"ParagraphsPerPage"_qs, QString::number(s.ParagraphsPerPage));
    store.write(u"NoteHeight"_qs, QString::number(s.NoteHeight));
    store.write(u"ViewNote"_qs, truthText(s.ViewNote));
    store.write(u"Communityname"_qs, state.gCommunityName);
    for (int n = 0; n < kBookmarkSlots; ++n) {
        store.write(slotKey(u"BookMarkText", n), state.BookmarkText[size_t(n)]);
        store.write(slotKey(u"BookMarkSection", n), state.BookmarkSection[size_t(n)]);
        store.write(slotKey(u"BookMarkPage", n), state.BookmarkPage[size_t(n)]);
        store.write(slotKey(u"BookMarkID", n), state.BookmarkID[size_t(n)]);
    }
    return store.save(errorText);
}

} // namespace orv
