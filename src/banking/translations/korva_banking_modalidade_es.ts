<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>TF_Titulo_Pagar_Detalhe_Modalidade</name>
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
            <source>Cheque Administrativo</source>
            <translation>Cheque Administrativo</translation>
        </message>
        <message>
            <source>Crédito em Conta Corrente</source>
            <translation>Crédito en Cuenta Corriente</translation>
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
            <source>DOC - Documento de Ordem de Crédito</source>
            <translation>DOC - Documento de Orden de Crédito</translation>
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
            <source>Liquidação de Títulos em Carteira de Cobrança no HSBC</source>
            <translation>Liquidación de Títulos en Cartera de Cobranza en HSBC</translation>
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
            <source>TED CIP</source>
            <translation>TED CIP</translation>
        </message>
        <message>
            <source>TED STR</source>
            <translation>TED STR</translation>
        </message>
        <message>
            <source>Tipo de Conta</source>
            <translation>Tipo de Cuenta</translation>
        </message>
        <message>
            <source>Tipo de serviço</source>
            <translation>Tipo de servicio</translation>
        </message>
        <message>
            <source> Crédito em Conta</source>
            <translation> Crédito en Cuenta</translation>
        </message>
        <message>
            <source>Pagamento de Aluguel/Condomínio</source>
            <translation>Pago de Alquiler/Condominio</translation>
        </message>
        <message>
            <source>Pagamento de Duplicata/Títulos</source>
            <translation>Pago de Duplicata/Títulos</translation>
        </message>
        <message>
            <source>Pagamento de Dividendos</source>
            <translation>Pago de Dividendos</translation>
        </message>
        <message>
            <source>Pagamento de Mensalidade Escolar</source>
            <translation>Pago de Mensualidad Escolar</translation>
        </message>
        <message>
            <source>Pagamento de Salários</source>
            <translation>Pago de Salarios</translation>
        </message>
        <message>
            <source>Pagamento a Fornecedores</source>
            <translation>Pago a Proveedores</translation>
        </message>
        <message>
            <source>Operações de Câmbios/Fundos/Bolsa de Valores</source>
            <translation>Operaciones de Cambio/Fondos/Bolsa de Valores</translation>
        </message>
        <message>
            <source>Repasse de Arrecadação/Pagamento de Tributos</source>
            <translation>Repase de Recaudación/Pago de Tributos</translation>
        </message>
        <message>
            <source>Transferência Internacional em Real</source>
            <translation>Transferencia Internacional en Reales</translation>
        </message>
        <message>
            <source>DOC para Poupança</source>
            <translation>DOC para Ahorro</translation>
        </message>
        <message>
            <source>DOC para Depósito Judicial</source>
            <translation>DOC para Depósito Judicial</translation>
        </message>
        <message>
            <source>Outros</source>
            <translation>Otros</translation>
        </message>
        <message>
            <source>Pagamento de bolsa auxílio</source>
            <translation>Pago de beca</translation>
        </message>
        <message>
            <source>Remuneração à cooperado</source>
            <translation>Remuneración a cooperado</translation>
        </message>
        <message>
            <source>Pagamento de honorários</source>
            <translation>Pago de honorarios</translation>
        </message>
        <message>
            <source>Pagamento de prebenda (Remuneração a padres e sacerdotes)</source>
            <translation>Pago de prebenda (Remuneración a sacerdotes)</translation>
        </message>
        <message>
            <source>Tipo PIX</source>
            <translation>Tipo PIX</translation>
        </message>
        <message>
            <source>Telefone</source>
            <translation>Teléfono</translation>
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
            <translation>Clave Aleatoria</translation>
        </message>
        <message>
            <source>Dados Bancários</source>
            <translation>Datos Bancarios</translation>
        </message>
        <message>
            <source>Chave Pix</source>
            <translation>Clave Pix</translation>
        </message>
        <message>
            <source>Conta Corrente</source>
            <translation>Cuenta Corriente</translation>
        </message>
        <message>
            <source>Conta Pagamento</source>
            <translation>Cuenta de Pago</translation>
        </message>
        <message>
            <source>Conta Poupança</source>
            <translation>Cuenta de Ahorro</translation>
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
            <source>Tipo Documento</source>
            <translation>Tipo Documento</translation>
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
            <source>Inclusão</source>
            <translation>Inclusión</translation>
        </message>
        <message>
            <source>Alteração</source>
            <translation>Alteración</translation>
        </message>
        <message>
            <source>Exclusão</source>
            <translation>Exclusión</translation>
        </message>
        <message>
            <source>Autorização</source>
            <translation>Autorización</translation>
        </message>
        <message>
            <source>Bloqueio</source>
            <translation>Bloqueo</translation>
        </message>
        <message>
            <source>Desbloqueio</source>
            <translation>Desbloqueo</translation>
        </message>
        <message>
            <source>Pagamento FGTS</source>
            <translation>Pago FGTS</translation>
        </message>
    </context>
</TS>
