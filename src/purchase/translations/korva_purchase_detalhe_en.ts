<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>TCF_AlteraEscalaAbate</name>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="9"/>
        <source>Altera Escala de Abate</source>
        <translation>Change slaughter schedule</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="21"/>
        <source>Linha Produção</source>
        <translation>Production line</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="34"/>
        <source>Data do Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="71"/>
        <source>Adianta Ordem de Abate do Lote Selecinado</source>
        <translation>Moves the selected lot up the slaughter order</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="79"/>
        <source>Retarda a Sequência de Abate do Lote Selecionado</source>
        <translation>Moves the selected lot down the slaughter order</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="100"/>
        <source>Bois</source>
        <translation>Steers</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="112"/>
        <source>Vacas</source>
        <translation>Cows</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="124"/>
        <source>Total de Gado</source>
        <translation>Total cattle</translation>
    </message>
    <message>
        <location filename="../lotes/C_AlteraEscalaAbate.ui" line="136"/>
        <source>Total Previsto</source>
        <translation>Total forecast</translation>
    </message>
</context>
<context>
    <name>TCF_OrdemCompraDetalhe</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="6"/>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="16"/>
        <source>Nº Ordem</source>
        <translation>Order No.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="34"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="958"/>
        <source>Comprador</source>
        <translation>Buyer</translation>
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
        <translation>Opened</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="78"/>
        <source>Fechamento</source>
        <translation>Closed</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="89"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="100"/>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="117"/>
        <source>Validade</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="135"/>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="136"/>
        <source>Fecha Ordem Compra</source>
        <translation>Closes the purchase order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="143"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="144"/>
        <source>Cancela Aprovação</source>
        <translation>Cancels the approval</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="151"/>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="152"/>
        <source>Aprova Ordem Compra</source>
        <translation>Approves the purchase order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="159"/>
        <source>&amp;Modificar</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="178"/>
        <source>Assessor</source>
        <translation>Advisor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="212"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="821"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="245"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="847"/>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="279"/>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="291"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="302"/>
        <source>Asfalto</source>
        <translation>Paved</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="313"/>
        <source>Terra</source>
        <translation>Dirt road</translation>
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
        <translation>Latitude</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="365"/>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="383"/>
        <source>Responsável Abate</source>
        <translation>Slaughter supervisor</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="416"/>
        <source>Roteiro</source>
        <translation>Route</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="437"/>
        <source>Negociação</source>
        <translation>Negotiation</translation>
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
        <translation>Shipping date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="461"/>
        <source>Data Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="472"/>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="511"/>
        <source>Tipo Abate</source>
        <translation>Slaughter type</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="512"/>
        <source>Próprio</source>
        <translation>Own</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="512"/>
        <source>Terceiros</source>
        <translation>Third party</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="527"/>
        <source>Peso Morto</source>
        <translation>Dead weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="528"/>
        <source>Peso de Carcaça (Morto)</source>
        <translation>Carcass weight (dead)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="528"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="706"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="893"/>
        <source>Peso Vivo</source>
        <translation>Live weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="543"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="572"/>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="588"/>
        <source>Compra/Transferência</source>
        <translation>Purchase/Transfer</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="597"/>
        <source>Pesar no Balanção</source>
        <translation>Weigh on the truck scale</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="606"/>
        <source>Funrural Livre</source>
        <translation>Funrural exempt</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="615"/>
        <source>Participa Programa Bônus Fidelidade/Qualidade</source>
        <translation>Takes part in the loyalty/quality bonus programme</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="624"/>
        <source>Desconsidera Despesas Acessórias</source>
        <translation>Ignore incidental expenses</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="638"/>
        <source>Nº Monitoramento</source>
        <translation>Monitoring No.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="650"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="885"/>
        <source>Solicitar Monitoramento</source>
        <translation>Request monitoring</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="672"/>
        <source>Mercado Futuro</source>
        <translation>Futures market</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="678"/>
        <source>Negociação Mercado Futuro</source>
        <translation>Futures market negotiation</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="710"/>
        <source>Peso Origem</source>
        <translation>Origin weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="723"/>
        <source>Peso Líquido Balanção</source>
        <translation>Net truck scale weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="736"/>
        <source>Rendimento Negociado</source>
        <translation>Negotiated yield</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="749"/>
        <source>Rendimento Real</source>
        <translation>Actual yield</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="762"/>
        <source>Quebra de Peso em Viagem por Cb</source>
        <translation>Transit shrink per head</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="775"/>
        <source>Quebra / Sobra por Cabeça</source>
        <translation>Shrink / gain per head</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="788"/>
        <source>Prejuízo / Lucro no Lote</source>
        <translation>Loss / profit on the lot</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="801"/>
        <source>Aumento / Redução do Custo</source>
        <translation>Cost increase / reduction</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="817"/>
        <source>Propriedade Recebimento</source>
        <translation>Receiving property</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="873"/>
        <source>Nº Monitoramento TAC</source>
        <translation>TAC monitoring No.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="901"/>
        <source>&amp;Itens</source>
        <translation>&amp;Items</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="904"/>
        <source>&amp;Tabela de Descontos</source>
        <translation>Discount &amp;table</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="913"/>
        <source>Forma de &amp;Pagamento</source>
        <translation>&amp;Payment terms</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="918"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1036"/>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="925"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="957"/>
        <source>Frete a Cargo</source>
        <translation>Freight paid by</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="958"/>
        <source>Produtor</source>
        <translation>Producer</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="973"/>
        <source>Adiantamentos</source>
        <translation>Advances</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="976"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1010"/>
        <source>Recebimento</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="979"/>
        <source>Lotes Abate</source>
        <translation>Slaughter lots</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="982"/>
        <source>Contas Bancárias</source>
        <translation>Bank accounts</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="985"/>
        <source>API Integração</source>
        <translation>Integration API</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="989"/>
        <source>Ordem Compra Origem</source>
        <translation>Source purchase order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1006"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1050"/>
        <source>Monitoramento</source>
        <translation>Monitoring</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1053"/>
        <source>Guia Recolhimento ICMS</source>
        <translation>ICMS payment slip</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1062"/>
        <source>&amp;Cartão Assinatura</source>
        <translation>&amp;Signature card</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.ui" line="1063"/>
        <source>Visualizar o cartão de assinatura do pecuarista</source>
        <translation>Show the rancher&apos;s signature card</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheAdiantamentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="12"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="13"/>
        <source>Incluir adiantamento</source>
        <translation>Add advance</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="19"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="20"/>
        <source>Alterar adiantamento</source>
        <translation>Change advance</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="26"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="27"/>
        <source>Excluir adiantamento</source>
        <translation>Delete advance</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="33"/>
        <source>Título</source>
        <translation>Bill</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="34"/>
        <source>Gera Título</source>
        <translation>Creates the bill</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="40"/>
        <source>Recibo</source>
        <translation>Receipt</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="41"/>
        <source>Imprimir Recibo</source>
        <translation>Print receipt</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="60"/>
        <source>Total do Valor Adiantado:</source>
        <translation>Total advanced:</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.ui" line="71"/>
        <source>Total a Deduzir do Acerto Final:</source>
        <translation>Total to deduct from the final settlement:</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheContasBancarias</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="12"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="13"/>
        <source>Inclui Conta Bancária na Ordem de Compra</source>
        <translation>Adds a Bank Account to the Purchase Order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="19"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.ui" line="20"/>
        <source>Exclui Conta Bancária da Ordem de Compra</source>
        <translation>Removes a Bank Account from the Purchase Order</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheFormasPagamento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Código;Código;50;right</source>
        <translation>Código;Code;50;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Descrição;Descrição;150;;readonly</source>
        <translation>Descrição;Description;150;;readonly</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>DESCRICAO_FORMA_PAGAMENTO;Forma Pag.;70;;readonly</source>
        <translation>DESCRICAO_FORMA_PAGAMENTO;Payment;70;;readonly</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>ESPECIE_TITULO;Espécie;60</source>
        <translation>ESPECIE_TITULO;Type;60</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Data;Data;80;;readonly;;;##/##/####</source>
        <translation>Data;Date;80;;readonly;;;##/##/####</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="15"/>
        <source>Percentual;Percentual;70;right</source>
        <translation>Percentual;Percentage;70;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="33"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="34"/>
        <source>Incluir forma de pagamento</source>
        <translation>Add payment term</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="40"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheFormasPagamento.ui" line="41"/>
        <source>Excluir forma de pagamento</source>
        <translation>Delete payment term</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheItens</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="13"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="14"/>
        <source>Incluir item</source>
        <translation>Add item</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="20"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="21"/>
        <source>Alterar item</source>
        <translation>Change item</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="27"/>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="28"/>
        <source>Excluir item</source>
        <translation>Delete item</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="34"/>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="44"/>
        <source>Funrural</source>
        <translation>Funrural</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="60"/>
        <source>Total Compra</source>
        <translation>Purchase total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Código;Código;50;right</source>
        <translation>Código;Code;50;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Espécie do Gado;Espécie do Gado;160</source>
        <translation>Espécie do Gado;Cattle species;160</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Quantidade;Quantidade;70;right</source>
        <translation>Quantidade;Quantity;70;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Média de Peso;Média de Peso;90;right</source>
        <translation>Média de Peso;Average weight;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Valor Pauta;Valor Pauta;90;right</source>
        <translation>Valor Pauta;List price;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>Valor Arroba;Valor Unitário;90;right</source>
        <translation>Valor Arroba;Unit price;90;right</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>DESCRICAO_SITUACAO;Situação Preço;150</source>
        <translation>DESCRICAO_SITUACAO;Price status;150</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheItens.ui" line="74"/>
        <source>ALIQUOTA_COMISSAO;Comissão (%);80;right</source>
        <translation>ALIQUOTA_COMISSAO;Commission (%);80;right</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheLotes</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="12"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="13"/>
        <source>Altera Preços do Lote</source>
        <translation>Change lot prices</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="19"/>
        <source>Gerar Pesagem</source>
        <translation>Generate weighing</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="20"/>
        <source>Gera Pesagem das Carcaças</source>
        <translation>Generates the carcass weighing</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="27"/>
        <source>Imprimir Pesagem</source>
        <translation>Print weighing</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="28"/>
        <source>Imprime Romaneio de Abate</source>
        <translation>Prints the slaughter slip</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="34"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="35"/>
        <source>Alterar Classificação</source>
        <translation>Change grading</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="41"/>
        <source>Imprimir Acerto</source>
        <translation>Print settlement</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="46"/>
        <source>Impimir recibo único</source>
        <translation>Print single receipt</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="51"/>
        <source>Libera Faturamento</source>
        <translation>Release for invoicing</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="52"/>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Releases the purchase order for invoicing.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="58"/>
        <source>Acerto</source>
        <translation>Settlement</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="64"/>
        <source>Cadastrar Escala de Abate</source>
        <translation>Register slaughter schedule</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="66"/>
        <source>Valor Comissão</source>
        <translation>Commission amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="90"/>
        <source>Carcaças Abatidas</source>
        <translation>Carcasses slaughtered</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="101"/>
        <source>Peso Vivo</source>
        <translation>Live weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="111"/>
        <source>Valor Bruto</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="123"/>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="135"/>
        <source>Desconto</source>
        <translation>Discount</translation>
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
        <translation>Loyalty bonus</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="183"/>
        <source>Bônus U.E.</source>
        <translation>EU bonus</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="195"/>
        <source>Valor Líquido</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.ui" line="214"/>
        <source>Observações Acerto</source>
        <translation>Settlement notes</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.ui" line="12"/>
        <source>Inserir Solicitação de Monitoramento</source>
        <translation>Add monitoring request</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.ui" line="18"/>
        <source>Consultar Solicitação de Monitoramento</source>
        <translation>Check monitoring request</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalhePesoVivoLote</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.ui" line="12"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.ui" line="13"/>
        <source>Alterar Negociação Peso Vivo</source>
        <translation>Change live weight negotiation</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheRecebimentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="12"/>
        <source>Ordem Recebimento</source>
        <translation>Receiving order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="25"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="26"/>
        <source>Pesquisar Ordem de Recebimento</source>
        <translation>Search receiving order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.ui" line="38"/>
        <source>Vincular Recebimento</source>
        <translation>Link receiving</translation>
    </message>
