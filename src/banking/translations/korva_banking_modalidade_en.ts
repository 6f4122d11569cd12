<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="5" />
            <source>Modalidade de Pagamento</source>
            <translation>Payment Modality</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Bradesco</source>
            <translation>Bradesco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier's Bank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier's Branch</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>C/C Fornecedor</source>
            <translation>Supplier's Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>01- Nota Fiscal / Fatura</source>
            <translation>01- Invoice / Bill</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>02 - Fatura</source>
            <translation>02 - Bill</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>03 - Nota Fiscal</source>
            <translation>03 - Invoice</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>04 - Duplicata</source>
            <translation>04 - Trade Bill</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>05 - Outros</source>
            <translation>05 - Others</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Hora Consulta Saldo</source>
            <translation>Balance Enquiry Time</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Instrução</source>
            <translation>Instruction</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo DOC/TED</source>
            <translation>DOC/TED Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>C (Outra Titularidade)</source>
            <translation>C (Other Holder)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>D (Mesma Titularidade)</source>
            <translation>D (Same Holder)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Finalidade</source>
            <translation>Purpose</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Trade Bill Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Dividendos</source>
            <translation>Dividend Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Supplier/Fee Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Transferência Internac. em Reais</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED to Savings</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED for Court Deposit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pensão Alimentícia</source>
            <translation>Alimony</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Restituição de Imposto de Renda</source>
            <translation>Income Tax Refund</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC for Court Deposit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>01</source>
            <translation>01</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>02</source>
            <translation>02</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>03</source>
            <translation>03</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>11</source>
            <translation>11</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>12</source>
            <translation>12</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>13</source>
            <translation>13</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Título de Terceiro</source>
            <translation>Third-Party Bill</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque OP</source>
            <translation>Cheque PO</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque PO - Payment Order</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Bill Tracking (DDA)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Rastreamento</source>
            <translation>Tracking Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Checking Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>2 - Poupança</source>
            <translation>2 - Savings</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Campo Livre</source>
            <translation>Free Field</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dígito Código Barra</source>
            <translation>Barcode Digit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Reconhecimento Dívida</source>
            <translation>Debt Acknowledgement</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Motivo Alegação</source>
            <translation>Allegation Reason Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>HSBC</source>
            <translation>HSBC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>10</source>
            <translation>10</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>22</source>
            <translation>22</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>34</source>
            <translation>34</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>36</source>
            <translation>36</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>40</source>
            <translation>40</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>60</source>
            <translation>60</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>61</source>
            <translation>61</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>62</source>
            <translation>62</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>70</source>
            <translation>70</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>90</source>
            <translation>90</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>91</source>
            <translation>91</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>92</source>
            <translation>92</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento da Guia da Previdência Social</source>
            <translation>Social Security Slip Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>30</source>
            <translation>30</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>31</source>
            <translation>31</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>32</source>
            <translation>32</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>33</source>
            <translation>33</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>39</source>
            <translation>39</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Pagamento INSS</source>
            <translation>INSS Payment Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of Bills in Collection at HSBC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco do Brasil</source>
            <translation>Banco do Brasil</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Diversos</source>
            <translation>Miscellaneous Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco Real</source>
            <translation>Banco Real</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Município</source>
            <translation>Municipality</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Unibanco</source>
            <translation>Unibanco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Fornecedores</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Terceiros</source>
            <translation>Third-Party Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Seviços</source>
            <translation>Services</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Ordem de Pagamento</source>
            <translation>Payment Order</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque Administrativo</source>
            <translation>Cashier's Cheque</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>TED Especial</source>
            <translation>TED Especial</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>GPS</source>
            <translation>GPS</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CitiBank</source>
            <translation>CitiBank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Filial</source>
            <translation>Branch Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Itaú</source>
            <translation>Itaú</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagador</source>
            <translation>Payer</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Sacador</source>
            <translation>Drawer</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dividendos</source>
            <translation>Dividends</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Debêntures </source>
            <translation>Debentures </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Fornecedores</source>
            <translation>Suppliers</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Salários</source>
            <translation>Salaries</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Fundos De Investimentos</source>
            <translation>Investment Funds</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Sinistros De Seguros</source>
            <translation>Insurance Claims</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Travelling Expenses</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Representantes Autorizados</source>
            <translation>Authorised Representatives</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Benefícios</source>
            <translation>Benefits</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Diversos</source>
            <translation>Miscellaneous</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Honorário</source>
            <translation>Fee Value</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de Chave</source>
            <translation>Key Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de serviço</source>
            <translation>Service type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Santander</source>
            <translation>Santander</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Observação PagFor</source>
            <translation>PagFor Remark</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>TED CIP ou STR</source>
            <translation>TED CIP ou STR</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Novo Renavam</source>
            <translation>New Renavam</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Documento</source>
            <translation>Document Value</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source> Crédito em Conta</source>
            <translation> Account Credit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Trade Bill Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento a Fornecedores</source>
            <translation>Payment to Suppliers</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Transferência Internacional em Real</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC para Poupança</source>
            <translation>DOC to Savings</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Grant Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Remuneração à cooperado</source>
            <translation>Cooperative Member Pay</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de honorários</source>
            <translation>Fee Payment</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Prebend Payment (Clergy Remuneration)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>SICOOB</source>
            <translation>SICOOB</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Payment Form Indicator</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito em Conta Corrente</source>
            <translation>Checking Account Debit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Loan/Financing Debit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito Cartão de Crédito</source>
            <translation>Credit Card Debit</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nº Referência</source>
            <translation>Reference No.</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Sofisa</source>
            <translation>Sofisa</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banrisul</source>
            <translation>Banrisul</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Safra</source>
            <translation>Safra</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Inclusão</source>
            <translation>Inclusion</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Alteração</source>
            <translation>Change</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Exclusão</source>
            <translation>Deletion</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Autorização</source>
            <translation>Authorisation</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Bloqueio</source>
            <translation>Block</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Desbloqueio</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CC</source>
            <translation>CA</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="81" />
            <source>&amp;Leitor</source>
            <translation>&amp;Reader</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="82" />
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Sets up the optical device (barcode reader)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="83" />
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Update Supplier</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="85" />
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Update the account data in the supplier register</translation>
        </message>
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
            <source>Liquidação de cobrança</source>
            <translation>Collection settlement</translation>
        </message>
        <message>
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Slip Tracking (DDA)</translation>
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
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>Attention! Wrong number of digits in the typeable line!</translation>
        </message>
        <message>
            <source>Atenção! Linha Digitável Incorreta!
