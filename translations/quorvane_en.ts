<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BatchRun</name>
    <message numerus="yes">
        <location filename="../cli/batchrun.cpp" line="+182"/>
        <source>the batch stopped: %1 file(s) written; row %2 and the rows after it were not written</source>
        <translation>
            <numerusform>the batch stopped: %1 file was written; row %2 and the rows after it were not written</numerusform>
            <numerusform>the batch stopped: %1 files were written; row %2 and the rows after it were not written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>the batch stopped: %1 file(s) written, but a power loss may still undo them</source>
        <translation>
            <numerusform>the batch stopped: %1 file was written, but a power loss may still undo it</numerusform>
            <numerusform>the batch stopped: %1 files were written, but a power loss may still undo them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 row</numerusform>
            <numerusform>%1 rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 file(s) written</source>
        <translation>
            <numerusform>%1 file written</numerusform>
            <numerusform>%1 files written</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 row(s) skipped</source>
        <translation>
            <numerusform>%1 row skipped</numerusform>
            <numerusform>%1 rows skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+144"/>
        <source>%1: removed %2 temporary file(s) that a stopped run had left</source>
        <translation>
            <numerusform>%1: removed %2 temporary file that a stopped run had left</numerusform>
            <numerusform>%1: removed %2 temporary files that a stopped run had left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <location filename="../cli/progress.cpp" line="+79"/>
        <source>%1 row(s)</source>
        <translation>
            <numerusform>%1 row</numerusform>
            <numerusform>%1 rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>test::ButtonCodeWindow</name>
    <message numerus="yes">
        <location filename="../ui/buttoncodewindow.cpp" line="+89"/>
        <source>Generate Button writes nothing while %1 is empty.</source>
        <translation>
            <numerusform>Generate Button writes nothing while %1 is empty.</numerusform>
            <numerusform>Generate Button writes nothing while %1 are empty.</numerusform>
        </translation>
    </message>
</context>
</TS>
