<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ArquivoTemporario</name>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Salvar Arquivo</source>
        <translation>Guardar Archivo</translation>
    </message>
    <message>
        <location filename="../arquivo_temporario.cpp" line="1"/>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No fue posible abrir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../C_Pesquisa.cpp" line="173"/>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <location filename="../C_Login.ui" line="13"/>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="20"/>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Ingrese el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="24"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="32"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="50"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="57"/>
        <location filename="../C_Login.ui" line="74"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../C_Login.ui" line="69"/>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../C_Login.cpp" line="93"/>
        <source>Senha e usuário não combinam !</source>
        <translation>¡El usuario y la contraseña no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_AutenticaSenha</name>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="10"/>
        <source>Autenticação da Senha de Email</source>
        <translation>Autenticación de la contraseña de correo</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="14"/>
        <source>Confirmar a Senha</source>
        <translation>Confirmar la contraseña</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="15"/>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="20"/>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="28"/>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.ui" line="36"/>
        <source>Lembrar Senha</source>
        <translation>Recordar contraseña</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="16"/>
        <source>C&amp;ancelar</source>
        <translation>C&amp;ancelar</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="17"/>
        <source>Fechar a tela cancelando o processo</source>
        <translation>Cerrar la pantalla cancelando el proceso</translation>
    </message>
    <message>
        <location filename="../U_AutenticaSenha.cpp" line="34"/>
        <source>Informe a senha e confirme!</source>
        <translation>¡Ingrese la contraseña y confírmela!</translation>
    </message>
