<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AccessCopy</name>
    <message>
        <source>ID %1, page %2</source>
        <translation>ID %1, page %2</translation>
    </message>
    <message>
        <source>The notes could not be brought over into the copy %1.</source>
        <translation>Les notes n&apos;ont pas pu être reprises dans la copie %1.</translation>
    </message>
</context>
<context>
    <name>AccessFile</name>
    <message>
        <source>The file is damaged: %1</source>
        <translation>Le fichier est endommagé : %1</translation>
    </message>
    <message>
        <source>its table %1 goes round in a circle.</source>
        <translation>sa table %1 renvoie en boucle sur elle-même.</translation>
    </message>
    <message>
        <source>a row of its table %1 cannot be found.</source>
        <translation>une ligne de sa table %1 est introuvable.</translation>
    </message>
    <message>
        <source>a row of its table %1 cannot be read.</source>
        <translation>une ligne de sa table %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>a memo of its table %1 is longer than the file.</source>
        <translation>un mémo de sa table %1 est plus long que le fichier.</translation>
    </message>
    <message>
        <source>the long text of a row of its table %1 cannot be found.</source>
        <translation>le texte long d&apos;une ligne de sa table %1 est introuvable.</translation>
    </message>
    <message numerus="yes">
        <source>The file is damaged or cut short: its table %1 should hold %n rows, but only %2 can be read.</source>
        <translation>
            <numerusform>Le fichier est endommagé ou tronqué : sa table %1 devrait contenir %n ligne, mais seules %2 peuvent être lues.</numerusform>
            <numerusform>Le fichier est endommagé ou tronqué : sa table %1 devrait contenir %n lignes, mais seules %2 peuvent être lues.</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be written: %1</source>
        <translation>La copie n&apos;a pas pu être écrite : %1</translation>
    </message>
    <message>
        <source>It is not a Jet (Access) database.</source>
        <translation>Il ne s&apos;agit pas d&apos;une base de données Jet (Access).</translation>
    </message>
    <message>
        <source>It was made by a later version of Access than this program reads (Access 97 to 2003).</source>
        <translation>Il a été créé par une version d&apos;Access plus récente que celles que ce programme sait lire (Access 97 à 2003).</translation>
    </message>
    <message>
        <source>The file is cut short: it ends in the middle of page %1.</source>
        <translation>Le fichier est tronqué : il se termine au milieu de la page %1.</translation>
    </message>
    <message>
        <source>It is protected by a password. Remove the password in Access (or save a copy without one) and try again.</source>
        <translation>Il est protégé par un mot de passe. Supprimez le mot de passe dans Access (ou enregistrez-en une copie sans mot de passe) et réessayez.</translation>
    </message>
    <message>
        <source>The library that reads Access books (libmdb, of the Debian package libmdb3) is not installed.</source>
        <translation>La bibliothèque qui lit les livres Access (libmdb, du paquet Debian libmdb3) n&apos;est pas installée.</translation>
    </message>
    <message>
        <source>its first page cannot be read.</source>
        <translation>sa première page ne peut pas être lue.</translation>
    </message>
    <message>
        <source>its list of tables cannot be read.</source>
        <translation>sa liste des tables ne peut pas être lue.</translation>
    </message>
    <message>
        <source>It has no table %1.</source>
        <translation>Il n&apos;a pas de table %1.</translation>
    </message>
    <message>
        <source>the definition of its table %1 cannot be read.</source>
        <translation>la définition de sa table %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>its table %1 has more columns than a Jet table can.</source>
        <translation>sa table %1 a plus de colonnes qu&apos;une table Jet ne peut en avoir.</translation>
    </message>
    <message>
        <source>its table %1 names a column twice.</source>
        <translation>sa table %1 nomme deux fois la même colonne.</translation>
    </message>
    <message>
        <source>whole numbers</source>
        <translation>des nombres entiers</translation>
    </message>
    <message>
        <source>numbers</source>
        <translation>des nombres</translation>
    </message>
    <message>
        <source>text</source>
        <translation>du texte</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>des données binaires</translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation>Sa table tblMain n&apos;a pas de champ %1.</translation>
    </message>
    <message>
        <source>The field %1 of its table tblMain holds %2, where the book has %3.</source>
        <translation>Le champ %1 de sa table tblMain contient %2, là où le livre a %3.</translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation>Sa table tblMain ne contient aucune section.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made: %2.</source>
        <translation>Le dossier %1 ne peut pas être créé : %2.</translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation>Impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>The file changed while it was being read. Try again when nothing else is writing it.</source>
        <translation>Le fichier a changé pendant sa lecture. Réessayez quand plus rien d&apos;autre n&apos;y écrit.</translation>
    </message>
    <message>
        <source>There is already a file %1; it is left as it is.</source>
        <translation>Il existe déjà un fichier %1 ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The copy cannot be written in %1: %2</source>
        <translation>La copie ne peut pas être écrite dans %1 : %2</translation>
    </message>
    <message>
        <source>The converter could not be started: %1</source>
        <translation>Le convertisseur n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>reading it did not come to an end.</source>
        <translation>sa lecture n&apos;a pas abouti.</translation>
    </message>
    <message>
        <source>reading it stopped the converter.</source>
        <translation>sa lecture a fait planter le convertisseur.</translation>
    </message>
    <message>
        <source>the converter gave up on it.</source>
        <translation>le convertisseur y a renoncé.</translation>
    </message>
    <message>
        <source>The copy could not be named %1: %2</source>
        <translation>La copie n&apos;a pas pu être nommée %1 : %2</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>The notes changed in the Access file were brought over into the copy.</source>
        <translation>Les notes modifiées dans le fichier Access ont été reprises dans la copie.</translation>
    </message>
    <message>
        <source>This book is in the Access format. Make a copy of it that this program can read and write? Your file stays as it is.</source>
        <translation>Ce livre est au format Access. Faut-il en faire une copie que ce programme peut lire et modifier ? Votre fichier reste tel quel.</translation>
    </message>
    <message>
        <source>The Access file %1 has changed since the copy this program reads was made from it.<byte value="xd"/>
