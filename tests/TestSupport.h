#pragma once

// Shared fixtures: scripted message boxes and common dialogs, temporary XDG folders, small book
// files written with SQLite, and a main window opened on a book.

#include "core/AppContext.h"
#include "core/FrmMain.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>
#include <QVariant>

#include <deque>
#include <memory>
#include <vector>

namespace orv::test {

struct ShownMessage {
    MsgIcon icon;
    QString title;
    QString text;
    MsgButtons buttons;
};

class ScriptedMessages : public MessageService {
public:
    bool isShowing() const override { return false; }
    MsgAnswer show(MsgIcon icon, const QString &title, const QString &text, MsgButtons buttons) override;

    QStringList texts() const;
    void clear() { shown.clear(); }

    std::vector<ShownMessage> shown;
    // Answers to Yes/No boxes, taken in order; an unscripted one is answered No.
    std::deque<MsgAnswer> answers;
    // Runs while a box is up, as if the reader acted before answering.
    std::function<void(const ShownMessage &)> onShow;
};

// What the reader picks in the print dialog: the sheets go to a PDF file.
struct PrintChoice {
    QString pdfFile;
    int copies = 1;
};

class ScriptedDialogs : public CommonDialogs {
public:
    bool print(QPrinter &printer) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &folder,
                                    const QString &fileName) override;
    std::optional<QColor> color(const QColor &initial) override;
    std::optional<QFont> font(const QFont &initial) override;

    std::deque<std::optional<PrintChoice>> printAnswers;
    std::deque<std::optional<QString>> saveAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<std::optional<QFont>> fontAnswers;
    // What the colour and font dialogs were opened on, in order.
    std::vector<QColor> colorsAsked;
    std::vector<QFont> fontsAsked;
    int calls = 0;
};

// XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_DATA_DIRS pointed into a fresh temporary folder, and
// the current directory moved there, for the life of the object.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path(const QString &relative = QString()) const;
    QString configFile() const; // the settings file the program uses

private:
    QTemporaryDir m_dir;
    QString m_oldCwd;
    QByteArray m_old[3];
};

struct Section {
    qint64 id;
    qint64 page;
    QVariant body;
    QVariant roman = QString();
    QVariant note = QVariant();
};

// Writes a book file with exactly these rows, in this order.
void writeBook(const QString &path, const std::vector<Section> &sections);
// n sections "Section <i> body." on pages 1.., headings "H<i>", IDs 1..n.
std::vector<Section> simpleSections(int n, int perPage = 1);
// The generated demo book, made once per test run into the given folder.
QString demoBook(const QString &folder);

QVariant noteInFile(const QString &path, qint64 id);

// A main window on a book, with scripted boxes and dialogs and a settings store in a TempHome.
class MainHarness {
public:
    explicit MainHarness(const QString &book, TempHome &home);
    ~MainHarness();
    // Load, show and open; false if any step failed.
    bool start();

    ScriptedMessages messages;
    ScriptedDialogs dialogs;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppContext> ctx;
    std::unique_ptr<FrmMain> form;
    QString book;
};

// A main window started on a new book made of these sections, in a TempHome of its own.
struct OpenedBook {
    explicit OpenedBook(const std::vector<Section> &sections);

    TempHome home;
    QString book;
    MainHarness h;
    bool started = false;
};

} // namespace orv::test
