<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ArquivoTemporario</name>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>The temporary folder could not be created: %1</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Salvar Arquivo</source>
        <translation>Save File</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../C_Pesquisa.cpp" line="173"/>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <location filename="../C_Login.ui" line="13"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="20"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Enter the user name and password</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="24"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="32"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="50"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="57"/>
        <location filename="../C_Login.ui" line="74"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="69"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../C_Login.cpp" line="93"/>
        <source>Senha e usuário não combinam !</source>
        <translation>User name and password do not match!</translation>
    </message>
</context>
<context>
    <name>TF_AutenticaSenha</name>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="10"/>
        <source>Autenticação da Senha de Email</source>
        <translation>E-mail password authentication</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="14"/>
        <source>Confirmar a Senha</source>
        <translation>Confirm the password</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="15"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="20"/>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="28"/>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="36"/>
        <source>Lembrar Senha</source>
        <translation>Remember password</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="16"/>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancel</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="17"/>
        <source>Fechar a tela cancelando o processo</source>
        <translation>Close the screen and cancel the process</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="34"/>
        <source>Informe a senha e confirme!</source>
        <translation>Enter the password and confirm it!</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../C_Consult_Form5.ui" line="18"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="19"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="25"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show the details of the selected item</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="26"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="32"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the query data</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="33"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="39"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the query chart</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="40"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.cpp" line="13"/>
        <location filename="../C_Consult_Form5.cpp" line="14"/>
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
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Save and insert a new record</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>User not allowed to insert records.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>User not allowed to delete records.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../C_DetailGrid5.ui" line="14"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="55"/>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="56"/>
        <location filename="../C_DetailGrid5.ui" line="115"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="63"/>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="64"/>
        <location filename="../C_DetailGrid5.ui" line="120"/>
        <source>&amp;Grava</source>
        <translation>&amp;Grava</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="77"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="78"/>
        <location filename="../C_DetailGrid5.ui" line="125"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="134"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="138"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="142"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="52"/>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="57"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="116"/>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>User not allowed to insert records.</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="240"/>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>User not allowed to delete records.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../C_EntryGrid2.ui" line="13"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="62"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="63"/>
        <location filename="../C_EntryGrid2.ui" line="162"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="70"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="71"/>
        <location filename="../C_EntryGrid2.ui" line="167"/>
        <location filename="../C_EntryGrid2.cpp" line="58"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="78"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="79"/>
        <location filename="../C_EntryGrid2.ui" line="172"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="92"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="93"/>
        <location filename="../C_EntryGrid2.ui" line="177"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="100"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="102"/>
        <location filename="../C_EntryGrid2.ui" line="182"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="115"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="116"/>
        <location filename="../C_EntryGrid2.ui" line="187"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="191"/>
        <source>Permissões</source>
        <translation>Permissions</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.cpp" line="58"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.cpp" line="264"/>
        <location filename="../C_EntryGrid2.cpp" line="273"/>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../C_EntryGrid5.ui" line="14"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="63"/>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="64"/>
        <location filename="../C_EntryGrid5.ui" line="176"/>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="71"/>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="72"/>
        <location filename="../C_EntryGrid5.ui" line="181"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="79"/>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="80"/>
        <location filename="../C_EntryGrid5.ui" line="186"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="93"/>
        <location filename="../C_EntryGrid5.ui" line="100"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="94"/>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="101"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Pesquisa</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="109"/>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="110"/>
        <location filename="../C_EntryGrid5.ui" line="191"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="117"/>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="118"/>
        <location filename="../C_EntryGrid5.ui" line="196"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="131"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="132"/>
        <location filename="../C_EntryGrid5.ui" line="201"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.cpp" line="60"/>
        <source>Listagem </source>
        <translation>Report </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../U_Erro.ui" line="9"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="39"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="59"/>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical details</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="63"/>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../U_Erro.cpp" line="95"/>
        <source>A ordem de compra está sendo alterada por outro usuário. Tente novamente.</source>
        <translation>The order is being changed by another user. Try again.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="6"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="33"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="48"/>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="51"/>
        <location filename="../U_FiltroGlobal.ui" line="161"/>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="59"/>
        <source>Critério</source>
        <translation>Criteria</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="66"/>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="71"/>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="76"/>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="79"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="81"/>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="85"/>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="87"/>
        <source>Diferente</source>
        <translation>Not equal</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="91"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="93"/>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="97"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="99"/>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="103"/>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="105"/>
        <source>Menor ou Igual</source>
        <translation>Less or equal</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="109"/>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="111"/>
        <source>Maior ou Igual</source>
        <translation>Greater or equal</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="115"/>
        <location filename="../U_FiltroGlobal.cpp" line="407"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="120"/>
        <location filename="../U_FiltroGlobal.cpp" line="408"/>
        <source>Contendo</source>
        <translation>Contains</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="125"/>
        <location filename="../U_FiltroGlobal.cpp" line="409"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="130"/>
        <location filename="../U_FiltroGlobal.cpp" line="474"/>
        <location filename="../U_FiltroGlobal.cpp" line="475"/>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="135"/>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="140"/>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="145"/>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="147"/>
        <source>Abre Parênteses</source>
        <translation>Open parenthesis</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="151"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="153"/>
        <source>Fecha Parênteses</source>
        <translation>Close parenthesis</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="158"/>
        <source>Classificação</source>
        <translation>Sort order</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="169"/>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="174"/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="179"/>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="183"/>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="38"/>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERIA for errors.<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="84"/>
        <source>Texto entre aspas não terminado.</source>
        <translation>Unterminated quoted text.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="91"/>
        <source>Parêntese fechado sem ter sido aberto.</source>
        <translation>Closing parenthesis without an opening one.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="93"/>
        <source>O critério não pode conter &quot;;&quot;.</source>
        <translation>The criteria cannot contain &quot;;&quot;.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="96"/>
        <source>O critério não pode conter comentários (&quot;--&quot;, &quot;/*&quot;).</source>
        <translation>The criteria cannot contain comments (&quot;--&quot;, &quot;/*&quot;).</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="100"/>
        <source>Parênteses não balanceados.</source>
        <translation>Unbalanced parentheses.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="364"/>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid date!
</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="390"/>
        <location filename="../U_FiltroGlobal.cpp" line="469"/>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="406"/>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="438"/>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="439"/>
        <source>Diferente de</source>
        <translation>Not equal to</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="440"/>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="441"/>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="442"/>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="443"/>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="474"/>
        <source>Valor Inicial</source>
        <translation>Initial value</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="475"/>
        <source>Valor Final</source>
        <translation>Final value</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="9"/>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="30"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="37"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="61"/>
        <source>Critério de Seleção</source>
        <translation>Selection criteria</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="66"/>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="70"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="74"/>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.cpp" line="114"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the selection criteria!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.cpp" line="342"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid date!
</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../C_Global_Form.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../C_Global_Form5.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Pesquisa5</name>
    <message>
        <location filename="../C_Pesquisa5.ui" line="25"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_Pesquisa5.ui" line="30"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="58"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="86"/>
        <source>Modo de Pesquisa:</source>
        <translation>Search mode:</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="90"/>
        <source>Conteúdo</source>
        <translation>Contents</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="92"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches anywhere in the field</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="96"/>
        <source>Iniciado por</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="97"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="101"/>
        <source>Finalizado por</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="102"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="111"/>
        <location filename="../U_PesquisaGlobal.ui" line="135"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="143"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="148"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="153"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="58"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="105"/>
        <location filename="../U_PesquisaGlobal2.ui" line="142"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="109"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lower&amp;case</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="113"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="118"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="150"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="155"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="160"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="59"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="60"/>
        <location filename="../U_PesquisaGlobal5.ui" line="147"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="67"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="114"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="119"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lower&amp;case</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="123"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="155"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="160"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="165"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="12"/>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="47"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="54"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="61"/>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="62"/>
        <location filename="../U_PesquisaGlobal5Report.ui" line="173"/>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="69"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="97"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Uppercase</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="102"/>
        <source>Mi&amp;núsculas</source>
        <translation>Lower&amp;case</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="106"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="132"/>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="138"/>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="154"/>
        <source>Selecionar Todos</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="155"/>
        <source>Desmarcar Todos</source>
        <translation>Unselect all</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="156"/>
        <source>Inverter Seleção</source>
        <translation>Invert selection</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="181"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="186"/>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="191"/>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.cpp" line="171"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../U_Preview.ui" line="9"/>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="27"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="28"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="35"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="36"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="55"/>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="61"/>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="68"/>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="77"/>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="86"/>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="93"/>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="109"/>
        <location filename="../U_Preview.ui" line="115"/>
        <location filename="../U_Preview.ui" line="177"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="116"/>
        <source>Largura da Página</source>
        <translation>Page width</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="117"/>
        <source>Página Inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="118"/>
        <source>Tamanho Normal</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="167"/>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="172"/>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="182"/>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../C_Print_Form5.ui" line="11"/>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="39"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="38"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>View the report on video</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="47"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="46"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="53"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="54"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="62"/>
        <source>&amp;Envia</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="61"/>
        <source>Enviar E-mail</source>
        <translation>Send E-mail</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="77"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="76"/>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="24"/>
        <source>Erro ao Gerar Arquivo!</source>
        <translation>Error creating the file!</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="125"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>The file given already exists. </translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="143"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>Export finished! </translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="144"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Process finished ::.</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="162"/>
        <location filename="../C_Print_Form5.cpp" line="178"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Report exported successfully</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="204"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>Could not start Microsoft Excel or OpenOffice.</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="206"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="9"/>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting inconsistencies</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="18"/>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="19"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="40"/>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="41"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="42"/>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="43"/>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="6"/>
        <source>Exportar</source>
        <translation>Export</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="10"/>
        <source>Caminho</source>
        <translation>Path</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="26"/>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="14"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="15"/>
        <source>Salvar</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="61"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No path was given to save the file. Please check!</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../C_Form.ui" line="15"/>
        <source>Cerra la pantalla</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="16"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="26"/>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../C_Form5.ui" line="15"/>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <location filename="../C_Form5.ui" line="16"/>
        <location filename="../C_Form5.ui" line="26"/>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <location filename="../C_Filter.ui" line="10"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <location filename="../C_Filter5.ui" line="10"/>
        <source>Filter5</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>DataDigitada</name>
    <message>
        <source>'%1' não é uma data válida</source>
        <translation>'%1' is not a valid date</translation>
    </message>
</context>
<context>
    <name>TextosGrade</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
    <message>
        <source>Ordem Crescente</source>
        <translation>Sort Ascending</translation>
    </message>
    <message>
        <source>Ordem Decrescente</source>
        <translation>Sort Descending</translation>
    </message>
    <message>
        <source>Remover Ordenação</source>
        <translation>Clear Sorting</translation>
    </message>
    <message>
        <source>Ajustar Largura</source>
        <translation>Best Fit</translation>
    </message>
    <message>
        <source>Ajustar Largura (todas as colunas)</source>
        <translation>Best Fit (all columns)</translation>
    </message>
</context>
</TS>