<byte value="xd"/>
Bring the notes changed there over into the copy? No note is lost: where a note was changed in both, both texts are kept.</source>
        <translation>Le fichier Access %1 a changé depuis que la copie lue par ce programme en a été faite.<byte value="xd"/>
<byte value="xd"/>
Faut-il reprendre dans la copie les notes qui y ont été modifiées ? Aucune note n&apos;est perdue : là où une note a été modifiée des deux côtés, les deux textes sont conservés.</translation>
    </message>
    <message>
        <source>The notes could not be brought over from %1.</source>
        <translation>Les notes n&apos;ont pas pu être reprises de %1.</translation>
    </message>
    <message>
        <source>The copy is opened as it was.</source>
        <translation>La copie est ouverte telle qu&apos;elle était.</translation>
    </message>
    <message>
        <source>The sections of the Access file %1 differ from the copy&apos;s (sections were added, removed or changed), so no notes were brought over. The copy is kept as it is.</source>
        <translation>Les sections du fichier Access %1 diffèrent de celles de la copie (des sections ont été ajoutées, supprimées ou modifiées) : aucune note n&apos;a donc été reprise. La copie reste telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n changed only in the Access file: taken.</source>
        <translation>
            <numerusform>%n modifiée seulement dans le fichier Access : reprise.</numerusform>
            <numerusform>%n modifiées seulement dans le fichier Access : reprises.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed only in the copy: kept.</source>
        <translation>
            <numerusform>%n modifiée seulement dans la copie : conservée.</numerusform>
            <numerusform>%n modifiées seulement dans la copie : conservées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n changed in both: both texts kept, the copy&apos;s first.</source>
        <translation>
            <numerusform>%n modifiée dans les deux : les deux textes conservés, celui de la copie en premier.</numerusform>
            <numerusform>%n modifiées dans les deux : les deux textes conservés, celui de la copie en premier.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not changed.</source>
        <translation>
            <numerusform>%n non modifiée.</numerusform>
            <numerusform>%n non modifiées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; and %n more</source>
        <translation>
            <numerusform>; et %n autre</numerusform>
            <numerusform>; et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sections differ between the Access file and the copy (added, removed or changed): their notes were not brought over, and the copy keeps its own text of them: %1.</source>
        <translation>
            <numerusform>%n section diffère entre le fichier Access et la copie (ajoutée, supprimée ou modifiée) : sa note n&apos;a pas été reprise, et la copie en garde son propre texte : %1.</numerusform>
            <numerusform>%n sections diffèrent entre le fichier Access et la copie (ajoutées, supprimées ou modifiées) : leurs notes n&apos;ont pas été reprises, et la copie en garde son propre texte : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The copy of the Access file %1 that this program reads is kept there. The Access file is left as it is.</source>
        <translation>La copie du fichier Access %1 que lit ce programme y est conservée. Le fichier Access est laissé tel quel.</translation>
    </message>
    <message>
        <source>The copy %1 that this program reads in place of the Access file %2 is empty (it was cut short, perhaps by a full disk). It is made again from the Access file now; the notes written in this program were kept in that copy and cannot be brought back.</source>
        <translation>La copie %1 que ce programme lit à la place du fichier Access %2 est vide (elle a été tronquée, peut-être par un disque plein). Elle est refaite maintenant à partir du fichier Access ; les notes écrites dans ce programme étaient gardées dans cette copie et ne peuvent pas être récupérées.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Without a book named, orv.mdb is looked for in these places, the first found is read:</source>
        <translation>Sans livre indiqué, orv.mdb est cherché à ces emplacements ; le premier trouvé est lu :</translation>
    </message>
    <message>
        <source>the book chosen at the first start (BookPath in the settings), then</source>
        <translation>le livre choisi au premier démarrage (BookPath dans les réglages), puis</translation>
    </message>
    <message>
        <source>Settings and bookmarks: %1</source>
        <translation>Réglages et signets : %1</translation>
    </message>
    <message>
        <source>Cache (can be deleted): %1</source>
        <translation>Cache (peut être supprimé) : %1</translation>
    </message>
    <message>
        <source>Data (the demo book&apos;s copy, Access copies): %1</source>
        <translation>Données (copie du livre de démonstration, copies Access) : %1</translation>
    </message>
    <message>
        <source>A book in the Access format is read through a copy of it made once in %1; the notes you write are kept in that copy, and it is found again when the Access file is moved or renamed.</source>
        <translation>Un livre au format Access est lu au travers d&apos;une copie faite une seule fois dans %1 ; les notes que vous écrivez sont gardées dans cette copie, qui est retrouvée quand le fichier Access est déplacé ou renommé.</translation>
    </message>
    <message>
        <source>Keys besides the menus&apos; own:
  PageDown, PageUp    scroll the page; at its end or top, the next or previous view page
  Ctrl+Home, Ctrl+End the first, the last page (in the page)
  Ctrl+F              the find box
  F3 or Ctrl+G        find next; Ctrl+Shift+G find previous
  Ctrl+Plus, Ctrl+Minus, Ctrl+wheel  the next larger or smaller Font Size entry
  F11                 full screen and back
  F1                  the reader&apos;s guide</source>
        <translation>Touches en plus de celles des menus :
  Pg Suiv, Pg Préc    faire défiler la page ; à sa fin ou à son début, la page de vue suivante ou précédente
  Ctrl+Début, Ctrl+Fin la première, la dernière page (dans la page)
  Ctrl+F              le champ de recherche
  F3 ou Ctrl+G        chercher le suivant ; Ctrl+Maj+G chercher le précédent
  Ctrl+Plus, Ctrl+Moins, Ctrl+molette  l&apos;entrée de taille de police suivante, plus grande ou plus petite
  F11                 plein écran et retour
  F1                  le guide du lecteur</translation>
    </message>
    <message>
        <source>%1 is not a book in the Access (Jet) format.</source>
        <translation>%1 n&apos;est pas un livre au format Access (Jet).</translation>
    </message>
    <message>
        <source>cannot convert %1: %2</source>
        <translation>impossible de convertir %1 : %2</translation>
    </message>
    <message>
        <source>Orvane Study Tool: read, search and annotate the book Orvane.</source>
        <translation>Orvane, outil d&apos;étude : lire le livre Orvane, y chercher et l&apos;annoter.</translation>
    </message>
    <message>
        <source>The book database to open (default: orv.mdb, searched for).</source>
        <translation>La base du livre à ouvrir (par défaut : orv.mdb, cherché).</translation>
    </message>
    <message>
        <source>Convert OLD.mdb, a book in the Access (Jet) format, into NEW.mdb, a book of this program&apos;s own form, and end; OLD.mdb stays as it is, NEW.mdb must not exist yet.</source>
        <translation>Convertir OLD.mdb, un livre au format Access (Jet), en NEW.mdb, un livre au format propre à ce programme, puis terminer ; OLD.mdb reste tel quel, NEW.mdb ne doit pas encore exister.</translation>
    </message>
    <message>
        <source>--convert takes two files, OLD.mdb and NEW.mdb</source>
        <translation>--convert attend deux fichiers, OLD.mdb et NEW.mdb</translation>
    </message>
    <message numerus="yes">
        <source>one book at most, but %n were given: %1</source>
        <translation>
            <numerusform>un livre au plus, mais %n a été donné : %1</numerusform>
            <numerusform>un livre au plus, mais %n ont été donnés : %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CursorErrors</name>
    <message>
        <source>The database %1 is locked by another program.</source>
        <translation>La base de données %1 est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>The database %1 has been moved, deleted or replaced since it was opened.</source>
        <translation>La base de données %1 a été déplacée, supprimée ou remplacée depuis son ouverture.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The database has no table named &quot;%1&quot;.</source>
        <translation>La base de données n&apos;a pas de table nommée « %1 ».</translation>
    </message>
    <message>
        <source>The table has no field named &quot;%1&quot;.</source>
        <translation>La table n&apos;a pas de champ nommé « %1 ».</translation>
    </message>
    <message>
        <source>There is no current row.</source>
        <translation>Il n&apos;y a pas de ligne courante.</translation>
    </message>
    <message>
        <source>The row to write to is no longer in the database %1.</source>
        <translation>La ligne à écrire ne se trouve plus dans la base de données %1.</translation>
    </message>
    <message>
        <source>The bookmark is not valid.</source>
        <translation>La position n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The database is not open.</source>
        <translation>La base de données n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>FeastOutput</name>
    <message>
        <source>The Writings could not be printed.</source>
        <translation>Les Écrits n&apos;ont pas pu être imprimés.</translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation>Enregistrer les Écrits pour la Fête</translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation>Terminé. Quittez maintenant ce programme, ouvrez votre traitement de texte (Microsoft Word, Lotus Word Pro, WordPerfect, etc.) et chargez-y le fichier <byte value="xd"/>
