<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TCF_Banco</name>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoConfigBoleto</name>
    <message>
        <source>Detalhes Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa Nome do Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Tipo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código Barra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Copiar Configuração do Boleto de um Banco para Outro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo Origem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha Digitável</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Destino</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa Bancos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalhe</name>
    <message>
        <source>Banco Detalhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Página Web</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conta Corrente Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pesquisa Número das Contas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiciona Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui Pagamento Eletrônico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cópia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;heque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Boleto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheCheque</name>
    <message>
        <source>Cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;R$ 1.234,78</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pague por este cheque</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(&amp;Hum mil, Duzentos e trinta e quatro reais e Setenta e </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Oito Centavos)*********************************************************************************</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome da Empresa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cidade, Dia de Mês </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assinatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantidade Linhas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largura</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoDetalheChequeValores</name>
    <message>
        <source>Informe os Valores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coluna</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Impressão de Boletos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome do procedimento que imprimirá os Boletos</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_Banco</name>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoConfigBoleto</name>
    <message>
        <source>Nome de Campo Inválido!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoCopiaConfigBoleto</name>
    <message>
        <source>Não é permitido fazer a copia para o mesmo banco!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banco Destino não cadastrado!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Código de Barras! Deseja continuar mesmo assim?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Banco Origem não possui configurações para Linha Digitável! Deseja continuar mesmo assim?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nenhum tipo de configuração selecionado para a cópia!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O Banco Destino já possui configurações! Deseja regravá-las?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia Efetuada!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalhe</name>
    <message>
        <source>Ordem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Campo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeAno</name>
    <message>
        <source>Informe os Valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeData</name>
    <message>
        <source>Informe os Valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso1</name>
    <message>
        <source>Informe os Valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeExtenso2</name>
    <message>
        <source>Informe os Valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeNominal</name>
    <message>
        <source>Informe o Valor...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoDetalheChequeValores</name>
    <message>
        <source>Informe os valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TF_BancoNomeProcedureBoleto</name>
    <message>
        <source>Nome de procedimento inválido!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
