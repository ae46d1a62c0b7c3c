<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>BookCopy</name>
    <message>
        <source>The notes changed in the Access file were brought over into the copy.</source>
        <translation>Les notes modifiées dans le fichier Access ont été reprises dans la copie.</translation>
    </message>
    <message>
        <source>%1 changed only in the Access file: taken.</source>
        <translation>%1 modifiées seulement dans le fichier Access : reprises.</translation>
    </message>
    <message>
        <source>%1 changed only in the copy: kept.</source>
        <translation>%1 modifiées seulement dans la copie : conservées.</translation>
    </message>
    <message>
        <source>%1 changed in both: both texts kept, the copy's first.</source>
        <translation>%1 modifiées des deux côtés : les deux textes sont conservés, celui de la copie en premier.</translation>
    </message>
    <message>
        <source>%1 not changed.</source>
        <translation>%1 inchangées.</translation>
    </message>
    <message>
        <source>This book is in the Access format. Make a copy of it that this program can read and write? Your file stays as it is.</source>
        <translation>Ce livre est au format Access. Faut-il en faire une copie que ce programme peut lire et modifier ? Votre fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The Access file %1 has changed since the copy this program reads was made from it.<byte value="xd" />
<byte value="xd" />
Bring the notes changed there over into the copy? No note is lost: where a note was changed in both, both texts are kept.</source>
        <translation>Le fichier Access %1 a changé depuis que la copie lue par ce programme en a été faite.<byte value="xd" />
<byte value="xd" />
Faut-il reprendre dans la copie les notes qui y ont été modifiées ? Aucune note n'est perdue : là où une note a été modifiée des deux côtés, les deux textes sont conservés.</translation>
    </message>
    <message>
        <source>The notes could not be brought over from %1.</source>
        <translation>Les notes n'ont pas pu être reprises de %1.</translation>
    </message>
    <message>
        <source>The copy is opened as it was.</source>
        <translation>La copie est ouverte telle qu'elle était.</translation>
    </message>
    <message>
        <source>The sections of the Access file %1 differ from the copy's (sections were added, removed or changed), so no notes were brought over. The copy is kept as it is.</source>
        <translation>Les sections du fichier Access %1 diffèrent de celles de la copie (des sections ont été ajoutées, supprimées ou modifiées) : aucune note n'a donc été reprise. La copie reste telle quelle.</translation>
    </message>
</context>
<context>
    <name>FeastOutput</name>
    <message>
        <source>The Writings could not be printed.</source>
        <translation>Les Écrits n'ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation>Enregistrer les Écrits pour la Fête</translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd" />
<byte value="xd" />
%1 to edit it.</source>
        <translation>Terminé. Quittez maintenant ce programme, ouvrez votre traitement de texte (Microsoft Word, Lotus Word Pro, WordPerfect, etc.) et chargez-y le fichier <byte value="xd" />
<byte value="xd" />
%1 pour le modifier.</translation>
    </message>
</context>
<context>
    <name>FirstRun</name>
    <message>
        <source>Open a book file...</source>
        <translation>Ouvrir un fichier de livre...</translation>
    </message>
    <message>
        <source>Use the demo book</source>
        <translation>Utiliser le livre de démonstration</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own.</source>
        <translation>Orvane a besoin de son livre pour démarrer. Vous pouvez ouvrir votre propre fichier de livre.</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own, or start with the demo book that came with the program (a copy of it is made for you, so that your notes can be kept).</source>
        <translation>Orvane a besoin de son livre pour démarrer. Vous pouvez ouvrir votre propre fichier de livre, ou commencer avec le livre de démonstration fourni avec le programme (une copie en est faite pour vous, afin que vos notes puissent être conservées).</translation>
    </message>
    <message>
        <source>Open a book file</source>
        <translation>Ouvrir un fichier de livre</translation>
    </message>
    <message>
        <source>Book (*.mdb)</source>
        <translation>Livre (*.mdb)</translation>
    </message>
</context>
<context>
    <name>PrintSheet</name>
    <message>
        <source>it came out incomplete.</source>
        <translation>elle est incomplète.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L'imprimante n'a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n'a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The printer could not start a new sheet.</source>
        <translation>L'imprimante n'a pas pu commencer une nouvelle feuille.</translation>
    </message>
    <message>
        <source>The printer could not finish the job.</source>
        <translation>L'imprimante n'a pas pu terminer la tâche.</translation>
    </message>
