<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <location filename="../cli/batch.cpp" line="+25"/>
        <source> (it holds U+FEFF, an invisible byte-order mark)</source>
        <translation> (contiene U+FEFF, una marca de orden de bytes invisible)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (it holds characters that do not show)</source>
        <translation> (contiene caracteres que no se ven)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the column “%1” appears twice in the header row</source>
        <translation>la columna «%1» aparece dos veces en la fila de encabezado</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the column “%1” names no field of a button%2</source>
        <translation>la columna «%1» no nombra ningún campo de un botón%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header row has no column “%1” to name the files after</source>
        <translation>la fila de encabezado no tiene ninguna columna «%1» para dar nombre a los archivos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 holds a line break, which no button file can hold</source>
        <translation>%1 contiene un salto de línea, que ningún archivo de botón puede contener</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type “%1” is none of one, cart, sub</source>
        <translation>type «%1» no es ninguno de one, cart, sub</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 gives no file name</source>
        <translation>%1 no da ningún nombre de archivo</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../cli/batchrun.cpp" line="+50"/>
        <source>standard input</source>
        <translation>la entrada estándar</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file has no header row</source>
        <translation>el archivo no tiene fila de encabezado</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1; skipped</source>
        <translation>%1; omitida</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its file %1 is, on this folder&apos;s file system, the file of row %2, which was written</source>
        <translation>su archivo %1 es, en el sistema de archivos de esta carpeta, el de la fila %2, que ya se escribió</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+135"/>
        <source>could not save the file %1: %2</source>
        <translation>no se pudo guardar el archivo %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-128"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>el lote se detuvo: %1 archivo escrito; la fila %2 y las siguientes no se escribieron</numerusform>
            <numerusform>el lote se detuvo: %1 archivos escritos; la fila %2 y las siguientes no se escribieron</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>el lote se detuvo: %1 archivo escrito, pero un corte de luz todavía puede deshacerlo</numerusform>
            <numerusform>el lote se detuvo: %1 archivos escritos, pero un corte de luz todavía puede deshacerlos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 fila</numerusform>
            <numerusform>%1 filas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 checked: %3 with findings, %4 skipped</source>
        <translation>%1: %2 comprobadas: %3 con hallazgos, %4 omitidas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2: %3, %4</source>
        <translation>%1: %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 file(s) written</source>
        <translation>
            <numerusform>%1 archivo escrito</numerusform>
            <numerusform>%1 archivos escritos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 fila omitida</numerusform>
            <numerusform>%1 filas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, the rows from %2 on not written</source>
        <translation>%1, las filas desde la %2 sin escribir</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Checking %1</source>
        <translation>Comprobando %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the required field %1 is empty</source>
        <translation>el campo obligatorio %1 está vacío</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Reading %1</source>
        <translation>Leyendo %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1: se eliminó %2 archivo temporal que había dejado una ejecución interrumpida</numerusform>
            <numerusform>%1: se eliminaron %2 archivos temporales que había dejado una ejecución interrumpida</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: left as it is: its mark does not show that it is a batch&apos;s own folder; remove it yourself once no batch writes into %2</source>
        <translation>%1: se deja como está: su marca no indica que sea una carpeta propia de un lote; elimínela usted mismo cuando ningún lote escriba en %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Writing button code files</source>
        <translation>Escribiendo archivos de código de botón</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <location filename="../platform/batch/batchwriter.cpp" line="+42"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+113"/>
        <source>“%1” is not a name for a file in the folder</source>
        <translation>«%1» no es un nombre válido para un archivo de la carpeta</translation>
    </message>
    <message>
        <location filename="../platform/batch/posix/batchstate.cpp" line="+87"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 bytes)</source>
        <translation>el nombre es más largo de lo que permite el sistema de archivos de la carpeta (%1 bytes)</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+123"/>
        <source>a folder has that name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file has that name, and is left as it is</source>
        <translation>algo que no es un archivo normal tiene ese nombre, y se deja como está</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+6"/>
        <source>the folder&apos;s file system takes its name for the name of another file</source>
        <translation>el sistema de archivos de la carpeta toma su nombre por el de otro archivo</translation>
    </message>
    <message>
        <location filename="../platform/batch/windows/batchstate.cpp" line="-125"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 characters)</source>
        <translation>el nombre es más largo de lo que permite el sistema de archivos de la carpeta (%1 caracteres)</translation>
    </message>
