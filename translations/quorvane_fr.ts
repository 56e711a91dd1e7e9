<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <location filename="../cli/batch.cpp" line="+25"/>
        <source> (it holds U+FEFF, an invisible byte-order mark)</source>
        <translation> (il contient U+FEFF, une marque d’ordre des octets invisible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (it holds characters that do not show)</source>
        <translation> (il contient des caractères invisibles)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the column “%1” appears twice in the header row</source>
        <translation>la colonne «&#xa0;%1&#xa0;» apparaît deux fois dans la ligne d’en-tête</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the column “%1” names no field of a button%2</source>
        <translation>la colonne «&#xa0;%1&#xa0;» ne désigne aucun champ d’un bouton%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header row has no column “%1” to name the files after</source>
        <translation>la ligne d’en-tête n’a pas de colonne «&#xa0;%1&#xa0;» pour nommer les fichiers</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 holds a line break, which no button file can hold</source>
        <translation>%1 contient un saut de ligne, qu’aucun fichier de bouton ne peut contenir</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type “%1” is none of one, cart, sub</source>
        <translation>type «&#xa0;%1&#xa0;» n’est ni one, ni cart, ni sub</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 gives no file name</source>
        <translation>%1 ne donne aucun nom de fichier</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../cli/batchrun.cpp" line="+50"/>
        <source>standard input</source>
        <translation>l’entrée standard</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file has no header row</source>
        <translation>le fichier n’a pas de ligne d’en-tête</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1; skipped</source>
        <translation>%1&#xa0;; ignorée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its file %1 is, on this folder&apos;s file system, the file of row %2, which was written</source>
        <translation>son fichier %1 est, sur le système de fichiers de ce dossier, celui de la ligne %2, qui a été écrit</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+135"/>
        <source>could not save the file %1: %2</source>
        <translation>impossible d’enregistrer le fichier %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-128"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>le lot s’est arrêté&#xa0;: %1 fichier écrit&#xa0;; la ligne %2 et les suivantes n’ont pas été écrites</numerusform>
            <numerusform>le lot s’est arrêté&#xa0;: %1 fichiers écrits&#xa0;; la ligne %2 et les suivantes n’ont pas été écrites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>le lot s’est arrêté&#xa0;: %1 fichier écrit, mais une coupure de courant peut encore l’annuler</numerusform>
            <numerusform>le lot s’est arrêté&#xa0;: %1 fichiers écrits, mais une coupure de courant peut encore les annuler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 checked: %3 with findings, %4 skipped</source>
        <translation>%1&#xa0;: %2 vérifiées&#xa0;: %3 avec des constats, %4 ignorées</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2: %3, %4</source>
        <translation>%1&#xa0;: %2&#xa0;: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 file(s) written</source>
        <translation>
            <numerusform>%1 fichier écrit</numerusform>
            <numerusform>%1 fichiers écrits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 ligne ignorée</numerusform>
            <numerusform>%1 lignes ignorées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, the rows from %2 on not written</source>
        <translation>%1, les lignes à partir de %2 non écrites</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Checking %1</source>
        <translation>Vérification de %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the required field %1 is empty</source>
        <translation>le champ obligatoire %1 est vide</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1&#xa0;: %2 fichier temporaire laissé par une exécution interrompue a été supprimé</numerusform>
            <numerusform>%1&#xa0;: %2 fichiers temporaires laissés par une exécution interrompue ont été supprimés</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: left as it is: its mark does not show that it is a batch&apos;s own folder; remove it yourself once no batch writes into %2</source>
        <translation>%1&#xa0;: laissé tel quel&#xa0;: sa marque ne montre pas qu’il s’agit d’un dossier propre à un lot&#xa0;; supprimez-le vous-même quand plus aucun lot n’écrit dans %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Writing button code files</source>
        <translation>Écriture des fichiers de code de bouton</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <location filename="../platform/batch/batchwriter.cpp" line="+42"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+113"/>
        <source>“%1” is not a name for a file in the folder</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nom de fichier possible dans le dossier</translation>
    </message>
    <message>
        <location filename="../platform/batch/posix/batchstate.cpp" line="+87"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 bytes)</source>
        <translation>le nom est plus long que ne le permet le système de fichiers du dossier (%1 octets)</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+123"/>
        <source>a folder has that name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file has that name, and is left as it is</source>
        <translation>quelque chose qui n’est pas un fichier ordinaire porte ce nom, et reste tel quel</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+6"/>
        <source>the folder&apos;s file system takes its name for the name of another file</source>
        <translation>le système de fichiers du dossier confond son nom avec celui d’un autre fichier</translation>
    </message>
    <message>
        <location filename="../platform/batch/windows/batchstate.cpp" line="-125"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 characters)</source>
        <translation>le nom est plus long que ne le permet le système de fichiers du dossier (%1 caractères)</translation>
    </message>
