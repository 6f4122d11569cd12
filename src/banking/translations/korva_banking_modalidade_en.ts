<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>TCP_ModalidadeBancoBrasil</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="61" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="155" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="472" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="913" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="172" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="936" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Miscellaneous Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="542" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="308" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="342" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="342" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="372" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="381" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="384" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="400" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="384" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="420" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="430" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="446" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="945" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="945" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="575" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="602" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="611" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="628" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="645" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="668" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="685" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="718" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="741" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="764" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="781" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="804" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="827" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="850" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="873" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="896" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBancoReal</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="61" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="155" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="472" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="913" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="172" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="936" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Miscellaneous Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="542" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="308" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="342" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="342" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="372" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="381" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="384" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="400" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="384" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="420" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="430" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="446" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="945" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="945" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="575" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="602" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="611" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="628" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="645" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="668" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="685" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="718" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="741" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1058" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="764" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="781" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="804" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="827" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="850" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="873" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="896" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="975" />
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="984" />
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1001" />
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1018" />
            <source>Município</source>
            <translation>Municipality</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1035" />
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBanrisul</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="47" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="70" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="99" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="99" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Payment Form Indicator</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito em Conta Corrente</source>
            <translation>Checking Account Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Loan/Financing Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito Cartão de Crédito</source>
            <translation>Credit Card Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="175" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="184" />
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="224" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="250" />
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="457" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="305" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="752" />
            <source>Finalidade DOC</source>
            <translation>DOC Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="331" />
            <source>Complemento Tipo Serviço</source>
            <translation>Service Type Complement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="357" />
            <source>Finalidade TED</source>
            <translation>TED Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="389" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="406" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="662" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="824" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="423" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="440" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="474" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="510" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="513" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="513" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="513" />
            <source>PIX</source>
            <translation>PIX</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="527" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="565" />
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="574" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="906" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="577" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="593" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="909" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="577" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="909" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="964" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="613" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="938" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="1035" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="623" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="639" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="743" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="784" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Tax Period (DDMMYYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="807" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="847" />
            <source>Nº Referência</source>
            <translation>Reference No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="875" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="881" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="1051" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBradescoCnab240</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="61" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="155" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="500" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="919" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="172" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="965" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source> Crédito em Conta</source>
            <translation> Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Trade Bill Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Dividendos</source>
            <translation>Dividend Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento a Fornecedores</source>
            <translation>Payment to Suppliers</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Transferência Internacional em Real</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>DOC para Poupança</source>
            <translation>DOC to Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC for Court Deposit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Grant Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Remuneração à cooperado</source>
            <translation>Cooperative Member Pay</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de honorários</source>
            <translation>Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Prebend Payment (Clergy Remuneration)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="314" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="570" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="327" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="336" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="336" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="361" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="370" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="370" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="400" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="409" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1149" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="428" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1152" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1168" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1152" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1204" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="448" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1188" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1275" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="458" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="474" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="974" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="974" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="608" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="617" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="634" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="651" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="674" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="691" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="724" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="747" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1087" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="770" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="787" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="810" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="833" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="856" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="879" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="902" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="942" />
            <source>Valor Honorário</source>
            <translation>Fee Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1004" />
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1013" />
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1030" />
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1047" />
            <source>Município</source>
            <translation>Municipality</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1064" />
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1140" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1291" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1308" />
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1325" />
            <source>Valor Documento</source>
            <translation>Document Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1353" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1362" />
            <source>Tipo de Chave</source>
            <translation>Key Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1371" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1371" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1371" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1371" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1397" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1426" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1446" />
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1476" />
            <source>Tipo de serviço</source>
            <translation>Service type</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBradescoPagFor</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="44" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="67" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="96" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="105" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="105" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="124" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="147" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="164" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="658" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="181" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="198" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="232" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="215" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="256" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="469" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="265" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="817" />
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>01- Nota Fiscal / Fatura</source>
            <translation>01- Invoice / Bill</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>02 - Fatura</source>
            <translation>02 - Bill</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>03 - Nota Fiscal</source>
            <translation>03 - Invoice</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>04 - Duplicata</source>
            <translation>04 - Trade Bill</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>05 - Outros</source>
            <translation>05 - Others</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="312" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="527" />
            <source>Hora Consulta Saldo</source>
            <translation>Balance Enquiry Time</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="335" />
            <source>Instrução</source>
            <translation>Instruction</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="363" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="369" />
            <source>Tipo DOC/TED</source>
            <translation>DOC/TED Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="378" />
            <source>C (Outra Titularidade)</source>
            <translation>C (Other Holder)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="378" />
            <source>D (Mesma Titularidade)</source>
            <translation>D (Same Holder)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="403" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="460" />
            <source>Finalidade</source>
            <translation>Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Trade Bill Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Dividendos</source>
            <translation>Dividend Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Supplier/Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Transferência Internac. em Reais</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED to Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED for Court Deposit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pensão Alimentícia</source>
            <translation>Alimony</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Restituição de Imposto de Renda</source>
            <translation>Income Tax Refund</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="469" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC for Court Deposit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="488" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="786" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>01</source>
            <translation>01</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>02</source>
            <translation>02</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>03</source>
            <translation>03</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>11</source>
            <translation>11</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>12</source>
            <translation>12</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="497" />
            <source>13</source>
            <translation>13</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="558" />
            <source>Título de Terceiro</source>
            <translation>Third-Party Bill</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="567" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="570" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="586" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="570" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="606" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="616" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="632" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="736" />
            <source>Cheque OP</source>
            <translation>Cheque PO</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="742" />
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque PO - Payment Order</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="757" />
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Bill Tracking (DDA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="766" />
            <source>Código Rastreamento</source>
            <translation>Tracking Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="795" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="795" />
            <source>2 - Poupança</source>
            <translation>2 - Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="854" />
            <source>Moeda</source>
            <translation>Currency</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="871" />
            <source>Campo Livre</source>
            <translation>Free Field</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="888" />
            <source>Dígito Código Barra</source>
            <translation>Barcode Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="905" />
            <source>Reconhecimento Dívida</source>
            <translation>Debt Acknowledgement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="922" />
            <source>Código Motivo Alegação</source>
            <translation>Allegation Reason Code</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeCitibank</name>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="61" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="155" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="384" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="505" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="924" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="172" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="947" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Miscellaneous Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="575" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="308" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="342" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="342" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="367" />
            <source>Código Filial</source>
            <translation>Branch Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="405" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="414" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="417" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="433" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="417" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="453" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="463" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="479" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="956" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="956" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="613" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="622" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="639" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="656" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="679" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="696" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="729" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="752" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="775" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="792" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="815" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="838" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="861" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="884" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="907" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeHSBC</name>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="44" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="67" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="139" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="148" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="421" />
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="165" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="394" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="438" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="542" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="172" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="206" />
            <source>Conta</source>
            <translation>Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="243" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="612" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>10</source>
            <translation>10</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>20</source>
            <translation>20</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>22</source>
            <translation>22</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>34</source>
            <translation>34</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>36</source>
            <translation>36</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>40</source>
            <translation>40</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>60</source>
            <translation>60</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>61</source>
            <translation>61</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>62</source>
            <translation>62</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>70</source>
            <translation>70</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>90</source>
            <translation>90</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>91</source>
            <translation>91</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>92</source>
            <translation>92</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>Pagamento da Guia da Previdência Social</source>
            <translation>Social Security Slip Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>30</source>
            <translation>30</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>31</source>
            <translation>31</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>32</source>
            <translation>32</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>33</source>
            <translation>33</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="252" />
            <source>39</source>
            <translation>39</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="305" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="314" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="314" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="333" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="342" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="342" />
            <source>2 - Poupança</source>
            <translation>2 - Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="367" />
            <source>Código Pagamento INSS</source>
            <translation>INSS Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="412" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of Bills in Collection at HSBC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="451" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="454" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="470" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="454" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="490" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="500" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="516" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeItau</name>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="64" />
            <source>Pagador</source>
            <translation>Payer</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="81" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="142" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="215" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="90" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="151" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="224" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="90" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="151" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="224" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="125" />
            <source>Sacador</source>
            <translation>Drawer</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="189" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="243" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="266" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="283" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="616" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1035" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="300" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="317" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="351" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="334" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="375" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="381" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1081" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Dividendos</source>
            <translation>Dividends</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Debêntures </source>
            <translation>Debentures </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Fornecedores</source>
            <translation>Suppliers</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1090" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Salários</source>
            <translation>Salaries</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Fundos De Investimentos</source>
            <translation>Investment Funds</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Sinistros De Seguros</source>
            <translation>Insurance Claims</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Travelling Expenses</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Representantes Autorizados</source>
            <translation>Authorised Representatives</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Benefícios</source>
            <translation>Benefits</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Diversos</source>
            <translation>Miscellaneous</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="430" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="686" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="443" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="452" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="452" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="477" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="486" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="486" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="516" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="525" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="528" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="544" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="528" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="564" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="574" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="590" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1090" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="724" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="733" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="750" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="767" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="790" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="807" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="840" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="863" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1203" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="886" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="903" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="926" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="949" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="972" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="995" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1018" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1058" />
            <source>Valor Honorário</source>
            <translation>Fee Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1120" />
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1129" />
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1146" />
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1163" />
            <source>Município</source>
            <translation>Municipality</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1180" />
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1256" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1265" />
            <source>Tipo de Chave</source>
            <translation>Key Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1274" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1274" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1274" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1274" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1300" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1329" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1349" />
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1379" />
            <source>Tipo de serviço</source>
            <translation>Service type</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSafra</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="47" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="70" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="99" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="99" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Payment Form Indicator</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Inclusão</source>
            <translation>Inclusion</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Alteração</source>
            <translation>Change</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Exclusão</source>
            <translation>Deletion</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Autorização</source>
            <translation>Authorisation</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Bloqueio</source>
            <translation>Block</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Desbloqueio</source>
            <translation>Unblock</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="181" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="187" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="446" />
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Duplicata</source>
            <translation>Trade Bill</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Nota Fiscal</source>
            <translation>Invoice</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Recibo</source>
            <translation>Receipt</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>NFF</source>
            <translation>NFF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Bloqueto</source>
            <translation>Bank Slip</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Nota Promissória</source>
            <translation>Promissory Note</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="225" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="484" />
            <source>Código Ocorrência</source>
            <translation>Occurrence Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="264" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="611" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="734" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="298" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="315" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="349" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="332" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="385" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="388" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="388" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="388" />
            <source>CC</source>
            <translation>CA</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="402" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="440" />
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="523" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="698" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="791" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="526" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="542" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="701" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="794" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="526" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="701" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="794" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="562" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="572" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="588" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="692" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="717" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="757" />
            <source>Nº Referência</source>
            <translation>Reference No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="785" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="834" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="843" />
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="868" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="891" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSantander</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="61" />
            <source>Observação PagFor</source>
            <translation>PagFor Remark</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="87" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="113" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="122" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="122" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="141" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="164" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="181" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="502" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="921" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="198" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="215" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="249" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="232" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="273" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="279" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="944" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Fornecedor</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Diversos</source>
            <translation>Miscellaneous Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="312" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="572" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="325" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="334" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="334" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="359" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="368" />
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="368" />
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="368" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="368" />
            <source>TED CIP ou STR</source>
            <translation>TED CIP ou STR</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="402" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="411" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1151" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="414" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="430" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1154" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1170" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="414" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1154" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1206" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="450" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1190" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1277" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="460" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="476" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="953" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="953" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="610" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="619" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="636" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="653" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="676" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="693" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="726" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="749" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1066" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="772" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="789" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="812" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="835" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="858" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="881" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="904" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="983" />
            <source>Ipva</source>
            <translation>Vehicle Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="992" />
            <source>Renavam</source>
            <translation>Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1009" />
            <source>UF</source>
            <translation>UF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1026" />
            <source>Município</source>
            <translation>Municipality</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1043" />
            <source>Placa</source>
            <translation>Plate</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Pagamento de DPVAT</source>
            <translation>DPVAT Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Única com Desconto</source>
            <translation>Single Instalment with Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Única sem Desconto</source>
            <translation>Single Instalment without Discount</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 1</source>
            <translation>Instalment No. 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 2</source>
            <translation>Instalment No. 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 3</source>
            <translation>Instalment No. 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 4</source>
            <translation>Instalment No. 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 5</source>
            <translation>Instalment No. 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 6</source>
            <translation>Instalment No. 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1114" />
            <source>Novo Renavam</source>
            <translation>New Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1142" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1293" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1310" />
            <source>Data Pagamento</source>
            <translation>Payment Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1327" />
            <source>Valor Documento</source>
            <translation>Document Value</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSicoob</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="47" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="70" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="138" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="155" />
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="172" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="329" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="609" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="771" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="185" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Payment Form Indicator</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito em Conta Corrente</source>
            <translation>Checking Account Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Loan/Financing Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito Cartão de Crédito</source>
            <translation>Credit Card Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="219" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="228" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="492" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="699" />
            <source>Finalidade DOC</source>
            <translation>DOC Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="254" />
            <source>Complemento Tipo Serviço</source>
            <translation>Service Type Complement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="280" />
            <source>Finalidade TED</source>
            <translation>TED Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="312" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="346" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="363" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="397" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="380" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="429" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="432" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="432" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="445" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="483" />
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="524" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="831" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="527" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="543" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="834" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="527" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="834" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="889" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="563" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="863" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="960" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="573" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="589" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="690" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="731" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Tax Period (DDMMYYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="754" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="794" />
            <source>Nº Referência</source>
            <translation>Reference No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="822" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="976" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1011" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1020" />
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Dados Bancários</source>
            <translation>Bank Data</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1045" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1068" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1102" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSofisa</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="47" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="70" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="99" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="99" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Payment Form Indicator</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito em Conta Corrente</source>
            <translation>Checking Account Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Loan/Financing Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito Cartão de Crédito</source>
            <translation>Credit Card Debit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="175" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="184" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="448" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="658" />
            <source>Finalidade DOC</source>
            <translation>DOC Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="210" />
            <source>Complemento Tipo Serviço</source>
            <translation>Service Type Complement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="236" />
            <source>Finalidade TED</source>
            <translation>TED Purpose</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="268" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="285" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="568" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="730" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="302" />
            <source>Agência</source>
            <translation>Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="319" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="353" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="336" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="385" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="388" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="388" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="401" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Pagamento</source>
            <translation>Payment Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Poupança</source>
            <translation>Savings Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="439" />
            <source>Liquidação de Títulos</source>
            <translation>Bill Settlement</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="480" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="812" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="483" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="499" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="815" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="483" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="815" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="870" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="519" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="844" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="941" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="529" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="545" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="649" />
            <source>Tributo</source>
            <translation>Tax</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="690" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Tax Period (DDMMYYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="713" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="753" />
            <source>Nº Referência</source>
            <translation>Reference No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="781" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Bills and Taxes with Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="787" />
            <source>Pagamento FGTS</source>
            <translation>FGTS Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="957" />
            <source>Data Vencimento</source>
            <translation>Due Date</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="992" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="998" />
            <source>Tipo de Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1028" />
            <source>Tipo de serviço</source>
            <translation>Service type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source> Crédito em Conta</source>
            <translation> Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Rent/Condominium Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Trade Bill Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Dividendos</source>
            <translation>Dividend Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>School Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento a Fornecedores</source>
            <translation>Payment to Suppliers</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Exchange/Funds/Stock Exchange Operations</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Collection Transfer/Tax Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Transferência Internacional em Real</source>
            <translation>International Transfer in Reais</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>DOC para Poupança</source>
            <translation>DOC to Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC for Court Deposit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Outros</source>
            <translation>Others</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Grant Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Remuneração à cooperado</source>
            <translation>Cooperative Member Pay</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de honorários</source>
            <translation>Fee Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Prebend Payment (Clergy Remuneration)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1106" />
            <source>Tipo PIX</source>
            <translation>PIX Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1109" />
            <source>Telefone</source>
            <translation>Phone</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1109" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1109" />
            <source>CPF/CNPJ</source>
            <translation>CPF/CNPJ</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1109" />
            <source>Chave Aleatória</source>
            <translation>Random Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1130" />
            <source>Chave Pix</source>
            <translation>Pix Key</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1159" />
            <source>Pix QRCode</source>
            <translation>Pix QR Code</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeUnibanco</name>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Payment Form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="38" />
            <source>Valor</source>
            <translation>Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="61" />
            <source>Favorecido</source>
            <translation>Payee</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Person Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="96" />
            <source>Jurídica</source>
            <translation>Company</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="96" />
            <source>Física</source>
            <translation>Individual</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Supplier&apos;s Bank</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="155" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="480" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="899" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="939" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="172" />
            <source>Agência do Fornecedor</source>
            <translation>Supplier&apos;s Branch</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="223" />
            <source>Dígito</source>
            <translation>Digit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>Supplier&apos;s Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="959" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Service Type / Payment Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Salary Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento de Fornecedores</source>
            <translation>Supplier Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento de Terceiros</source>
            <translation>Third-Party Payment</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Seviços</source>
            <translation>Services</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Ordem de Pagamento</source>
            <translation>Payment Order</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Cheque Administrativo</source>
            <translation>Cashier&apos;s Cheque</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="292" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="550" />
            <source>Tipo do Serviço</source>
            <translation>Service Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="305" />
            <source>Tipo Conta</source>
            <translation>Account Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="314" />
            <source>Conta Corrente</source>
            <translation>Checking Account</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="314" />
            <source>Poupança</source>
            <translation>Savings</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="339" />
            <source>Câmara de Compensação</source>
            <translation>Clearing House</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="348" />
            <source>DOC</source>
            <translation>DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="348" />
            <source>TED</source>
            <translation>TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="348" />
            <source>TED Especial</source>
            <translation>TED Especial</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="380" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Settlement of Bills in Collection</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="389" />
            <source>Tipo Lay-Out</source>
            <translation>Layout Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="392" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="408" />
            <source>Código de Barra</source>
            <translation>Barcode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="392" />
            <source>Linha Digitável</source>
            <translation>Typeable Line</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="428" />
            <source>Limpar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="438" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="454" />
            <source>Tipo Código Barra</source>
            <translation>Barcode Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <source>Pagamento Fornecedores</source>
            <translation>Supplier Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="968" />
            <source>Pagamentos Diversos</source>
            <translation>Miscellaneous Payments</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="968" />
            <source>Tributos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="588" />
            <source>Tributo </source>
            <translation>Tax </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="597" />
            <source>Tipo Contribuinte</source>
            <translation>Taxpayer Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="614" />
            <source>Identificação Contribuinte</source>
            <translation>Taxpayer Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="631" />
            <source>Nome Contribuinte</source>
            <translation>Taxpayer Name</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="654" />
            <source>Identificação do FGTS</source>
            <translation>FGTS Identification</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="671" />
            <source>Lacre Conectividade Social</source>
            <translation>Social Connectivity Seal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="704" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Fiscal Year/Base Year (YYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="727" />
            <source>Número da Parcela / Notificação</source>
            <translation>Instalment / Notice Number</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="750" />
            <source>Código Receita (Tributo)</source>
            <translation>Revenue Code (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="767" />
            <source>Receita Bruta Acumulada</source>
            <translation>Accumulated Gross Revenue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="790" />
            <source>Valor Outras Entidades</source>
            <translation>Other Entities Value</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="813" />
            <source>Inscrição Estadual</source>
            <translation>State Registration</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="836" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Active Debt Code / Label No.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="859" />
            <source>Nº Referência (Tributo)</source>
            <translation>Reference No. (Tax)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="882" />
            <source>Código Pagamento</source>
            <translation>Payment Code</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="922" />
            <source>Tipo Documento</source>
            <translation>Document Type</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="946" />
            <source>GPS</source>
            <translation>GPS</translation>
        </message>
    </context>
    <context>
        <name>TF_LeitorCodBarPorta</name>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="8" />
            <source>Leitor CodBar</source>
            <translation>Barcode Reader</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="16" />
            <source>&amp;Ok</source>
            <translation>&amp;Ok</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="21" />
            <source>&amp;Cancela</source>
            <translation>&amp;Cancel</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="30" />
            <source>Porta</source>
            <translation>Port</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="32" />
            <source>Bits por segundo</source>
            <translation>Bits per second</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="41" />
            <source>Bits de dados</source>
            <translation>Data bits</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="48" />
            <source>Bits de parada</source>
            <translation>Stop bits</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="54" />
            <source>Paridade</source>
            <translation>Parity</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="56" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="64" />
            <source>Nenhum</source>
            <translation>None</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="57" />
            <source>Par</source>
            <translation>Even</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="58" />
            <source>Ímpar</source>
            <translation>Odd</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="59" />
            <source>Marca</source>
            <translation>Mark</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="60" />
            <source>Espaço</source>
            <translation>Space</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="62" />
            <source>Controle de fluxo</source>
            <translation>Flow control</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="65" />
            <source>Hardware</source>
            <translation>Hardware</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="66" />
            <source>Software</source>
            <translation>Software</translation>
        </message>
    </context>
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="6" />
            <source>Modalidade de Pagamento</source>
            <translation>Payment Modality</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="15" />
            <source>Banco</source>
            <translation>Bank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="42" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="45" />
            <source>Pesquisa Banco</source>
            <translation>Search Bank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="52" />
            <source>Cadastrar Bancos</source>
            <translation>Register Banks</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="66" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="106" />
            <source>Bradesco</source>
            <translation>Bradesco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="71" />
            <source>HSBC</source>
            <translation>HSBC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="76" />
            <source>Banco do Brasil</source>
            <translation>Banco do Brasil</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="81" />
            <source>Banco Real</source>
            <translation>Banco Real</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="86" />
            <source>Unibanco</source>
            <translation>Unibanco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="91" />
            <source>CitiBank</source>
            <translation>CitiBank</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="96" />
            <source>Itaú</source>
            <translation>Itaú</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="101" />
            <source>Santander</source>
            <translation>Santander</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="111" />
            <source>SICOOB</source>
            <translation>SICOOB</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="116" />
            <source>Sofisa</source>
            <translation>Sofisa</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="121" />
            <source>Banrisul</source>
            <translation>Banrisul</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="126" />
            <source>Safra</source>
            <translation>Safra</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="89" />
            <source>&amp;Leitor</source>
            <translation>&amp;Reader</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="90" />
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Sets up the optical device (barcode reader)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="91" />
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Update Supplier</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="93" />
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Update the account data in the supplier register</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="81" />
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>Attention! Wrong number of digits in the typeable line!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="83" />
            <source>Atenção! Linha Digitável Incorreta!
Dac´s da Linha Digitável não conferem!</source>
            <translation>Attention! Wrong typeable line!
The check digits of the typeable line do not match!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="85" />
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>Attention! Wrong number of digits in the barcode!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="87" />
            <source>Atenção! Código de Barra Incorreto!
Dígito verificador do Código de Barras não confere!</source>
            <translation>Attention! Wrong barcode!
The barcode&apos;s check digit does not match!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="89" />
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>Enter the supplier&apos;s/payment bank to continue!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="91" />
            <source>.:: Advertência ::.</source>
            <translation>.:: Warning ::.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="92" />
            <source>Atenção! Código de Barra de arrecadação inválido!</source>
            <translation>Attention! Invalid collection barcode!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="94" />
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="95" />
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>Attention! A block of the typeable line must have 12 digits. Please check.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="97" />
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>Attention! Block 1 must be filled in before the other blocks. Please check.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="99" />
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>Attention! The check digit does not match!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="114" />
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!
Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>Attention! The barcode has too few digits for this bank&apos;s configuration!
There are configured fields up to position %1 and the barcode entered has only %2 positions.</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="309" />
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>Bank not Found! Please check!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="343" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="392" />
            <source>Banco não encontrado. Verifique!</source>
            <translation>Bank not found. Check!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="376" />
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>Supplier&apos;s Bank not Found! Please check!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="468" />
            <source>Atenção! </source>
            <translation>Attention! </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="468" />
            <source>Código de Pagamento não localizado!</source>
            <translation>Payment Code not found!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="27" />
            <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>Attention!
Enter the Modality Bank to Read the Barcode!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="29" />
            <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
            <translation>Problems opening the connection to the barcode reader!
Check your settings in the parameter register or with this Screen&apos;s &quot;Reader&quot; button!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="32" />
            <source>Leitor CodBar ativado</source>
            <translation>Barcode Reader enabled</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="33" />
            <source>Leitor CodBar desativado</source>
            <translation>Barcode Reader disabled</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeBradescoPagFor</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="82" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="100" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="101" />
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="102" />
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="116" />
            <source>Crédito em Conta Corrente Real Time</source>
            <translation>Real-Time Current Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="131" />
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Slip Tracking (DDA)</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeHSBC</name>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="68" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Settlement of Bills in Collection at HSBC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="69" />
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Settlement of Collection Slips of Other Banks</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="79" />
            <source>Crédito em Conta Corrente</source>
            <translation>Checking Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="79" />
            <source>Crédito Administrativo</source>
            <translation>Administrative Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="80" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Credit Order Document</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="81" />
            <source>Crédito em Conta Poupança</source>
            <translation>Savings Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="81" />
            <source>Emissão de Cheque Salário</source>
            <translation>Salary Cheque Issue</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="82" />
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Federal Tax Collection</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadePagina</name>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="97" />
            <source>O padrão do Tipo Chave E-mail está incorreto</source>
            <translation>The E-mail key does not have the right form</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="100" />
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
            <translation>A CPF/CNPJ key must have 11 or 14 characters!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="103" />
            <source>Chave Pix do tipo Telefone inválida!</source>
            <translation>Invalid Telephone PIX key!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="106" />
            <source>Chave Pix do tipo E-mail inválida!</source>
            <translation>Invalid E-mail PIX key!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="109" />
            <source>CPF/CNPJ da Chave Pix inválido!</source>
            <translation>Invalid CPF/CNPJ PIX key!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="112" />
            <source>Chave Aleatória inválida!</source>
            <translation>Invalid random key!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="115" />
            <source>Favor verificar.</source>
            <translation>Please check.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="127" />
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
            <translation>Attention: PIX is only allowed for the form of payment &quot;Transferências via PIX&quot;</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="129" />
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Option Not Available ::.</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadePaginaLista</name>
        <message>
            <location filename="../modalidade/U_ModalidadePaginaLista.cpp" line="62" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Tax Period (DDMMYYYY)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePaginaLista.cpp" line="62" />
            <source>Exercício (MMAAAA)</source>
            <translation>Tax Period (MMYYYY)</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeSafra</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="41" />
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Account Credit</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="48" />
            <source>Cheque Administrativo</source>
            <translation>Cashier&apos;s Cheque</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="64" />
            <source>Liquidação de cobrança</source>
            <translation>Collection settlement</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeSantander</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="97" />
            <source>Atenção !

É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>Attention!

The supplier must hold an account at Banco Santander for the payment to be made!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="99" />
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Bank Transfer Only ::.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="121" />
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.
Por Favor verificar.</source>
            <translation>Attention! The title has an electronic-payment note and the selected modality does not allow sending it.
Please check.</translation>
        </message>
    </context>
</TS>