</context>
<context>
    <name>ButtonCheck</name>
    <message>
        <location filename="../core/buttoncheck.cpp" line="+47"/>
        <source>“%1”</source>
        <extracomment>A value in quotation marks, as the language writes them.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 holds a NUL character, which ends the text early for many programs</source>
        <translation>%1 contiene un carácter NUL, que para muchos programas termina el texto antes de tiempo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds U+FFFD, the mark of bytes in the button file that were not valid text</source>
        <translation>%1 contiene U+FFFD, la marca de bytes del archivo de botón que no eran texto válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the placeholder %1 is still in place</source>
        <translation>el texto provisional %1 sigue en su lugar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a number</source>
        <translation>%1 no es un número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a whole number</source>
        <translation>%1 no es un número entero</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is none of D, W, M, Y</source>
        <translation>%1 no es ninguno de D, W, M, Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds “&amp;”, which a button movie takes for the start of the next variable</source>
        <translation>%1 contiene «&amp;», que una animación de botón toma por el comienzo de la variable siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “=”, which a button movie takes for the end of a variable&apos;s name</source>
        <translation>%1 contiene «=», que una animación de botón toma por el final del nombre de una variable</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “%”, which a button movie takes for the start of an escape</source>
        <translation>%1 contiene «%», que una animación de botón toma por el comienzo de una secuencia de escape</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>required, but empty</source>
        <translation>obligatorio, pero vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty, but %1 is %2</source>
        <translation>vacío, aunque %1 es %2</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../cli/commands.cpp" line="+52"/>
        <source>the required field %1 is empty; nothing was written</source>
        <translation>el campo obligatorio %1 está vacío; no se escribió nada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the button code</source>
        <translation>el código del botón</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>%1; nothing was written</source>
        <translation>%1; no se escribió nada</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <location filename="../cli/csvreader.cpp" line="+177"/>
        <source>the file is not UTF-8 text</source>
        <translation>el archivo no es texto UTF-8</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the row is longer than 1,048,576 characters</source>
        <translation>la fila tiene más de 1.048.576 caracteres</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the row has more than %1 fields</source>
        <translation>la fila tiene más de %1 campos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a quote inside a field that does not begin with one</source>
        <translation>unas comillas dentro de un campo que no empieza con ellas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>text after the closing quote of a field</source>
        <translation>texto después de las comillas de cierre de un campo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 fields, but the header row has %2</source>
        <translation>%1 campos, pero la fila de encabezado tiene %2</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/errorreport.cpp" line="+35"/>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../ui/failure.cpp" line="+18"/>
        <source>An unexpected error stopped the command.</source>
        <translation>Un error inesperado detuvo el comando.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../platform/files/fileerror.cpp" line="+58"/>
        <source>Could not read the file “%1”: %2.</source>
        <translation>No se pudo leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not read standard input: %1.</source>
        <translation>No se pudo leer la entrada estándar: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the file “%1”: %2.</source>
        <translation>No se pudo guardar el archivo «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the files in the folder “%1”: %2.</source>
        <translation>No se pudieron guardar los archivos en la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not write into the folder “%1”: %2.</source>
        <translation>No se pudo escribir en la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not make the folder “%1”: %2.</source>
        <translation>No se pudo crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find the folder “%1”: %2.</source>
        <translation>No se encontró la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open “%1”: %2.</source>
        <translation>No se pudo abrir «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep the fingerprints of the rows&apos; file names in “%1”: %2.</source>
        <translation>No se pudieron guardar las huellas de los nombres de archivo de las filas en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep what the check found in “%1”: %2.</source>
        <translation>No se pudieron guardar los hallazgos de la comprobación en «%1»: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file “%1” was saved, but a power loss may still undo it: %2.</source>
        <translation>El archivo «%1» se guardó, pero un corte de luz todavía puede deshacerlo: %2.</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../platform/files/posix/filewriter.cpp" line="+108"/>
        <source>nothing is reading from it</source>
        <translation>nada está leyendo de él</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../platform/files/folders.cpp" line="+39"/>
        <source>the working folder no longer exists (%1)</source>
        <translation>la carpeta de trabajo ya no existe (%1)</translation>
    </message>
