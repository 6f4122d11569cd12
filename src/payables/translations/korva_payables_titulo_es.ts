<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>TF_GerarParcelasContasPagar</name>
    <message>
        <source>Empresa Local %1 não permitida para o usuário!</source>
        <translation>¡Empresa Local %1 no permitida para el usuario!</translation>
    </message>
    <message>
        <source>Gerar Parcelas Contas Pagar</source>
        <translation>Generar Cuotas Cuentas por Pagar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Prazo</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Data Fixa</source>
        <translation>Fecha Fija</translation>
    </message>
    <message>
        <source>Dia Fixo</source>
        <translation>Día Fijo</translation>
    </message>
    <message>
        <source>Projeção Dias</source>
        <translation>Proyección Días</translation>
    </message>
    <message>
        <source>Manter  Origem</source>
        <translation>Mantener  Origen</translation>
    </message>
    <message>
        <source>Previsão</source>
        <translation>Previsión</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Valor Contrato</source>
        <translation>Valor Contrato</translation>
    </message>
    <message>
        <source>Digite a quantidade de parcelas !</source>
        <translation>¡Digite la cantidad de cuotas !</translation>
    </message>
    <message>
        <source>Confirma a criação das parcelas?</source>
        <translation>¿Confirma la creación de las cuotas?</translation>
    </message>
    <message>
        <source>É necessário informar a Empresa Local!  </source>
        <translation>¡Es necesario informar la Empresa Local!  </translation>
    </message>
    <message>
        <source>É necessário informar data de Emissão!  </source>
        <translation>¡Es necesario informar la fecha de Emisión!  </translation>
    </message>
    <message>
        <source>Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!</source>
        <translation>¡Operación no permitida! ¡Ya existe un título a pagar con este mismo número, proveedor, especie y empresa!</translation>
    </message>
    <message>
        <source>Parcelas geradas com sucesso !</source>
        <translation>¡Cuotas generadas con éxito !</translation>
    </message>
</context>
<context>
    <name>TF_Titulo_Pagar_Detalhe</name>
    <message>
        <source>Local</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Empresa não permitida!</source>
        <translation>¡Empresa no permitida!</translation>
    </message>
    <message>
        <source>Espécie de título não permitida para o usuário! Por favor, verifique!</source>
        <translation>¡Especie de título no permitida para el usuario! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivado en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um fornecedor bloqueado</source>
        <translation>No es posible realizar esta operación con un proveedor bloqueado</translation>
    </message>
    <message>
        <source>Fornecedor bloqueado</source>
        <translation>Proveedor bloqueado</translation>
    </message>
    <message>
        <source>As notas relacionadas ao título serão excluidas!</source>
        <translation>¡Las facturas relacionadas con el título serán excluidas!</translation>
    </message>
    <message>
        <source>Confirma a exclusão?</source>
        <translation>¿Confirma la exclusión?</translation>
    </message>
    <message>
        <source>Valor deve ser digitado !</source>
        <translation>¡El valor debe ser digitado !</translation>
    </message>
</context>
<context>
    <name>TP_TituloPagarDocumento</name>
    <message>
        <source>Valor Juros</source>
        <translation>Valor Intereses</translation>
    </message>
    <message>
        <source>Taxa de Boleto</source>
        <translation>Tasa de Boleto</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Banco Portador</source>
        <translation>Banco Portador</translation>
    </message>
    <message>
        <source>Até Vencimento</source>
        <translation>Hasta el Vencimiento</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!</source>
        <translation>ATENCIÓN: ¡La Fecha Límite del Descuento no puede ser mayor que la Fecha de Vencimiento del Título!</translation>
    </message>
    <message>
        <source>Moeda Inválida</source>
        <translation>Moneda Inválida</translation>
    </message>
    <message>
        <source>Atenção! Informe a data de vencimento! </source>
        <translation>¡Atención! ¡Informe la fecha de vencimiento! </translation>
    </message>
</context>
<context>
    <name>TP_TituloPagarHistorico</name>
    <message>
        <source>Liquidado</source>
        <translation>Liquidado</translation>
    </message>
    <message>
        <source>Moeda Nacional</source>
        <translation>Moneda Nacional</translation>
    </message>
</context>
</TS>
