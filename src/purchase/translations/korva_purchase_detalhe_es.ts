<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="9"/>
        <source>Altera Escala de Abate</source>
        <translation>Modifica la programación de faena</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="21"/>
        <source>Linha Produção</source>
        <translation>Línea de producción</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="34"/>
        <source>Data do Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="71"/>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Adelanta el orden de faena del lote seleccionado</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="79"/>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Atrasa la secuencia de faena del lote seleccionado</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="100"/>
        <source>Bois</source>
        <translation>Novillos</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="112"/>
        <source>Vacas</source>
        <translation>Vacas</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="124"/>
        <source>Total de Gado</source>
        <translation>Total de ganado</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="136"/>
        <source>Total Previsto</source>
        <translation>Total previsto</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhe</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="6"/>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="16"/>
        <source>Nº Ordem</source>
        <translation>Nº Orden</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="34"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="958"/>
        <source>Comprador</source>
        <translation>Comprador</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="48"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="193"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="226"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="260"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="397"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="486"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="557"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="835"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="861"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="939"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="67"/>
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="78"/>
        <source>Fechamento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="89"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="100"/>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="117"/>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="135"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="136"/>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra la orden de compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="143"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="144"/>
        <source>Cancela Aprovação</source>
        <translation>Cancela la aprobación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="151"/>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="152"/>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba la orden de compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="159"/>
        <source>&amp;Modificar</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="178"/>
        <source>Assessor</source>
        <translation>Asesor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="212"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="821"/>
        <source>Pecuarista</source>
        <translation>Productor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="245"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="847"/>
        <source>Propriedade</source>
        <translation>Establecimiento</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="279"/>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="291"/>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="302"/>
        <source>Asfalto</source>
        <translation>Asfalto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="313"/>
        <source>Terra</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="324"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="342"/>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="354"/>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="365"/>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="383"/>
        <source>Responsável Abate</source>
        <translation>Responsable de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="416"/>
        <source>Roteiro</source>
        <translation>Itinerario</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="437"/>
        <source>Negociação</source>
        <translation>Negociación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="443"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1023"/>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="450"/>
        <source>Data Embarque</source>
        <translation>Fecha de embarque</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="461"/>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="472"/>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="511"/>
        <source>Tipo Abate</source>
        <translation>Tipo de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="512"/>
        <source>Próprio</source>
        <translation>Propio</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="512"/>
        <source>Terceiros</source>
        <translation>Terceros</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="527"/>
        <source>Peso Morto</source>
        <translation>Peso muerto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="528"/>
        <source>Peso de Carcaça (Morto)</source>
        <translation>Peso de res (muerto)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="528"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="706"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="893"/>
        <source>Peso Vivo</source>
        <translation>Peso vivo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="543"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="572"/>
        <source>Rastreado</source>
        <translation>Trazado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="588"/>
        <source>Compra/Transferência</source>
        <translation>Compra/Transferencia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="597"/>
        <source>Pesar no Balanção</source>
        <translation>Pesar en la báscula</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="606"/>
        <source>Funrural Livre</source>
        <translation>Funrural libre</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="615"/>
        <source>Participa Programa Bônus Fidelidade/Qualidade</source>
        <translation>Participa del programa de bonificación por fidelidad/calidad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="624"/>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>No considera gastos accesorios</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="638"/>
        <source>Nº Monitoramento</source>
        <translation>Nº Monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="650"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="885"/>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="672"/>
        <source>Mercado Futuro</source>
        <translation>Mercado a término</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="678"/>
        <source>Negociação Mercado Futuro</source>
        <translation>Negociación en mercado a término</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="710"/>
        <source>Peso Origem</source>
        <translation>Peso en origen</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="723"/>
        <source>Peso Líquido Balanção</source>
        <translation>Peso neto en báscula</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="736"/>
        <source>Rendimento Negociado</source>
        <translation>Rendimiento negociado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="749"/>
        <source>Rendimento Real</source>
        <translation>Rendimiento real</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="762"/>
        <source>Quebra de Peso em Viagem por Cb</source>
        <translation>Merma de peso en viaje por cabeza</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="775"/>
        <source>Quebra / Sobra por Cabeça</source>
        <translation>Merma / sobrante por cabeza</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="788"/>
        <source>Prejuízo / Lucro no Lote</source>
        <translation>Pérdida / ganancia en el lote</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="801"/>
        <source>Aumento / Redução do Custo</source>
        <translation>Aumento / reducción del costo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="817"/>
        <source>Propriedade Recebimento</source>
        <translation>Establecimiento de recepción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="873"/>
        <source>Nº Monitoramento TAC</source>
        <translation>Nº Monitoreo TAC</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="901"/>
        <source>&amp;Itens</source>
        <translation>Í&amp;tems</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="904"/>
        <source>&amp;Tabela de Descontos</source>
        <translation>&amp;Tabla de descuentos</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="913"/>
        <source>Forma de &amp;Pagamento</source>
        <translation>Forma de &amp;pago</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="918"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1036"/>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="925"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="957"/>
        <source>Frete a Cargo</source>
        <translation>Flete a cargo de</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="958"/>
        <source>Produtor</source>
        <translation>Productor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="973"/>
        <source>Adiantamentos</source>
        <translation>Anticipos</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="976"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1010"/>
        <source>Recebimento</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="979"/>
        <source>Lotes Abate</source>
        <translation>Lotes de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="982"/>
        <source>Contas Bancárias</source>
        <translation>Cuentas bancarias</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="985"/>
        <source>API Integração</source>
        <translation>API de integración</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="989"/>
        <source>Ordem Compra Origem</source>
        <translation>Orden de compra de origen</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1006"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1050"/>
        <source>Monitoramento</source>
        <translation>Monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1053"/>
        <source>Guia Recolhimento ICMS</source>
        <translation>Guía de pago ICMS</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1062"/>
        <source>&amp;Cartão Assinatura</source>
        <translation>&amp;Tarjeta de firma</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1063"/>
        <source>Visualizar o cartão de assinatura do pecuarista</source>
        <translation>Ver la tarjeta de firma del productor</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheAdiantamentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="12"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="13"/>
        <source>Incluir adiantamento</source>
        <translation>Incluir anticipo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="19"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="20"/>
        <source>Alterar adiantamento</source>
        <translation>Modificar anticipo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="26"/>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="27"/>
        <source>Excluir adiantamento</source>
        <translation>Borrar anticipo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="33"/>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="34"/>
        <source>Gera Título</source>
        <translation>Genera el título</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="40"/>
        <source>Recibo</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="41"/>
        <source>Imprimir Recibo</source>
        <translation>Imprimir recibo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="60"/>
        <source>Total do Valor Adiantado:</source>
        <translation>Total anticipado:</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="71"/>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total a deducir de la liquidación final:</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheContasBancarias</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="12"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="13"/>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Incluye Cuenta Bancaria en la Orden de Compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="19"/>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="20"/>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Borra Cuenta Bancaria de la Orden de Compra</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheFormasPagamento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Código;Código;50;right</source>
        <translation>Código;Código;50;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Descrição;Descrição;150;;readonly</source>
        <translation>Descrição;Descripción;150;;readonly</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>DESCRICAO_FORMA_PAGAMENTO;Forma Pag.;70;;readonly</source>
        <translation>DESCRICAO_FORMA_PAGAMENTO;Forma pago;70;;readonly</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>ESPECIE_TITULO;Espécie;60</source>
        <translation>ESPECIE_TITULO;Tipo;60</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Data;Data;80;;readonly;;;##/##/####</source>
        <translation>Data;Fecha;80;;readonly;;;##/##/####</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Percentual;Percentual;70;right</source>
        <translation>Percentual;Porcentaje;70;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="33"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="34"/>
        <source>Incluir forma de pagamento</source>
        <translation>Incluir forma de pago</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="40"/>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="41"/>
        <source>Excluir forma de pagamento</source>
        <translation>Borrar forma de pago</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheItens</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="13"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="14"/>
        <source>Incluir item</source>
        <translation>Incluir ítem</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="20"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="21"/>
        <source>Alterar item</source>
        <translation>Modificar ítem</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="27"/>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="28"/>
        <source>Excluir item</source>
        <translation>Borrar ítem</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="34"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="44"/>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="60"/>
        <source>Total Compra</source>
        <translation>Total compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Código;Código;50;right</source>
        <translation>Código;Código;50;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Espécie do Gado;Espécie do Gado;160</source>
        <translation>Espécie do Gado;Especie de ganado;160</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Quantidade;Quantidade;70;right</source>
        <translation>Quantidade;Cantidad;70;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Média de Peso;Média de Peso;90;right</source>
        <translation>Média de Peso;Peso promedio;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Valor Pauta;Valor Pauta;90;right</source>
        <translation>Valor Pauta;Valor de pauta;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Valor Arroba;Valor Unitário;90;right</source>
        <translation>Valor Arroba;Valor unitario;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>DESCRICAO_SITUACAO;Situação Preço;150</source>
        <translation>DESCRICAO_SITUACAO;Situación del precio;150</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>ALIQUOTA_COMISSAO;Comissão (%);80;right</source>
        <translation>ALIQUOTA_COMISSAO;Comisión (%);80;right</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheLotes</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="12"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="13"/>
        <source>Altera Preços do Lote</source>
        <translation>Modifica precios del lote</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="19"/>
        <source>Gerar Pesagem</source>
        <translation>Generar pesaje</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="20"/>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Genera el pesaje de las reses</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="27"/>
        <source>Imprimir Pesagem</source>
        <translation>Imprimir pesaje</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="28"/>
        <source>Imprime Romaneio de Abate</source>
        <translation>Imprime el romaneo de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="34"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="35"/>
        <source>Alterar Classificação</source>
        <translation>Modificar clasificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="41"/>
        <source>Imprimir Acerto</source>
        <translation>Imprimir liquidación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="46"/>
        <source>Impimir recibo único</source>
        <translation>Imprimir recibo único</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="51"/>
        <source>Libera Faturamento</source>
        <translation>Libera facturación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="52"/>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Libera la orden de compra para la facturación.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="58"/>
        <source>Acerto</source>
        <translation>Liquidación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="64"/>
        <source>Cadastrar Escala de Abate</source>
        <translation>Registrar Escala de Faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="66"/>
        <source>Valor Comissão</source>
        <translation>Valor comisión</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="90"/>
        <source>Carcaças Abatidas</source>
        <translation>Reses faenadas</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="101"/>
        <source>Peso Vivo</source>
        <translation>Peso vivo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="111"/>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="123"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="135"/>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="147"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="171"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="159"/>
        <source>Bônus Fidelidade</source>
        <translation>Bonificación fidelidad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="183"/>
        <source>Bônus U.E.</source>
        <translation>Bonificación U.E.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="195"/>
        <source>Valor Líquido</source>
        <translation>Valor neto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="214"/>
        <source>Observações Acerto</source>
        <translation>Observaciones de la liquidación</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.ui" line="12"/>
        <source>Inserir Solicitação de Monitoramento</source>
        <translation>Insertar solicitud de monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.ui" line="18"/>
        <source>Consultar Solicitação de Monitoramento</source>
        <translation>Consultar solicitud de monitoreo</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalhePesoVivoLote</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.ui" line="12"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.ui" line="13"/>
        <source>Alterar Negociação Peso Vivo</source>
        <translation>Modificar negociación de peso vivo</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheRecebimentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="12"/>
        <source>Ordem Recebimento</source>
        <translation>Orden de recepción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="25"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="26"/>
        <source>Pesquisar Ordem de Recebimento</source>
        <translation>Buscar orden de recepción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="38"/>
        <source>Vincular Recebimento</source>
        <translation>Vincular recepción</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheTabelaDesconto</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="19"/>
        <source>Incluir</source>
        <translation>Incluir</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="20"/>
        <source>Incluir Itens Tabela Desconto</source>
        <translation>Incluir ítems en la tabla de descuentos</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="26"/>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="27"/>
        <source>Altera Itens Tabela Desconto</source>
        <translation>Modifica ítems de la tabla de descuentos</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="131"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="132"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="133"/>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="134"/>
        <source>O. Compra</source>
        <translation>O. Compra</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="135"/>
        <source>Pecuarista</source>
        <translation>Productor</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="136"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="137"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="138"/>
        <source>Qtd. Prevista</source>
        <translation>Cant. prevista</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="139"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="499"/>
        <source>O Lote não pode ser excluído.<byte value="xd"/>Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>El lote no puede ser borrado.<byte value="xd"/>Verifique en la programación de faena la asignación de corrales</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="501"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="841"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="846"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="471"/>
        <source>Desconto Livre</source>
        <translation>Descuento libre</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="472"/>
        <source>Funrural Livre</source>
        <translation>Funrural libre</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="546"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="287"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="613"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>¡El código seleccionado no es un productor válido! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="666"/>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>Hay peso(s) diferente(s) entre el pesaje y la factura de entrada. ¿Desea actualizar?</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="842"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="843"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="847"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="896"/>
        <source>Fecha Ordem Compra</source>
        <translation>Cierra la orden de compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="897"/>
        <source>Cancela Aprovação</source>
        <translation>Cancela la aprobación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="898"/>
        <source>Aprova Ordem Compra</source>
        <translation>Aprueba la orden de compra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="911"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="919"/>
        <source>Desfazer fechamento</source>
        <translation>Deshacer cierre</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="931"/>
        <source>Desfazer aprovação</source>
        <translation>Deshacer aprobación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="952"/>
        <source>Desfazer cancelamento</source>
        <translation>Deshacer cancelación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="107"/>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>¡Atención! Alícuota de comisión no registrada para la especie. Verifique las especies de los ítems en el tipo de comisión [%1]</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="205"/>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este asesor ganadero está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="213"/>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>¡El código seleccionado no es un asesor válido! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="279"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="603"/>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="146"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este productor está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="323"/>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>Es necesario registrar un depósito del tipo &quot;Stock de terceros&quot; para el productor %1 - %2</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="393"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: %1</source>
        <translation>¡Atención! ¡Establecimiento rural bloqueado!<byte value="xd"/>Motivo: %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="395"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="679"/>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="516"/>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>¡El código seleccionado no es un empleado comprador válido! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="525"/>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este comprador está inactivo en el sistema. ¡Verifique el registro de entidades! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="57"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>No fue posible crear la carpeta temporal: %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="81"/>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>Es necesario registrar un depósito del tipo &quot;Stock de terceros&quot; para el productor %1 - %2</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="139"/>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Responsable no encontrado o no registrado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="202"/>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>¡Sigla no registrada o inactiva!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="382"/>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Tarjeta de firma no adjunta en el registro del productor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="388"/>
        <source>Cartão de Assinatura Expirado em %1</source>
        <translation>Tarjeta de firma vencida el %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="392"/>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Tarjeta de firma adjunta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="403"/>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>¡Tarjeta de firma no adjunta! Verifique.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="416"/>
        <source>O arquivo não é uma imagem nem um PDF.</source>
        <translation>El archivo no es una imagen ni un PDF.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="424"/>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>¡Error al cargar la tarjeta de firma!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="1066"/>
        <source>Visualizar Tudo</source>
        <translation>Ver todo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="632"/>
        <source>Informe o pecuarista!!</source>
        <translation>¡Indique el productor!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="677"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>¡Atención! ¡Establecimiento rural bloqueado!<byte value="xd"/>Motivo: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.ui" line="6"/>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.cpp" line="15"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.ui" line="10"/>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Indique la justificación por modificar el valor unitario</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="6"/>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Prioridad de la solicitud de monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="14"/>
        <source>&amp;Solicitar</source>
        <translation>&amp;Solicitar</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="24"/>
        <source>Prioridade da Consulta</source>
        <translation>Prioridad de la consulta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="28"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="34"/>
        <source>Urgente</source>
        <translation>Urgente</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="47"/>
        <source>Propriedade Rural</source>
        <translation>Establecimiento rural</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="58"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.cpp" line="20"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <location filename="../lotes/U_OrdemCompraDetalheRomaneioAbate.cpp" line="224"/>
        <source>Romaneio Abate</source>
        <translation>Romaneo de faena</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="5"/>
        <source>Itens da Compra de Gado</source>
        <translation>Ítems de la compra de ganado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="8"/>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="22"/>
        <source>Pesquisa Espécie</source>
        <translation>Buscar especie</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="23"/>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="48"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="33"/>
        <source>Raça</source>
        <translation>Raza</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="47"/>
        <source>Pesquisa Raça</source>
        <translation>Buscar raza</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="58"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="69"/>
        <source>Média de Peso</source>
        <translation>Peso promedio</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="79"/>
        <source>Valor Unitário</source>
        <translation>Valor unitario</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="92"/>
        <source>Comissáo (%)</source>
        <translation>Comisión (%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="103"/>
        <source>Forma de Pagamento</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="106"/>
        <source>A vista</source>
        <translation>Al contado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="106"/>
        <source>A prazo</source>
        <translation>A plazo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="107"/>
        <source>VI</source>
        <translation>VI</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="107"/>
        <source>PR</source>
        <translation>PR</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="112"/>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheAdiantamentos</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>El registro fue modificado o eliminado por otro usuario.</translation>
    </message>
    <message>
        <source>Este Adiantamento já possui o Título %1, gerado por outro usuário! O título não foi gravado.</source>
        <translation>¡Este Anticipo ya tiene el Título %1, generado por otro usuario! El título no fue grabado.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor do Adiantamento não informado! </source>
        <translation>ATENCIÓN: ¡Valor del Anticipo no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo do Adiantamento não informado! </source>
        <translation>ATENCIÓN: ¡Tipo del Anticipo no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Contábil do Adiantamento não informada! </source>
        <translation>ATENCIÓN: ¡Cuenta Contable del Anticipo no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Empenho do Adiantamento não informado! </source>
        <translation>ATENCIÓN: ¡Partida del Anticipo no informada! </translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Genera el título</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Modifica el título</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATENCIÓN: ¡Es necesario deshacer las liquidaciones de esta Orden de Compra para incluir o modificar Anticipo(s)! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>¡Para ICMS de COMPRA, es necesario que los datos del Beneficiario estén completos correctamente! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no pertenece a la empresa o no es visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATENCIÓN: ¡Banco inexistente o no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATENCIÓN: ¡Nombre del Beneficiario no informado! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Sucursal del Beneficiario no informada! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Cuenta corriente del Beneficiario no informada! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>¿Desea incluir en el registro de cuentas corrientes?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).