</context>
<context>
    <name>ButtonCheck</name>
    <message>
        <location filename="../core/buttoncheck.cpp" line="+47"/>
        <source>“%1”</source>
        <extracomment>A value in quotation marks, as the language writes them.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 holds a NUL character, which ends the text early for many programs</source>
        <translation>%1 contient un caractère NUL, qui termine le texte trop tôt pour de nombreux programmes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds U+FFFD, the mark of bytes in the button file that were not valid text</source>
        <translation>%1 contient U+FFFD, la marque d’octets du fichier de bouton qui n’étaient pas du texte valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the placeholder %1 is still in place</source>
        <translation>l’indication %1 est toujours en place</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a whole number</source>
        <translation>%1 n’est pas un nombre entier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is none of D, W, M, Y</source>
        <translation>%1 n’est ni D, ni W, ni M, ni Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds “&amp;”, which a button movie takes for the start of the next variable</source>
        <translation>%1 contient «&#xa0;&amp;&#xa0;», qu’une animation de bouton prend pour le début de la variable suivante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “=”, which a button movie takes for the end of a variable&apos;s name</source>
        <translation>%1 contient «&#xa0;=&#xa0;», qu’une animation de bouton prend pour la fin du nom d’une variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “%”, which a button movie takes for the start of an escape</source>
        <translation>%1 contient «&#xa0;%&#xa0;», qu’une animation de bouton prend pour le début d’une séquence d’échappement</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>required, but empty</source>
        <translation>obligatoire, mais vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty, but %1 is %2</source>
        <translation>vide, alors que %1 vaut %2</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../cli/commands.cpp" line="+52"/>
        <source>the required field %1 is empty; nothing was written</source>
        <translation>le champ obligatoire %1 est vide&#xa0;; rien n’a été écrit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the button code</source>
        <translation>le code du bouton</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>%1; nothing was written</source>
        <translation>%1&#xa0;; rien n’a été écrit</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <location filename="../cli/csvreader.cpp" line="+177"/>
        <source>the file is not UTF-8 text</source>
        <translation>le fichier n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the row is longer than 1,048,576 characters</source>
        <translation>la ligne dépasse 1 048 576 caractères</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the row has more than %1 fields</source>
        <translation>la ligne a plus de %1 champs</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a quote inside a field that does not begin with one</source>
        <translation>un guillemet dans un champ qui ne commence pas par un guillemet</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>text after the closing quote of a field</source>
        <translation>du texte après le guillemet fermant d’un champ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 fields, but the header row has %2</source>
        <translation>%1 champs, mais la ligne d’en-tête en a %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/errorreport.cpp" line="+35"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../ui/failure.cpp" line="+18"/>
        <source>An unexpected error stopped the command.</source>
        <translation>Une erreur inattendue a interrompu la commande.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../platform/files/fileerror.cpp" line="+58"/>
        <source>Could not read the file “%1”: %2.</source>
        <translation>Impossible de lire le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not read standard input: %1.</source>
        <translation>Impossible de lire l’entrée standard&#xa0;: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the file “%1”: %2.</source>
        <translation>Impossible d’enregistrer le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the files in the folder “%1”: %2.</source>
        <translation>Impossible d’enregistrer les fichiers dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not write into the folder “%1”: %2.</source>
        <translation>Impossible d’écrire dans le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not make the folder “%1”: %2.</source>
        <translation>Impossible de créer le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find the folder “%1”: %2.</source>
        <translation>Impossible de trouver le dossier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open “%1”: %2.</source>
        <translation>Impossible d’ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep the fingerprints of the rows&apos; file names in “%1”: %2.</source>
        <translation>Impossible de conserver les empreintes des noms de fichiers des lignes dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep what the check found in “%1”: %2.</source>
        <translation>Impossible de conserver les constats de la vérification dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file “%1” was saved, but a power loss may still undo it: %2.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été enregistré, mais une coupure de courant peut encore l’annuler&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../platform/files/posix/filewriter.cpp" line="+108"/>
        <source>nothing is reading from it</source>
        <translation>rien n’y lit</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../platform/files/folders.cpp" line="+39"/>
        <source>the working folder no longer exists (%1)</source>
        <translation>le dossier de travail n’existe plus (%1)</translation>
    </message>