</context>
<context>
    <name>HeldFiles</name>
    <message>
        <location filename="../platform/native/windows/heldfiles.cpp" line="+42"/>
        <source>another program has it open, and Windows replaces no open file (%1)</source>
        <translation>otro programa lo tiene abierto, y Windows no reemplaza ningún archivo abierto (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../ui/listwords.cpp" line="+11"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Currency</source>
        <translation>Elegir moneda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
</context>
<context>
    <name>NameClashes</name>
    <message>
        <location filename="../cli/nameclashes.cpp" line="+145"/>
        <source>its file %1 is also the file of row %2 on this folder&apos;s file system, which does not tell letter case apart</source>
        <translation>su archivo %1 es también el de la fila %2 en el sistema de archivos de esta carpeta, que no distingue mayúsculas de minúsculas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file %1 is also the file of row %2</source>
        <translation>su archivo %1 es también el de la fila %2</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <location filename="../platform/native/windows/nativefile.cpp" line="+72"/>
        <source>Windows error %1</source>
        <translation>Error de Windows %1</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <location filename="../platform/documents/posix/opendocument.cpp" line="+80"/>
        <source>the library is missing</source>
        <translation>falta la biblioteca</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the desktop&apos;s library for opening documents (GIO) could not be loaded: %1</source>
        <translation>no se pudo cargar la biblioteca del escritorio para abrir documentos (GIO): %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no application is set up to open files of its type, %1 (%2)</source>
        <translation>no hay ninguna aplicación configurada para abrir archivos de su tipo, %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../platform/documents/windows/opendocument.cpp" line="+142"/>
        <source>%1 could not be started: %2</source>
        <translation>no se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/documents/windows/opendocument.cpp" line="-13"/>
        <source>no application is set up to open files of its type, %1</source>
        <translation>no hay ninguna aplicación configurada para abrir archivos de su tipo, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>files without an extension</source>
        <translation>archivos sin extensión</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The application</source>
        <translation>La aplicación</translation>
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
        <translation>Uso: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
  o: quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                   [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
  o: quorvane-code --check [--stop TEXT] BUTTON.vok
  o: quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                   [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard input), whose header row names the fields that the rows set (the names of the button settings, and type: one, cart or sub), every other field coming from the template. With --check, it lists what would make a broken button, and writes nothing; with --out-dir it also finds the names that the folder&apos;s file system would take for one (where it does not tell letter case apart), which otherwise only a batch that writes finds.</source>
        <translation>Escribe el código de botón de archivos de botón de Quorvane: para un botón, los bytes que «Generar botón» escribe tras cargar BUTTON.vok; con --batch, un archivo de código de botón por fila de PRODUCTS.csv (- para la entrada estándar), cuya fila de encabezado nombra los campos que fijan las filas (los nombres de los ajustes del botón, y type: one, cart o sub); los demás campos vienen de la plantilla. Con --check, enumera lo que daría un botón defectuoso y no escribe nada; con --out-dir también encuentra los nombres que el sistema de archivos de la carpeta tomaría por uno solo (donde no distingue mayúsculas de minúsculas), algo que de otro modo solo encuentra un lote que escribe.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Messages name the file and the row (or the button file&apos;s line) they are about, as in &quot;quorvane-code: products.csv:12: ...&quot;. On a terminal a long batch shows its progress, and every batch ends with a summary line.</source>
        <translation>Los mensajes nombran el archivo y la fila (o la línea del archivo de botón) a los que se refieren, como en &quot;quorvane-code: products.csv:12: ...&quot;. En una terminal, un lote largo muestra su progreso, y cada lote termina con una línea de resumen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to 1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable by one sync each; a link there is replaced, never followed.</source>
        <translation>Un archivo de botón se lee hasta 1 MiB antes del final de su línea 27; una fila CSV puede tener hasta 1.048.576 caracteres y 1024 campos. Un lote solo escribe dentro de DIR, en grupos que una sincronización hace duraderos cada uno; un enlace allí se reemplaza, nunca se sigue.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>everything was written (or a check found nothing)</source>
        <translation>se escribió todo (o una comprobación no encontró nada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check found something, or a row was skipped</source>
        <translation>una comprobación encontró algo, o se omitió una fila</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing was written: usage or file errors</source>
        <translation>no se escribió nada: errores de uso o de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a batch stopped after writing some of its files, or the files were written but their last sync failed: a power loss may still undo them</source>
        <translation>un lote se detuvo tras escribir parte de sus archivos, o los archivos se escribieron pero su última sincronización falló: un corte de luz todavía puede deshacerlos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status:</source>
        <translation>Estado de salida:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes the button code of mug.vok to mug.txt.</source>
        <translation>Escribe el código de botón de mug.vok en mug.txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes one button code file per row of products.csv into buttons/.</source>
        <translation>Escribe un archivo de código de botón por fila de products.csv en buttons/.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists, row by row, what would make a broken button; writes nothing.</source>
        <translation>Enumera, fila por fila, lo que daría un botón defectuoso; no escribe nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try &apos;quorvane-code --help&apos;.</source>
        <translation>Pruebe &apos;quorvane-code --help&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the button code to OUT, not to standard output (- is standard output).</source>
        <translation>Escribir el código de botón en OUT, no en la salida estándar (- es la salida estándar).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text of stop, which button files do not hold (default: Select).</source>
        <translation>El texto de stop, que los archivos de botón no contienen (predeterminado: Select).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make one button per row of the CSV file PRODUCTS.csv (- for standard input).</source>
        <translation>Crear un botón por fila del archivo CSV PRODUCTS.csv (- para la entrada estándar).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file that a batch&apos;s rows start from.</source>
        <translation>El archivo de botón del que parten las filas de un lote.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder for a batch&apos;s button code files; with --check, the folder to check names for.</source>
        <translation>La carpeta para los archivos de código de botón de un lote; con --check, la carpeta para la que comprobar los nombres.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The column that names a batch&apos;s files (default: Product_ID).</source>
        <translation>La columna que da nombre a los archivos de un lote (predeterminada: Product_ID).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List what would make a broken button; write nothing.</source>
        <translation>Enumerar lo que daría un botón defectuoso; no escribir nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tell nothing but errors and findings.</source>
        <translation>No informar más que de errores y hallazgos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End a batch with its summary even where standard error is no terminal.</source>
        <translation>Terminar un lote con su resumen aunque la salida de errores no sea una terminal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file of a single button.</source>
        <translation>El archivo de botón de un solo botón.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the version</source>
        <translation>la versión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 needs a value (- is standard output)</source>
        <translation>--%1 necesita un valor (- es la salida estándar)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 needs a value</source>
        <translation>--%1 necesita un valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--quiet and --verbose ask for opposite things</source>
        <translation>--quiet y --verbose piden cosas opuestas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a batch takes no BUTTON.vok; its template is --template</source>
        <translation>un lote no admite BUTTON.vok; su plantilla es --template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --template BUTTON.vok</source>
        <translation>un lote necesita --template BUTTON.vok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --out-dir DIR</source>
        <translation>un lote necesita --out-dir DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch writes into --out-dir, not -o</source>
        <translation>un lote escribe en --out-dir, no en -o</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--template, --out-dir and --name-column belong to --batch</source>
        <translation>--template, --out-dir y --name-column van con --batch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no button file given</source>
        <translation>no se indicó ningún archivo de botón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one button file at a time</source>
        <translation>un archivo de botón cada vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check writes nothing, so it takes no -o</source>
        <translation>--check no escribe nada, así que no admite -o</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../cli/progress.cpp" line="+65"/>
        <source>, done.</source>
        <translation>, listo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, stopped.</source>
        <translation>, detenido.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 fila</numerusform>
            <numerusform>%1 filas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <location filename="../platform/files/readablefile.cpp" line="+33"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>RereadableFile</name>
    <message>
        <location filename="../platform/files/rereadablefile.cpp" line="+62"/>
        <location line="+26"/>
        <source>no temporary copy can be kept: %1</source>
        <translation>no se puede guardar una copia temporal: %1</translation>
    </message>
</context>
<context>
    <name>SectionRules</name>
    <message>
        <location filename="../core/sectionrules.cpp" line="+26"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Subscription Period</source>
        <translation>Período de suscripción</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+5"/>
        <source>Trial Period</source>
        <translation>Período de prueba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Trial Period</source>
        <translation>Segundo período de prueba</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <location filename="../cli/standardoutput.cpp" line="+26"/>
        <source>the write failed</source>
        <translation>la escritura falló</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>could not write %1 to standard output: %2</source>
        <translation>no se pudo escribir %1 en la salida estándar: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>could not write to standard output: %1</source>
        <translation>no se pudo escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+24"/>
        <source>Try &apos;quorvane --help&apos;.</source>
        <translation>Pruebe &apos;quorvane --help&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Defines payment buttons for a web shop and writes their button code. Given a button file, starts with it loaded, as File &gt; Load loads it.</source>
        <translation>Define botones de pago para una tienda web y escribe su código de botón. Con un archivo de botón, arranca con él cargado, como lo carga Archivo &gt; Cargar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A button file to start with.</source>
        <translation>Un archivo de botón con el que empezar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: quorvane [options] [BUTTON.vok]</source>
        <extracomment>Only &quot;Usage:&quot; and &quot;options&quot; are words to translate.</extracomment>
        <translation>Uso: quorvane [opciones] [BUTTON.vok]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>one button file at a time</source>
        <translation>un archivo de botón cada vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an empty file name names no file</source>
        <translation>un nombre de archivo vacío no nombra ningún archivo</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <location filename="../platform/files/textreader.cpp" line="+146"/>
        <source>it holds more than 1 MiB before the end of line %1</source>
        <translation>contiene más de 1 MiB antes del final de la línea %1</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <location filename="../platform/native/windows/windowspaths.cpp" line="+23"/>
        <source>a file needs a name</source>
        <translation>un archivo necesita un nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow control characters in a name</source>
        <translation>Windows no admite caracteres de control en un nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows does not allow “%1” in a name</source>
        <translation>Windows no admite «%1» en un nombre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow a name that ends in a dot or a blank</source>
        <translation>Windows no admite un nombre que termine en punto o en espacio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows keeps the name “%1” for a device</source>
        <translation>Windows reserva el nombre «%1» para un dispositivo</translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message>
        <location filename="../ui/buttoncodewindow.cpp" line="+43"/>
        <source>Button Code</source>
        <translation>Código del botón</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Lines that Generate Button writes:</source>
        <translation>&amp;Líneas que escribe «Generar botón»:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What the check finds:</source>
        <translation>Lo que encuentra la &amp;comprobación:</translation>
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
            <numerusform>«Generar botón» no escribe nada mientras %1 esté vacío.</numerusform>
            <numerusform>«Generar botón» no escribe nada mientras %1 estén vacíos.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing: the button is sound.</source>
        <translation>Nada: el botón está correcto.</translation>
    </message>
</context>
<context>
    <name>test::Form1</name>
    <message>
        <location filename="../ui/form1_components.cpp" line="+60"/>
        <source>Quorvane Version %1</source>
        <translation>Quorvane versión %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type of Button</source>
        <translation>Tipo de botón</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Site Information</source>
        <translation>Información de su sitio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Policies</source>
        <translation>Sus políticas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription Information</source>
        <translation>Información de la suscripción</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Subscription Period</source>
        <translation>Período de suscripción</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Item</source>
        <translation>Un artículo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cart</source>
        <translation>Carrito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Name:</source>
        <translation>Nombre del producto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID:</source>
        <translation>ID del producto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>Price:</source>
        <translation>Precio:</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Amount of Tax:</source>
        <translation>Importe del impuesto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to be able to sell more than one to a customer?</source>
        <translation>¿Quiere poder vender más de una unidad a un cliente?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Address: </source>
        <translation>Correo electrónico: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful Purchase URL: </source>
        <translation>URL de compra completada: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled Purchase URL:</source>
        <translation>URL de compra cancelada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Style:</source>
        <translation>Estilo de página:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to collect shipping Addresses?</source>
        <translation>¿Quiere recoger las direcciones de envío?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to allow your customers to include a note?</source>
        <translation>¿Quiere permitir que sus clientes añadan una nota?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How many trial periods do you want to offer in addition to the main subscription?</source>
        <translation>¿Cuántos períodos de prueba quiere ofrecer además de la suscripción principal?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want a recurring payment?</source>
        <translation>¿Quiere un pago recurrente?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If payment fails, should Tallyx try the charge again?</source>
        <translation>Si el pago falla, ¿debe Tallyx volver a intentar el cobro?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Should payment stop after set time?</source>
        <translation>¿Debe detenerse el pago tras un tiempo fijo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Using same frequency, how long?</source>
        <translation>Con la misma frecuencia, ¿durante cuánto tiempo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duration: </source>
        <translation>Duración: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days, Weeks, Years</source>
        <translation>Días, semanas, años</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate Button</source>
        <translation>Generar botón</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Button Code</source>
        <translation>Código del &amp;botón</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Button Code</source>
        <translation>Guardar código de botón</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Tallyx Button</source>
        <translation>Abrir botón de Tallyx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tallyx Button(*.vok)</source>
        <translation>Botón de Tallyx (*.vok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tallyx Buttons (*.vok)</source>
        <translation>Botones de Tallyx (*.vok)</translation>
    </message>
</context>
<context>
    <name>test::about</name>
    <message>
        <location filename="../ui/about.cpp" line="+22"/>
        <source>about</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Quorvane developers. MIT License.</source>
        <translation>Copyright © 2026 Los desarrolladores de Quorvane. Licencia MIT.</translation>
    </message>
</context>
</TS>
