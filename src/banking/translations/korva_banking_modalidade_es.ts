<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="5" />
            <source>Modalidade de Pagamento</source>
            <translation>Modalidad de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco</source>
            <translation>Banco</translation>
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
            <translation>Buscar Banco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="7" />
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cadastrar Bancos</source>
            <translation>Registrar Bancos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Bradesco</source>
            <translation>Bradesco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Forma de Lançamento</source>
            <translation>Forma de Lanzamiento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor</source>
            <translation>Valor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Favorecido</source>
            <translation>Beneficiario</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Pessoa</source>
            <translation>Tipo de Persona</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Jurídica</source>
            <translation>Jurídica</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Física</source>
            <translation>Física</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CNPJ/CPF</source>
            <translation>CNPJ/CPF</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco do Fornecedor</source>
            <translation>Banco del Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Agência do Fornecedor</source>
            <translation>Agencia del Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dígito</source>
            <translation>Dígito</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>C/C Fornecedor</source>
            <translation>C/C Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Documento</source>
            <translation>Tipo de Documento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>01- Nota Fiscal / Fatura</source>
            <translation>01- Nota Fiscal / Factura</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>02 - Fatura</source>
            <translation>02 - Factura</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>03 - Nota Fiscal</source>
            <translation>03 - Nota Fiscal</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>04 - Duplicata</source>
            <translation>04 - Duplicata</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>05 - Outros</source>
            <translation>05 - Otros</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Hora Consulta Saldo</source>
            <translation>Hora Consulta Saldo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Instrução</source>
            <translation>Instrucción</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo DOC/TED</source>
            <translation>Tipo DOC/TED</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>C (Outra Titularidade)</source>
            <translation>C (Otra Titularidad)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>D (Mesma Titularidade)</source>
            <translation>D (Misma Titularidad)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Finalidade</source>
            <translation>Finalidad</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Aluguel/Condomínios</source>
            <translation>Pago de Alquiler/Condominios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Duplicatas/Títulos</source>
            <translation>Pago de Duplicatas/Títulos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Mensalidades Escolares</source>
            <translation>Pago de Mensualidades Escolares</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Fornec/Honor.</source>
            <translation>Pago de Proveed./Honor.</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Operações de Câmbio/Fundos/Bolsa Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Repasse Arrec./Pagto Tributos</source>
            <translation>Traspaso Recaud./Pago Tributos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Transferência Internac. em Reais</source>
            <translation>Transferencia Internac. en Reales</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC/TED para Poupança</source>
            <translation>DOC/TED para Ahorro</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC/TED para Depósito Judicial</source>
            <translation>DOC/TED para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pensão Alimentícia</source>
            <translation>Pensión Alimenticia</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Restituição de Imposto de Renda</source>
            <translation>Restitución de Impuesto a la Renta</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Conta</source>
            <translation>Tipo de Cuenta</translation>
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
            <translation>Título de Tercero</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Lay-Out</source>
            <translation>Tipo de Diseño</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código de Barra</source>
            <translation>Código de Barras</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Linha Digitável</source>
            <translation>Línea Digitable</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Limpar</source>
            <translation>Limpiar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Código Barra</source>
            <translation>Tipo Código de Barras</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque OP</source>
            <translation>Cheque OP</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque OP - Ordem Pagamento</source>
            <translation>Cheque OP - Orden de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Rastreamento de Títulos (DDA)</source>
            <translation>Rastreo de Títulos (DDA)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Rastreamento</source>
            <translation>Código de Rastreo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>1 - Conta Corrente</source>
            <translation>1 - Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>2 - Poupança</source>
            <translation>2 - Ahorro</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Moeda</source>
            <translation>Moneda</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Campo Livre</source>
            <translation>Campo Libre</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dígito Código Barra</source>
            <translation>Dígito Código de Barras</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Reconhecimento Dívida</source>
            <translation>Reconocimiento de Deuda</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Motivo Alegação</source>
            <translation>Código Motivo Alegación</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>HSBC</source>
            <translation>HSBC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Agência</source>
            <translation>Agencia</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta</source>
            <translation>Cuenta</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo do Serviço</source>
            <translation>Tipo de Servicio</translation>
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
            <translation>Pago de la Guía de la Seguridad Social</translation>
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
            <translation>Cámara de Compensación</translation>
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
            <translation>Código de Pago INSS</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Fornecedores</source>
            <translation>Pago Proveedores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamentos Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributos</source>
            <translation>Tributos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco do Brasil</source>
            <translation>Banco do Brasil</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo do Serviço / Tipo do Pagamento</source>
            <translation>Tipo de Servicio / Tipo de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Fornecedor</source>
            <translation>Pago Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Salários</source>
            <translation>Pago Salarios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento Diversos</source>
            <translation>Pagos Diversos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Poupança</source>
            <translation>Ahorro</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos em Carteira de Cobrança</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributo</source>
            <translation>Tributo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo Contribuinte</source>
            <translation>Tipo Contribuyente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Identificação Contribuinte</source>
            <translation>Identificación Contribuyente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nome Contribuinte</source>
            <translation>Nombre Contribuyente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Identificação do FGTS</source>
            <translation>Identificación del FGTS</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Lacre Conectividade Social</source>
            <translation>Sello Conectividad Social</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Exercício/Ano Base (AAAA)</source>
            <translation>Ejercicio/Año Base (AAAA)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Número da Parcela / Notificação</source>
            <translation>Número de la Cuota / Notificación</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Receita (Tributo)</source>
            <translation>Código Ingreso (Tributo)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Receita Bruta Acumulada</source>
            <translation>Ingreso Bruto Acumulado</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Outras Entidades</source>
            <translation>Valor Otras Entidades</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Inscrição Estadual</source>
            <translation>Inscripción Estatal</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Dívida Ativa / N° Etiqueta</source>
            <translation>Código Deuda Activa / N° Etiqueta</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nº Referência (Tributo)</source>
            <translation>Nº Referencia (Tributo)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Código Pagamento</source>
            <translation>Código de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Banco Real</source>
            <translation>Banco Real</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tributo </source>
            <translation>Tributo </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Ipva</source>
            <translation>Ipva</translation>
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
            <translation>Municipio</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Placa</source>
            <translation>Placa</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de DPVAT</source>
            <translation>Pago de DPVAT</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Única com Desconto</source>
            <translation>Cuota Única con Descuento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Única sem Desconto</source>
            <translation>Cuota Única sin Descuento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 1</source>
            <translation>Cuota Nº 1</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 2</source>
            <translation>Cuota Nº 2</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 3</source>
            <translation>Cuota Nº 3</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 4</source>
            <translation>Cuota Nº 4</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 5</source>
            <translation>Cuota Nº 5</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Parcela Nº 6</source>
            <translation>Cuota Nº 6</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Unibanco</source>
            <translation>Unibanco</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Fornecedores</source>
            <translation>Pago de Proveedores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Terceiros</source>
            <translation>Pago de Terceros</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Seviços</source>
            <translation>Servicios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Ordem de Pagamento</source>
            <translation>Orden de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Cheque Administrativo</source>
            <translation>Cheque Administrativo</translation>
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
            <translation>Código Sucursal</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Itaú</source>
            <translation>Itaú</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagador</source>
            <translation>Pagador</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Sacador</source>
            <translation>Librador</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dividendos</source>
            <translation>Dividendos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Debêntures </source>
            <translation>Debentures </translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Fornecedores</source>
            <translation>Proveedores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Salários</source>
            <translation>Salarios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Fundos De Investimentos</source>
            <translation>Fondos de Inversión</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Sinistros De Seguros</source>
            <translation>Siniestros de Seguros</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Despesas Viajante Em Trânsito</source>
            <translation>Gastos de Viajante en Tránsito</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Representantes Autorizados</source>
            <translation>Representantes Autorizados</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Benefícios</source>
            <translation>Beneficios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Diversos</source>
            <translation>Diversos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Honorário</source>
            <translation>Valor Honorario</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pix</source>
            <translation>Pix</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de Chave</source>
            <translation>Tipo de Clave</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pix QRCode</source>
            <translation>Pix QRCode</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo de serviço</source>
            <translation>Tipo de servicio</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Santander</source>
            <translation>Santander</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Observação PagFor</source>
            <translation>Observación PagFor</translation>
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
            <translation>Nuevo Renavam</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Contas e Tributos com Código de Barras</source>
            <translation>Cuentas y Tributos con Código de Barras</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Data Vencimento</source>
            <translation>Fecha de Vencimiento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Data Pagamento</source>
            <translation>Fecha de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Valor Documento</source>
            <translation>Valor Documento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source> Crédito em Conta</source>
            <translation> Crédito en Cuenta</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Pago de Alquiler/Condominio</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Pago de Duplicata/Títulos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>Pago de Mensualidad Escolar</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento a Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Traspaso de Recaudación/Pago de Tributos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Transferência Internacional em Real</source>
            <translation>Transferencia Internacional en Real</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>DOC para Poupança</source>
            <translation>DOC para Ahorro</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de bolsa auxílio</source>
            <translation>Pago de beca</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Remuneração à cooperado</source>
            <translation>Remuneración a cooperado</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de honorários</source>
            <translation>Pago de honorarios</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Pago de prebenda (Remuneración a padres y sacerdotes)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>SICOOB</source>
            <translation>SICOOB</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Indicativo Forma Pagamento</source>
            <translation>Indicativo Forma de Pago</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito em Conta Corrente</source>
            <translation>Débito en Cuenta Corriente</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito Empréstimo/Financiamento</source>
            <translation>Débito Préstamo/Financiamiento</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Débito Cartão de Crédito</source>
            <translation>Débito Tarjeta de Crédito</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Liquidação de Títulos</source>
            <translation>Liquidación de Títulos</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Nº Referência</source>
            <translation>Nº Referencia</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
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
            <translation>Inclusión</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Alteração</source>
            <translation>Modificación</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Exclusão</source>
            <translation>Exclusión</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Autorização</source>
            <translation>Autorización</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Bloqueio</source>
            <translation>Bloqueo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>Desbloqueio</source>
            <translation>Desbloqueo</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.ui" line="8" />
            <source>CC</source>
            <translation>CC</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="81" />
            <source>&amp;Leitor</source>
            <translation>&amp;Lector</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="82" />
            <source>Possibilita configurar o Dispositivo Óptico (Leitor CodBar)</source>
            <translation>Permite configurar el Dispositivo Óptico (Lector CodBar)</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="83" />
            <source>&amp;Atualizar Fornecedor</source>
            <translation>&amp;Actualizar Proveedor</translation>
        </message>
        <message>
            <location filename="../U_Titulo_Pagar_Detalhe_Modalidade.cpp" line="85" />
            <source>Atualizar dados de conta corrente no cadastro do fornecedor</source>
            <translation>Actualizar datos de cuenta corriente en el registro del proveedor</translation>
        </message>
        <message>
            <source>.:: Opção Não Disponível ::.</source>
            <translation>.:: Opción No Disponible ::.</translation>
        </message>
        <message>
            <source>.:: Somente Transferência Bancária ::.</source>
            <translation>.:: Solamente Transferencia Bancaria ::.</translation>
        </message>
        <message>
            <source>Atenção !

É necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!</source>
            <translation>¡Atención!

¡Es necesario que el proveedor tenga una cuenta en el Banco Santander para efectuar el pago!</translation>
        </message>
        <message>
            <source>Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.
Por Favor verificar.</source>
            <translation>¡Atención! El título tiene observación de Pago Electrónico y la modalidad seleccionada no permite enviarla.
Por favor, verifique.</translation>
        </message>
        <message>
            <source>Atenção: Somente é permitido PIX para Forma de Lançamento = "Transferências via PIX"</source>
            <translation>Atención: solo se permite PIX para la Forma de Pago = "Transferências via PIX"</translation>
        </message>
        <message>
            <source>O padrão do Tipo Chave E-mail está incorreto</source>
            <translation>El formato de la clave de tipo E-mail es incorrecto</translation>
        </message>
        <message>
            <source>Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!</source>
            <translation>¡La clave de tipo CPF/CNPJ debe tener 11 o 14 caracteres!</translation>
        </message>
        <message>
            <source>Chave Pix do tipo Telefone inválida!</source>
            <translation>¡Clave Pix de tipo Teléfono inválida!</translation>
        </message>
        <message>
            <source>Chave Pix do tipo E-mail inválida!</source>
            <translation>¡Clave Pix de tipo E-mail inválida!</translation>
        </message>
        <message>
            <source>CPF/CNPJ da Chave Pix inválido!</source>
            <translation>¡CPF/CNPJ de la clave Pix inválido!</translation>
        </message>
        <message>
            <source>Chave Aleatória inválida!</source>
            <translation>¡Clave aleatoria inválida!</translation>
        </message>
        <message>
            <source>Favor verificar.</source>
            <translation>Por favor, verifique.</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente Real Time</source>
            <translation>Crédito en Cuenta Corriente en Tiempo Real</translation>
        </message>
        <message>
            <source>Crédito Administrativo</source>
            <translation>Crédito Administrativo</translation>
        </message>
        <message>
            <source>Crédito em Conta Poupança</source>
            <translation>Crédito en Cuenta de Ahorro</translation>
        </message>
        <message>
            <source>Emissão de Cheque Salário</source>
            <translation>Emisión de Cheque Salario</translation>
        </message>
        <message>
            <source>Arrecadação de Tributos Federeais</source>
            <translation>Recaudación de Tributos Federales</translation>
        </message>
        <message>
            <source>DOC / TED / Crédito em Conta</source>
            <translation>DOC / TED / Crédito en Cuenta</translation>
        </message>
        <message>
            <source>Exercício (DDMMAAAA)</source>
            <translation>Ejercicio (DDMMAAAA)</translation>
        </message>
        <message>
            <source>Exercício (MMAAAA)</source>
            <translation>Ejercicio (MMAAAA)</translation>
        </message>
        <message>
            <source>Liquidação de Títulos em Carteira de Cobrança em outros Bancos</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en otros Bancos</translation>
        </message>
        <message>
            <source>Liquidação de cobrança</source>
            <translation>Liquidación de cobranza</translation>
        </message>
        <message>
            <source>Rastreamento de Titulos (DDA)</source>
            <translation>Rastreo de Títulos (DDA)</translation>
        </message>
        <message>
            <source>Finalidade DOC</source>
            <translation>Finalidad DOC</translation>
        </message>
        <message>
            <source>Complemento Tipo Serviço</source>
            <translation>Complemento Tipo Servicio</translation>
        </message>
        <message>
            <source>Finalidade TED</source>
            <translation>Finalidad TED</translation>
        </message>
        <message>
            <source>Duplicata</source>
            <translation>Duplicata</translation>
        </message>
        <message>
            <source>Nota Fiscal</source>
            <translation>Factura</translation>
        </message>
        <message>
            <source>Recibo</source>
            <translation>Recibo</translation>
        </message>
        <message>
            <source>NFF</source>
            <translation>NFF</translation>
        </message>
        <message>
            <source>Bloqueto</source>
            <translation>Boleto</translation>
        </message>
        <message>
            <source>Nota Promissória</source>
            <translation>Pagaré</translation>
        </message>
        <message>
            <source>Código Ocorrência</source>
            <translation>Código de Ocurrencia</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos da Linha Digitável Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos de la Línea Digitable incorrecta!</translation>
        </message>
        <message>
            <source>Atenção! Linha Digitável Incorreta!