</context>
<context>
    <name>SaveText</name>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>Le fichier existe déjà. L'écraser ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be read: </source>
        <translation>Le fichier de réglages %1 n'a pas pu être lu : </translation>
    </message>
    <message>
        <source>The program starts with its usual settings, and will not save them over that file.</source>
        <translation>Le programme démarre avec ses réglages habituels et ne les enregistrera pas à la place de ce fichier.</translation>
    </message>
    <message>
        <source>Only nine bookmarks are kept. Another window of the program added bookmarks meanwhile, so these bookmarks added here were not kept:</source>
        <translation>Seuls neuf signets sont conservés. Une autre fenêtre du programme a ajouté des signets entre-temps : les signets ajoutés ici n'ont donc pas été conservés :</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
Please make sure it is in the same directory as this program.</source>
        <translation>Introuvable : %1<byte value="xd" />
<byte value="xd" />
Veuillez vérifier qu'il se trouve dans le même dossier que ce programme.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd" />
<byte value="xd" />
It is a folder, not a file.</source>
        <translation>Impossible d'ouvrir : %1<byte value="xd" />
<byte value="xd" />
C'est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
The folder %2 does not exist.</source>
        <translation>Introuvable : %1<byte value="xd" />
<byte value="xd" />
Le dossier %2 n'existe pas.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd" />
<byte value="xd" />
There is no file of that name.</source>
        <translation>Introuvable : %1<byte value="xd" />
<byte value="xd" />
Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>Places searched:</source>
        <translation>Emplacements examinés :</translation>
    </message>
    <message>
        <source>The file %1 is not a book database that this program can read.</source>
        <translation>Le fichier %1 n'est pas une base de livre que ce programme peut lire.</translation>
    </message>
    <message>
        <source>Notes cannot be saved in the book %1.</source>
        <translation>Les notes ne peuvent pas être enregistrées dans le livre %1.</translation>
    </message>
    <message>
        <source>You can go on reading; the notes are shown but cannot be changed.</source>
        <translation>Vous pouvez continuer à lire ; les notes sont affichées mais ne peuvent pas être modifiées.</translation>
    </message>
    <message>
        <source>The book %1 is damaged: </source>
        <translation>Le livre %1 est endommagé : </translation>
    </message>
    <message>
        <source>The notes saved in it so far are kept. Make a copy of the book before you write more notes in it.</source>
        <translation>Les notes déjà enregistrées sont conservées. Faites une copie du livre avant d'y écrire d'autres notes.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd" />
<byte value="xd" />
You do not have permission to read it.</source>
        <translation>Impossible d'ouvrir : %1<byte value="xd" />
<byte value="xd" />
Vous n'avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation>Impossible d'ouvrir : %1</translation>
    </message>
    <message>
        <source>It has no table tblMain.</source>
        <translation>Il n'a pas de table tblMain.</translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation>Sa table tblMain n'a pas de champ %1.</translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation>Sa table tblMain ne contient aucune section.</translation>
    </message>
</context>
<context>
    <name>orv::About</name>
    <message>
        <source>Reader's &amp;Guide</source>
        <translation>&amp;Guide du lecteur</translation>
    </message>
    <message>
        <source>Reader's Guide</source>
        <translation>Guide du lecteur</translation>
    </message>
</context>
<context>
    <name>orv::BookSession</name>
    <message>
        <source>The book database %1 is in use by another program, which keeps it locked. Try again when that program has finished with it.</source>
        <translation>La base du livre %1 est utilisée par un autre programme, qui la garde verrouillée. Réessayez quand ce programme en aura fini avec elle.</translation>
    </message>
    <message>
        <source>The book database %1 has been moved, deleted or replaced since this program opened it, so nothing can be saved in it. Start the program again to open the book where it is now.</source>
        <translation>La base du livre %1 a été déplacée, supprimée ou remplacée depuis que ce programme l'a ouverte : rien ne peut donc y être enregistré. Redémarrez le programme pour ouvrir le livre là où il se trouve maintenant.</translation>
    </message>
    <message>
        <source>The book database has no table named "%1".</source>
        <translation>La base du livre n'a pas de table nommée « %1 ».</translation>
    </message>
    <message>
        <source>The section to write to is no longer in the book file %1.</source>
        <translation>La section à écrire ne se trouve plus dans le fichier du livre %1.</translation>
    </message>
    <message>
        <source>The book database is not open.</source>
        <translation>La base du livre n'est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>orv::Bookmarks</name>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation>Ajouter un signet à la section %1, page %2</translation>
    </message>
    <message>
        <source>Please enter a description for this section's bookmark.</source>
        <translation>Veuillez saisir une description pour le signet de cette section.</translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation>Il n'y a plus de place pour vos signets. Supprimez-en un avec le menu SIGNETS.</translation>
    </message>