<byte value="xd"/>
%1 pour le modifier.</translation>
    </message>
</context>
<context>
    <name>FieldWrite</name>
    <message>
        <source>It is on a disk that is read-only.</source>
        <translation>Il se trouve sur un disque en lecture seule.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>The folder it is in, %1, is read-only, and saving needs to make a new file in it.</source>
        <translation>Son dossier, %1, est en lecture seule, et l&apos;enregistrement doit y créer un nouveau fichier.</translation>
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
    <message>
        <source>The demo book %1 cannot be read.</source>
        <translation>Le livre de démonstration %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>There is already a file at %1; it was left as it is.</source>
        <translation>Il existe déjà un fichier à %1 ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The demo book cannot be copied to %1.</source>
        <translation>Le livre de démonstration ne peut pas être copié vers %1.</translation>
    </message>
    <message>
        <source>Use %1</source>
        <translation>Utiliser %1</translation>
    </message>
    <message>
        <source>Orvane needs its book to start. You can open a book file of your own, or use the book found in the usual places.</source>
        <translation>Orvane a besoin de son livre pour démarrer. Vous pouvez ouvrir votre propre fichier de livre, ou utiliser le livre trouvé aux emplacements habituels.</translation>
    </message>
</context>
<context>
    <name>GuideAccessible</name>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>%1 rows, %2 columns</source>
        <translation>%1 lignes, %2 colonnes</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