Dac´s da Linha Digitável não conferem!</source>
            <translation>¡Atención! ¡Línea Digitable incorrecta!
¡Los dígitos verificadores de la Línea Digitable no coinciden!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra Incorreta!</source>
            <translation>¡Atención! ¡Cantidad de dígitos del Código de Barras incorrecta!</translation>
        </message>
        <message>
            <source>Atenção! Código de Barra Incorreto!
Dígito verificador do Código de Barras não confere!</source>
            <translation>¡Atención! ¡Código de Barras incorrecto!
¡El dígito verificador del Código de Barras no coincide!</translation>
        </message>
        <message>
            <source>Informe o banco do fornecedor/pagamento para continuar!</source>
            <translation>¡Informe el banco del proveedor/pago para continuar!</translation>
        </message>
        <message>
            <source>.:: Advertência ::.</source>
            <translation>.:: Advertencia ::.</translation>
        </message>
        <message>
            <source>Atenção! Código de Barra de arrecadação inválido!</source>
            <translation>¡Atención! ¡Código de Barras de recaudación inválido!</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificador não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <source>Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.</source>
            <translation>¡Atención! El bloque de la Línea Digitable debe tener 12 dígitos. Por favor verifique.</translation>
        </message>
        <message>
            <source>Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.</source>
            <translation>¡Atención! El bloque 1 debe completarse antes de los demás bloques. Por favor verifique.</translation>
        </message>
        <message>
            <source>Atenção! Dígito Verificardo não confere!</source>
            <translation>¡Atención! ¡El dígito verificador no coincide!</translation>
        </message>
        <message>
            <source>Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!
Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.</source>
            <translation>¡Atención! ¡La cantidad de dígitos del Código de Barras es insuficiente para la configuración de este banco!
