<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <location filename="../cli/batch.cpp" line="+25"/>
        <source> (it holds U+FEFF, an invisible byte-order mark)</source>
        <translation> (contém U+FEFF, uma marca de ordem de bytes invisível)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (it holds characters that do not show)</source>
        <translation> (contém caracteres que não aparecem)</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the column “%1” appears twice in the header row</source>
        <translation>a coluna “%1” aparece duas vezes na linha de cabeçalho</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the column “%1” names no field of a button%2</source>
        <translation>a coluna “%1” não corresponde a nenhum campo de um botão%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header row has no column “%1” to name the files after</source>
        <translation>a linha de cabeçalho não tem a coluna “%1” para dar nome aos arquivos</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 holds a line break, which no button file can hold</source>
        <translation>%1 contém uma quebra de linha, que nenhum arquivo de botão pode conter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type “%1” is none of one, cart, sub</source>
        <translation>type “%1” não é nenhum de one, cart, sub</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 gives no file name</source>
        <translation>%1 não gera nenhum nome de arquivo</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../cli/batchrun.cpp" line="+50"/>
        <source>standard input</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file has no header row</source>
        <translation>o arquivo não tem linha de cabeçalho</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1; skipped</source>
        <translation>%1; ignorada</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its file %1 is, on this folder&apos;s file system, the file of row %2, which was written</source>
        <translation>seu arquivo %1 é, no sistema de arquivos desta pasta, o da linha %2, que foi gravado</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+135"/>
        <source>could not save the file %1: %2</source>
        <translation>não foi possível salvar o arquivo %1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-128"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>o lote parou: %1 arquivo gravado; a linha %2 e as seguintes não foram gravadas</numerusform>
            <numerusform>o lote parou: %1 arquivos gravados; a linha %2 e as seguintes não foram gravadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>o lote parou: %1 arquivo gravado, mas uma queda de energia ainda pode desfazê-lo</numerusform>
            <numerusform>o lote parou: %1 arquivos gravados, mas uma queda de energia ainda pode desfazê-los</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 linha</numerusform>
            <numerusform>%1 linhas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 checked: %3 with findings, %4 skipped</source>
        <translation>%1: %2 verificadas: %3 com problemas, %4 ignoradas</translation>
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
            <numerusform>%1 arquivo gravado</numerusform>
            <numerusform>%1 arquivos gravados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 linha ignorada</numerusform>
            <numerusform>%1 linhas ignoradas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, the rows from %2 on not written</source>
        <translation>%1, as linhas a partir da %2 não gravadas</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Checking %1</source>
        <translation>Verificando %1</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the required field %1 is empty</source>
        <translation>o campo obrigatório %1 está vazio</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Reading %1</source>
        <translation>Lendo %1</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1: removido %2 arquivo temporário deixado por uma execução interrompida</numerusform>
            <numerusform>%1: removidos %2 arquivos temporários deixados por uma execução interrompida</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: left as it is: its mark does not show that it is a batch&apos;s own folder; remove it yourself once no batch writes into %2</source>
        <translation>%1: deixada como está: sua marca não mostra que é uma pasta própria de um lote; remova-a você mesmo quando nenhum lote estiver gravando em %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Writing button code files</source>
        <translation>Gravando arquivos de código de botão</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <location filename="../platform/batch/batchwriter.cpp" line="+42"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+113"/>
        <source>“%1” is not a name for a file in the folder</source>
        <translation>“%1” não é um nome para um arquivo na pasta</translation>
    </message>
    <message>
        <location filename="../platform/batch/posix/batchstate.cpp" line="+87"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 bytes)</source>
        <translation>o nome é mais longo do que o sistema de arquivos da pasta permite (%1 bytes)</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+123"/>
        <source>a folder has that name</source>
        <translation>uma pasta tem esse nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file has that name, and is left as it is</source>
        <translation>algo que não é um arquivo comum tem esse nome, e fica como está</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+6"/>
        <source>the folder&apos;s file system takes its name for the name of another file</source>
        <translation>o sistema de arquivos da pasta toma o nome dele pelo de outro arquivo</translation>
    </message>
    <message>
        <location filename="../platform/batch/windows/batchstate.cpp" line="-125"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 characters)</source>
        <translation>o nome é mais longo do que o sistema de arquivos da pasta permite (%1 caracteres)</translation>
    </message>
