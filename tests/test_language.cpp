// SPDX-License-Identifier: GPL-3.0-or-later
// The reader's language: the real window under the locale ctest gives (C, German, French), its
// menus, a dialog, the program's messages and Qt's own boxes and dialogs in that language.
#include "TestSupport.h"
#include "about/ReaderGuide.h"
#include "app/Translations.h"
#include "core/Settings.h"
#include "core/BookMessages.h"
#include "core/Startup.h"
#include "criteria/JetSql.h"
#include "files/SettingsStore.h"
#include "files/TextFile.h"
#include "storage/CursorTypes.h"
#include "storage/FieldWrite.h"
#include "widgets/Messages.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <sys/stat.h>

using namespace orv;
using namespace orv::test;

namespace {

// The language the locale asks for, as the table's columns name it.
QString language()
{
    // Just the language part of the locale counts: de_AT and de_CH both give "de". Anything that
    // is neither German nor French, the C locale included, gives "en".
    const QLocale::Language l = QLocale::system().language();
    return l == QLocale::German ? u"de"_qs : l == QLocale::French ? u"fr"_qs : u"en"_qs;
}

// The literals are UTF-8, so umlauts, accents and typographic quotes survive the conversion. A
// language other than German or French falls through to the English text, in step with language().
QString pick(const char *en, const char *de, const char *fr)
{
    const QString lang = language();
    return QString::fromUtf8(lang == u"de" ? de : lang == u"fr" ? fr : en);
}

// The text of a control of the main window or an open dialog, found by object name: a menu's
// title, an entry's caption, a frame's title, a label's or a button's text, a window's title.
QString textOf(const QObject *object)
{
    if (const auto *action = qobject_cast<const QAction *>(object)) {
        return action->text();
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(object)) {
        return frame->title();
    }
    if (const auto *label = qobject_cast<const QLabel *>(object)) {
        return label->text();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(object)) {
        return button->text();
    }
    // Tested last, and just for windows: a plain child widget has no caption of its own to compare
    // and goes on to the placeholder.
    if (const auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow()) {
        return widget->windowTitle();
    }
    // The class name makes a failed comparison show what kind of object was found. The object must
    // not be null here: the casts above let null pass, this line dereferences it.
    return u"(no text: %1)"_qs.arg(QString::fromLatin1(object->metaObject()->className()));
}

// Runs when the next modal box is up: reads it, then closes it.
void whenModalUp(const std::function<void(QWidget *)> &read)
{
    // A zero timer fires on the next turn of an event loop, which is the loop the modal box itself
    // runs. So this must be called before the call that blocks. The function is copied into the
    // timer, but whatever it captures by reference must live until the box is closed.
    QTimer::singleShot(0, [read] {
        // Null when no modal window is up, and passed on as null, so the reader function has to
        // check what it gets.
        QWidget *box = QApplication::activeModalWidget();
        read(box);
        if (box) {
            // Closing the box ends its event loop and lets the blocked caller go on; otherwise the
            // test would wait there for a click.
            box->close();
        }
    });
}

} // namespace

