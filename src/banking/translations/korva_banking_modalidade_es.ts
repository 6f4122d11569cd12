<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TCP_ModalidadeBancoBrasil</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="61" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="936" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Pago Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="542" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="308" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="381" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="384" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="400" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="384" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="420" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="430" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="446" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="945" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="945" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="575" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="602" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="611" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="628" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="645" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="668" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="685" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="718" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="741" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="764" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="781" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="804" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="827" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="850" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="873" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoBrasil.ui" line="896" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBancoReal</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="61" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="936" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Pago Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="542" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="308" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="381" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="384" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="400" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="384" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="420" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="430" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="446" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="945" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="551" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="945" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="575" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="602" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="611" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="628" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="645" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="668" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="685" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="718" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="741" />
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1058" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="764" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="781" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="804" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="827" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="850" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="873" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="896" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="975" />
            <source>Ipva</source>
            <translation>Ipva</translation>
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
            <translation>Municipio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1035" />
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBancoReal.ui" line="1067" />
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBanrisul</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="47" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="70" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="99" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="99" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Indicativo Forma de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito em Conta Corrente</source>
            <translation>Débito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Débito Préstamo/Financiamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="150" />
            <source>Débito Cartão de Crédito</source>
            <translation>Débito Tarjeta de Crédito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="175" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="184" />
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="193" />
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="224" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="250" />
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="457" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="259" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="536" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="305" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="752" />
            <source>Finalidade DOC</source>
            <translation>Finalidad DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="331" />
            <source>Complemento Tipo Serviço</source>
            <translation>Complemento Tipo Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="357" />
            <source>Finalidade TED</source>
            <translation>Finalidad TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="389" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="440" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="474" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="510" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="565" />
            <source>Liquidação de Títulos</source>
            <translation>Liquidación de Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="574" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="906" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="577" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="593" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="909" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="577" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="909" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="964" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="613" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="938" />
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="1035" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="623" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="639" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="743" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="784" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="807" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="847" />
            <source>Nº Referência</source>
            <translation>Nº Referencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="875" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="881" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBanrisul.ui" line="1051" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBradescoCnab240</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="61" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="965" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source> Crédito em Conta</source>
            <translation> Crédito en Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Pago de Alquiler/Condominio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Pago de Duplicata/Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>Pago de Mensualidad Escolar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento a Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Traspaso de Recaudación/Pago de Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Transferência Internacional em Real</source>
            <translation>Transferencia Internacional en Real</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>DOC para Poupança</source>
            <translation>DOC para Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Pago de beca</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Remuneração à cooperado</source>
            <translation>Remuneración a cooperado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de honorários</source>
            <translation>Pago de honorarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="262" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1485" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Pago de prebenda (Remuneración a padres y sacerdotes)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="314" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="570" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="327" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="336" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="336" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="361" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="409" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1149" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="428" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1152" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1168" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1152" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1204" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="448" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1188" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1275" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="458" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="474" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="974" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="579" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="974" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="608" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="617" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="634" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="651" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="674" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="691" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="724" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="747" />
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1087" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="770" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="787" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="810" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="833" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="856" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="879" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="902" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="942" />
            <source>Valor Honorário</source>
            <translation>Valor Honorario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1004" />
            <source>Ipva</source>
            <translation>Ipva</translation>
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
            <translation>Municipio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1064" />
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1096" />
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1140" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1291" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1308" />
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1325" />
            <source>Valor Documento</source>
            <translation>Valor Documento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1353" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1362" />
            <source>Tipo de Chave</source>
            <translation>Tipo de Clave</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1371" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1397" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1426" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1446" />
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1455" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoCnab240.ui" line="1476" />
            <source>Tipo de serviço</source>
            <translation>Tipo de servicio</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeBradescoPagFor</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="44" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="67" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="96" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="105" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="105" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="124" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="147" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="198" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="232" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="215" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="256" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="469" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="265" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="817" />
            <source>Tipo Documento</source>
            <translation>Tipo de Documento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>01- Nota Fiscal / Fatura</source>
            <translation>01- Nota Fiscal / Factura</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>02 - Fatura</source>
            <translation>02 - Factura</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>03 - Nota Fiscal</source>
            <translation>03 - Nota Fiscal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>04 - Duplicata</source>
            <translation>04 - Duplicata</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="281" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="826" />
            <source>05 - Outros</source>
            <translation>05 - Otros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="312" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="527" />
            <source>Hora Consulta Saldo</source>
            <translation>Hora Consulta Saldo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="335" />
            <source>Instrução</source>
            <translation>Instrucción</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="363" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="369" />
            <source>Tipo DOC/TED</source>
            <translation>Tipo DOC/TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="378" />
            <source>C (Outra Titularidade)</source>
            <translation>C (Otra Titularidad)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="378" />
            <source>D (Mesma Titularidade)</source>
            <translation>D (Misma Titularidad)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="403" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="460" />
            <source>Finalidade</source>
            <translation>Finalidad</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Pago de Alquiler/Condominios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Pago de Duplicatas/Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>Pago de Mensualidades Escolares</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Pago de Proveed./Honor.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Traspaso Recaud./Pago Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Transferência Internac. em Reais</source>
            <translation>Transferencia Internac. en Reales</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED para Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Pensão Alimentícia</source>
            <translation>Pensión Alimenticia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Restituição de Imposto de Renda</source>
            <translation>Restitución de Impuesto a la Renta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="412" />
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="469" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="488" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="786" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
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
            <translation>Título de Tercero</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="567" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="570" />
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="586" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="570" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="606" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="616" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="632" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="736" />
            <source>Cheque OP</source>
            <translation>Cheque OP</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="742" />
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque OP - Orden de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="757" />
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Rastreo de Títulos (DDA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="766" />
            <source>Código Rastreamento</source>
            <translation>Código de Rastreo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="795" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="795" />
            <source>2 - Poupança</source>
            <translation>2 - Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="854" />
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="871" />
            <source>Campo Livre</source>
            <translation>Campo Libre</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="888" />
            <source>Dígito Código Barra</source>
            <translation>Dígito Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="905" />
            <source>Reconhecimento Dívida</source>
            <translation>Reconocimiento de Deuda</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.ui" line="922" />
            <source>Código Motivo Alegação</source>
            <translation>Código Motivo Alegación</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeCitibank</name>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="61" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="947" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Fornecedor</source>
            <translation>Pago Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="262" />
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="286" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="575" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="299" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="308" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="308" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="333" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Código Sucursal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="405" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="414" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="417" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="433" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="417" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="453" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="463" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="479" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="956" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="584" />
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="956" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="613" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="622" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="639" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="656" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="679" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="696" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="729" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="752" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="775" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="792" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="815" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="838" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="861" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="884" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeCitibank.ui" line="907" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeHSBC</name>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="44" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="67" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="139" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="148" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="421" />
            <source>Banco</source>
            <translation>Banco</translation>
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
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="206" />
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="243" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="612" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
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
            <translation>Pago de la Guía de la Seguridad Social</translation>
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
            <translation>Cámara de Compensación</translation>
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
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="342" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="342" />
            <source>2 - Poupança</source>
            <translation>2 - Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="367" />
            <source>Código Pagamento INSS</source>
            <translation>Código de Pago INSS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="412" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="451" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="454" />
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="470" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="454" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="490" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="500" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="516" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.ui" line="621" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeItau</name>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="64" />
            <source>Pagador</source>
            <translation>Pagador</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="81" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="142" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="215" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="90" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="151" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="224" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="90" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="151" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="224" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="125" />
            <source>Sacador</source>
            <translation>Librador</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="189" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="243" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="266" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="317" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="351" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="334" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="375" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="381" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1081" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Dividendos</source>
            <translation>Dividendos</translation>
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
            <translation>Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1090" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Salários</source>
            <translation>Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Fundos De Investimentos</source>
            <translation>Fondos de Inversión</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Sinistros De Seguros</source>
            <translation>Siniestros de Seguros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Gastos de Viajante en Tránsito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Representantes Autorizados</source>
            <translation>Representantes Autorizados</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Benefícios</source>
            <translation>Beneficios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="390" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1388" />
            <source>Diversos</source>
            <translation>Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="430" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="686" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="443" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="452" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="452" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="477" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="525" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="528" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="544" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="528" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="564" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="574" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="590" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="695" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1090" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="724" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="733" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="750" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="767" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="790" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="807" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="840" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="863" />
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1203" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="886" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="903" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="926" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="949" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="972" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="995" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1018" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1058" />
            <source>Valor Honorário</source>
            <translation>Valor Honorario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1120" />
            <source>Ipva</source>
            <translation>Ipva</translation>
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
            <translation>Municipio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1180" />
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1212" />
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1256" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1265" />
            <source>Tipo de Chave</source>
            <translation>Tipo de Clave</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1274" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1300" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1329" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1349" />
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1358" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeItau.ui" line="1379" />
            <source>Tipo de serviço</source>
            <translation>Tipo de servicio</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSafra</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="47" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="70" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="99" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="99" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Indicativo Forma de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Inclusão</source>
            <translation>Inclusión</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Alteração</source>
            <translation>Modificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Exclusão</source>
            <translation>Exclusión</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Autorização</source>
            <translation>Autorización</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Bloqueio</source>
            <translation>Bloqueo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="150" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="234" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="493" />
            <source>Desbloqueio</source>
            <translation>Desbloqueo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="181" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="187" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="446" />
            <source>Tipo Documento</source>
            <translation>Tipo de Documento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Duplicata</source>
            <translation>Duplicata</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Nota Fiscal</source>
            <translation>Factura</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Recibo</source>
            <translation>Recibo</translation>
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
            <translation>Boleto</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="196" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="455" />
            <source>Nota Promissória</source>
            <translation>Pagaré</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="225" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="484" />
            <source>Código Ocorrência</source>
            <translation>Código de Ocurrencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="264" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="315" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="349" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="332" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="385" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>CC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="402" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="411" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="440" />
            <source>Liquidação de Títulos</source>
            <translation>Liquidación de Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="523" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="698" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="791" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="526" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="542" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="701" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="794" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="526" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="701" />
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="794" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="562" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="572" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="588" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="692" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="717" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="757" />
            <source>Nº Referência</source>
            <translation>Nº Referencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="785" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="834" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="843" />
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="846" />
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="868" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.ui" line="891" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSantander</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="61" />
            <source>Observação PagFor</source>
            <translation>Observación PagFor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="87" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="113" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="122" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="122" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="141" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="164" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="215" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="249" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="232" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="273" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="279" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="944" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Fornecedor</source>
            <translation>Pago Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="288" />
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="312" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="572" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="325" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="334" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="334" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="359" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="411" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1151" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="414" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="430" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1154" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1170" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="414" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1154" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1206" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="450" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1190" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1277" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="460" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="476" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="953" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="581" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="953" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="610" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="619" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="636" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="653" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="676" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="693" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="726" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="749" />
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1066" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="772" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="789" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="812" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="835" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="858" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="881" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="904" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="983" />
            <source>Ipva</source>
            <translation>Ipva</translation>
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
            <translation>Municipio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1043" />
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1075" />
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1114" />
            <source>Novo Renavam</source>
            <translation>Nuevo Renavam</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1142" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1293" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1310" />
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.ui" line="1327" />
            <source>Valor Documento</source>
            <translation>Valor Documento</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSicoob</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="47" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="70" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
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
            <translation>Banco</translation>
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
            <translation>Indicativo Forma de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito em Conta Corrente</source>
            <translation>Débito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Débito Préstamo/Financiamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="194" />
            <source>Débito Cartão de Crédito</source>
            <translation>Débito Tarjeta de Crédito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="219" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="228" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="492" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="699" />
            <source>Finalidade DOC</source>
            <translation>Finalidad DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="254" />
            <source>Complemento Tipo Serviço</source>
            <translation>Complemento Tipo Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="280" />
            <source>Finalidade TED</source>
            <translation>Finalidad TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="312" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="346" />
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="363" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="397" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="380" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="429" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="454" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="483" />
            <source>Liquidação de Títulos</source>
            <translation>Liquidación de Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="524" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="831" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="527" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="543" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="834" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="527" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="834" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="889" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="563" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="863" />
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="960" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="573" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="589" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="690" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="731" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="754" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="794" />
            <source>Nº Referência</source>
            <translation>Nº Referencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="822" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="976" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1011" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1020" />
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Chave Aleatória</source>
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1023" />
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1045" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1068" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSicoob.ui" line="1102" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeSofisa</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="47" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="70" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="90" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="99" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="99" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="118" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="141" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Indicativo Forma de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito em Conta Corrente</source>
            <translation>Débito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Débito Préstamo/Financiamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="150" />
            <source>Débito Cartão de Crédito</source>
            <translation>Débito Tarjeta de Crédito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="175" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="184" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="448" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="658" />
            <source>Finalidade DOC</source>
            <translation>Finalidad DOC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="210" />
            <source>Complemento Tipo Serviço</source>
            <translation>Complemento Tipo Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="236" />
            <source>Finalidade TED</source>
            <translation>Finalidad TED</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="268" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="319" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="353" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="336" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="385" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="410" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1007" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="439" />
            <source>Liquidação de Títulos</source>
            <translation>Liquidación de Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="480" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="812" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="483" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="499" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="815" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="483" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="815" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="870" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="519" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="844" />
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="941" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="529" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="545" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="649" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="690" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="713" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="753" />
            <source>Nº Referência</source>
            <translation>Nº Referencia</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="781" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="787" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="957" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="992" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="998" />
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1028" />
            <source>Tipo de serviço</source>
            <translation>Tipo de servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source> Crédito em Conta</source>
            <translation> Crédito en Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Pago de Alquiler/Condominio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Pago de Duplicata/Títulos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>Pago de Mensualidad Escolar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento a Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Traspaso de Recaudación/Pago de Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Transferência Internacional em Real</source>
            <translation>Transferencia Internacional en Real</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>DOC para Poupança</source>
            <translation>DOC para Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Pago de beca</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Remuneração à cooperado</source>
            <translation>Remuneración a cooperado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de honorários</source>
            <translation>Pago de honorarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1037" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Pago de prebenda (Remuneración a padres y sacerdotes)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1106" />
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1109" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1130" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSofisa.ui" line="1159" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
    </context>
    <context>
        <name>TCP_ModalidadeUnibanco</name>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="12" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="38" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="61" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="87" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="96" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="96" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="115" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="138" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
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
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="189" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="223" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="206" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="247" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="253" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="959" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento de Fornecedores</source>
            <translation>Pago de Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Pagamento de Terceiros</source>
            <translation>Pago de Terceros</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Seviços</source>
            <translation>Servicios</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Ordem de Pagamento</source>
            <translation>Orden de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="262" />
            <source>Cheque Administrativo</source>
            <translation>Cheque Administrativo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="292" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="550" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="305" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="314" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="314" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="339" />
            <source>Câmara de Compensação</source>
            <translation>Cámara de Compensación</translation>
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
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="389" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="392" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="408" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="392" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="428" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="438" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="454" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="968" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="559" />
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="968" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="588" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="597" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="614" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="631" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="654" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="671" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="704" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="727" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="750" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="767" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="790" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="813" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="836" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="859" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="882" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeUnibanco.ui" line="922" />
            <source>Tipo Documento</source>
            <translation>Tipo de Documento</translation>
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
            <translation>Lector CodBar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="16" />
            <source>&amp;Ok</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="21" />
            <source>&amp;Cancela</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="30" />
            <source>Porta</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="32" />
            <source>Bits por segundo</source>
            <translation>Bits por segundo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="41" />
            <source>Bits de dados</source>
            <translation>Bits de datos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="48" />
            <source>Bits de parada</source>
            <translation>Bits de parada</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="54" />
            <source>Paridade</source>
            <translation>Paridad</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="56" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="64" />
            <source>Nenhum</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="57" />
            <source>Par</source>
            <translation>Par</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="58" />
            <source>Ímpar</source>
            <translation>Impar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="59" />
            <source>Marca</source>
            <translation>Marca</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="60" />
            <source>Espaço</source>
            <translation>Espacio</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Porta.ui" line="62" />
            <source>Controle de fluxo</source>
            <translation>Control de flujo</translation>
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
            <translation>Modalidad de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="15" />
            <source>Banco</source>
            <translation>Banco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="42" />
            <source>...</source>
            <translation>...</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="45" />
            <source>Pesquisa Banco</source>
            <translation>Buscar Banco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="52" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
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
            <translation>&amp;Lector</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="90" />
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="91" />
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Actualizar Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="93" />
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="81" />
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable incorrecta!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="83" />
            <source>Atenção! Linha Digitável Incorreta!
Dac´s da Linha Digitável não conferem!</source>
            <translation>¡Atención! ¡Línea Digitable incorrecta!
¡Los dígitos verificadores de la Línea Digitable no coinciden!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="85" />
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras incorrecta!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="87" />
            <source>Atenção! Código de Barra Incorreto!
Dígito verificador do Código de Barras não confere!</source>
            <translation>¡Atención! ¡Código de Barras incorrecto!
¡El dígito verificador del Código de Barras no coincide!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="89" />
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="91" />
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="92" />
            <source>Atenção! Código de Barra de arrecadação inválido!</source>
            <translation>¡Atención! ¡Código de Barras de recaudación inválido!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="94" />
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="95" />
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>¡Atención! El bloque de la Línea Digitable debe tener 12 dígitos. Por favor verifique.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="97" />
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>¡Atención! El bloque 1 debe completarse antes de los demás bloques. Por favor verifique.</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="99" />
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <location filename="../modalidade/paginas_boleto.cpp" line="114" />
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!
Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la configuración de este banco!
Hay campos configurados que llegan hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="309" />
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>¡Banco no Localizado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="343" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="392" />
            <source>Banco não encontrado. Verifique!</source>
            <translation>Banco no encontrado. ¡Verifique!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="376" />
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>¡Banco del Proveedor no Localizado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="468" />
            <source>Atenção! </source>
            <translation>¡Atención! </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Pesquisas.cpp" line="468" />
            <source>Código de Pagamento não localizado!</source>
            <translation>¡Código de Pago no localizado!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="27" />
            <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>¡Atención!
¡Informe el Banco de la Modalidad para Leer el Codbar!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="29" />
            <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão &quot;Leitor&quot; desta Tela!</source>
            <translation>¡Problemas al abrir la conexión con el lector de CodBar!
¡Verifique sus configuraciones en el registro de parámetros o en el botón &quot;Lector&quot; de esta Pantalla!</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="32" />
            <source>Leitor CodBar ativado</source>
            <translation>Lector CodBar activado</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade_Leitor.cpp" line="33" />
            <source>Leitor CodBar desativado</source>
            <translation>Lector CodBar desactivado</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeBradescoPagFor</name>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="82" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="100" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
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
            <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeBradescoPagFor.cpp" line="131" />
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Rastreo de Títulos (DDA)</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeHSBC</name>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="68" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="69" />
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="79" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="79" />
            <source>Crédito Administrativo</source>
            <translation>Crédito Administrativo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="80" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="81" />
            <source>Crédito em Conta Poupança</source>
            <translation>Crédito en Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="81" />
            <source>Emissão de Cheque Salário</source>
            <translation>Emisión de Cheque Salario</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeHSBC.cpp" line="82" />
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Recaudación de Tributos Federales</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadePagina</name>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="97" />
            <source>O padrão do Tipo Chave E-mail está incorreto</source>
            <translation>El formato de la clave de tipo E-mail es incorrecto</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="100" />
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
            <translation>¡La clave de tipo CPF/CNPJ debe tener 11 o 14 caracteres!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="103" />
            <source>Chave Pix do tipo Telefone inválida!</source>
            <translation>¡Clave Pix de tipo Teléfono inválida!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="106" />
            <source>Chave Pix do tipo E-mail inválida!</source>
            <translation>¡Clave Pix de tipo E-mail inválida!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="109" />
            <source>CPF/CNPJ da Chave Pix inválido!</source>
            <translation>¡CPF/CNPJ de la clave Pix inválido!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="112" />
            <source>Chave Aleatória inválida!</source>
            <translation>¡Clave aleatoria inválida!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="115" />
            <source>Favor verificar.</source>
            <translation>Por favor, verifique.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="127" />
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = &quot;Transferências via PIX&quot;</source>
            <translation>Atención: solo se permite PIX para la Forma de Pago = &quot;Transferências via PIX&quot;</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePagina.cpp" line="129" />
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Opción No Disponible ::.</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadePaginaLista</name>
        <message>
            <location filename="../modalidade/U_ModalidadePaginaLista.cpp" line="62" />
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadePaginaLista.cpp" line="62" />
            <source>Exercício (MMAAAA)</source>
            <translation>Ejercicio (MMAAAA)</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeSafra</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="41" />
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Crédito en Cuenta</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="48" />
            <source>Cheque Administrativo</source>
            <translation>Cheque Administrativo</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSafra.cpp" line="64" />
            <source>Liquidação de cobrança</source>
            <translation>Liquidación de cobranza</translation>
        </message>
    </context>
    <context>
        <name>TP_ModalidadeSantander</name>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="97" />
            <source>Atenção !

É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>¡Atención!

¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="99" />
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Solamente Transferencia Bancaria ::.</translation>
        </message>
        <message>
            <location filename="../modalidade/U_ModalidadeSantander.cpp" line="121" />
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.
Por Favor verificar.</source>
            <translation>¡Atención! El título tiene observación de Pago Electrónico y la modalidad seleccionada no permite enviarla.
Por favor, verifique.</translation>
        </message>
    </context>
</TS>