Hay campos configurados que llegan hasta la posición %1 y el código de barras informado tiene solo %2 posiciones.</translation>
        </message>
        <message>
            <source>Banco não Localizado! Por favor, verifique!</source>
            <translation>¡Banco no Localizado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Banco não encontrado. Verifique!</source>
            <translation>Banco no encontrado. ¡Verifique!</translation>
        </message>
        <message>
            <source>Banco do Fornecedor não Localizado! Por favor, verifique!</source>
            <translation>¡Banco del Proveedor no Localizado! ¡Por favor, verifique!</translation>
        </message>
        <message>
            <source>Atenção! </source>
            <translation>¡Atención! </translation>
        </message>
        <message>
            <source>Código de Pagamento não localizado!</source>
            <translation>¡Código de Pago no localizado!</translation>
        </message>
        <message>
            <source>Atenção!
Informe o Banco da Modalidade para Ler o Codbar!</source>
            <translation>¡Atención!
¡Informe el Banco de la Modalidad para Leer el Codbar!</translation>
        </message>
        <message>
            <source>Problemas ao abrir conexão com o leitor de CodBar!
Verifique as suas configurações no cadastro de parâmetros ou no botão "Leitor" desta Tela!</source>
            <translation>¡Problemas al abrir la conexión con el lector de CodBar!