</context>
<context>
    <name>TCP_OrdemCompraDetalheTabelaDesconto</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="19"/>
        <source>Incluir</source>
        <translation>Add</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="20"/>
        <source>Incluir Itens Tabela Desconto</source>
        <translation>Add discount table items</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="26"/>
        <source>Alterar</source>
        <translation>Change</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.ui" line="27"/>
        <source>Altera Itens Tabela Desconto</source>
        <translation>Change discount table items</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraAlteraEscalaAbate</name>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="131"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="132"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="133"/>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="134"/>
        <source>O. Compra</source>
        <translation>P. Order</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="135"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="136"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="137"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="138"/>
        <source>Qtd. Prevista</source>
        <translation>Forecast qty</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="139"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="499"/>
        <source>O Lote não pode ser excluído.<byte value="xd"/>Verifique na Escala do Abate a Alocação de Currais</source>
        <translation>The lot cannot be deleted.<byte value="xd"/>Check the pen allocation in the slaughter schedule</translation>
    </message>
    <message>
        <location filename="../lotes/U_OrdemCompraAlteraEscalaAbate.cpp" line="501"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhe</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="841"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="846"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="471"/>
        <source>Desconto Livre</source>
        <translation>Free discount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="472"/>
        <source>Funrural Livre</source>
        <translation>Funrural exempt</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="546"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="287"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="613"/>
        <source>O Código selecionado não é um pecuarista válido! </source>
        <translation>The code selected is not a valid rancher! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="666"/>
        <source>Existe(m) peso(s) divergente(s) na Pesagem e Nota Fiscal de Entrada. Deseja Atualizar?</source>
        <translation>The weighing and the receiving invoice have different weights. Update?</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="842"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="843"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="847"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="896"/>
        <source>Fecha Ordem Compra</source>
        <translation>Closes the purchase order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="897"/>
        <source>Cancela Aprovação</source>
        <translation>Cancels the approval</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="898"/>
        <source>Aprova Ordem Compra</source>
        <translation>Approves the purchase order</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="911"/>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="919"/>
        <source>Desfazer fechamento</source>
        <translation>Undo close</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="931"/>
        <source>Desfazer aprovação</source>
        <translation>Undo approval</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="952"/>
        <source>Desfazer cancelamento</source>
        <translation>Undo cancellation</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="107"/>
        <source>Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies informadas nos itens no Tipo de Comissão [%1]</source>
        <translation>Attention! No commission rate registered for the species. Check the species of the items in the commission type [%1]</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="205"/>
        <source>Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This livestock advisor is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="213"/>
        <source>O Código selecionado não é um assessor valido! </source>
        <translation>The code selected is not a valid advisor! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="279"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="603"/>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="146"/>
        <source>Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This rancher is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="323"/>
        <source>É Necessário Cadastrar um Almoxarifado do tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>A warehouse of the type &quot;Third-party stock&quot; must be registered for the rancher %1 - %2</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="393"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: %1</source>
        <translation>Attention! Rural property blocked!<byte value="xd"/>Reason: %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="395"/>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="679"/>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="516"/>
        <source>O Código selecionado não é um Funcionário Comprador válido! </source>
        <translation>The code selected is not a valid buyer employee! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="525"/>
        <source>Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This buyer is inactive in the system. Check the entity register! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="57"/>
        <source>Não foi possível criar a pasta temporária: %1</source>
        <translation>Could not create the temporary folder: %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="81"/>
        <source>É Necessário Cadastrar um Almoxarifado do Tipo &quot;Estoque de Terceiro&quot; para o Pecuarista %1 - %2</source>
        <translation>A warehouse of the type &quot;Third-party stock&quot; must be registered for the rancher %1 - %2</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="139"/>
        <source>Responsável não encontrado, ou não cadastrado</source>
        <translation>Supervisor not found or not registered</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="202"/>
        <source>Sigla não cadastrada ou inativa!!</source>
        <translation>Code not registered or inactive!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="382"/>
        <source>Cartão de Assinatura não Anexado no Cadastro de Pecuarista</source>
        <translation>Signature card not attached to the rancher&apos;s record</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="388"/>
        <source>Cartão de Assinatura Expirado em %1</source>
        <translation>Signature card expired on %1</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="392"/>
        <source>Cartão de Assinatura Anexado</source>
        <translation>Signature card attached</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="403"/>
        <source>Cartão de Assinatura não Anexado! Verifique.</source>
        <translation>Signature card not attached! Please check.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="416"/>
        <source>O arquivo não é uma imagem nem um PDF.</source>
        <translation>The file is neither an image nor a PDF.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheNegociacao.cpp" line="424"/>
        <source>Erro ao Carregar o Cartão de Assinatura!</source>
        <translation>Error loading the signature card!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhe.cpp" line="1066"/>
        <source>Visualizar Tudo</source>
        <translation>Show all</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="632"/>
        <source>Informe o pecuarista!!</source>
        <translation>Enter the rancher!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheCabecalho.cpp" line="677"/>
        <source>Atenção! Propriedade Rural Bloqueada!<byte value="xd"/>Motivo: </source>
        <translation>Attention! Rural property blocked!<byte value="xd"/>Reason: </translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheJustificativa</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.ui" line="6"/>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.cpp" line="15"/>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheJustificativa.ui" line="10"/>
        <source>Informe a justificativa por modificar o valor unitário</source>
        <translation>Enter the reason for changing the unit price</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalhePrioridadeMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="6"/>
        <source>Prioridade Solicitação Monitoramento</source>
        <translation>Monitoring request priority</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="14"/>
        <source>&amp;Solicitar</source>
        <translation>&amp;Request</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="24"/>
        <source>Prioridade da Consulta</source>
        <translation>Query priority</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="28"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="34"/>
        <source>Urgente</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="47"/>
        <source>Propriedade Rural</source>
        <translation>Rural property</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.ui" line="58"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePrioridadeMonitoramento.cpp" line="20"/>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraDetalheRomaneioAbate</name>
    <message>
        <location filename="../lotes/U_OrdemCompraDetalheRomaneioAbate.cpp" line="224"/>
        <source>Romaneio Abate</source>
        <translation>Slaughter slip</translation>
    </message>
