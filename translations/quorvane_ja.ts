<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Batch</name>
    <message>
        <location filename="../cli/batch.cpp" line="+25"/>
        <source> (it holds U+FEFF, an invisible byte-order mark)</source>
        <translation>（不可視のバイト順マーク U+FEFF を含みます）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> (it holds characters that do not show)</source>
        <translation>（表示されない文字を含みます）</translation>
    </message>
    <message>
        <location line="+112"/>
        <source>the column “%1” appears twice in the header row</source>
        <translation>列「%1」が見出し行に 2 回あります</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the column “%1” names no field of a button%2</source>
        <translation>列「%1」はボタンのどの項目の名前でもありません%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the header row has no column “%1” to name the files after</source>
        <translation>見出し行に、ファイル名に使う列「%1」がありません</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 holds a line break, which no button file can hold</source>
        <translation>%1 に改行が含まれていますが、ボタン ファイルには改行を入れられません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>type “%1” is none of one, cart, sub</source>
        <translation>type「%1」は one、cart、sub のいずれでもありません</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 gives no file name</source>
        <translation>%1 からファイル名を作れません</translation>
    </message>
</context>
<context>
    <name>BatchRun</name>
    <message>
        <location filename="../cli/batchrun.cpp" line="+50"/>
        <source>standard input</source>
        <translation>標準入力</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the file has no header row</source>
        <translation>ファイルに見出し行がありません</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>%1; skipped</source>
        <translation>%1。スキップしました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>its file %1 is, on this folder&apos;s file system, the file of row %2, which was written</source>
        <translation>このファイル %1 は、このフォルダーのファイル システムでは書き込み済みの行 %2 のファイルと同じです</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+135"/>
        <source>could not save the file %1: %2</source>
        <translation>ファイル %1 を保存できませんでした: %2</translation>
    </message>
    <message numerus="yes">
        <location line="-128"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>一括処理を中止しました: %1 個のファイルを書き込みました。行 %2 以降は書き込まれていません</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>一括処理を中止しました: %1 個のファイルを書き込みましたが、停電でまだ失われることがあります</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 行</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 checked: %3 with findings, %4 skipped</source>
        <translation>%1: %2を確認: 指摘あり %3、スキップ %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2: %3, %4</source>
        <translation>%1: %2: %3、%4</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>%1 file(s) written</source>
        <translation>
            <numerusform>%1 ファイルを書き込み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 行をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, the rows from %2 on not written</source>
        <translation>%1、行 %2 以降は未書き込み</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Checking %1</source>
        <translation>%1 を確認中</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>the required field %1 is empty</source>
        <translation>必須項目 %1 が空です</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Reading %1</source>
        <translation>%1 を読み込み中</translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1: 中断された実行が残した一時ファイルを %2 個削除しました</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: left as it is: its mark does not show that it is a batch&apos;s own folder; remove it yourself once no batch writes into %2</source>
        <translation>%1: そのままにしました。一括処理専用のフォルダーであることを示す印がありません。%2 に書き込む一括処理がなくなったら、ご自身で削除してください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Writing button code files</source>
        <translation>ボタン コード ファイルを書き込み中</translation>
    </message>
</context>
<context>
    <name>BatchWriter</name>
    <message>
        <location filename="../platform/batch/batchwriter.cpp" line="+42"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+113"/>
        <source>“%1” is not a name for a file in the folder</source>
        <translation>「%1」はフォルダー内のファイル名として使えません</translation>
    </message>
    <message>
        <location filename="../platform/batch/posix/batchstate.cpp" line="+87"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 bytes)</source>
        <translation>名前がフォルダーのファイル システムの上限（%1 バイト）より長すぎます</translation>
    </message>
    <message>
        <location line="+62"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+123"/>
        <source>a folder has that name</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something that is not a regular file has that name, and is left as it is</source>
        <translation>通常のファイルではないものが同じ名前で存在するため、そのままにしました</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../platform/batch/windows/batchstate.cpp" line="+6"/>
        <source>the folder&apos;s file system takes its name for the name of another file</source>
        <translation>フォルダーのファイル システムは、この名前を別のファイルの名前と同じものとみなします</translation>
    </message>
    <message>
        <location filename="../platform/batch/windows/batchstate.cpp" line="-125"/>
        <source>the name is longer than the folder&apos;s file system allows (%1 characters)</source>
        <translation>名前がフォルダーのファイル システムの上限（%1 文字）より長すぎます</translation>
    </message>