</context>
<context>
    <name>JetEval</name>
    <message>
        <source>The table has no field named &quot;%1&quot;.</source>
        <translation>La table n&apos;a pas de champ nommé « %1 ».</translation>
    </message>
    <message>
        <source>Data types do not match: the field &quot;%1&quot; holds numbers, so it cannot be compared with the text &quot;%2&quot;.</source>
        <translation>Les types de données ne correspondent pas : le champ « %1 » contient des nombres et ne peut donc pas être comparé au texte « %2 ».</translation>
    </message>
</context>
<context>
    <name>JetLike</name>
    <message>
        <source>The text cannot be used as a search pattern: %1</source>
        <translation>Le texte ne peut pas servir de modèle de recherche : %1</translation>
    </message>
    <message>
        <source>the range &quot;%1-%2&quot; in brackets runs backwards.</source>
        <translation>la plage « %1-%2 » entre crochets va à rebours.</translation>
    </message>
    <message>
        <source>a &quot;[&quot; has no closing &quot;]&quot;.</source>
        <translation>un « [ » n&apos;a pas de « ] » fermant.</translation>
    </message>
</context>
<context>
    <name>JetParse</name>
    <message>
        <source>The quoted text that starts with %1%2 has no closing %1.</source>
        <translation>Le texte entre guillemets qui commence par %1%2 n&apos;a pas de %1 fermant.</translation>
    </message>
    <message>
        <source>The name that starts with &quot;%1&quot; has no closing &quot;]&quot;.</source>
        <translation>Le nom qui commence par « %1 » n&apos;a pas de « ] » fermant.</translation>
    </message>
    <message>
        <source>&quot;[]&quot; is not a name: put the field name between the brackets.</source>
        <translation>« [] » n&apos;est pas un nom : mettez le nom du champ entre les crochets.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be used here.</source>
        <translation>Le caractère « %1 » ne peut pas être utilisé ici.</translation>
    </message>
    <message>
        <source>the end of the text</source>
        <translation>la fin du texte</translation>
    </message>
    <message>
        <source>the text &quot;%1&quot;</source>
        <translation>le texte « %1 »</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>le nombre %1</translation>
    </message>
    <message>
        <source>Expected AND, OR or the end of the criteria, but found %1.</source>
        <translation>AND, OR ou la fin des critères étaient attendus, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected &quot;)&quot; or AND or OR, but found %1.</source>
        <translation>« ) », AND ou OR étaient attendus, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected a field name, but found %1.</source>
        <translation>Un nom de champ était attendu, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected =, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;= or LIKE after the field &quot;%1&quot;, but found %2.</source>
        <translation>Après le champ « %1 », =, &lt;&gt;, &lt;, &lt;=, &gt;, &gt;= ou LIKE était attendu, mais %2 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected a quoted pattern after LIKE, but found %1.</source>
        <translation>Un modèle entre guillemets était attendu après LIKE, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected a value (a number, or text in quotes) after &quot;%1&quot;, but found %2.</source>
        <translation>Une valeur (un nombre, ou un texte entre guillemets) était attendue après « %1 », mais %2 a été trouvé.</translation>
    </message>
    <message>
        <source>The number %1 cannot be used.</source>
        <translation>Le nombre %1 ne peut pas être utilisé.</translation>
    </message>
    <message>
        <source>The criteria are nested too deeply.</source>
        <translation>Les critères sont imbriqués trop profondément.</translation>
    </message>
    <message>
        <source>Expected a table name or &quot;SELECT * FROM&quot; a table, but found %1.</source>
        <translation>Un nom de table ou « SELECT * FROM » une table était attendu, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Only &quot;SELECT *&quot; can be used: expected &quot;*&quot; after SELECT, but found %1.</source>
        <translation>Seul « SELECT * » peut être utilisé : « * » était attendu après SELECT, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected FROM after &quot;SELECT *&quot;, but found %1.</source>
        <translation>FROM était attendu après « SELECT * », mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected a table name after FROM, but found %1.</source>
        <translation>Un nom de table était attendu après FROM, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected WHERE or the end of the record source, but found %1.</source>
        <translation>WHERE ou la fin de la source d&apos;enregistrements était attendu, mais %1 a été trouvé.</translation>
    </message>
    <message>
        <source>Expected criteria after WHERE.</source>
        <translation>Des critères étaient attendus après WHERE.</translation>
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
        <translation>L&apos;imprimante n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The printer could not start a new sheet.</source>
        <translation>L&apos;imprimante n&apos;a pas pu commencer une nouvelle feuille.</translation>
    </message>
    <message>
        <source>The printer could not finish the job.</source>
        <translation>L&apos;imprimante n&apos;a pas pu terminer la tâche.</translation>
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
        <translation>Le fichier existe déjà. L&apos;écraser ?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 could not be read: </source>
        <translation>Le fichier de réglages %1 n&apos;a pas pu être lu : </translation>
    </message>
    <message>
        <source>The program starts with its usual settings, and will not save them over that file.</source>
        <translation>Le programme démarre avec ses réglages habituels et ne les enregistrera pas à la place de ce fichier.</translation>
    </message>
    <message>
        <source>Only nine bookmarks are kept. Another window of the program added bookmarks meanwhile, so these bookmarks added here were not kept:</source>
        <translation>Seuls neuf signets sont conservés. Une autre fenêtre du programme a ajouté des signets entre-temps : les signets ajoutés ici n&apos;ont donc pas été conservés :</translation>
    </message>
    <message>
        <source>The settings file %1 is not a regular file; the defaults are used and it is left as it is.</source>
        <translation>Le fichier de réglages %1 n&apos;est pas un fichier ordinaire ; les réglages par défaut sont utilisés et il est laissé tel quel.</translation>
    </message>
    <message>
        <source>The settings file %1 is larger than 1 MiB; the defaults are used and it is left as it is.</source>
        <translation>Le fichier de réglages %1 dépasse 1 Mio ; les réglages par défaut sont utilisés et il est laissé tel quel.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>il dépasse 1 Mio</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation>Introuvable : %1<byte value="xd"/>