</context>
<context>
    <name>orv::CopyText</name>
    <message>
        <source>Please highlight some text first</source>
        <translation>Veuillez d'abord sélectionner du texte</translation>
    </message>
</context>
<context>
    <name>orv::DataControl</name>
    <message>
        <source>First section</source>
        <translation>Première section</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Section précédente</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Section suivante</translation>
    </message>
    <message>
        <source>Last section</source>
        <translation>Dernière section</translation>
    </message>
</context>
<context>
    <name>orv::FindArea</name>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation>Veuillez d'abord saisir un texte à chercher.</translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation>Aucun autre paragraphe contenant votre texte n'a été trouvé.</translation>
    </message>
</context>
<context>
    <name>orv::FrmAbout</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Book file</source>
        <translation>Fichier du livre</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Fichier de réglages</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Study Tool</source>
        <translation>Outil d'étude</translation>
    </message>
</context>
<context>
    <name>orv::FrmAddBookmark</name>
    <message>
        <source>Add Bookmark</source>
        <translation>Ajouter un signet</translation>
    </message>
    <message>
        <source>Describe your bookmark</source>
        <translation>Décrivez votre signet</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>orv::FrmBookmarks</name>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation>Modifier/supprimer vos signets</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Section, row %1</source>
        <translation>Section, ligne %1</translation>
    </message>
    <message>
        <source>Page, row %1</source>
        <translation>Page, ligne %1</translation>
    </message>
    <message>
        <source>Description, row %1</source>
        <translation>Description, ligne %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear, row %1</source>
        <translation>Effacer, ligne %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation> Il n'y a aucun signet à modifier/supprimer. Veuillez d'abord en ajouter un.</translation>
    </message>
</context>
<context>
    <name>orv::FrmFeast</name>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation>Assistant de préparation de la Fête des 19 jours</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation>Nom de la communauté</translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation>Nom de la Fête</translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation>Nombre d'Écrits</translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation>Thème de cette Fête</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg 'Local Spiritual Assembly of the Zentharis of London'</source>
        <translation>Veuillez saisir le nom de l'Assemblée qui organise cette Fête, par ex. « Assemblée spirituelle locale des Zentharis de Londres ».</translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation>Veuillez choisir le nom de la Fête.</translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation>Combien d'Écrits souhaitez-vous utiliser ? Vous pourrez le modifier plus tard si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg 'unity'</source>
        <translation>Saisissez UN mot décrivant le thème des Écrits à choisir, par ex. « unité ».</translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation>Comment souhaitez-vous sortir les Écrits choisis ? ENREGISTRER est vivement conseillé, car vous gardez ainsi la main sur le résultat.</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation>&gt;&gt; &amp;Suivant</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save to Disk</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sections found</source>
        <translation>Sections trouvées</translation>
    </message>
    <message>
        <source>The community name could not be saved.</source>
        <translation>Le nom de la communauté n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation>Veuillez saisir une idée ou un thème pour cette Fête.</translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation>Désolé, aucune section ne contient votre texte.</translation>
    </message>
    <message numerus="yes">
        <source>Only %n Writtings were found, while you requested %1<byte value="xd" />
<byte value="xd" />
Continue on?</source>
        <translation><numerusform>Seulement %n Écrit a été trouvé, alors que vous en demandiez%1.<byte value="xd" />
<byte value="xd" />
Continuer ?</numerusform><numerusform>Seulement %n Écrits ont été trouvés, alors que vous en demandiez%1.<byte value="xd" />
<byte value="xd" />
Continuer ?</numerusform></translation>
    </message>
</context>
<context>
    <name>orv::FrmFeastSelect</name>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation>Choisir les Écrits pour votre Fête</translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation>Cliquez sur les Écrits que vous souhaitez.</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Page : %1</translation>
    </message>
    <message>
        <source>Only %1 headers can be shown</source>
        <translation>Seuls %1 titres peuvent être affichés</translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation>Veuillez choisir au moins un élément.</translation>
    </message>