// One window, opened once, serves most of the tests, which run in the order they are declared. A
// test that types into it or opens a dialog therefore has to clear the box or close the dialog
// again, or the next ones start from a changed state. Tests that need other files on disk make
// their own TempHome.
class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Made before the book is opened, so that the window built below can take its captions in
        // the reader's language.
        m_translations = std::make_unique<Translations>(QLocale::system());
        // Every language finds the program's words; English and C the forms of its plurals alone.
        QVERIFY(m_translations->programTranslated());
        m_book = std::make_unique<OpenedBook>(simpleSections(12));
        QVERIFY(m_book->started);
    }
    // The window goes while the translations are still there; the member order below would give
    // the same sequence.
    void cleanupTestCase() { m_book.reset(); }

    void mainWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // The name serves twice: as the tag of the row in the test's output and as the object name
        // that mainWindow() searches for, index in parentheses included.
        const auto row = [](const char *name, const char *en, const char *de, const char *fr) {
            // The name goes through "%s" because addRow() takes a printf format; a percent sign in
            // a name would otherwise be read as a directive.
            QTest::addRow("%s", name) << QString::fromLatin1(name) << pick(en, de, fr);
        };
        // The ampersand belongs to the expected text, so a row pins down the accelerator as well
        // as the words. In "Als &Textdatei exportieren" the key is T, where the English entry has
        // E.
        row("mnuFileTitle", "&File", "&Datei", "&Fichier");
        row("mnuFile(0)", "&Print", "&Drucken", "&Imprimer");
        row("mnuFile(2)", "&Export to Text File", "Als &Textdatei exportieren", "&Exporter vers un fichier texte");
        row("mnuFile(4)", "E&xit", "&Beenden", "&Quitter");
        row("mnuEditTitle", "&Edit", "&Bearbeiten", "&Édition");
        row("mnuViewTitle", "&View", "&Ansicht", "&Affichage");
        row("mnuView(1)", "&Headers Index...", "Über&schriftenverzeichnis...", "&Index des titres...");
        row("mnuView(4)", "&Sections per page", "&Abschnitte pro Seite", "&Sections par page");
        row("mnuToolsTitle", "&Tools", "&Extras", "&Outils");
        row("mnuTools(3)", "&Find Your Note...", "&Eigene Notiz suchen...", "&Rechercher dans vos notes...");
        row("mnuTools(6)", "&Feast Preparation Wizard...", "&Festvorbereitungs-Assistent...",
            "Assistant de préparation de la &Fête...");
        row("mnuBookMarkTitle", "&BookMark", "&Lesezeichen", "&Signets");
        row("mnuBookMark(0)", "&Add Bookmark", "Lesezeichen &hinzufügen", "&Ajouter un signet");
        row("mnuHelpTitle", "&Help", "&Hilfe", "Ai&de");
        row("famTextToLookFor", "Text to look for", "Gesuchter Text", "Texte à chercher");
        row("cmdQuery(1)", "&UnQuery", "&Alles", "&Tout");
        row("cmdBar", "Enter note here", "Notiz hier eingeben", "Saisir une note ici");
    }
    // A count of one takes the singular of the reader's language, English's included.
    void pluralsInTheReadersLanguage_data()
    {
        QTest::addColumn<int>("count");
        // Holds the beginning of the message alone, up to the words that change with the count;
        // the remainder is not compared.
        QTest::addColumn<QString>("expected");
        // Noun and verb both change with the count: "section differs" against "sections differ",
        // "unterscheidet" against "unterscheiden". A form picked wrongly shows in either word.
        QTest::newRow("one") << 1
                             << pick("1 section differs between the Access file and the copy",
                                     "1 Abschnitt unterscheidet sich zwischen der Access-Datei und der Kopie",
                                     "1 section diffère entre le fichier Access et la copie");
        QTest::newRow("two") << 2
                             << pick("2 sections differ between the Access file and the copy",
                                     "2 Abschnitte unterscheiden sich zwischen der Access-Datei und der Kopie",
                                     "2 sections diffèrent entre le fichier Access et la copie");
    }
    void pluralsInTheReadersLanguage()
    {
        QFETCH(int, count);
        QFETCH(QString, expected);
        // The source text is the lookup key and has to match the program's literal character for
        // character, or the lookup finds no translation and hands back the source. The null is the
        // disambiguation, which stands before the count. %n becomes the number; %1 stays in the
        // text, as no argument is filled in.
        const QString text = QCoreApplication::translate(
            "BookCopy",
            "%n sections differ between the Access file and the copy (added, removed or changed): their notes were "
            "not brought over, and the copy keeps its own text of them: %1.",
            nullptr, count);
        QVERIFY2(text.startsWith(expected), qPrintable(text));
    }

    void mainWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        // The search goes down through all descendants of the window, so menu actions are found as
        // well as controls.
        const QObject *object = m_book->h.form->findChild<QObject *>(name);
        // Checked before textOf(), which needs an object; the message names the missing control.
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(textOf(object), expected);
    }

    // Within each menu no two entries share an accelerator, in every language: the entries'
    // own menus, the menu bar's titles among themselves.
    void acceleratorsUniqueInEachMenu()
    {
        if (language() == u"en") {
            // The captions as written give Find Your Note and Feast Preparation Wizard both F.
            QSKIP("English keeps its captions as written");
        }
        QMenuBar *bar = m_book->h.form->menuBar();
        // The bar counts as one more menu, its titles being its actions. The children are searched
        // recursively, so a submenu is checked too, as a menu of its own.
        QList<QWidget *> menus{bar};
        for (QMenu *menu : bar->findChildren<QMenu *>()) {
            menus << menu;
        }
        int checked = 0;
        for (QWidget *menu : menus) {
            // Starts empty for each menu, since the same letter in two different menus is no
            // clash.
            QHash<QChar, QString> taken;
            for (const QAction *a : menu->actions()) {
                const QString text = a->text();
                // Finds an ampersand followed by something other than an ampersand, as "&&" stands
                // for a literal one. In "Als &Textdatei exportieren" the match is at 4 and the key
                // is the character at 5, the T.
                const qsizetype at = text.indexOf(QRegularExpression(u"&[^&]"_qs));
                if (a->isSeparator() || at < 0) {
                    continue;
                }
                // Accelerators ignore case, so "&F" and "&f" have to count as the same key.
                const QChar key = text.at(at + 1).toLower();
                QVERIFY2(!taken.contains(key), qPrintable(menu->objectName() + u": " + taken.value(key) + u" and " + text));
                taken.insert(key, text);
                ++checked;
            }
        }
        // Guards against an empty success: with no menus found, or captions without accelerators,
        // the loops above would pass without comparing anything.
        QVERIFY(checked >= 25);
    }

    // A message of the program, and the Options dialog with its caption and labels.
    void messageAndDialog()
    {
        MainHarness &h = m_book->h;
        // The harness keeps the messages of earlier tests; cleared, the list holds just what this
        // click brings up.
        h.messages.clear();
        ui(*h.form).txtFind->clear();
        ui(*h.form).cmdFind[0]->click();
        // Compared with a list of one, so a second message fails the test as much as a wrong one.
        QCOMPARE(h.messages.texts(), QStringList{pick("Please enter some text to first look for.",
                                                      "Bitte geben Sie zuerst einen Suchtext ein.",
                                                      "Veuillez d'abord saisir un texte à chercher.")});
        QCOMPARE(h.messages.shown.back().title, u"Orvane"_qs);

        h.form->actions().options->trigger();
        // trigger() has returned by now with the dialog still open, which is why it can be looked
        // up among the top-level windows and read at leisure.
        auto *options = topLevel<QDialog>(u"frmoptions"_qs);
        QVERIFY(options && QTest::qWaitForWindowExposed(options));
        // A failed QCOMPARE returns from the function at once. The guard closes the dialog on that
        // way out too, so it does not stay open over the shared window.
        const auto closeOptions = qScopeGuard([options] { options->reject(); });
        QCOMPARE(options->windowTitle(), pick("Options", "Optionen", "Options"));
        const auto text = [options](const char *name) { return textOf(options->findChild<QObject *>(QString::fromLatin1(name))); };
        QCOMPARE(text("famGeneral"), pick("General settings", "Allgemein", "Général"));
        QCOMPARE(text("Label1"), pick("# of sections to display per page", "Anzahl der Abschnitte pro Seite",
                                      "Nombre de sections par page"));
        QCOMPARE(text("cmdChangeFont"), pick("&Font", "&Schrift", "&Police"));
        QCOMPARE(text("cmdBackColor"), pick("Back C&olor", "&Grund", "&Fond"));
        QCOMPARE(text("cmdOptions(1)"), pick("&Cancel", "&Abbrechen", "&Annuler"));
    }

    // A count shown in the reader's language, with its plural.
    void countsTakeTheirPlural()
    {
        const auto line = [](int n) {
            return QCoreApplication::translate("orv::FrmHeaders", "Headers from your 'Query' (%n displayed)",
                                               nullptr, n);
        };
        // French is the telling case, "affiché" against "affichés"; in English and German just the
        // number differs between one and seven.
        QCOMPARE(line(1), pick("Headers from your 'Query' (1 displayed)", "Überschriften Ihrer Abfrage (1 angezeigt)",
                               "Titres de votre requête (1 affiché)"));
        QCOMPARE(line(7), pick("Headers from your 'Query' (7 displayed)", "Überschriften Ihrer Abfrage (7 angezeigt)",
                               "Titres de votre requête (7 affichés)"));
    }

    // A find the criteria language refuses, typed into the find box: the program's words and the
    // pattern matcher's reason, both in the reader's language.
    void refusedPatternInTheFindBox()
    {
        MainHarness &h = m_book->h;
        h.messages.clear();
        // A "[" opens a set of characters in a pattern and needs a "]" to end it, so this text
        // cannot be made into a pattern.
        ui(*h.form).txtFind->setText(u"[a"_qs);
        ui(*h.form).cmdFind[0]->click();
        // The message has two parts from different places, the sentence about the find and the
        // matcher's reason after it. Comparing the whole text shows up a part left in English.
        QCOMPARE(h.messages.texts(),
                 QStringList{pick("\"[a\" cannot be looked for.\r\n\r\nThe text cannot be used as a search pattern: "
                                  "a \"[\" has no closing \"]\".",
                                  "Nach „[a“ kann nicht gesucht werden.\r\n\r\nDer Text kann nicht als Suchmuster "
                                  "verwendet werden: zu einem „[“ fehlt das schließende „]“.",
                                  "« [a » ne peut pas être cherché.\r\n\r\nLe texte ne peut pas servir de modèle de "
                                  "recherche : un « [ » n'a pas de « ] » fermant.")});
        ui(*h.form).txtFind->clear();
    }

    // The other foundations' messages as each gives them: the criteria parser, the cursor, a
    // field write to a read-only book, a write refused at a link that leads nowhere, and a
    // settings file that is not a regular file (when read and when saved over).
    void foundationsSpeakTheLanguage()
    {
        TempHome home;
        QStringList said;
        QStringList expected;
        // Adds to both lists together, so an entry in one always has its partner at the same index
        // in the other. The texts are compared once at the end, not here. "%1/book.mdb" gets the
        // temporary folder put in; a text without a place marker skips arg(), which would warn
        // about it.
        const auto check = [&](const QString &message, const char *en, const char *de, const char *fr) {
            said << message;
            const QString text = pick(en, de, fr);
            expected << (text.contains(u"%1") ? text.arg(home.path()) : text);
        };

        QString parseError;
        try {
            // The text stops right after the operator, so the parser looks for a value and meets
            // the end. Should nothing be thrown, parseError stays empty and the comparison at the
            // end fails.
            jet::Criteria::parse(u"ID ="_qs);
        } catch (const jet::JetError &e) {
            parseError = e.message();
        }
        check(parseError, "Expected a value (a number, or text in quotes) after \"=\", but found the end of the text.",
              "Nach „=“ wurde ein Wert erwartet (eine Zahl oder ein Text in Anführungszeichen), gefunden wurde aber "
              "das Ende des Textes.",
              "Une valeur (un nombre, ou un texte entre guillemets) était attendue après « = », mais la fin du texte "
              "a été trouvé.");

        // The error is built by hand: its wording can be checked without a database that is really
        // locked.
        check(CursorError(CursorError::Kind::Busy, home.path(u"book.mdb"_qs)).message(),
              "The database %1/book.mdb is locked by another program.",
              "Die Datenbank %1/book.mdb ist von einem anderen Programm gesperrt.",
              "La base de données %1/book.mdb est verrouillée par un autre programme.");

        const QString readOnly = home.path(u"readonly.mdb"_qs);
        QVERIFY(WriteFileWhole(readOnly, "x"));
        // Takes the write permission away from the owner as well, after the content has been
        // written.
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
        check(whyReadOnly(QFileInfo(readOnly)), "The file is read-only.", "Die Datei ist schreibgeschützt.",
              "Le fichier est en lecture seule.");

        const QString link = home.path(u"export.txt"_qs);
        // gone.txt is never created, so the link exists and its target does not.
        QVERIFY(QFile::link(home.path(u"gone.txt"_qs), link));
        QString linkError;
        QVERIFY(!WriteFileWhole(link, "page", &linkError));
        // The reason from the failed write is set into the sentence after the colon, so both have
        // to come out in the same language.
        check(CouldNotWriteMessage(link, linkError),
              "The file %1/export.txt could not be written: it is a link to a file that does not exist.",
              "Die Datei %1/export.txt konnte nicht geschrieben werden: sie ist eine Verknüpfung auf eine Datei, die "
              "nicht vorhanden ist.",
              "Le fichier %1/export.txt n'a pas pu être écrit : c'est un lien vers un fichier qui n'existe pas.");

        const QString pipe = home.path(u"orv.ini"_qs);
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        SettingsStore settings(pipe, u"Settings"_qs);
        check(SettingsUnreadMessage(settings),
              "The settings file %1/orv.ini is not a regular file; the defaults are used and it is left as it is.",
              "Die Einstellungsdatei %1/orv.ini ist keine gewöhnliche Datei; es gelten die Voreinstellungen, und sie "
              "bleibt unverändert.",
              "Le fichier de réglages %1/orv.ini n'est pas un fichier ordinaire ; les réglages par défaut sont utilisés "
              "et il est laissé tel quel.");
        QString saveError;
        QVERIFY(!settings.save(&saveError));
        // The reason stands alone here, without the path and the sentence around it; the German
        // "sie" still fits "die Datei".
        check(saveError, "it is not a regular file", "sie ist keine gewöhnliche Datei", "ce n'est pas un fichier ordinaire");

        QCOMPARE(said, expected);
    }

    // A book in the Access format is converted by a child of the program: its reason reaches the
    // reader in the reader's language too. Monitor.mdb (mrtg-contrib) has no book table.
    void accessReasonFromTheConvertingChild()
    {
        const QString monitor = u"/usr/share/doc/mrtg-contrib/examples/contrib/monitor/Monitor.mdb"_qs;
        // Fails instead of skipping when the package is absent, so the check cannot drop out
        // unnoticed.
        QVERIFY2(QFile::exists(monitor), "mrtg-contrib is not installed (make test installs it)");
        TempHome home;
        MainHarness h(monitor, home);
        // The answer is laid ready before start(), which asks its question while it runs. Yes lets
        // it go on to the conversion that then fails.
        h.messages.answers = {MsgAnswer::Yes};
        QVERIFY(!h.start());
        QCOMPARE(h.messages.texts().size(), 2);
        // The expected text is put together by the program's own NotABookMessage(), so this
        // comparison proves the inner reason alone. The one after it checks the beginning of the
        // outer sentence against fixed words.
        QCOMPARE(h.messages.texts()[1],
                 NotABookMessage(monitor, pick("It has no table tblMain.", "Sie hat keine Tabelle tblMain.",
                                               "Il n'a pas de table tblMain.")));
        QVERIFY(h.messages.texts()[1].startsWith(pick("The file ", "Die Datei ", "Le fichier ")));
    }

    // The command line: the program's description, its keys and Qt's own options, and the
    // conversion's message.
    void commandLine()
    {
        QProcess help;
        // The program runs as a process of its own and inherits the environment, and with it the
        // locale this test was started under.
        help.start(QStringLiteral(ORV_PROGRAM_FOR_TESTS), {u"--help"_qs});
        QVERIFY(help.waitForFinished(30000));
        const QString text = QString::fromUtf8(help.readAllStandardOutput());
        for (const QString &line :
             {pick("Orvane Study Tool: read, search and annotate the book Orvane.",
                   "Orvane Studienhilfe: das Buch Orvane lesen, durchsuchen und mit Notizen versehen.",
                   "Orvane, outil d'étude : lire le livre Orvane, y chercher et l'annoter."),
              pick("  F11                 full screen and back", "  F11                 Vollbild und zurück",
                   "  F11                 plein écran et retour"),
              // Qt's own, as Qt's translations give it here (Debian's French file lacks it).
              QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options.")}) {
            // On failure it shows the line that was not found, then the whole help text.
            QVERIFY2(text.contains(line), qPrintable(line + u"\n---\n" + text));
        }
        TempHome home;
        QProcess convert;
        // none.mdb is never created in the fresh folder, so the conversion has nothing to read and
        // must report that on its error output.
        convert.start(QStringLiteral(ORV_PROGRAM_FOR_TESTS),
                      {u"--convert"_qs, home.path(u"none.mdb"_qs), home.path(u"new.mdb"_qs)});
        QVERIFY(convert.waitForFinished(30000));
        // trimmed() drops the line end after the message. The folder is filled in after the choice
        // of language, as all three texts carry the same %1.
        QCOMPARE(QString::fromUtf8(convert.readAllStandardError()).trimmed(),
                 pick("orvane: %1/none.mdb is not a book in the Access (Jet) format.",
                      "orvane: %1/none.mdb ist kein Buch im Access-Format (Jet).",
                      "orvane: %1/none.mdb n'est pas un livre au format Access (Jet).")
                     .arg(home.path()));
    }

    // Qt's own words: the message box of the program's one helper with its Yes and No, and the
    // print and save dialogs.
    void qtsOwnWords()
    {
        QtMessageService service;
        QStringList seen;
        // Set up before show(), which does not return until the box is closed. If no message box
        // comes up, the list stays empty and the comparison below fails.
        whenModalUp([&seen](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box) {
                seen << box->windowTitle() << box->button(QMessageBox::Yes)->text()
                     << box->button(QMessageBox::No)->text();
            }
        });
        service.show(MsgIcon::Question,
                     u"Orvane"_qs, QCoreApplication::translate("SaveText", "File Exists. Overwrite it?"),
                     MsgButtons::YesNo);
        QCOMPARE(seen, (QStringList{u"Orvane"_qs, pick("&Yes", "&Ja", "&Oui"), pick("&No", "&Nein", "&Non")}));

        QPrinter printer;
        // Never shown: the title is already set when the dialog is constructed.
        QPrintDialog print(&printer);
        QCOMPARE(print.windowTitle(), pick("Print", "Drucken", "Imprimer"));

        QFileDialog save(nullptr, QCoreApplication::translate("orv::PageExport", "Save current page as text"));
        // Qt then builds the dialog from its own widgets. A native dialog would have no button box
        // or label here to find, and its words would not come from Qt's translations.
        save.setOption(QFileDialog::DontUseNativeDialog);
        // Turns the dialog from opening to saving, which gives it the Save button looked up below.
        save.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(save.windowTitle(), pick("Save current page as text", "Aktuelle Seite als Text speichern",
                                          "Enregistrer la page actuelle en texte"));
        const auto *buttons = save.findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Save)->text(), pick("&Save", "S&peichern", "&Enregistrer"));
        // The object name is the one Qt gives the label inside its own file dialog.
        const auto *nameLabel = save.findChild<QLabel *>(u"fileNameLabel"_qs);
        QVERIFY(nameLabel);
        QCOMPARE(nameLabel->text(), pick("File &name:", "Datei&name:", "&Nom de fichier :"));
    }

    // F1 opens the guide in the reader's language; a language without one gets the English guide.
    void guideInTheReadersLanguage()
    {
        MainHarness &h = m_book->h;
        h.form->activateWindow();
        // A shortcut is matched just in the active window, so F1 sent earlier could go nowhere.
        QVERIFY(QTest::qWaitForWindowActive(h.form));
        QTest::keyClick(ui(*h.form).txtMain, Qt::Key_F1);
        QWidget *guide = nullptr;
        // The assignment is inside the condition on purpose: the search is repeated until the
        // guide is there and visible, or the time runs out.
        QTRY_VERIFY((guide = topLevel<QWidget>(u"frmGuide"_qs)) && guide->isVisible());
        const auto closeGuide = qScopeGuard([guide] { guide->close(); });
        const QString file = guide->findChild<QTextBrowser *>(u"txtGuide"_qs)->source().toLocalFile();
        QCOMPARE(QFileInfo(file).fileName(), pick("guide.html", "guide_de.html", "guide_fr.html"));
        // The title comes out of the loaded page, so it shows that the guide was really read,
        // where the file name shows just which one was asked for.
        QCOMPARE(guide->findChild<QTextBrowser *>()->documentTitle(),
                 pick("Orvane Study Tool: Reader's Guide", "Orvane Studienhilfe: Leserhandbuch",
                      "Orvane, outil d'étude : guide du lecteur"));
        // The locale is passed in, so these two checks give the same result under all three test
        // runs. Spanish falls back to the English guide; Swiss German gets the German one, the
        // country making no difference.
        QCOMPARE(QFileInfo(InstalledGuide(QLocale(QLocale::Spanish))).fileName(), u"guide.html"_qs);
        QCOMPARE(QFileInfo(InstalledGuide(QLocale(QLocale::German, QLocale::Switzerland))).fileName(),
                 u"guide_de.html"_qs);
    }

    // With ORVANE_LANGUAGE_SHOTS=DIR (tools/language-screenshots.sh), the main window, the Options
    // dialog and the feast wizard's first step as drawn, for a look at what the longer words do.
    void screenshots()
    {
        const QString folder = qEnvironmentVariable("ORVANE_LANGUAGE_SHOTS");
        if (folder.isEmpty()) {
            QSKIP("ORVANE_LANGUAGE_SHOTS names no folder");
        }
        MainHarness &h = m_book->h;
        // A fixed size lets the pictures of the languages be laid side by side.
        h.form->resize(1024, 700);
        QTest::qWait(200);
        const QString lang = language();
        // With German the file is main-de.png in that folder. save() creates no folder and returns
        // false if it is missing, which fails the test.
        QVERIFY(h.form->grab().save(folder + u"/main-" + lang + u".png"));
        h.form->actions().options->trigger();
        auto *options = topLevel<QDialog>(u"frmoptions"_qs);
        QVERIFY(options && QTest::qWaitForWindowExposed(options));
        QTest::qWait(100);
        QVERIFY(options->grab().save(folder + u"/options-" + lang + u".png"));
        options->reject();
        h.form->actions().feastWizard->trigger();
        auto *wizard = topLevel<QDialog>(u"frmFeast"_qs);
        QVERIFY(wizard && QTest::qWaitForWindowExposed(wizard));
        QTest::qWait(100);
        QVERIFY(wizard->grab().save(folder + u"/feast-step1-" + lang + u".png"));
        wizard->close();
    }

private:
    // Declared before the book so that it is destroyed after it, as members go in reverse order.
    std::unique_ptr<Translations> m_translations;
    std::unique_ptr<OpenedBook> m_book;
};

// Creates the application object that widgets need, then runs the private slots. The included moc
// file is needed because the Q_OBJECT class stands in a source file and not in a header.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"