<byte value="xd"/>
Veuillez vérifier qu&apos;il se trouve dans le même dossier que ce programme.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
It is a folder, not a file.</source>
        <translation>Impossible d&apos;ouvrir : %1<byte value="xd"/>
<byte value="xd"/>
C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
The folder %2 does not exist.</source>
        <translation>Introuvable : %1<byte value="xd"/>
<byte value="xd"/>
Le dossier %2 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
There is no file of that name.</source>
        <translation>Introuvable : %1<byte value="xd"/>
<byte value="xd"/>
Aucun fichier ne porte ce nom.</translation>
    </message>
    <message>
        <source>Places searched:</source>
        <translation>Emplacements examinés :</translation>
    </message>
    <message>
        <source>The file %1 is not a book database that this program can read.</source>
        <translation>Le fichier %1 n&apos;est pas une base de livre que ce programme peut lire.</translation>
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
        <translation>Les notes déjà enregistrées sont conservées. Faites une copie du livre avant d&apos;y écrire d&apos;autres notes.</translation>
    </message>
    <message>
        <source>Unable to open: %1<byte value="xd"/>
<byte value="xd"/>
You do not have permission to read it.</source>
        <translation>Impossible d&apos;ouvrir : %1<byte value="xd"/>
<byte value="xd"/>
Vous n&apos;avez pas le droit de le lire.</translation>
    </message>
    <message>
        <source>Unable to open: %1</source>
        <translation>Impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>It has no table tblMain.</source>
        <translation>Il n&apos;a pas de table tblMain.</translation>
    </message>
    <message>
        <source>Its table tblMain has no field %1.</source>
        <translation>Sa table tblMain n&apos;a pas de champ %1.</translation>
    </message>
    <message>
        <source>Its table tblMain holds no sections.</source>
        <translation>Sa table tblMain ne contient aucune section.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The book you chose at an earlier start cannot be opened.</source>
        <translation>Le livre que vous avez choisi lors d&apos;un démarrage précédent ne peut pas être ouvert.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>it is a link owned by another user.</source>
        <translation>c&apos;est un lien qui appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist.</source>
        <translation>c&apos;est un lien vers un fichier qui n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>TextHelpers</name>
    <message>
        <source>&quot;%1&quot; cannot be looked for.</source>
        <translation>« %1 » ne peut pas être cherché.</translation>
    </message>