Dac´s da Linha Digitável não conferem!</source>
            <translation>Attention! Wrong typeable line!
The check digits of the typeable line do not match!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>Attention! Wrong number of digits in the barcode!</translation>
        </message>
        <message>
            <source>Atenção! Código de Barra Incorreto!
Dígito verificador do Código de Barras não confere!</source>
            <translation>Attention! Wrong barcode!
The barcode's check digit does not match!</translation>
        </message>
        <message>
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>Enter the supplier's/payment bank to continue!</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <source>Atenção! Código de Barra de arrecadação inválido!</source>
            <translation>Attention! Invalid collection barcode!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>Attention! A block of the typeable line must have 12 digits. Please check.</translation>
        </message>
        <message>
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>Attention! Block 1 must be filled in before the other blocks. Please check.</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!
Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>Attention! The barcode has too few digits for this bank's configuration!
There are configured fields up to position %1 and the barcode entered has only %2 positions.</translation>
        </message>
        <message>
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>Bank not Found! Please check!</translation>
        </message>
        <message>
            <source>Banco não encontrado. Verifique!</source>
            <translation>Bank not found. Check!</translation>
        </message>
        <message>
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>Supplier's Bank not Found! Please check!</translation>
        </message>
        <message>
            <source>Atenção! </source>
            <translation>Attention! </translation>
        </message>
        <message>
            <source>Código de Pagamento não localizado!</source>
            <translation>Payment Code not found!</translation>
        </message>
        <message>
            <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>Attention!
Enter the Modality Bank to Read the Barcode!</translation>
        </message>
        <message>
            <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão "Leitor" desta Tela!</source>
            <translation>Problems opening the connection to the barcode reader!
Check your settings in the parameter register or with this Screen's "Reader" button!</translation>
        </message>
        <message>
            <source>Leitor CodBar ativado</source>
            <translation>Barcode Reader enabled</translation>
        </message>
        <message>
            <source>Leitor CodBar desativado</source>
            <translation>Barcode Reader disabled</translation>
        </message>
    </context>
    <context>
        <name>TF_LeitorCodBarPorta</name>
        <message>
            <source>Leitor CodBar</source>
            <translation>Barcode Reader</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <source>Porta</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Bits por segundo</source>
            <translation>Bits per second</translation>
        </message>
        <message>
            <source>Bits de dados</source>
            <translation>Data bits</translation>
        </message>
        <message>
            <source>Bits de parada</source>
            <translation>Stop bits</translation>
        </message>
        <message>
            <source>Paridade</source>
            <translation>Parity</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Par</source>
            <translation>Even</translation>
        </message>
        <message>
            <source>Ímpar</source>
            <translation>Odd</translation>
        </message>
        <message>
            <source>Marca</source>
            <translation>Mark</translation>
        </message>
        <message>
            <source>Espaço</source>
            <translation>Space</translation>
        </message>
        <message>
            <source>Controle de fluxo</source>
            <translation>Flow control</translation>
        </message>
        <message>
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
    </context>
</TS>
