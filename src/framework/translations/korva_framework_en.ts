<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../C_Consult_Form5.ui" line="17"/>
        <source>Localiza um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="18"/>
        <source>&amp;Localizar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="24"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="25"/>
        <source>&amp;Detalhes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="31"/>
        <source>Imprimir os dados da consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="32"/>
        <source>&amp;Imprime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="38"/>
        <source>Exibir o gráfico da consulta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="39"/>
        <source>&amp;Gráfico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.cpp" line="14"/>
        <location filename="../C_Consult_Form5.cpp" line="15"/>
        <source>Fechar a janela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../C_DetailGrid5.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="49"/>
        <source>Gravar e inserir um registro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="50"/>
        <location filename="../C_DetailGrid5.ui" line="106"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="56"/>
        <source>Gravar e fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="57"/>
        <location filename="../C_DetailGrid5.ui" line="110"/>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="69"/>
        <source>Fechar a janela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="70"/>
        <location filename="../C_DetailGrid5.ui" line="114"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="123"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="127"/>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="131"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="72"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="77"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="136"/>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>User not allowed to insert records.</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="312"/>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>User not allowed to delete records.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../C_EntryGrid5.ui" line="58"/>
        <location filename="../C_EntryGrid5.ui" line="163"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="65"/>
        <location filename="../C_EntryGrid5.ui" line="167"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="72"/>
        <location filename="../C_EntryGrid5.ui" line="171"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="85"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="100"/>
        <location filename="../C_EntryGrid5.ui" line="175"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="107"/>
        <location filename="../C_EntryGrid5.ui" line="179"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="120"/>
        <location filename="../C_EntryGrid5.ui" line="183"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.cpp" line="108"/>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../U_Erro.ui" line="9"/>
        <source>Mensagem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="38"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="57"/>
        <source>Copiar informações técnicas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="60"/>
        <source>Fechar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../C_Global_Form.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../C_Global_Form5.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="9"/>
        <source>Inconsistências Contábeis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="17"/>
        <source>Imprimir o relatório</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="18"/>
        <source>&amp;Imprime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="48"/>
        <source>Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="49"/>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="49"/>
        <source>Chave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="50"/>
        <source>Espécie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="51"/>
        <source>Documento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="52"/>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../C_Form.ui" line="11"/>
        <source>Cerra la pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="12"/>
        <source>&amp;Sair</source>
        <translation type="unfinished">E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="21"/>
        <source>&amp;Salir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../C_Form5.ui" line="11"/>
        <source>Fechar a tela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Form5.ui" line="12"/>
        <location filename="../C_Form5.ui" line="21"/>
        <source>&amp;Sair</source>
        <translation type="unfinished">E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <location filename="../C_Filter.ui" line="9"/>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="43"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="49"/>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <location filename="../C_Filter5.ui" line="9"/>
        <source>Filter5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="43"/>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="49"/>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Exibir o relatório em vídeo</source>
        <translation>View the report on video</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../C_DetailGrid2.ui" line="115"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="125"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="134"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="142"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
</TS>