</context>
<context>
    <name>orv::About</name>
    <message>
        <source>Reader&apos;s &amp;Guide</source>
        <translation>&amp;Guide du lecteur</translation>
    </message>
    <message>
        <source>Reader&apos;s Guide</source>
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
        <translation>La base du livre %1 a été déplacée, supprimée ou remplacée depuis que ce programme l&apos;a ouverte : rien ne peut donc y être enregistré. Redémarrez le programme pour ouvrir le livre là où il se trouve maintenant.</translation>
    </message>
    <message>
        <source>The book database has no table named &quot;%1&quot;.</source>
        <translation>La base du livre n&apos;a pas de table nommée « %1 ».</translation>
    </message>
    <message>
        <source>The section to write to is no longer in the book file %1.</source>
        <translation>La section à écrire ne se trouve plus dans le fichier du livre %1.</translation>
    </message>
    <message>
        <source>The book database is not open.</source>
        <translation>La base du livre n&apos;est pas ouverte.</translation>
    </message>
</context>
<context>
    <name>orv::Bookmarks</name>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation>Ajouter un signet à la section %1, page %2</translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation>Veuillez saisir une description pour le signet de cette section.</translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation>Il n&apos;y a plus de place pour vos signets. Supprimez-en un avec le menu SIGNETS.</translation>
    </message>
