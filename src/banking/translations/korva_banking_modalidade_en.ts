<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Option Not Available ::.</translation>
        </message>
        <message>
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Bank Transfer Only ::.</translation>
        </message>
        <message>
            <source>Atenção !

É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>Attention!

The supplier must hold an account at Banco Santander for the payment to be made!</translation>
        </message>
        <message>
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.
Por Favor verificar.</source>
            <translation>Attention! The title has an electronic-payment note and the selected modality does not allow sending it.
Please check.</translation>
        </message>
        <message>
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = "Transferências via PIX"</source>
            <translation>Attention: PIX is only allowed for the form of payment "Transferências via PIX"</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto</source>
            <translation>The E-mail key does not have the right form</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
            <translation>A CPF/CNPJ key must have 11 or 14 characters!</translation>
        </message>
        <message>
            <source>Chave Pix do tipo Telefone inválida!</source>
            <translation>Invalid Telephone PIX key!</translation>
        </message>
        <message>
            <source>Chave Pix do tipo E-mail inválida!</source>
            <translation>Invalid E-mail PIX key!</translation>
        </message>
        <message>
            <source>CPF/CNPJ da Chave Pix inválido!</source>
            <translation>Invalid CPF/CNPJ PIX key!</translation>
        </message>
        <message>
            <source>Chave Aleatória inválida!</source>
            <translation>Invalid random key!</translation>
        </message>
        <message>
            <source>Favor verificar.</source>
            <translation>Please check.</translation>
        </message>
        <message>
            <source>Cheque Administrativo</source>
            <translation>Cashier's Cheque</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Current Account Credit</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente Real Time</source>
            <translation>Real-Time Current Account Credit</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Administrative Credit</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Savings Account Credit</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Salary Cheque Issue</translation>
        </message>
        <message>
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Federal Tax Collection</translation>
        </message>
        <message>
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Account Credit</translation>
        </message>
        <message>
            <source>Exercício (DDMMAAAA)</source>
            <translation>Tax Period (DDMMYYYY)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Tax Period (MMYYYY)</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Settlement of Collection Slips of Other Banks</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of HSBC Collection Slips</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Collection settlement</translation>
        </message>
        <message>
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Slip Tracking (DDA)</translation>
        </message>
        <message>
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <source>Tipo de serviço</source>
            <translation>Service type</translation>
        </message>
        <message>
            <source> Crédito em Conta</source>
            <translation> Account Credit</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Trade Bill/Slip Payment</translation>
        </message>
        <message>
            <source>Pagamento de Dividendos</source>
            <translation>Dividend Payment</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <source>Pagamento a Fornecedores</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <source>Transferência Internacional em Real</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <source>DOC para Poupança</source>
            <translation>DOC to Savings</translation>
        </message>
        <message>
            <source>DOC para Depósito Judicial</source>
            <translation>DOC to Court Deposit</translation>
        </message>
        <message>
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <source>Pagamento de bolsa auxílio</source>
            <translation>Grant Payment</translation>
        </message>
        <message>
            <source>Remuneração à cooperado</source>
            <translation>Cooperative Member Pay</translation>
        </message>
        <message>
            <source>Pagamento de honorários</source>
            <translation>Fee Payment</translation>
        </message>
        <message>
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Prebend Payment (Clergy Pay)</translation>
        </message>
        <message>
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Telephone</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>PIX Key</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Current Account</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <source>Finalidade DOC</source>
            <translation>DOC Purpose</translation>
        </message>
        <message>
            <source>Complemento Tipo Serviço</source>
            <translation>Service Type Complement</translation>
        </message>
        <message>
            <source>Finalidade TED</source>
            <translation>TED Purpose</translation>
        </message>
        <message>
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <source>Duplicata</source>
            <translation>Trade Bill</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <source>NFF</source>
            <translation>NFF</translation>
        </message>
        <message>
            <source>Bloqueto</source>
            <translation>Bank Slip</translation>
        </message>
        <message>
            <source>Nota Promissória</source>
            <translation>Promissory Note</translation>
        </message>
        <message>
            <source>Código Ocorrência</source>
            <translation>Occurrence Code</translation>
        </message>
        <message>
            <source>Inclusão</source>
            <translation>Inclusion</translation>
        </message>
        <message>
            <source>Alteração</source>
            <translation>Change</translation>
        </message>
        <message>
            <source>Exclusão</source>
            <translation>Deletion</translation>
        </message>
        <message>
            <source>Autorização</source>
            <translation>Authorization</translation>
        </message>
        <message>
            <source>Bloqueio</source>
            <translation>Block</translation>
        </message>
        <message>
            <source>Desbloqueio</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
    </context>
</TS>