Titulo a Pagar Chave: </source>
        <translation>Este anticipo no puede ser borrado, pues está vinculado a un Título a Pagar Liquidado.
Clave del Título a Pagar: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="88"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="90"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="92"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="98"/>
        <source>Data Pagamento</source>
        <translation>Fecha de pago</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="98"/>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="99"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="99"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="100"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="100"/>
        <source>Agência</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="101"/>
        <source>Conta Corrente</source>
        <translation>Cuenta corriente</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="101"/>
        <source>Deduzir</source>
        <translation>Deducir</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheContasBancarias</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="70"/>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="70"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="71"/>
        <source>Agência</source>
        <translation>Sucursal</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="71"/>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="72"/>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="72"/>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="73"/>
        <source>Tipo Conta</source>
        <translation>Tipo de cuenta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="73"/>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="74"/>
        <source>CNPJ/CPF</source>
        <translation>CUIT/CI</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="154"/>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>¿Desea realmente borrar la cuenta bancaria del beneficiario seleccionada?</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="223"/>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATENCIÓN: ¡Banco inexistente o no informado! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="227"/>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATENCIÓN: ¡Nombre del Beneficiario no informado! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="229"/>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Sucursal del Beneficiario no informada! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="231"/>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATENCIÓN: ¡Cuenta Corriente del Beneficiario no informada! </translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheGuiasIcms</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="37"/>
        <source>Nota Entrada</source>
        <translation>Factura de entrada</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="38"/>
        <source>Valor ICMS</source>
        <translation>Valor ICMS</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="39"/>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="40"/>
        <source>Nome Fornecedor</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="41"/>
        <source>UF</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="42"/>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="43"/>
        <source>Guia</source>
        <translation>Guía</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="44"/>
        <source>Valor Pagamento</source>
        <translation>Valor del pago</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="45"/>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="46"/>
        <source>ICMS Pauta</source>
        <translation>ICMS de pauta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="47"/>
        <source>Taxa</source>
        <translation>Tasa</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="48"/>
        <source>Aproveitamento</source>
        <translation>Aprovechamiento</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheLotes</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLiberacao.cpp" line="92"/>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Libera la orden de compra para la facturación.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLiberacao.cpp" line="93"/>
        <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Deshace la liberación de la orden de compra para la facturación.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="90"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="91"/>
        <source>Clas.</source>
        <translation>Clas.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="92"/>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="93"/>
        <source>Tipif.</source>
        <translation>Tipif.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="94"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="103"/>
        <source>Desc(%)</source>
        <translation>Desc(%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="95"/>
        <source>Qualid</source>
        <translation>Calid</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="96"/>
        <source>Idade</source>
        <translation>Edad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="97"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="102"/>
        <source>Qtde</source>
        <translation>Cant</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="98"/>
        <source>Peso Bruto</source>
        <translation>Peso bruto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="99"/>
        <source>Ras.</source>
        <translation>Traz.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="100"/>
        <source>Espécie Pauta</source>
        <translation>Especie pauta</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="101"/>
        <source>Espécie Nota</source>
        <translation>Especie factura</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="104"/>
        <source>Bônus</source>
        <translation>Bonificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="105"/>
        <source>Peso Líq.(Kg)</source>
        <translation>Peso neto (kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="106"/>
        <source>Unit. Negociado</source>
        <translation>Unit. negociado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="107"/>
        <source>Unit. Calculado</source>
        <translation>Unit. calculado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="108"/>
        <source>Unit. Ajustado</source>
        <translation>Unit. ajustado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="110"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="111"/>
        <source>Vlr.Funrural</source>
        <translation>Valor Funrural</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="112"/>
        <source>% Esp.</source>
        <translation>% Esp.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="113"/>
        <source>% Total</source>
        <translation>% Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="114"/>
        <source>Desc(Kg)</source>
        <translation>Desc(kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="431"/>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="431"/>
        <source>Valor Bruto</source>
        <translation>Valor Bruto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="458"/>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detalle</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="577"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="578"/>
        <source>Pecuarista</source>
        <translation>Productor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="579"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="580"/>
        <source>Espécie(s)</source>
        <translation>Especie(s)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="581"/>
        <source>Qtde Recebida</source>
        <translation>Cant. recibida</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="582"/>
        <source>Graxaria</source>
        <translation>Grasería</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="583"/>
        <source>Data Abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="584"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="585"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="586"/>
        <source>Habilitado União Européia</source>
        <translation>Habilitado Unión Europea</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="594"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="594"/>
        <source>Nota Fiscal de Entrada</source>
        <translation>Factura de entrada</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="179"/>
        <source>Propriedade</source>
        <translation>Establecimiento</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="180"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="271"/>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="181"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="272"/>
        <source>Data Solicitação</source>
        <translation>Fecha solicitud</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="182"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="273"/>
        <source>Situação Solicitação</source>
        <translation>Situación solicitud</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="183"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="275"/>
        <source>Situação Monitoramento</source>
        <translation>Situación monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="269"/>
        <source>Propriedade Rural</source>
        <translation>Establecimiento rural</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="270"/>
        <source>Pecuarista</source>
        <translation>Productor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="274"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="277"/>
        <source>Nº Monitoramento</source>
        <translation>Nº Monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="276"/>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="278"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="279"/>
        <source>Data Conclusão</source>
        <translation>Fecha de conclusión</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="280"/>
        <source>Bioma</source>
        <translation>Bioma</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="281"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="282"/>
        <source>Parecer</source>
        <translation>Dictamen</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="283"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="336"/>
        <source>Solicitar Monitoramento</source>
        <translation>Solicitar monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="343"/>
        <source>Consultar Monitoramento</source>
        <translation>Consultar monitoreo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="418"/>
        <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
        <translation>Es necesario indicar el número de CAR, ¡verifique el registro del establecimiento rural!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="484"/>
        <source>Operação não permitida! Já existe uma Solicitação Pendente</source>
        <translation>¡Operación no permitida! Ya existe una solicitud pendiente</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalhePesoVivoLote</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Peso Origem</source>
        <translation>Peso en origen</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Abate</source>
        <translation>Faena</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Rendimento (%)</source>
        <translation>Rendimiento (%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="101"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="102"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="103"/>
        <source>Fazenda</source>
        <translation>Estancia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="104"/>
        <source>Desconto (Kg)</source>
        <translation>Descuento (kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="105"/>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="106"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="107"/>
        <source>Negociado</source>
        <translation>Negociado</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="108"/>
        <source>Real</source>
        <translation>Real</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheRecebimentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="27"/>
        <source>Vincular Recebimento</source>
        <translation>Vincular recepción</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="29"/>
        <source>Desfazer Vínculo</source>
        <translation>Deshacer vínculo</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="75"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="75"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="76"/>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="77"/>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="78"/>
        <source>Placa</source>
        <translation>Patente</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="78"/>
        <source>Conferente</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="79"/>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="79"/>
        <source>Cabeças</source>
        <translation>Cabezas</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="80"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="80"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="91"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="93"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="95"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="173"/>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>¡Operación no permitida! ¡Orden de compra liberada para facturación!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="248"/>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>¡Indique la orden de recepción!</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheTabelaDesconto</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="92"/>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="93"/>
        <source>Peso Inicial</source>
        <translation>Peso inicial</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="93"/>
        <source>Peso Final</source>
        <translation>Peso final</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="94"/>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="95"/>
        <source>Descrição Tipificação</source>
        <translation>Descripción tipificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="96"/>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="97"/>
        <source>% Desconto</source>
        <translation>% Descuento</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="98"/>
        <source>Data Alteração</source>
        <translation>Fecha modificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="99"/>
        <source>Usuário Alteração</source>
        <translation>Usuario modificación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="100"/>
        <source>Data Criação</source>
        <translation>Fecha creación</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="101"/>
        <source>Usuário Criação</source>
        <translation>Usuario creación</translation>
    </message>
</context>
</TS>