</context>
<context>
    <name>orv::CopyText</name>
    <message>
        <source>Please highlight some text first</source>
        <translation>Veuillez d&apos;abord sélectionner du texte</translation>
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
        <translation>Veuillez d&apos;abord saisir un texte à chercher.</translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation>Aucun autre paragraphe contenant votre texte n&apos;a été trouvé.</translation>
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
        <translation>Outil d&apos;étude</translation>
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
        <translation> Il n&apos;y a aucun signet à modifier/supprimer. Veuillez d&apos;abord en ajouter un.</translation>
    </message>
    <message>
        <source>Section, row %1: %2</source>
        <translation>Section, ligne %1 : %2</translation>
    </message>
    <message>
        <source>Page, row %1: %2</source>
        <translation>Page, ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1, page %2</source>
        <translation>%1, page %2</translation>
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
        <translation>Nombre d&apos;Écrits</translation>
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
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;Local Spiritual Assembly of the Zentharis of London&apos;</source>
        <translation>Veuillez saisir le nom de l&apos;Assemblée qui organise cette Fête, par ex. « Assemblée spirituelle locale des Zentharis de Londres ».</translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation>Veuillez choisir le nom de la Fête.</translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation>Combien d&apos;Écrits souhaitez-vous utiliser ? Vous pourrez le modifier plus tard si vous le souhaitez.</translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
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
        <translation>Le nom de la communauté n&apos;a pas pu être enregistré.</translation>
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
        <source>Only %n Writtings were found, while you requested %1<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation>
            <numerusform>Seulement %n Écrit a été trouvé, alors que vous en demandiez%1.<byte value="xd"/>