</context>
<context>
    <name>ButtonCheck</name>
    <message>
        <location filename="../core/buttoncheck.cpp" line="+47"/>
        <source>“%1”</source>
        <extracomment>A value in quotation marks, as the language writes them.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 holds a NUL character, which ends the text early for many programs</source>
        <translation>%1 contém um caractere NUL, que para muitos programas encerra o texto antes da hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds U+FFFD, the mark of bytes in the button file that were not valid text</source>
        <translation>%1 contém U+FFFD, a marca de bytes do arquivo de botão que não eram texto válido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the placeholder %1 is still in place</source>
        <translation>o texto provisório %1 ainda está lá</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a number</source>
        <translation>%1 não é um número</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a whole number</source>
        <translation>%1 não é um número inteiro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is none of D, W, M, Y</source>
        <translation>%1 não é nenhum de D, W, M, Y</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds “&amp;”, which a button movie takes for the start of the next variable</source>
        <translation>%1 contém “&amp;”, que uma animação de botão toma pelo início da próxima variável</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “=”, which a button movie takes for the end of a variable&apos;s name</source>
        <translation>%1 contém “=”, que uma animação de botão toma pelo fim do nome de uma variável</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “%”, which a button movie takes for the start of an escape</source>
        <translation>%1 contém “%”, que uma animação de botão toma pelo início de uma sequência de escape</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>required, but empty</source>
        <translation>obrigatório, mas vazio</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty, but %1 is %2</source>
        <translation>vazio, mas %1 é %2</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../cli/commands.cpp" line="+52"/>
        <source>the required field %1 is empty; nothing was written</source>
        <translation>o campo obrigatório %1 está vazio; nada foi gravado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the button code</source>
        <translation>o código do botão</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>%1; nothing was written</source>
        <translation>%1; nada foi gravado</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <location filename="../cli/csvreader.cpp" line="+177"/>
        <source>the file is not UTF-8 text</source>
        <translation>o arquivo não é texto UTF-8</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the row is longer than 1,048,576 characters</source>
        <translation>a linha tem mais de 1.048.576 caracteres</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the row has more than %1 fields</source>
        <translation>a linha tem mais de %1 campos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a quote inside a field that does not begin with one</source>
        <translation>aspas dentro de um campo que não começa com elas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quoted field is not closed</source>
        <translation>um campo entre aspas não foi fechado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>text after the closing quote of a field</source>
        <translation>texto depois das aspas de fechamento de um campo</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 fields, but the header row has %2</source>
        <translation>%1 campos, mas a linha de cabeçalho tem %2</translation>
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
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../ui/failure.cpp" line="+18"/>
        <source>An unexpected error stopped the command.</source>
        <translation>Um erro inesperado interrompeu o comando.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../platform/files/fileerror.cpp" line="+58"/>
        <source>Could not read the file “%1”: %2.</source>
        <translation>Não foi possível ler o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not read standard input: %1.</source>
        <translation>Não foi possível ler a entrada padrão: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the file “%1”: %2.</source>
        <translation>Não foi possível salvar o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the files in the folder “%1”: %2.</source>
        <translation>Não foi possível salvar os arquivos na pasta “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not write into the folder “%1”: %2.</source>
        <translation>Não foi possível gravar na pasta “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not make the folder “%1”: %2.</source>
        <translation>Não foi possível criar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find the folder “%1”: %2.</source>
        <translation>Não foi possível encontrar a pasta “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open “%1”: %2.</source>
        <translation>Não foi possível abrir “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep the fingerprints of the rows&apos; file names in “%1”: %2.</source>
        <translation>Não foi possível guardar as impressões dos nomes de arquivo das linhas em “%1”: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep what the check found in “%1”: %2.</source>
        <translation>Não foi possível guardar os problemas encontrados pela verificação em “%1”: %2.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file “%1” was saved, but a power loss may still undo it: %2.</source>
        <translation>O arquivo “%1” foi salvo, mas uma queda de energia ainda pode desfazê-lo: %2.</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../platform/files/posix/filewriter.cpp" line="+108"/>
        <source>nothing is reading from it</source>
        <translation>nada está lendo dele</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../platform/files/folders.cpp" line="+39"/>
        <source>the working folder no longer exists (%1)</source>
        <translation>a pasta de trabalho não existe mais (%1)</translation>
    </message>
</context>
<context>
    <name>HeldFiles</name>
    <message>
        <location filename="../platform/native/windows/heldfiles.cpp" line="+42"/>
        <source>another program has it open, and Windows replaces no open file (%1)</source>
        <translation>outro programa está com ele aberto, e o Windows não substitui arquivo aberto (%1)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../ui/listwords.cpp" line="+11"/>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Currency</source>
        <translation>Escolher moeda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>Principal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