</context>
<context>
    <name>HeldFiles</name>
    <message>
        <location filename="../platform/native/windows/heldfiles.cpp" line="+42"/>
        <source>another program has it open, and Windows replaces no open file (%1)</source>
        <translation>un autre programme l’a ouvert, et Windows ne remplace aucun fichier ouvert (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../ui/listwords.cpp" line="+11"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Currency</source>
        <translation>Choisir la devise</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
</context>
<context>
    <name>NameClashes</name>
    <message>
        <location filename="../cli/nameclashes.cpp" line="+145"/>
        <source>its file %1 is also the file of row %2 on this folder&apos;s file system, which does not tell letter case apart</source>
        <translation>son fichier %1 est aussi celui de la ligne %2 sur le système de fichiers de ce dossier, qui ne distingue pas les majuscules des minuscules</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file %1 is also the file of row %2</source>
        <translation>son fichier %1 est aussi celui de la ligne %2</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <location filename="../platform/native/windows/nativefile.cpp" line="+72"/>
        <source>Windows error %1</source>
        <translation>Erreur Windows %1</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <location filename="../platform/documents/posix/opendocument.cpp" line="+80"/>
        <source>the library is missing</source>
        <translation>la bibliothèque est absente</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the desktop&apos;s library for opening documents (GIO) could not be loaded: %1</source>
        <translation>la bibliothèque du bureau qui ouvre les documents (GIO) n’a pas pu être chargée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no application is set up to open files of its type, %1 (%2)</source>
        <translation>aucune application n’est configurée pour ouvrir les fichiers de ce type, %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../platform/documents/windows/opendocument.cpp" line="+142"/>
        <source>%1 could not be started: %2</source>
        <translation>%1 n’a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../platform/documents/windows/opendocument.cpp" line="-13"/>
        <source>no application is set up to open files of its type, %1</source>
        <translation>aucune application n’est configurée pour ouvrir les fichiers de ce type, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>files without an extension</source>
        <translation>fichiers sans extension</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The application</source>
        <translation>L’application</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../cli/options.cpp" line="+27"/>
        <source>Usage: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
  or:  quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
  or:  quorvane-code --check [--stop TEXT] BUTTON.vok
  or:  quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                     [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</source>
        <extracomment>The command&apos;s forms: only &quot;Usage:&quot; and &quot;or:&quot; are words to translate; the rest is the command as it is typed.</extracomment>
        <translation>Usage&#xa0;: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
   ou&#xa0;: quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
   ou&#xa0;: quorvane-code --check [--stop TEXT] BUTTON.vok
   ou&#xa0;: quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard input), whose header row names the fields that the rows set (the names of the button settings, and type: one, cart or sub), every other field coming from the template. With --check, it lists what would make a broken button, and writes nothing; with --out-dir it also finds the names that the folder&apos;s file system would take for one (where it does not tell letter case apart), which otherwise only a batch that writes finds.</source>
        <translation>Écrit le code de bouton de fichiers de bouton Quorvane&#xa0;: pour un bouton, les octets qu’écrit «&#xa0;Générer le bouton&#xa0;» après le chargement de BUTTON.vok&#xa0;; avec --batch, un fichier de code de bouton par ligne de PRODUCTS.csv (- pour l’entrée standard), dont la ligne d’en-tête nomme les champs que fixent les lignes (les noms des réglages du bouton, et type&#xa0;: one, cart ou sub), chaque autre champ venant du modèle. Avec --check, il liste ce qui donnerait un bouton défectueux, et n’écrit rien&#xa0;; avec --out-dir, il trouve aussi les noms que le système de fichiers du dossier prendrait pour un seul (là où il ne distingue pas les majuscules des minuscules), ce que seul un lot qui écrit trouverait sinon.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Messages name the file and the row (or the button file&apos;s line) they are about, as in &quot;quorvane-code: products.csv:12: ...&quot;. On a terminal a long batch shows its progress, and every batch ends with a summary line.</source>
        <translation>Les messages nomment le fichier et la ligne (ou la ligne du fichier de bouton) qu’ils concernent, comme dans &quot;quorvane-code: products.csv:12: ...&quot;. Sur un terminal, un long lot affiche sa progression, et chaque lot se termine par une ligne de résumé.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to 1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable by one sync each; a link there is replaced, never followed.</source>
        <translation>Un fichier de bouton est lu jusqu’à 1 Mio avant la fin de sa ligne 27&#xa0;; une ligne CSV peut contenir jusqu’à 1 048 576 caractères et 1024 champs. Un lot n’écrit que dans DIR, par groupes rendus durables par une synchronisation chacun&#xa0;; un lien qui s’y trouve est remplacé, jamais suivi.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>everything was written (or a check found nothing)</source>
        <translation>tout a été écrit (ou une vérification n’a rien trouvé)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check found something, or a row was skipped</source>
        <translation>une vérification a trouvé quelque chose, ou une ligne a été ignorée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing was written: usage or file errors</source>
        <translation>rien n’a été écrit&#xa0;: erreurs d’usage ou de fichier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a batch stopped after writing some of its files, or the files were written but their last sync failed: a power loss may still undo them</source>
        <translation>un lot s’est arrêté après avoir écrit une partie de ses fichiers, ou les fichiers ont été écrits mais leur dernière synchronisation a échoué&#xa0;: une coupure de courant peut encore les annuler</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status:</source>
        <translation>Code de sortie&#xa0;:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes the button code of mug.vok to mug.txt.</source>
        <translation>Écrit le code de bouton de mug.vok dans mug.txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes one button code file per row of products.csv into buttons/.</source>
        <translation>Écrit un fichier de code de bouton par ligne de products.csv dans buttons/.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists, row by row, what would make a broken button; writes nothing.</source>
        <translation>Liste, ligne par ligne, ce qui donnerait un bouton défectueux&#xa0;; n’écrit rien.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try &apos;quorvane-code --help&apos;.</source>
        <translation>Essayez «&#xa0;quorvane-code --help&#xa0;».</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the button code to OUT, not to standard output (- is standard output).</source>
        <translation>Écrire le code de bouton dans OUT plutôt que sur la sortie standard (- désigne la sortie standard).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text of stop, which button files do not hold (default: Select).</source>
        <translation>Le texte de stop, que les fichiers de bouton ne contiennent pas (par défaut&#xa0;: Select).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make one button per row of the CSV file PRODUCTS.csv (- for standard input).</source>
        <translation>Créer un bouton par ligne du fichier CSV PRODUCTS.csv (- pour l’entrée standard).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file that a batch&apos;s rows start from.</source>
        <translation>Le fichier de bouton dont partent les lignes d’un lot.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder for a batch&apos;s button code files; with --check, the folder to check names for.</source>
        <translation>Le dossier des fichiers de code de bouton d’un lot&#xa0;; avec --check, le dossier pour lequel vérifier les noms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The column that names a batch&apos;s files (default: Product_ID).</source>
        <translation>La colonne qui nomme les fichiers d’un lot (par défaut&#xa0;: Product_ID).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List what would make a broken button; write nothing.</source>
        <translation>Lister ce qui donnerait un bouton défectueux&#xa0;; ne rien écrire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tell nothing but errors and findings.</source>
        <translation>N’afficher que les erreurs et les constats.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End a batch with its summary even where standard error is no terminal.</source>
        <translation>Terminer un lot par son résumé même si la sortie d’erreur n’est pas un terminal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file of a single button.</source>
        <translation>Le fichier de bouton d’un bouton unique.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 needs a value (- is standard output)</source>
        <translation>--%1 a besoin d’une valeur (- désigne la sortie standard)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 needs a value</source>
        <translation>--%1 a besoin d’une valeur</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--quiet and --verbose ask for opposite things</source>
        <translation>--quiet et --verbose demandent des choses opposées</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a batch takes no BUTTON.vok; its template is --template</source>
        <translation>un lot ne prend pas de BUTTON.vok&#xa0;; son modèle est --template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --template BUTTON.vok</source>
        <translation>un lot a besoin de --template BUTTON.vok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --out-dir DIR</source>
        <translation>un lot a besoin de --out-dir DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch writes into --out-dir, not -o</source>
        <translation>un lot écrit dans --out-dir, pas -o</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--template, --out-dir and --name-column belong to --batch</source>
        <translation>--template, --out-dir et --name-column vont avec --batch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no button file given</source>
        <translation>aucun fichier de bouton indiqué</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one button file at a time</source>
        <translation>un fichier de bouton à la fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check writes nothing, so it takes no -o</source>
        <translation>--check n’écrit rien, il ne prend donc pas -o</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../cli/progress.cpp" line="+65"/>
        <source>, done.</source>
        <translation>, terminé.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, stopped.</source>
        <translation>, interrompu.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 ligne</numerusform>
            <numerusform>%1 lignes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <location filename="../platform/files/readablefile.cpp" line="+33"/>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>RereadableFile</name>
    <message>
        <location filename="../platform/files/rereadablefile.cpp" line="+62"/>
        <location line="+26"/>
        <source>no temporary copy can be kept: %1</source>
        <translation>aucune copie temporaire ne peut être conservée&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SectionRules</name>
    <message>
        <location filename="../core/sectionrules.cpp" line="+26"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Subscription Period</source>
        <translation>Période d’abonnement</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+5"/>
        <source>Trial Period</source>
        <translation>Période d’essai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Trial Period</source>
        <translation>Deuxième période d’essai</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <location filename="../cli/standardoutput.cpp" line="+26"/>
        <source>the write failed</source>
        <translation>l’écriture a échoué</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>could not write %1 to standard output: %2</source>
        <translation>impossible d’écrire %1 sur la sortie standard&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>could not write to standard output: %1</source>
        <translation>impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+24"/>
        <source>Try &apos;quorvane --help&apos;.</source>
        <translation>Essayez «&#xa0;quorvane --help&#xa0;».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Defines payment buttons for a web shop and writes their button code. Given a button file, starts with it loaded, as File &gt; Load loads it.</source>
        <translation>Définit des boutons de paiement pour une boutique en ligne et écrit leur code de bouton. Avec un fichier de bouton, démarre en le chargeant, comme le fait Fichier &gt; Charger.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A button file to start with.</source>
        <translation>Un fichier de bouton à ouvrir au démarrage.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: quorvane [options] [BUTTON.vok]</source>
        <extracomment>Only &quot;Usage:&quot; and &quot;options&quot; are words to translate.</extracomment>
        <translation>Usage&#xa0;: quorvane [options] [BUTTON.vok]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>one button file at a time</source>
        <translation>un fichier de bouton à la fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an empty file name names no file</source>
        <translation>un nom de fichier vide ne désigne aucun fichier</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <location filename="../platform/files/textreader.cpp" line="+146"/>
        <source>it holds more than 1 MiB before the end of line %1</source>
        <translation>il contient plus de 1 Mio avant la fin de la ligne %1</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <location filename="../platform/native/windows/windowspaths.cpp" line="+23"/>
        <source>a file needs a name</source>
        <translation>un fichier a besoin d’un nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow control characters in a name</source>
        <translation>Windows n’accepte pas de caractères de contrôle dans un nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows does not allow “%1” in a name</source>
        <translation>Windows n’accepte pas «&#xa0;%1&#xa0;» dans un nom</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow a name that ends in a dot or a blank</source>
        <translation>Windows n’accepte pas un nom qui finit par un point ou une espace</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows keeps the name “%1” for a device</source>
        <translation>Windows réserve le nom «&#xa0;%1&#xa0;» à un périphérique</translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message>
        <location filename="../ui/buttoncodewindow.cpp" line="+43"/>
        <source>Button Code</source>
        <translation>Code du bouton</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Lines that Generate Button writes:</source>
        <translation>&amp;Lignes qu’écrit «&#xa0;Générer le bouton&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What the check finds:</source>
        <translation>Ce que trouve la &amp;vérification&#xa0;:</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Product Name, Price&quot;.</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Generate Button writes nothing while %1 is empty.</source>
        <translation>
            <numerusform>«&#xa0;Générer le bouton&#xa0;» n’écrit rien tant que %1 est vide.</numerusform>
            <numerusform>«&#xa0;Générer le bouton&#xa0;» n’écrit rien tant que %1 sont vides.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing: the button is sound.</source>
        <translation>Rien&#xa0;: le bouton est correct.</translation>
    </message>
</context>
<context>
    <name>test::Form1</name>
    <message>
        <location filename="../ui/form1_components.cpp" line="+60"/>
        <source>Quorvane Version %1</source>
        <translation>Quorvane version %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type of Button</source>
        <translation>Type de bouton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Site Information</source>
        <translation>Informations sur votre site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Policies</source>
        <translation>Vos conditions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription Information</source>
        <translation>Informations d’abonnement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Step</source>
        <translation>Dernière étape</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Subscription Period</source>
        <translation>Période d’abonnement</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Item</source>
        <translation>Un article</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cart</source>
        <translation>Panier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Name:</source>
        <translation>Nom du produit&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID:</source>
        <translation>Réf. du produit&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>Price:</source>
        <translation>Prix&#xa0;:</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Amount of Tax:</source>
        <translation>Montant de la taxe&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency:</source>
        <translation>Devise&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to be able to sell more than one to a customer?</source>
        <translation>Voulez-vous pouvoir vendre plus d’un exemplaire à un client&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Address: </source>
        <translation>Adresse e-mail&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful Purchase URL: </source>
        <translation>URL après achat réussi&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled Purchase URL:</source>
        <translation>URL après achat annulé&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Style:</source>
        <translation>Style de page&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to collect shipping Addresses?</source>
        <translation>Voulez-vous recueillir les adresses de livraison&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to allow your customers to include a note?</source>
        <translation>Voulez-vous permettre à vos clients d’ajouter une note&#xa0;?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How many trial periods do you want to offer in addition to the main subscription?</source>
        <translation>Combien de périodes d’essai voulez-vous proposer en plus de l’abonnement principal&#xa0;?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want a recurring payment?</source>
        <translation>Voulez-vous un paiement récurrent&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If payment fails, should Tallyx try the charge again?</source>
        <translation>Si le paiement échoue, Tallyx doit-il réessayer le prélèvement&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Should payment stop after set time?</source>
        <translation>Le paiement doit-il s’arrêter après une durée fixée&#xa0;?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Using same frequency, how long?</source>
        <translation>À la même fréquence, pendant combien de temps&#xa0;?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duration: </source>
        <translation>Durée&#xa0;: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days, Weeks, Years</source>
        <translation>Jours, semaines, années</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate Button</source>
        <translation>Générer le bouton</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Button Code</source>
        <translation>Code du &amp;bouton</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Button Code</source>
        <translation>Enregistrer le code du bouton</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Tallyx Button</source>
        <translation>Ouvrir un bouton Tallyx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tallyx Button(*.vok)</source>
        <translation>Bouton Tallyx (*.vok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tallyx Buttons (*.vok)</source>
        <translation>Boutons Tallyx (*.vok)</translation>
    </message>
</context>
<context>
    <name>test::about</name>
    <message>
        <location filename="../ui/about.cpp" line="+22"/>
        <source>about</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Quorvane developers. MIT License.</source>
        <translation>Copyright © 2026 Les développeurs de Quorvane. Licence MIT.</translation>
    </message>
</context>
</TS>