¡Verifique sus configuraciones en el registro de parámetros o en el botón "Lector" de esta Pantalla!</translation>
        </message>
        <message>
            <source>Leitor CodBar ativado</source>
            <translation>Lector CodBar activado</translation>
        </message>
        <message>
            <source>Leitor CodBar desativado</source>
            <translation>Lector CodBar desactivado</translation>
        </message>
    </context>
    <context>
        <name>TF_LeitorCodBarPorta</name>
        <message>
            <source>Leitor CodBar</source>
            <translation>Lector CodBar</translation>
        </message>
        <message>
            <source>&amp;Ok</source>
            <translation>&amp;Aceptar</translation>
        </message>
        <message>
            <source>&amp;Cancela</source>
            <translation>&amp;Cancelar</translation>
        </message>
        <message>
            <source>Porta</source>
            <translation>Puerto</translation>
        </message>
        <message>
            <source>Bits por segundo</source>
            <translation>Bits por segundo</translation>
        </message>
        <message>
            <source>Bits de dados</source>
            <translation>Bits de datos</translation>
        </message>
        <message>
            <source>Bits de parada</source>
            <translation>Bits de parada</translation>
        </message>
        <message>
            <source>Paridade</source>
            <translation>Paridad</translation>
        </message>
        <message>
            <source>Nenhum</source>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Par</source>
            <translation>Par</translation>
        </message>
        <message>
            <source>Ímpar</source>
            <translation>Impar</translation>
        </message>
        <message>
            <source>Marca</source>
            <translation>Marca</translation>
        </message>
        <message>
            <source>Espaço</source>
            <translation>Espacio</translation>
        </message>
        <message>
            <source>Controle de fluxo</source>
            <translation>Control de flujo</translation>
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
