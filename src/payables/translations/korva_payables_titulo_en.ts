<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Empresa Local %1 não permitida para o usuário!</source>
        <translation>Local company %1 not allowed for the user!</translation>
    </message>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generate Payable Instalments</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the window</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Instalments</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fixed Date</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Fixed Day</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Days Projection</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Keep  Origin</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Instalment Value</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Contract Value</translation>
    </message>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>Type the number of instalments !</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>Confirm creating the instalments?</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>The Local Company must be given!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>The Issue date must be given!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>Operation not allowed! A payable title with this same number, supplier, kind and company already exists!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>Instalments generated successfully !</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Local</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>Company not allowed!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>Title kind not allowed for the user! Please check!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>This operation cannot be done with a blocked supplier</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Blocked supplier</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>The invoices related to the title will be removed!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>Confirm the removal?</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>The value must be typed !</translation>
    </message>
</context>
<context>
    <name>TP_TituloPagarDocumento</name>
    <message>
        <source>Valor Juros</source>
        <translation>Interest Amount</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Slip Fee</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Until</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Bearer Bank</translation>
    </message>
    <message>
        <source>Até Vencimento</source>
        <translation>Until Due Date</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATTENTION: The Discount Deadline cannot be later than the Title&apos;s Due Date!</translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Invalid Currency</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>Attention! Give the due date! </translation>
    </message>
</context>
<context>
    <name>TP_TituloPagarHistorico</name>
    <message>
        <source>Liquidado</source>
        <translation>Settled</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>National Currency</translation>
    </message>
</context>
</TS>