</context>
<context>
    <name>TF_OrdemCompraItens</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="5"/>
        <source>Itens da Compra de Gado</source>
        <translation>Cattle purchase items</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="8"/>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="22"/>
        <source>Pesquisa Espécie</source>
        <translation>Search species</translation>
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
        <translation>Breed</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="47"/>
        <source>Pesquisa Raça</source>
        <translation>Search breed</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="58"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="69"/>
        <source>Média de Peso</source>
        <translation>Average weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="79"/>
        <source>Valor Unitário</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="92"/>
        <source>Comissáo (%)</source>
        <translation>Commission (%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="103"/>
        <source>Forma de Pagamento</source>
        <translation>Payment terms</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="106"/>
        <source>A vista</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraItens.ui" line="106"/>
        <source>A prazo</source>
        <translation>On credit</translation>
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
        <translation>Justification</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheAdiantamentos</name>
    <message>
        <source>O registro foi alterado ou excluído por outro usuário.</source>
        <translation>The record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>Este Adiantamento já possui o Título %1, gerado por outro usuário! O título não foi gravado.</source>
        <translation>This advance already has bill %1, created by another user! The bill was not saved.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Valor do Adiantamento não informado! </source>
        <translation>WARNING: Advance amount not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Tipo do Adiantamento não informado! </source>
        <translation>WARNING: Advance kind not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Contábil do Adiantamento não informada! </source>
        <translation>WARNING: Advance ledger account not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Empenho do Adiantamento não informado! </source>
        <translation>WARNING: Advance expense account not given! </translation>
    </message>
    <message>
        <source>Gera Título</source>
        <translation>Creates the bill</translation>
    </message>
    <message>
        <source>Modifica Título</source>
        <translation>Changes the bill</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário desfazer os acertos referentes à esta Ordem de Compra para incluir ou modificar Adiantamento(s)! </source>
        <translation>ATTENTION: The settlements of this Purchase Order must be undone to add or change Advance(s)! </translation>
    </message>
    <message>
        <source>Para ICMS de COMPRA, é necessário que os dados do Favorecido estejam preenchidos corretamente! </source>
        <translation>For purchase ICMS, the payee data must be filled in correctly! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid ledger account, not of the company or not visible in the Finance module! It must be set up in the Chart of Accounts! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATTENTION: The bank does not exist or was not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATTENTION: Payee name not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATTENTION: Payee branch not given! </translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATTENTION: Payee account not given! </translation>
    </message>
    <message>
        <source>Deseja incluir no cadastro de contas correntes?</source>
        <translation>Do you want to add it to the registered bank accounts?</translation>
    </message>
    <message>
        <source>Este adiantamento não pode ser excluído, pois está vinculado a um Título a Pagar Baixado(Liquidado).
Titulo a Pagar Chave: </source>
        <translation>This advance cannot be deleted: it is linked to a settled Payable Title.
Payable Title key: </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="88"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="90"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="92"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="98"/>
        <source>Data Pagamento</source>
        <translation>Payment date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="98"/>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="99"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="99"/>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="100"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="100"/>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="101"/>
        <source>Conta Corrente</source>
        <translation>Checking account</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheAdiantamentos.cpp" line="101"/>
        <source>Deduzir</source>
        <translation>Deduct</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheContasBancarias</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="70"/>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="70"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="71"/>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="71"/>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="72"/>
        <source>DV</source>
        <translation>Check digit</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="72"/>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="73"/>
        <source>Tipo Conta</source>
        <translation>Account type</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="73"/>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="74"/>
        <source>CNPJ/CPF</source>
        <translation>Tax ID</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="154"/>
        <source>Deseja reamlmente excluir a conta bancária do favorecido selecionada?</source>
        <translation>Do you really want to delete the selected payee bank account?</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="223"/>
        <source>ATENÇÃO: Banco Inexistente ou não informado! </source>
        <translation>ATTENTION: Bank does not exist or was not given! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="227"/>
        <source>ATENÇÃO: Nome do Favorecido não informado! </source>
        <translation>ATTENTION: Payee name not given! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="229"/>
        <source>ATENÇÃO: Agência do Favorecido não informada! </source>
        <translation>ATTENTION: Payee branch not given! </translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheContasBancarias.cpp" line="231"/>
        <source>ATENÇÃO: Conta Corrente do Favorecido não informada! </source>
        <translation>ATTENTION: Payee account not given! </translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheGuiasIcms</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="37"/>
        <source>Nota Entrada</source>
        <translation>Entry invoice</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="38"/>
        <source>Valor ICMS</source>
        <translation>ICMS amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="39"/>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="40"/>
        <source>Nome Fornecedor</source>
        <translation>Supplier name</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="41"/>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="42"/>
        <source>CFOP</source>
        <translation>CFOP</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="43"/>
        <source>Guia</source>
        <translation>Guide</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="44"/>
        <source>Valor Pagamento</source>
        <translation>Amount paid</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="45"/>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="46"/>
        <source>ICMS Pauta</source>
        <translation>Tax-table ICMS</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="47"/>
        <source>Taxa</source>
        <translation>Fee</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheGuiasIcms.cpp" line="48"/>
        <source>Aproveitamento</source>
        <translation>Credit taken</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheLotes</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLiberacao.cpp" line="92"/>
        <source>Libera Ordem de Compra para o Faturamento.</source>
        <translation>Releases the purchase order for invoicing.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLiberacao.cpp" line="93"/>
        <source>Desfaz Liberação da Ordem de Compra para o Faturamento.</source>
        <translation>Undoes the release of the purchase order for invoicing.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="90"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="91"/>
        <source>Clas.</source>
        <translation>Grade</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="92"/>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="93"/>
        <source>Tipif.</source>
        <translation>Typif.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="94"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="103"/>
        <source>Desc(%)</source>
        <translation>Disc(%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="95"/>
        <source>Qualid</source>
        <translation>Qual</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="96"/>
        <source>Idade</source>
        <translation>Age</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="97"/>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="102"/>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="98"/>
        <source>Peso Bruto</source>
        <translation>Gross weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="99"/>
        <source>Ras.</source>
        <translation>Trc.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="100"/>
        <source>Espécie Pauta</source>
        <translation>List species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="101"/>
        <source>Espécie Nota</source>
        <translation>Invoice species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="104"/>
        <source>Bônus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="105"/>
        <source>Peso Líq.(Kg)</source>
        <translation>Net wt.(kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="106"/>
        <source>Unit. Negociado</source>
        <translation>Negotiated unit</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="107"/>
        <source>Unit. Calculado</source>
        <translation>Calculated unit</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="108"/>
        <source>Unit. Ajustado</source>
        <translation>Adjusted unit</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="110"/>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="111"/>
        <source>Vlr.Funrural</source>
        <translation>Funrural amt.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="112"/>
        <source>% Esp.</source>
        <translation>% Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="113"/>
        <source>% Total</source>
        <translation>% Total</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="114"/>
        <source>Desc(Kg)</source>
        <translation>Disc(kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="431"/>
        <source>Valor Total</source>
        <translation>Total Value</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="431"/>
        <source>Valor Bruto</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="458"/>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detail</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="577"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="578"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="579"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="580"/>
        <source>Espécie(s)</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="581"/>
        <source>Qtde Recebida</source>
        <translation>Qty received</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="582"/>
        <source>Graxaria</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="583"/>
        <source>Data Abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="584"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="585"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="586"/>
        <source>Habilitado União Européia</source>
        <translation>Approved for the European Union</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="594"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheLotes.cpp" line="594"/>
        <source>Nota Fiscal de Entrada</source>
        <translation>Receiving invoice</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheMonitoramento</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="179"/>
        <source>Propriedade</source>
        <translation>Property</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="180"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="271"/>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="181"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="272"/>
        <source>Data Solicitação</source>
        <translation>Request date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="182"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="273"/>
        <source>Situação Solicitação</source>
        <translation>Request status</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="183"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="275"/>
        <source>Situação Monitoramento</source>
        <translation>Monitoring status</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="269"/>
        <source>Propriedade Rural</source>
        <translation>Rural property</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="270"/>
        <source>Pecuarista</source>
        <translation>Rancher</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="274"/>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="277"/>
        <source>Nº Monitoramento</source>
        <translation>Monitoring No.</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="276"/>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="278"/>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="279"/>
        <source>Data Conclusão</source>
        <translation>Completed on</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="280"/>
        <source>Bioma</source>
        <translation>Biome</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="281"/>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="282"/>
        <source>Parecer</source>
        <translation>Assessment</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="283"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="336"/>
        <source>Solicitar Monitoramento</source>
        <translation>Request monitoring</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="343"/>
        <source>Consultar Monitoramento</source>
        <translation>Check monitoring</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="418"/>
        <source>É Necessário informar o número do car, verifique o cadastro da propriedade rural!</source>
        <translation>The CAR number is required, check the rural property record!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheMonitoramento.cpp" line="484"/>
        <source>Operação não permitida! Já existe uma Solicitação Pendente</source>
        <translation>Operation not allowed! A request is already pending</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalhePesoVivoLote</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Peso Origem</source>
        <translation>Origin weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Abate</source>
        <translation>Slaughter</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="99"/>
        <source>Rendimento (%)</source>
        <translation>Yield (%)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="101"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="102"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="103"/>
        <source>Fazenda</source>
        <translation>Farm</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="104"/>
        <source>Desconto (Kg)</source>
        <translation>Discount (kg)</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="105"/>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="106"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="107"/>
        <source>Negociado</source>
        <translation>Negotiated</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalhePesoVivoLote.cpp" line="108"/>
        <source>Real</source>
        <translation>Actual</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheRecebimentos</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="27"/>
        <source>Vincular Recebimento</source>
        <translation>Link receiving</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="29"/>
        <source>Desfazer Vínculo</source>
        <translation>Unlink</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="75"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="75"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="76"/>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="77"/>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="78"/>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="78"/>
        <source>Conferente</source>
        <translation>Checker</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="79"/>
        <source>Observação</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="79"/>
        <source>Cabeças</source>
        <translation>Head</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="80"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="80"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="91"/>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="93"/>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="95"/>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="173"/>
        <source>Operação não permitida! Ordem de Compra Liberada para Faturamento!</source>
        <translation>Operation not allowed! Purchase order released for invoicing!</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheRecebimentos.cpp" line="248"/>
        <source>Informe a Ordem de Recebimento!</source>
        <translation>Enter the receiving order!</translation>
    </message>
</context>
<context>
    <name>TP_OrdemCompraDetalheTabelaDesconto</name>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="91"/>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="92"/>
        <source>Classificação</source>
        <translation>Grading</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="93"/>
        <source>Peso Inicial</source>
        <translation>Initial weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="93"/>
        <source>Peso Final</source>
        <translation>Final weight</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="94"/>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="95"/>
        <source>Descrição Tipificação</source>
        <translation>Typification description</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="96"/>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="97"/>
        <source>% Desconto</source>
        <translation>% Discount</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="98"/>
        <source>Data Alteração</source>
        <translation>Changed on</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="99"/>
        <source>Usuário Alteração</source>
        <translation>Changed by</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="100"/>
        <source>Data Criação</source>
        <translation>Created on</translation>
    </message>
    <message>
        <location filename="../detalhe/U_OrdemCompraDetalheTabelaDesconto.cpp" line="101"/>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
</context>
</TS>