</context>
<context>
    <name>ButtonCheck</name>
    <message>
        <location filename="../core/buttoncheck.cpp" line="+47"/>
        <source>“%1”</source>
        <extracomment>A value in quotation marks, as the language writes them.</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>%1 holds a NUL character, which ends the text early for many programs</source>
        <translation>%1 に NUL 文字が含まれており、多くのプログラムではそこで文字列が終わってしまいます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds U+FFFD, the mark of bytes in the button file that were not valid text</source>
        <translation>%1 に U+FFFD が含まれています。ボタン ファイル内の、正しいテキストでなかったバイトの印です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the placeholder %1 is still in place</source>
        <translation>仮の文字列 %1 が残ったままです</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is not a number</source>
        <translation>%1 は数値ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a whole number</source>
        <translation>%1 は整数ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is none of D, W, M, Y</source>
        <translation>%1 は D、W、M、Y のいずれでもありません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds “&amp;”, which a button movie takes for the start of the next variable</source>
        <translation>%1 に「&amp;」が含まれています。ボタン ムービーはこれを次の変数の始まりとみなします</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “=”, which a button movie takes for the end of a variable&apos;s name</source>
        <translation>%1 に「=」が含まれています。ボタン ムービーはこれを変数名の終わりとみなします</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds “%”, which a button movie takes for the start of an escape</source>
        <translation>%1 に「%」が含まれています。ボタン ムービーはこれをエスケープの始まりとみなします</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>required, but empty</source>
        <translation>必須ですが空です</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>empty, but %1 is %2</source>
        <translation>%1 が %2 なのに空です</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <location filename="../cli/commands.cpp" line="+52"/>
        <source>the required field %1 is empty; nothing was written</source>
        <translation>必須項目 %1 が空です。何も書き込んでいません</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the button code</source>
        <translation>ボタン コード</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+4"/>
        <source>%1; nothing was written</source>
        <translation>%1。何も書き込んでいません</translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <location filename="../cli/csvreader.cpp" line="+177"/>
        <source>the file is not UTF-8 text</source>
        <translation>ファイルが UTF-8 のテキストではありません</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>the row is longer than 1,048,576 characters</source>
        <translation>行が 1,048,576 文字を超えています</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>the row has more than %1 fields</source>
        <translation>行の項目が %1 個を超えています</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>a quote inside a field that does not begin with one</source>
        <translation>引用符で始まらない項目の中に引用符があります</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>a quoted field is not closed</source>
        <translation>引用符で囲まれた項目が閉じていません</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>text after the closing quote of a field</source>
        <translation>項目の閉じ引用符の後に文字があります</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 fields, but the header row has %2</source>
        <translation>項目が %1 個ですが、見出し行は %2 個です</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <location filename="../ui/errorreport.cpp" line="+35"/>
        <source>&amp;Continue</source>
        <translation>続行(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <location filename="../ui/failure.cpp" line="+18"/>
        <source>An unexpected error stopped the command.</source>
        <translation>予期しないエラーでコマンドが中断されました。</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <location filename="../platform/files/fileerror.cpp" line="+58"/>
        <source>Could not read the file “%1”: %2.</source>
        <translation>ファイル「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not read standard input: %1.</source>
        <translation>標準入力を読み込めませんでした: %1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the file “%1”: %2.</source>
        <translation>ファイル「%1」を保存できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not save the files in the folder “%1”: %2.</source>
        <translation>フォルダー「%1」にファイルを保存できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not write into the folder “%1”: %2.</source>
        <translation>フォルダー「%1」に書き込めませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not make the folder “%1”: %2.</source>
        <translation>フォルダー「%1」を作成できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not find the folder “%1”: %2.</source>
        <translation>フォルダー「%1」が見つかりませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not open “%1”: %2.</source>
        <translation>「%1」を開けませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep the fingerprints of the rows&apos; file names in “%1”: %2.</source>
        <translation>行のファイル名の指紋を「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Could not keep what the check found in “%1”: %2.</source>
        <translation>確認で見つかった内容を「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>The file “%1” was saved, but a power loss may still undo it: %2.</source>
        <translation>ファイル「%1」を保存しましたが、停電でまだ失われることがあります: %2。</translation>
    </message>
</context>
<context>
    <name>FileWriter</name>
    <message>
        <location filename="../platform/files/posix/filewriter.cpp" line="+108"/>
        <source>nothing is reading from it</source>
        <translation>読み取り側がありません</translation>
    </message>
</context>
<context>
    <name>Folders</name>
    <message>
        <location filename="../platform/files/folders.cpp" line="+39"/>
        <source>the working folder no longer exists (%1)</source>
        <translation>作業フォルダーがもうありません（%1）</translation>
    </message>
</context>
<context>
    <name>HeldFiles</name>
    <message>
        <location filename="../platform/native/windows/heldfiles.cpp" line="+42"/>
        <source>another program has it open, and Windows replaces no open file (%1)</source>
        <translation>別のプログラムが開いており、Windows は開いているファイルを置き換えません（%1）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>ListWords</name>
    <message>
        <location filename="../ui/listwords.cpp" line="+11"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Select Currency</source>
        <translation>通貨を選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Primary</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
</context>
<context>
    <name>NameClashes</name>
    <message>
        <location filename="../cli/nameclashes.cpp" line="+145"/>
        <source>its file %1 is also the file of row %2 on this folder&apos;s file system, which does not tell letter case apart</source>
        <translation>このファイル %1 は、大文字と小文字を区別しないこのフォルダーのファイル システムでは、行 %2 のファイルでもあります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its file %1 is also the file of row %2</source>
        <translation>このファイル %1 は行 %2 のファイルでもあります</translation>
    </message>
</context>
<context>
    <name>NativeFile</name>
    <message>
        <location filename="../platform/native/windows/nativefile.cpp" line="+72"/>
        <source>Windows error %1</source>
        <translation>Windows エラー %1</translation>
    </message>
</context>
<context>
    <name>OpenDocument</name>
    <message>
        <location filename="../platform/documents/posix/opendocument.cpp" line="+80"/>
        <source>the library is missing</source>
        <translation>ライブラリがありません</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the desktop&apos;s library for opening documents (GIO) could not be loaded: %1</source>
        <translation>デスクトップの文書を開くライブラリ（GIO）を読み込めませんでした: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>no application is set up to open files of its type, %1 (%2)</source>
        <translation>この種類（%1、%2）のファイルを開くアプリケーションが設定されていません</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../platform/documents/windows/opendocument.cpp" line="+142"/>
        <source>%1 could not be started: %2</source>
        <translation>%1 を起動できませんでした: %2</translation>
    </message>
    <message>
        <location filename="../platform/documents/windows/opendocument.cpp" line="-13"/>
        <source>no application is set up to open files of its type, %1</source>
        <translation>この種類（%1）のファイルを開くアプリケーションが設定されていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>files without an extension</source>
        <translation>拡張子のないファイル</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The application</source>
        <translation>アプリケーション</translation>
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
        <translation>使い方: quorvane-code [-o OUT] [--stop TEXT] BUTTON.vok
または: quorvane-code --batch PRODUCTS.csv --template BUTTON.vok --out-dir DIR
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
または: quorvane-code --check [--stop TEXT] BUTTON.vok
または: quorvane-code --check --batch PRODUCTS.csv --template BUTTON.vok [--out-dir DIR]
                      [--name-column COLUMN] [--stop TEXT] [--quiet | --verbose]
</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Writes the button code of Quorvane button files: for one button, the bytes that Generate Button writes after loading BUTTON.vok; with --batch, one button code file per row of PRODUCTS.csv (- for standard input), whose header row names the fields that the rows set (the names of the button settings, and type: one, cart or sub), every other field coming from the template. With --check, it lists what would make a broken button, and writes nothing; with --out-dir it also finds the names that the folder&apos;s file system would take for one (where it does not tell letter case apart), which otherwise only a batch that writes finds.</source>
        <translation>Quorvane のボタン ファイルからボタン コードを書き出します。ボタン 1 個の場合は、BUTTON.vok を読み込んだ後に「ボタンを生成」が書き込むバイト列を出力します。--batch を付けると、PRODUCTS.csv（- は標準入力）の行ごとにボタン コード ファイルを 1 つ書き込みます。見出し行には、各行で設定する項目（ボタンの設定の名前と、type: one、cart、sub のいずれか）を書き、それ以外の項目はテンプレートから取ります。--check を付けると、不具合のあるボタンになる原因を一覧にし、何も書き込みません。--out-dir も付けると、フォルダーのファイル システムが同じ名前とみなす名前（大文字と小文字を区別しない場合）も見つけます。これは通常、書き込む一括処理でしか見つかりません。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Messages name the file and the row (or the button file&apos;s line) they are about, as in &quot;quorvane-code: products.csv:12: ...&quot;. On a terminal a long batch shows its progress, and every batch ends with a summary line.</source>
        <translation>メッセージには、対象のファイルと行（ボタン ファイルの場合はその行）が &quot;quorvane-code: products.csv:12: ...&quot; のように示されます。端末では長い一括処理は進み具合を表示し、どの一括処理も最後に概要を 1 行表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A button file is read up to 1 MiB before the end of its line 27; a CSV row may hold up to 1,048,576 characters and 1024 fields. A batch writes only inside DIR, in groups made durable by one sync each; a link there is replaced, never followed.</source>
        <translation>ボタン ファイルは 27 行目の終わりまで、その手前 1 MiB まで読み込みます。CSV の 1 行には 1,048,576 文字、1024 項目まで入れられます。一括処理は DIR の中にだけ書き込み、グループごとに 1 回の同期で確実に保存します。そこにあるリンクはたどらず、置き換えます。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>everything was written (or a check found nothing)</source>
        <translation>すべて書き込みました（または確認で何も見つかりませんでした）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a check found something, or a row was skipped</source>
        <translation>確認で何か見つかったか、スキップした行があります</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nothing was written: usage or file errors</source>
        <translation>何も書き込んでいません: 使い方またはファイルのエラーです</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a batch stopped after writing some of its files, or the files were written but their last sync failed: a power loss may still undo them</source>
        <translation>一括処理がファイルの一部を書き込んだ後に中止したか、ファイルは書き込んだものの最後の同期に失敗しました。停電でまだ失われることがあります</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exit status:</source>
        <translation>終了ステータス:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writes the button code of mug.vok to mug.txt.</source>
        <translation>mug.vok のボタン コードを mug.txt に書き込みます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writes one button code file per row of products.csv into buttons/.</source>
        <translation>products.csv の行ごとにボタン コード ファイルを buttons/ に書き込みます。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists, row by row, what would make a broken button; writes nothing.</source>
        <translation>不具合のあるボタンになる原因を行ごとに一覧にします。何も書き込みません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Try &apos;quorvane-code --help&apos;.</source>
        <translation>&apos;quorvane-code --help&apos; で詳しい使い方を表示します。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the button code to OUT, not to standard output (- is standard output).</source>
        <translation>ボタン コードを標準出力ではなく OUT に書き込みます（- は標準出力）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text of stop, which button files do not hold (default: Select).</source>
        <translation>ボタン ファイルに含まれない stop の値（既定値: Select）。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Make one button per row of the CSV file PRODUCTS.csv (- for standard input).</source>
        <translation>CSV ファイル PRODUCTS.csv の行ごとにボタンを作ります（- は標準入力）。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file that a batch&apos;s rows start from.</source>
        <translation>一括処理の各行のもとになるボタン ファイル。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder for a batch&apos;s button code files; with --check, the folder to check names for.</source>
        <translation>一括処理のボタン コード ファイルを置くフォルダー。--check と使うと、名前を確認する対象のフォルダー。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The column that names a batch&apos;s files (default: Product_ID).</source>
        <translation>一括処理のファイル名に使う列（既定値: Product_ID）。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List what would make a broken button; write nothing.</source>
        <translation>不具合のあるボタンになる原因を一覧にし、何も書き込みません。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tell nothing but errors and findings.</source>
        <translation>エラーと指摘だけを表示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>End a batch with its summary even where standard error is no terminal.</source>
        <translation>標準エラー出力が端末でなくても、一括処理の最後に概要を表示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The button file of a single button.</source>
        <translation>1 個のボタンのボタン ファイル。</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 needs a value (- is standard output)</source>
        <translation>--%1 には値が必要です（- は標準出力）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>--%1 needs a value</source>
        <translation>--%1 には値が必要です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--quiet and --verbose ask for opposite things</source>
        <translation>--quiet と --verbose は逆のことを求めています</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a batch takes no BUTTON.vok; its template is --template</source>
        <translation>一括処理に BUTTON.vok は指定しません。テンプレートは --template で指定します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --template BUTTON.vok</source>
        <translation>一括処理には --template BUTTON.vok が必要です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch needs --out-dir DIR</source>
        <translation>一括処理には --out-dir DIR が必要です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a batch writes into --out-dir, not -o</source>
        <translation>一括処理は -o ではなく --out-dir に書き込みます</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--template, --out-dir and --name-column belong to --batch</source>
        <translation>--template、--out-dir、--name-column は --batch と一緒に使います</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no button file given</source>
        <translation>ボタン ファイルが指定されていません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>one button file at a time</source>
        <translation>ボタン ファイルは一度に 1 つです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--check writes nothing, so it takes no -o</source>
        <translation>--check は何も書き込まないので -o は指定できません</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <location filename="../cli/progress.cpp" line="+65"/>
        <source>, done.</source>
        <translation>、完了。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>, stopped.</source>
        <translation>、中止。</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 行</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadableFile</name>
    <message>
        <location filename="../platform/files/readablefile.cpp" line="+33"/>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>RereadableFile</name>
    <message>
        <location filename="../platform/files/rereadablefile.cpp" line="+62"/>
        <location line="+26"/>
        <source>no temporary copy can be kept: %1</source>
        <translation>一時的なコピーを保存できません: %1</translation>
    </message>
</context>
<context>
    <name>SectionRules</name>
    <message>
        <location filename="../core/sectionrules.cpp" line="+26"/>
        <location line="+6"/>
        <location line="+6"/>
        <source>Subscription Period</source>
        <translation>定期購入の期間</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+5"/>
        <source>Trial Period</source>
        <translation>お試し期間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Second Trial Period</source>
        <translation>2 回目のお試し期間</translation>
    </message>
</context>
<context>
    <name>StandardOutput</name>
    <message>
        <location filename="../cli/standardoutput.cpp" line="+26"/>
        <source>the write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>could not write %1 to standard output: %2</source>
        <translation>%1 を標準出力に書き込めませんでした: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>could not write to standard output: %1</source>
        <translation>標準出力に書き込めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>StartArguments</name>
    <message>
        <location filename="../app/startarguments.cpp" line="+24"/>
        <source>Try &apos;quorvane --help&apos;.</source>
        <translation>&apos;quorvane --help&apos; で詳しい使い方を表示します。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Defines payment buttons for a web shop and writes their button code. Given a button file, starts with it loaded, as File &gt; Load loads it.</source>
        <translation>Web ショップの支払いボタンを定義し、そのボタン コードを書き出します。ボタン ファイルを指定すると、[ファイル] &gt; [読み込み] と同じように読み込んだ状態で起動します。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A button file to start with.</source>
        <translation>起動時に読み込むボタン ファイル。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Usage: quorvane [options] [BUTTON.vok]</source>
        <extracomment>Only &quot;Usage:&quot; and &quot;options&quot; are words to translate.</extracomment>
        <translation>使い方: quorvane [オプション] [BUTTON.vok]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>one button file at a time</source>
        <translation>ボタン ファイルは一度に 1 つです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>an empty file name names no file</source>
        <translation>空のファイル名ではファイルを指定できません</translation>
    </message>
</context>
<context>
    <name>TextReader</name>
    <message>
        <location filename="../platform/files/textreader.cpp" line="+146"/>
        <source>it holds more than 1 MiB before the end of line %1</source>
        <translation>%1 行目の終わりまでに 1 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>WindowsNames</name>
    <message>
        <location filename="../platform/native/windows/windowspaths.cpp" line="+23"/>
        <source>a file needs a name</source>
        <translation>ファイルには名前が必要です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow control characters in a name</source>
        <translation>Windows では名前に制御文字を使えません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Windows does not allow “%1” in a name</source>
        <translation>Windows では名前に「%1」を使えません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Windows does not allow a name that ends in a dot or a blank</source>
        <translation>Windows では末尾がピリオドや空白の名前を使えません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Windows keeps the name “%1” for a device</source>
        <translation>Windows は「%1」という名前をデバイス用に予約しています</translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message>
        <location filename="../ui/buttoncodewindow.cpp" line="+43"/>
        <source>Button Code</source>
        <translation>ボタン コード</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Lines that Generate Button writes:</source>
        <translation>「ボタンを生成」が書き込む行(&amp;L):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;What the check finds:</source>
        <translation>確認で見つかった内容(&amp;W):</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>, </source>
        <extracomment>Separates the names of a list: &quot;Product Name, Price&quot;.</extracomment>
        <translation>、</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>Generate Button writes nothing while %1 is empty.</source>
        <translation>
            <numerusform>%1 が空の間は、「ボタンを生成」は何も書き込みません。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing: the button is sound.</source>
        <translation>なし: ボタンに問題はありません。</translation>
    </message>
</context>
<context>
    <name>test::Form1</name>
    <message>
        <location filename="../ui/form1_components.cpp" line="+60"/>
        <source>Quorvane Version %1</source>
        <translation>Quorvane バージョン %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type of Button</source>
        <translation>ボタンの種類</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Information</source>
        <translation>商品情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Site Information</source>
        <translation>サイト情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your Policies</source>
        <translation>ポリシー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription Information</source>
        <translation>定期購入の情報</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last Step</source>
        <translation>最後の手順</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Subscription Period</source>
        <translation>定期購入の期間</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>One Item</source>
        <translation>単品</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cart</source>
        <translation>カート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subscription</source>
        <translation>定期購入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Product Name:</source>
        <translation>商品名:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product ID:</source>
        <translation>商品 ID:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+43"/>
        <source>Price:</source>
        <translation>価格:</translation>
    </message>
    <message>
        <location line="-42"/>
        <source>Amount of Tax:</source>
        <translation>税額:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Currency:</source>
        <translation>通貨:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Would you like to be able to sell more than one to a customer?</source>
        <translation>1 人のお客様に複数個販売できるようにしますか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Email Address: </source>
        <translation>メール アドレス: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Successful Purchase URL: </source>
        <translation>購入完了時の URL: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancelled Purchase URL:</source>
        <translation>購入取り消し時の URL:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page Style:</source>
        <translation>ページのスタイル:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Do you want to collect shipping Addresses?</source>
        <translation>配送先住所を集めますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do you want to allow your customers to include a note?</source>
        <translation>お客様がメモを付けられるようにしますか？</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>How many trial periods do you want to offer in addition to the main subscription?</source>
        <translation>メインの定期購入のほかに、お試し期間をいくつ設けますか？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Do you want a recurring payment?</source>
        <translation>定期的な支払いにしますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If payment fails, should Tallyx try the charge again?</source>
        <translation>支払いに失敗したとき、Tallyx が請求をやり直しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Should payment stop after set time?</source>
        <translation>決まった期間の後に支払いを止めますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Using same frequency, how long?</source>
        <translation>同じ頻度で、どのくらいの期間ですか？</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Duration: </source>
        <translation>期間: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days, Weeks, Years</source>
        <translation>日、週、年</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Generate Button</source>
        <translation>ボタンを生成</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Button Code</source>
        <translation>ボタン コード(&amp;B)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save Button Code</source>
        <translation>ボタン コードの保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>txt (*.txt)</source>
        <translation>txt (*.txt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Tallyx Button</source>
        <translation>Tallyx ボタンを開く</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tallyx Button(*.vok)</source>
        <translation>Tallyx ボタン (*.vok)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tallyx Buttons (*.vok)</source>
        <translation>Tallyx ボタン (*.vok)</translation>
    </message>
</context>
<context>
    <name>test::about</name>
    <message>
        <location filename="../ui/about.cpp" line="+22"/>
        <source>about</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 The Quorvane developers. MIT License.</source>
        <translation>Copyright © 2026 The Quorvane developers. MIT ライセンス。</translation>
    </message>
</context>
</TS>
