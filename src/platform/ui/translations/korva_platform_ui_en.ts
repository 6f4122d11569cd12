<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Dialogs</name>
    <message>
        <location filename="../dialogs.cpp" line="10"/>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="11"/>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="12"/>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="13"/>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="33"/>
        <location filename="../dialogs.cpp" line="36"/>
        <location filename="../dialogs.cpp" line="67"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="37"/>
        <location filename="../dialogs.cpp" line="46"/>
        <location filename="../dialogs.cpp" line="67"/>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="40"/>
        <location filename="../dialogs.cpp" line="44"/>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../dialogs.cpp" line="41"/>
        <location filename="../dialogs.cpp" line="45"/>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>korva::DBNavigator</name>
    <message>
        <location filename="../data/db_navigator.cpp" line="42"/>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <location filename="../data/db_navigator.cpp" line="43"/>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <location filename="../data/db_navigator.cpp" line="90"/>
        <source>Excluir registro?</source>
        <translation>Delete record?</translation>
    </message>
</context>
<context>
    <name>korva::ReportViewer</name>
    <message>
        <location filename="../../report/report_viewer.cpp" line="79"/>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