<byte value="xd"/>
Continuer ?</numerusform>
            <numerusform>Seulement %n Écrits ont été trouvés, alors que vous en demandiez%1.<byte value="xd"/>
<byte value="xd"/>
Continuer ?</numerusform>
        </translation>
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
    <message>
        <source>The section with the ID %1 could not be found.</source>
        <translation>La section d&apos;ID %1 est introuvable.</translation>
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
        <source>Reader&apos;s Guide</source>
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
        <source>Headers from your &apos;Query&apos; (%n displayed)</source>
        <translation>
            <numerusform>Titres de votre requête (%n affiché)</numerusform>
            <numerusform>Titres de votre requête (%n affichés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All headers from current page onward (%n displayed)</source>
        <translation>
            <numerusform>Tous les titres à partir de la page actuelle (%n affiché)</numerusform>
            <numerusform>Tous les titres à partir de la page actuelle (%n affichés)</numerusform>
        </translation>
    </message>
    <message>
        <source> Page: </source>
        <translation> Page : </translation>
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
        <translation>Requête pour n&apos;afficher que certains paragraphes</translation>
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
        <translation>Erreur à l&apos;affichage de la requête : </translation>
    </message>
    <message numerus="yes">
        <source>Query Results:<byte value="xd"/>
<byte value="xd"/>
There were %n paragraph/sections found.<byte value="xd"/>
<byte value="xd"/>
To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation>
            <numerusform>Résultat de la requête :<byte value="xd"/>
<byte value="xd"/>
%n paragraphe/section a été trouvé.<byte value="xd"/>
<byte value="xd"/>
Pour voir la liste de leurs titres, choisissez le menu AFFICHAGE puis INDEX DES TITRES.</numerusform>
            <numerusform>Résultat de la requête :<byte value="xd"/>
<byte value="xd"/>
%n paragraphes/sections ont été trouvés.<byte value="xd"/>
<byte value="xd"/>
Pour voir la liste de leurs titres, choisissez le menu AFFICHAGE puis INDEX DES TITRES.</numerusform>
        </translation>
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
        <translation>Veuillez d&apos;abord sélectionner du texte</translation>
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
        <translation>Veuillez d&apos;abord appuyer sur le bouton « Tout » pour revenir à tous les paragraphes avant d&apos;utiliser cet outil.</translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation>Cet outil n&apos;est pas disponible pendant une requête. Appuyez au besoin sur le bouton « Tout ».</translation>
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
        <translation>La note de cette section a été modifiée ailleurs (dans une autre fenêtre ou par un autre programme) après avoir été affichée ici. Rien n&apos;a été écrasé : la note contient maintenant l&apos;autre texte et, sur une ligne à part après lui, le vôtre.</translation>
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
        <translation>Votre note n&apos;a pas pu être enregistrée :</translation>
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
        <translation>La page n&apos;a pas pu être imprimée.</translation>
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
        <translation>
            <numerusform>Requête : %1, %n section. « Tout » montre de nouveau tout le livre.</numerusform>
            <numerusform>Requête : %1, %n sections. « Tout » montre de nouveau tout le livre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Query: %1, %n sections. UnQuery shows the whole book again.</source>
        <translation>
            <numerusform>Requête : %1, %n section. « Tout » montre de nouveau tout le livre.</numerusform>
            <numerusform>Requête : %1, %n sections. « Tout » montre de nouveau tout le livre.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orv::ReaderGuide</name>
    <message>
        <source>The reader&apos;s guide is not installed. It is looked for as %1 in the data folders: %2.</source>
        <translation>Le guide du lecteur n&apos;est pas installé. Il est cherché sous le nom %1 dans les dossiers de données : %2.</translation>
    </message>
</context>
</TS>