</context>
<context>
    <name>TF_Consult_Form5</name>
    <message>
        <location filename="../C_Consult_Form5.ui" line="18"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="19"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="25"/>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Ver los detalles del ítem seleccionado</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="26"/>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="32"/>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="33"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="39"/>
        <source>Exibir o gráfico da consulta</source>
        <translation>Ver el gráfico de la consulta</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.ui" line="40"/>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <location filename="../C_Consult_Form5.cpp" line="13"/>
        <location filename="../C_Consult_Form5.cpp" line="14"/>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid2</name>
    <message>
        <location filename="../C_DetailGrid2.ui" line="115"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="125"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="134"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid2.ui" line="142"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>Usuario sin permiso para incluir registros.</translation>
    </message>
    <message>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>Usuario sin permiso para borrar registros.</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <location filename="../C_DetailGrid5.ui" line="14"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="55"/>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="56"/>
        <location filename="../C_DetailGrid5.ui" line="115"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="63"/>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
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
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="78"/>
        <location filename="../C_DetailGrid5.ui" line="125"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="134"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="138"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.ui" line="142"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="52"/>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="57"/>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="116"/>
        <source>Usuário sem permissão para incluir registros.</source>
        <translation>Usuario sin permiso para incluir registros.</translation>
    </message>
    <message>
        <location filename="../C_DetailGrid5.cpp" line="240"/>
        <source>Usuário sem permissão para excluir registros.</source>
        <translation>Usuario sin permiso para borrar registros.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid2</name>
    <message>
        <location filename="../C_EntryGrid2.ui" line="13"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="62"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="63"/>
        <location filename="../C_EntryGrid2.ui" line="162"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="70"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="71"/>
        <location filename="../C_EntryGrid2.ui" line="167"/>
        <location filename="../C_EntryGrid2.cpp" line="58"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="78"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="79"/>
        <location filename="../C_EntryGrid2.ui" line="172"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="92"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="93"/>
        <location filename="../C_EntryGrid2.ui" line="177"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="100"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de control</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="102"/>
        <location filename="../C_EntryGrid2.ui" line="182"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="115"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="116"/>
        <location filename="../C_EntryGrid2.ui" line="187"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.ui" line="191"/>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.cpp" line="58"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid2.cpp" line="264"/>
        <location filename="../C_EntryGrid2.cpp" line="273"/>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <location filename="../C_EntryGrid5.ui" line="14"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="63"/>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="64"/>
        <location filename="../C_EntryGrid5.ui" line="176"/>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="71"/>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="72"/>
        <location filename="../C_EntryGrid5.ui" line="181"/>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="79"/>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="80"/>
        <location filename="../C_EntryGrid5.ui" line="186"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="93"/>
        <location filename="../C_EntryGrid5.ui" line="100"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="94"/>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="101"/>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Pesquisa</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="109"/>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="110"/>
        <location filename="../C_EntryGrid5.ui" line="191"/>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="117"/>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de control</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="118"/>
        <location filename="../C_EntryGrid5.ui" line="196"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="131"/>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.ui" line="132"/>
        <location filename="../C_EntryGrid5.ui" line="201"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_EntryGrid5.cpp" line="60"/>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <location filename="../U_Erro.ui" line="9"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="39"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="59"/>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <location filename="../U_Erro.ui" line="63"/>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../U_Erro.cpp" line="95"/>
        <source>A ordem de compra está sendo alterada por outro usuário. Tente novamente.</source>
        <translation>La orden de compra está siendo modificada por otro usuario. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="6"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="26"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="33"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="48"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="51"/>
        <location filename="../U_FiltroGlobal.ui" line="161"/>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="59"/>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="66"/>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="71"/>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="76"/>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="79"/>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="81"/>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="85"/>
        <source>&lt;&gt;</source>
        <translation>&lt;&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="87"/>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="91"/>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="93"/>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="97"/>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="99"/>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="103"/>
        <source>&lt;=</source>
        <translation>&lt;=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="105"/>
        <source>Menor ou Igual</source>
        <translation>Menor o igual</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="109"/>
        <source>&gt;=</source>
        <translation>&gt;=</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="111"/>
        <source>Maior ou Igual</source>
        <translation>Mayor o igual</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="115"/>
        <location filename="../U_FiltroGlobal.cpp" line="407"/>
        <source>Iniciado por</source>
        <translation>Empieza con</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="120"/>
        <location filename="../U_FiltroGlobal.cpp" line="408"/>
        <source>Contendo</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="125"/>
        <location filename="../U_FiltroGlobal.cpp" line="409"/>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="130"/>
        <location filename="../U_FiltroGlobal.cpp" line="474"/>
        <location filename="../U_FiltroGlobal.cpp" line="475"/>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="135"/>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="140"/>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="145"/>
        <source>(</source>
        <translation>(</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="147"/>
        <source>Abre Parênteses</source>
        <translation>Abre paréntesis</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="151"/>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="153"/>
        <source>Fecha Parênteses</source>
        <translation>Cierra paréntesis</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="158"/>
        <source>Classificação</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="169"/>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="174"/>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="179"/>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.ui" line="183"/>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="38"/>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.<byte value="xd"/></translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="84"/>
        <source>Texto entre aspas não terminado.</source>
        <translation>Texto entre comillas sin cerrar.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="91"/>
        <source>Parêntese fechado sem ter sido aberto.</source>
        <translation>Paréntesis cerrado sin haber sido abierto.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="93"/>
        <source>O critério não pode conter &quot;;&quot;.</source>
        <translation>El criterio no puede contener &quot;;&quot;.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="96"/>
        <source>O critério não pode conter comentários (&quot;--&quot;, &quot;/*&quot;).</source>
        <translation>El criterio no puede contener comentarios (&quot;--&quot;, &quot;/*&quot;).</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="100"/>
        <source>Parênteses não balanceados.</source>
        <translation>Paréntesis no balanceados.</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="364"/>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="390"/>
        <location filename="../U_FiltroGlobal.cpp" line="469"/>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="406"/>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡No se seleccionó ningún campo!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="438"/>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="439"/>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="440"/>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="441"/>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="442"/>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="443"/>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="474"/>
        <source>Valor Inicial</source>
        <translation>Valor inicial</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal.cpp" line="475"/>
        <source>Valor Final</source>
        <translation>Valor final</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="9"/>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="30"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="37"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="61"/>
        <source>Critério de Seleção</source>
        <translation>Criterio de selección</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="66"/>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="70"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.ui" line="74"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.cpp" line="114"/>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el criterio de selección!</translation>
    </message>
    <message>
        <location filename="../U_FiltroGlobal2.cpp" line="342"/>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha inválida!
</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <location filename="../C_Global_Form.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <location filename="../C_Global_Form5.ui" line="9"/>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Pesquisa5</name>
    <message>
        <location filename="../C_Pesquisa5.ui" line="25"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_Pesquisa5.ui" line="30"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="58"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="86"/>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de búsqueda:</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="90"/>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="92"/>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="96"/>
        <source>Iniciado por</source>
        <translation>Empieza con</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="97"/>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="101"/>
        <source>Finalizado por</source>
        <translation>Termina con</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="102"/>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="111"/>
        <location filename="../U_PesquisaGlobal.ui" line="135"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="143"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="148"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal.ui" line="153"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="58"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="105"/>
        <location filename="../U_PesquisaGlobal2.ui" line="142"/>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="109"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="113"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="118"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="150"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="155"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal2.ui" line="160"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="10"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="59"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="60"/>
        <location filename="../U_PesquisaGlobal5.ui" line="147"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="67"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="114"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="119"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="123"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="155"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="160"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5.ui" line="165"/>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="12"/>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="47"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="54"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="61"/>
        <source>Localiza um registro</source>
        <translation>Busca un registro</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="62"/>
        <location filename="../U_PesquisaGlobal5Report.ui" line="173"/>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="69"/>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="97"/>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="102"/>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="106"/>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="132"/>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="138"/>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="154"/>
        <source>Selecionar Todos</source>
        <translation>Seleccionar todos</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="155"/>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="156"/>
        <source>Inverter Seleção</source>
        <translation>Invertir selección</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="181"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="186"/>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.ui" line="191"/>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <location filename="../U_PesquisaGlobal5Report.cpp" line="171"/>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Indique una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <location filename="../U_Preview.ui" line="9"/>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="27"/>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="28"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="35"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="36"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="55"/>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="61"/>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="68"/>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="77"/>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="86"/>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="93"/>
        <source>Última página</source>
        <translation>Última página</translation>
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
        <translation>Ancho de página</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="117"/>
        <source>Página Inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="118"/>
        <source>Tamanho Normal</source>
        <translation>Tamaño normal</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="167"/>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="172"/>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <location filename="../U_Preview.ui" line="182"/>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form5</name>
    <message>
        <location filename="../C_Print_Form5.ui" line="11"/>
        <source>Relatorio</source>
        <translation>Reporte</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="39"/>
        <source>&amp;Visualiza</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="38"/>
        <source>Exibir o relatório em vídeo</source>
        <translation>Vea el informe en video</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="47"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="46"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="53"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="54"/>
        <source>E&amp;xportar</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="62"/>
        <source>&amp;Envia</source>
        <translation>&amp;Envia</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="61"/>
        <source>Enviar E-mail</source>
        <translation>Enviar correo</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="77"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.ui" line="76"/>
        <source>Fechar a janela</source>
        <translation>Cierre la ventana</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="24"/>
        <source>Erro ao Gerar Arquivo!</source>
        <translation>¡Error al generar el archivo!</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="125"/>
        <source>O Arquivo informado já existe. <byte value="xd"/>
Deseja sobrescrever o arquivo existente?</source>
        <translation>El archivo indicado ya existe. </translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="143"/>
        <source>Exportação concluída! <byte value="xd"/>
Deseja visualizar a planilha?</source>
        <translation>¡Exportación concluida! </translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="144"/>
        <source>.:: Processo Concluído ::.</source>
        <translation>.:: Proceso concluido ::.</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="162"/>
        <location filename="../C_Print_Form5.cpp" line="178"/>
        <source>Relatório exportado com sucesso</source>
        <translation>Informe exportado con éxito</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="204"/>
        <source>Não foi possível iniciar o Microsoft Excel ou o OpenOffice.<byte value="xd"/>
Verifique se algum destes softwares estão instalado!</source>
        <translation>No fue posible iniciar Microsoft Excel u OpenOffice.</translation>
    </message>
    <message>
        <location filename="../C_Print_Form5.cpp" line="206"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="9"/>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias contables</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="18"/>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.ui" line="19"/>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="40"/>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="41"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="42"/>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="43"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="44"/>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <location filename="../U_ProcessarContabilizacaoInconsistencia.cpp" line="45"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_RelatorioExportar</name>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="6"/>
        <source>Exportar</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="10"/>
        <source>Caminho</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.ui" line="26"/>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="14"/>
        <source>&amp;Salvar</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="15"/>
        <source>Salvar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../U_RelatorioExportar.cpp" line="61"/>
        <source>Não foi informado o caminho para salvar o arquivo. Por favor, verifique!</source>
        <translation>No se indicó la ruta para guardar el archivo. ¡Por favor, verifique!</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <location filename="../C_Form.ui" line="15"/>
        <source>Cerra la pantalla</source>
        <translation>Cerra la pantalla</translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="16"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location filename="../C_Form.ui" line="26"/>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <location filename="../C_Form5.ui" line="15"/>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <location filename="../C_Form5.ui" line="16"/>
        <location filename="../C_Form5.ui" line="26"/>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <location filename="../C_Filter.ui" line="10"/>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../C_Filter.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <location filename="../C_Filter5.ui" line="10"/>
        <source>Filter5</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="45"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location filename="../C_Filter5.ui" line="52"/>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DataDigitada</name>
    <message>
        <source>'%1' não é uma data válida</source>
        <translation>'%1' no es una fecha válida</translation>
    </message>
</context>
<context>
    <name>TextosGrade</name>
    <message>
        <source>&lt;Nenhum dado para exibir&gt;</source>
        <translation>&lt;No hay datos para mostrar&gt;</translation>
    </message>
    <message>
        <source>Ordem Crescente</source>
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Ordem Decrescente</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Remover Ordenação</source>
        <translation>Quitar orden</translation>
    </message>
    <message>
        <source>Ajustar Largura</source>
        <translation>Ajustar ancho</translation>
    </message>
    <message>
        <source>Ajustar Largura (todas as colunas)</source>
        <translation>Ajustar ancho (todas las columnas)</translation>
    </message>
</context>
</TS>