</context>
<context>
    <name>orv::FrmGoto</name>
    <message>
        <source>Go to page...</source>
        <translation>Aller à la page...</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Numéro de page</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>&amp;Aller</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation>Veuillez saisir ou choisir un nombre entre %1 et %2</translation>
    </message>
</context>
<context>
    <name>orv::FrmGuide</name>
    <message>
        <source>Reader's Guide</source>
        <translation>Guide du lecteur</translation>
    </message>
</context>
<context>
    <name>orv::FrmHeaders</name>
    <message>
        <source>All Headers</source>
        <translation>Tous les titres</translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation>Double-cliquez sur le paragraphe à afficher</translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation>&amp;Aller à ce texte</translation>
    </message>
    <message>
        <source>Go to this text</source>
        <translation>Aller à ce texte</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Headers from your 'Query' (%n displayed)</source>
        <translation><numerusform>Titres de votre requête (%n affiché)</numerusform><numerusform>Titres de votre requête (%n affichés)</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation><numerusform>Tous les titres à partir de la page actuelle (%n affiché)</numerusform><numerusform>Tous les titres à partir de la page actuelle (%n affichés)</numerusform></translation>
    </message>
</context>
<context>
    <name>orv::FrmMain</name>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Page text</source>
        <translation>Texte de la page</translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation>Saisir une note ici</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter Your Note Here</source>
        <translation>Saisissez votre note ici</translation>
    </message>
    <message>
        <source>Text to look for</source>
        <translation>Texte à chercher</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation>Partiel</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Après</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;vant</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Début</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Fin</translation>
    </message>
    <message>
        <source>Moving between pages</source>
        <translation>Se déplacer</translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation>Cliquer pour avancer</translation>
    </message>
    <message>
        <source>Page of the printed book</source>
        <translation>Page du livre imprimé</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Requête</translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>To Section...</source>
        <translation>Vers la section...</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>T&amp;itres</translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation>POSITION</translation>
    </message>
</context>
<context>
    <name>orv::FrmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation>Chercher dans les notes</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>Find what</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>P&amp;récédente</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Please enter text to search for.</source>
        <translation>Veuillez saisir un texte à chercher.</translation>
    </message>
    <message>
        <source>No more notes contain the text: </source>
        <translation>Aucune autre note ne contient le texte : </translation>
    </message>
</context>
<context>
    <name>orv::FrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Général</translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation>Nombre de sections par page</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Police et couleurs</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Police</translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>orv::FrmQuery</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation>Requête pour n'afficher que certains paragraphes</translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation>Saisir le ou les textes à chercher</translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation>Résultats en liste de titres</translation>
    </message>
    <message>
        <source>AND or OR before term %1</source>
        <translation>AND ou OR avant le terme %1</translation>
    </message>
    <message>
        <source>Join of terms %1 and %2</source>
        <translation>Liaison des termes %1 et %2</translation>
    </message>
    <message>
        <source>%1, term %2</source>
        <translation>%1, terme %2</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation>Veuillez saisir un texte à chercher au moins dans la première case.</translation>
    </message>
    <message>
        <source>Error in Displaying Query: </source>
        <translation>Erreur à l'affichage de la requête : </translation>
    </message>
    <message numerus="yes">
        <source>Query Results:<byte value="xd" />
<byte value="xd" />
There were %n paragraph/sections found.<byte value="xd" />
<byte value="xd" />
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation><numerusform>Résultat de la requête :<byte value="xd" />
<byte value="xd" />
%n paragraphe/section a été trouvé.<byte value="xd" />
<byte value="xd" />
Pour voir la liste de leurs titres, choisissez le menu AFFICHAGE puis INDEX DES TITRES.</numerusform><numerusform>Résultat de la requête :<byte value="xd" />
<byte value="xd" />
%n paragraphes/sections ont été trouvés.<byte value="xd" />
<byte value="xd" />
Pour voir la liste de leurs titres, choisissez le menu AFFICHAGE puis INDEX DES TITRES.</numerusform></translation>
    </message>
</context>
<context>
    <name>orv::FrmTempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation>Fenêtre temporaire</translation>
    </message>
    <message>
        <source>Temporary text</source>
        <translation>Texte temporaire</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout</translation>
    </message>
    <message>
        <source>Please highlight some test first</source>
        <translation>Veuillez d'abord sélectionner du texte</translation>
    </message>
