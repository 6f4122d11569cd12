<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_Exemplo</name>
    <message>
        <location filename="../tf_exemplo.ui" line="9"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_exemplo.h" line="98"/>
        <source>Exemplo</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.ui" line="14"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_exemplo.h" line="100"/>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.ui" line="22"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_exemplo.h" line="101"/>
        <source>Pesquisa:</source>
        <translation>Búsqueda:</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.ui" line="30"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_exemplo.h" line="102"/>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.ui" line="44"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_exemplo.h" line="99"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Encontrar</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.cpp" line="27"/>
        <source>Informe o nome.</source>
        <translation>Informe el nombre.</translation>
    </message>
    <message>
        <location filename="../tf_exemplo.cpp" line="37"/>
        <source>Pesquisado: %1</source>
        <translation>Buscado: %1</translation>
    </message>
</context>
<context>
    <name>TF_Janela_Base</name>
    <message>
        <location filename="../tf_janela_base.ui" line="9"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="102"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <location filename="../tf_janela_base.ui" line="22"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="106"/>
        <source>Confirmar</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <location filename="../tf_janela_base.ui" line="23"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="108"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tf_janela_base.ui" line="28"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="110"/>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <location filename="../tf_janela_base.ui" line="29"/>
        <location filename="../tf_janela_base.ui" line="57"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="104"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="112"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../tf_janela_base.ui" line="53"/>
        <location filename="../../../../build/debug/tests/platform/ui/platform_ui_test_autogen/include/ui_tf_janela_base.h" line="103"/>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