</context>
<context>
    <name>NameClashes</name>
    <message>
        <location filename="../cli/nameclashes.cpp" line="+145"/>
        <source>its file %1 is also the file of row %2 on this folder&apos;s file system, which does not tell letter case apart</source>
        <translation>seu arquivo %1 também é o da linha %2 no sistema de arquivos desta pasta, que não diferencia maiúsculas de minúsculas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file %1 is also the file of row %2</source>
        <translation>seu arquivo %1 também é o da linha %2</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <location filename="../platform/native/windows/nativefile.cpp" line="+72"/>
        <source>Windows error %1</source>
        <translation>Erro do Windows %1</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <location filename="../platform/documents/posix/opendocument.cpp" line="+80"/>
        <source>the library is missing</source>
        <translation>a biblioteca não está instalada</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the desktop&apos;s library for opening documents (GIO) could not be loaded: %1</source>
        <translation>não foi possível carregar a biblioteca do ambiente para abrir documentos (GIO): %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no application is set up to open files of its type, %1 (%2)</source>
        <translation>nenhum aplicativo está configurado para abrir arquivos desse tipo, %1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../platform/documents/windows/opendocument.cpp" line="+142"/>
        <source>%1 could not be started: %2</source>
        <translation>não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <location filename="../platform/documents/windows/opendocument.cpp" line="-13"/>
        <source>no application is set up to open files of its type, %1</source>
        <translation>nenhum aplicativo está configurado para abrir arquivos desse tipo, %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>files without an extension</source>
        <translation>arquivos sem extensão</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The application</source>
        <translation>O aplicativo</translation>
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
 ou: quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                   [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
 ou: quorvane-code --check [--stop TEXT] BUTTON.vok
 ou: quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                   [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard input), whose header row names the fields that the rows set (the names of the button settings, and type: one, cart or sub), every other field coming from the template. With --check, it lists what would make a broken button, and writes nothing; with --out-dir it also finds the names that the folder&apos;s file system would take for one (where it does not tell letter case apart), which otherwise only a batch that writes finds.</source>
        <translation>Grava o código de botão de arquivos de botão do Quorvane: para um botão, os bytes que “Gerar botão” grava depois de carregar BUTTON.vok; com --batch, um arquivo de código de botão por linha de PRODUCTS.csv (- para a entrada padrão), cuja linha de cabeçalho nomeia os campos que as linhas definem (os nomes das configurações do botão, e type: one, cart ou sub); os demais campos vêm do modelo. Com --check, lista o que resultaria em um botão com defeito e não grava nada; com --out-dir, também encontra os nomes que o sistema de arquivos da pasta tomaria por um só (onde não diferencia maiúsculas de minúsculas), o que de outra forma só um lote que grava encontra.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Messages name the file and the row (or the button file&apos;s line) they are about, as in &quot;quorvane-code: products.csv:12: ...&quot;. On a terminal a long batch shows its progress, and every batch ends with a summary line.</source>
        <translation>As mensagens nomeiam o arquivo e a linha (ou a linha do arquivo de botão) a que se referem, como em &quot;quorvane-code: products.csv:12: ...&quot;. Em um terminal, um lote longo mostra seu progresso, e todo lote termina com uma linha de resumo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to 1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable by one sync each; a link there is replaced, never followed.</source>
        <translation>Um arquivo de botão é lido até 1 MiB antes do fim da sua linha 27; uma linha CSV pode ter até 1.048.576 caracteres e 1024 campos. Um lote só grava dentro de DIR, em grupos que uma sincronização torna duráveis cada um; um link ali é substituído, nunca seguido.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>everything was written (or a check found nothing)</source>
        <translation>tudo foi gravado (ou uma verificação não encontrou nada)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check found something, or a row was skipped</source>
        <translation>uma verificação encontrou algo, ou uma linha foi ignorada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing was written: usage or file errors</source>
        <translation>nada foi gravado: erros de uso ou de arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a batch stopped after writing some of its files, or the files were written but their last sync failed: a power loss may still undo them</source>
        <translation>um lote parou depois de gravar parte dos seus arquivos, ou os arquivos foram gravados mas a última sincronização falhou: uma queda de energia ainda pode desfazê-los</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status:</source>
        <translation>Status de saída:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes the button code of mug.vok to mug.txt.</source>
        <translation>Grava o código de botão de mug.vok em mug.txt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes one button code file per row of products.csv into buttons/.</source>
        <translation>Grava um arquivo de código de botão por linha de products.csv em buttons/.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists, row by row, what would make a broken button; writes nothing.</source>
        <translation>Lista, linha por linha, o que resultaria em um botão com defeito; não grava nada.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples:</source>
        <translation>Exemplos:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try &apos;quorvane-code --help&apos;.</source>
        <translation>Experimente &apos;quorvane-code --help&apos;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the button code to OUT, not to standard output (- is standard output).</source>
        <translation>Gravar o código de botão em OUT, não na saída padrão (- é a saída padrão).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text of stop, which button files do not hold (default: Select).</source>
        <translation>O texto de stop, que os arquivos de botão não contêm (padrão: Select).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make one button per row of the CSV file PRODUCTS.csv (- for standard input).</source>
        <translation>Criar um botão por linha do arquivo CSV PRODUCTS.csv (- para a entrada padrão).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file that a batch&apos;s rows start from.</source>
        <translation>O arquivo de botão do qual partem as linhas de um lote.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder for a batch&apos;s button code files; with --check, the folder to check names for.</source>
        <translation>A pasta para os arquivos de código de botão de um lote; com --check, a pasta para a qual verificar os nomes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The column that names a batch&apos;s files (default: Product_ID).</source>
        <translation>A coluna que dá nome aos arquivos de um lote (padrão: Product_ID).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List what would make a broken button; write nothing.</source>
        <translation>Listar o que resultaria em um botão com defeito; não gravar nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tell nothing but errors and findings.</source>
        <translation>Informar apenas erros e problemas encontrados.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End a batch with its summary even where standard error is no terminal.</source>
        <translation>Terminar um lote com seu resumo mesmo quando a saída de erro não é um terminal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file of a single button.</source>
        <translation>O arquivo de botão de um único botão.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the version</source>
        <translation>a versão</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 needs a value (- is standard output)</source>
        <translation>--%1 precisa de um valor (- é a saída padrão)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 needs a value</source>
        <translation>--%1 precisa de um valor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--quiet and --verbose ask for opposite things</source>
        <translation>--quiet e --verbose pedem coisas opostas</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a batch takes no BUTTON.vok; its template is --template</source>
        <translation>um lote não recebe BUTTON.vok; seu modelo é --template</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --template BUTTON.vok</source>
        <translation>um lote precisa de --template BUTTON.vok</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --out-dir DIR</source>
        <translation>um lote precisa de --out-dir DIR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch writes into --out-dir, not -o</source>
        <translation>um lote grava em --out-dir, não em -o</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--template, --out-dir and --name-column belong to --batch</source>
        <translation>--template, --out-dir e --name-column são de --batch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no button file given</source>
        <translation>nenhum arquivo de botão informado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one button file at a time</source>
        <translation>um arquivo de botão por vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check writes nothing, so it takes no -o</source>
        <translation>--check não grava nada, por isso não recebe -o</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../cli/progress.cpp" line="+65"/>
        <source>, done.</source>
        <translation>, concluído.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, stopped.</source>
        <translation>, interrompido.</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 linha</numerusform>
            <numerusform>%1 linhas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <location filename="../platform/files/readablefile.cpp" line="+33"/>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>RereadableFile</name>
    <message>
        <location filename="../platform/files/rereadablefile.cpp" line="+62"/>
        <location line="+26"/>
        <source>no temporary copy can be kept: %1</source>
        <translation>não é possível guardar uma cópia temporária: %1</translation>
    </message>
</context>
<context>
    <name>SectionRules</name>
    <message>
        <location filename="../core/sectionrules.cpp" line="+26"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Subscription Period</source>
        <translation>Período da assinatura</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+5"/>
        <source>Trial Period</source>
        <translation>Período de teste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Trial Period</source>
        <translation>Segundo período de teste</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <location filename="../cli/standardoutput.cpp" line="+26"/>
        <source>the write failed</source>
        <translation>a gravação falhou</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>could not write %1 to standard output: %2</source>
        <translation>não foi possível gravar %1 na saída padrão: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>could not write to standard output: %1</source>
        <translation>não foi possível gravar na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+24"/>
        <source>Try &apos;quorvane --help&apos;.</source>
        <translation>Experimente &apos;quorvane --help&apos;.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Defines payment buttons for a web shop and writes their button code. Given a button file, starts with it loaded, as File &gt; Load loads it.</source>
        <translation>Define botões de pagamento para uma loja virtual e grava o código deles. Com um arquivo de botão, inicia com ele carregado, como Arquivo &gt; Carregar o carrega.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A button file to start with.</source>
        <translation>Um arquivo de botão para começar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: quorvane [options] [BUTTON.vok]</source>
        <extracomment>Only &quot;Usage:&quot; and &quot;options&quot; are words to translate.</extracomment>
        <translation>Uso: quorvane [opções] [BUTTON.vok]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>one button file at a time</source>
        <translation>um arquivo de botão por vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an empty file name names no file</source>
        <translation>um nome de arquivo vazio não indica nenhum arquivo</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <location filename="../platform/files/textreader.cpp" line="+146"/>
        <source>it holds more than 1 MiB before the end of line %1</source>
        <translation>contém mais de 1 MiB antes do fim da linha %1</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <location filename="../platform/native/windows/windowspaths.cpp" line="+23"/>
        <source>a file needs a name</source>
        <translation>um arquivo precisa de um nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow control characters in a name</source>
        <translation>o Windows não permite caracteres de controle em um nome</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows does not allow “%1” in a name</source>
        <translation>o Windows não permite “%1” em um nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow a name that ends in a dot or a blank</source>
        <translation>o Windows não permite um nome que termine em ponto ou espaço</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows keeps the name “%1” for a device</source>
        <translation>o Windows reserva o nome “%1” para um dispositivo</translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message>
        <location filename="../ui/buttoncodewindow.cpp" line="+43"/>
        <source>Button Code</source>
        <translation>Código do botão</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Lines that Generate Button writes:</source>
        <translation>&amp;Linhas que “Gerar botão” grava:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What the check finds:</source>
        <translation>O que a &amp;verificação encontra:</translation>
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
            <numerusform>“Gerar botão” não grava nada enquanto %1 estiver vazio.</numerusform>
            <numerusform>“Gerar botão” não grava nada enquanto %1 estiverem vazios.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing: the button is sound.</source>
        <translation>Nada: o botão está correto.</translation>
    </message>
</context>
<context>
    <name>test::Form1</name>
    <message>
        <location filename="../ui/form1_components.cpp" line="+60"/>
        <source>Quorvane Version %1</source>
        <translation>Quorvane versão %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type of Button</source>
        <translation>Tipo de botão</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Information</source>
        <translation>Informações do produto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Site Information</source>
        <translation>Informações do seu site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Policies</source>
        <translation>Suas políticas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription Information</source>
        <translation>Informações da assinatura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Step</source>
        <translation>Última etapa</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Subscription Period</source>
        <translation>Período da assinatura</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Item</source>
        <translation>Um item</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cart</source>
        <translation>Carrinho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription</source>
        <translation>Assinatura</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Name:</source>
        <translation>Nome do produto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID:</source>
        <translation>ID do produto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>Price:</source>
        <translation>Preço:</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Amount of Tax:</source>
        <translation>Valor do imposto:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency:</source>
        <translation>Moeda:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to be able to sell more than one to a customer?</source>
        <translation>Deseja poder vender mais de uma unidade a um cliente?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Address: </source>
        <translation>Endereço de e-mail: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful Purchase URL: </source>
        <translation>URL de compra concluída: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled Purchase URL:</source>
        <translation>URL de compra cancelada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Style:</source>
        <translation>Estilo da página:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to collect shipping Addresses?</source>
        <translation>Deseja coletar endereços de entrega?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to allow your customers to include a note?</source>
        <translation>Deseja permitir que seus clientes incluam uma observação?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How many trial periods do you want to offer in addition to the main subscription?</source>
        <translation>Quantos períodos de teste deseja oferecer além da assinatura principal?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want a recurring payment?</source>
        <translation>Deseja um pagamento recorrente?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If payment fails, should Tallyx try the charge again?</source>
        <translation>Se o pagamento falhar, o Tallyx deve tentar a cobrança de novo?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Should payment stop after set time?</source>
        <translation>O pagamento deve parar após um tempo definido?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Using same frequency, how long?</source>
        <translation>Com a mesma frequência, por quanto tempo?</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duration: </source>
        <translation>Duração: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days, Weeks, Years</source>
        <translation>Dias, semanas, anos</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate Button</source>
        <translation>Gerar botão</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load</source>
        <translation>&amp;Carregar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Button Code</source>
        <translation>Código do &amp;botão</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Button Code</source>
        <translation>Salvar código do botão</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Tallyx Button</source>
        <translation>Abrir botão do Tallyx</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tallyx Button(*.vok)</source>
        <translation>Botão do Tallyx (*.vok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tallyx Buttons (*.vok)</source>
        <translation>Botões do Tallyx (*.vok)</translation>
    </message>
</context>
<context>
    <name>test::about</name>
    <message>
        <location filename="../ui/about.cpp" line="+22"/>
        <source>about</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Quorvane developers. MIT License.</source>
        <translation>Copyright © 2026 Os desenvolvedores do Quorvane. Licença MIT.</translation>
    </message>
</context>
</TS>