</context>
<context>
    <name>orv::MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation>&amp;Exporter vers un fichier texte</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation>Ce &amp;texte dans une nouvelle fenêtre...</translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation>&amp;Index des titres...</translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation>Fenêtre des &amp;notes</translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation>&amp;Sections par page</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>Taille de &amp;police</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Petite</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation>&amp;Très grande</translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation>&amp;Vraiment trop grande</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation>&amp;Rechercher dans vos notes...</translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation>&amp;Aller à la page...</translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation>Assistant de préparation de la &amp;Fête...</translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation>&amp;Signets</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation>&amp;Ajouter un signet</translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation>&amp;Modifier/supprimer les signets</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>orv::Navigation</name>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation>Veuillez d'abord appuyer sur le bouton « Tout » pour revenir à tous les paragraphes avant d'utiliser cet outil.</translation>
    </message>
    <message>
        <source>You can't use this tool in a query. Press the UnQuery button if need be.</source>
        <translation>Cet outil n'est pas disponible pendant une requête. Appuyez au besoin sur le bouton « Tout ».</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page%1</translation>
    </message>
</context>
<context>
    <name>orv::NotePane</name>
    <message>
        <source>The note of this section was changed elsewhere (in another window or by another program) after it was shown here. Nothing was overwritten: the note now holds the other text and, on a line of its own after it, yours.</source>
        <translation>La note de cette section a été modifiée ailleurs (dans une autre fenêtre ou par un autre programme) après avoir été affichée ici. Rien n'a été écrasé : la note contient maintenant l'autre texte et, sur une ligne à part après lui, le vôtre.</translation>
    </message>
    <message>
        <source>Notes cannot be saved: the book is read-only</source>
        <translation>Les notes ne peuvent pas être enregistrées : le livre est en lecture seule</translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation>Saisir une note ici</translation>
    </message>
    <message>
        <source>Notes cannot be saved in this book.</source>
        <translation>Les notes ne peuvent pas être enregistrées dans ce livre.</translation>
    </message>
    <message>
        <source>Your note could not be saved:</source>
        <translation>Votre note n'a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>Discard the change to this note? Choose No to keep it in the note pane; the page then stays where it is.</source>
        <translation>Abandonner la modification de cette note ? Choisissez « Non » pour la garder dans le volet des notes ; la page reste alors où elle est.</translation>
    </message>
</context>
<context>
    <name>orv::PageExport</name>
    <message>
        <source>Save current page as text</source>
        <translation>Enregistrer la page actuelle en texte</translation>
    </message>
</context>
<context>
    <name>orv::PagePrint</name>
    <message>
        <source>The page could not be printed.</source>
        <translation>La page n'a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>orv::PageView</name>
    <message>
        <source>WARNING: You requested more than 32,000 characters, which is more than can be displayed. This output has been truncated to 31500 characters.</source>
        <translation>ATTENTION : vous avez demandé plus de 32 000 caractères, soit plus que ce qui peut être affiché. Le texte a été tronqué à 31 500 caractères.</translation>
    </message>
    <message>
        <source> - Section: %1</source>
        <translation> - Section : %1</translation>
    </message>
    <message>
        <source>p.%1</source>
        <translation>p. %1</translation>
    </message>
    <message>
        <source>pp.%1-%2</source>
        <translation>p. %1-%2</translation>
    </message>
    <message>
        <source>No more text found with your attributes.</source>
        <translation>Aucun autre texte ne correspond à vos critères.</translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation>Aucun paragraphe ne contient le texte choisi. Essayez un autre texte, ou un texte plus court.</translation>
    </message>
</context>
<context>
    <name>orv::QueryStatus</name>
    <message>
        <source>in force</source>
        <translation>active</translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n section. UnQuery shows the whole book again.</source>
        <translation><numerusform>Requête : %1, %n section. « Tout » montre de nouveau tout le livre.</numerusform><numerusform>Requête : %1, %n sections. « Tout » montre de nouveau tout le livre.</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation><numerusform>Requête : %1, %n section. « Tout » montre de nouveau tout le livre.</numerusform><numerusform>Requête : %1, %n sections. « Tout » montre de nouveau tout le livre.</numerusform></translation>
    </message>
</context>
<context>
    <name>orv::ReaderGuide</name>
    <message>
        <source>The reader's guide is not installed. It is looked for as %1 in the data folders: %2.</source>
        <translation>Le guide du lecteur n'est pas installé. Il est cherché sous le nom %1 dans les dossiers de données : %2.</translation>
    </message>
</context>
</TS>