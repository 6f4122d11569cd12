// The data contracts of the transport-management service as declared: every contract filled
// and read back, field counts and nullable fields as the service defines them, wire order,
// same-named types of different namespaces, values that must come back as they were read,
// nesting and ownership.
#include "contract_support.h"
#include "soap_test_support.h"

#include "platform/net/soap_namespaces.h"
#include "soap/bindings.h"

#include <QRegularExpression>

#include <functional>

using namespace korva::soap;
using namespace korva::soap::test;

namespace {

// The namespaces of the shared records, by their part after "Dominio.ObjetosDeValor" ("" is
// that namespace itself).
const QStringList kShared{
    "Embarcador.Carga", "Embarcador.Carga.MontagemCarga", "Embarcador.Frete",
    "Embarcador.Financeiro", "Embarcador.ConfiguracaoContabil", "Embarcador.Escrituracao",
    "Embarcador.Produtos", "Embarcador.Logistica", "Embarcador.Usuarios", "Embarcador.Filial",
    "Embarcador.ICMS", "Embarcador.ISS", "Embarcador.NFe", "Embarcador.Frota",
    "Embarcador.Pessoas", "Embarcador.Localidade", "Embarcador.Pedido", "WebService",
    "WebService.Pedido", "WebService.GestaoPatio", "WebService.Ocorrencia", "WebService.Rest",
    "WebService.Rest.Unilever", "WebService.NFe", ""};
// The namespaces of CT-e documents, load integration records, orders and bookings.
const QStringList kLoads{"WebService.Carga", "Embarcador.CTe", "WebService.CTe", "CTe",
                         "Embarcador.Documentos"};
// The namespaces of load cancellations, groupings, summaries, fit-in loadings and manifests.
const QStringList kOperationRecords{"WebService.CargaCancelamento", "WebService.Carga.Agrupamento",
                                    "WebService.Carga.Resumo",
                                    "WebService.Carregamento.EncaixeRetira", "MDFe",
                                    "WebService.MDFe"};

// The empty part needs its own branch, as joining it would leave a trailing dot. "MDFe" becomes
// "Dominio.ObjetosDeValor.MDFe", while "" gives "Dominio.ObjetosDeValor".
QString fullNs(const QString &part)
{
    return part.isEmpty() ? QStringLiteral("Dominio.ObjetosDeValor")
                          : QStringLiteral("Dominio.ObjetosDeValor.") + part;
}

QStringList fullNamespaces(const QStringList &parts)
{
    QStringList out;
    for (const QString &p : parts)
        out << fullNs(p);
    return out;
}

const desc::Catalogue &catalogue()
{
    return korva_soap_catalogue();
}

// Reads the catalogue alone and needs no registered types. That matters because the parameterised
// suite calls it to list its cases before any suite set-up has run. A contract in a namespace
// missing from the three lists is not covered by the tests that loop over this result.
QList<const desc::Type *> sharedContracts()
{
    return declaredContracts(catalogue(), fullNamespaces(kShared + kLoads + kOperationRecords));
}

// A declared type by namespace part and name; fails the test when there is none.
const desc::Type &declared(const char *nsPart, const char *name)
{
    // The part is completed by fullNs, so callers pass "Embarcador.CTe" and not the whole
    // namespace. Types outside Dominio.ObjetosDeValor cannot be reached this way and have to be
    // looked up with findDeclared.
    const QByteArray ns = fullNs(QString::fromUtf8(nsPart)).toUtf8();
    const desc::Type *t = findDeclared(catalogue(), ns.constData(), name);
    if (!t)
        throw SoapError(QStringLiteral("%1 of %2 is not declared").arg(name, ns));
    // The catalogue's own descriptor is returned by reference. Tests compare its address to prove
    // that two lookups reach the same type, so it must not be copied.
    return *t;
}

std::string caseName(const desc::Type &t)
{
    QString ns = QString::fromUtf8(t.ns);
    // The dot is optional so that the root namespace itself is reduced to the empty string, which
    // the next statement replaces with "Raiz".
    ns.remove(QRegularExpression(QStringLiteral("^Dominio\\.ObjetosDeValor\\.?")));
    return (ns.isEmpty() ? QStringLiteral("Raiz") : ns).replace('.', '_').toStdString() + "_"
           + t.name;
}

// Filling, writing and reading look types up in the registry, so they are registered once before
// the first test of the suite.
class Contracts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { registerReached(catalogue(), sharedContracts()); }
};

// Registers the same types as the Contracts fixture. Either suite may run first, or alone under a
// test filter, so neither can rely on the other; registering twice does no harm.
class EveryContract : public ::testing::TestWithParam<const desc::Type *> {
protected:
    static void SetUpTestSuite() { registerReached(catalogue(), sharedContracts()); }
};

// Sends each shared contract out and back twice: once with telling values in its fields, once with
// nulls where they are allowed. The first pass exercises the format of every kind that occurs, the
// second the nil elements and the fields left out. The value read must equal the one sent,
// including which fields were specified.
TEST_P(EveryContract, FilledOrNilRoundTripsEqual)
{
    const desc::Type &t = *GetParam();
    // A difference from this starting count is checked, not zero, so objects held elsewhere in the
    // process do not disturb the test.
    const int before = Contract::liveCount();
    for (Fill fill : {Fill::Values, Fill::Nulls}) {
        // Both values live inside the loop body and are destroyed at the end of each pass, so the
        // count after the loop can be back where it began.
        Value sent = filled(t, fill);
        Value back = echo(ref(t), sent);
        // The difference is a path such as "Veiculo.Placa", so a failure names the field instead
        // of just saying that the values are unequal.
        EXPECT_EQ(difference(sent, back, QString::fromUtf8(t.name)).toStdString(), "")
            << (fill == Fill::Values ? "values" : "nulls");
    }
    // A higher count would mean that the filler, the writer or the reader kept a contract or an
    // array alive.
    EXPECT_EQ(Contract::liveCount(), before);
}

// One test case per contract. The test's name comes from caseName, so a single contract can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(Shared, EveryContract, ::testing::ValuesIn(sharedContracts()),
                         [](const auto &info) { return caseName(*info.param); });

// One row of the table below. The namespace is given as the part that fullNs completes, and the
// count is that of the descriptor's field table, whether or not a field is optional.
struct CountCase
{
    const char *ns;
    const char *type;
    int fields;
};

// Field counts as the service defines each contract.
const CountCase kCounts[] = {
    {"Embarcador.Carga", "Carregamento", 14},
    {"Embarcador.Carga", "CarregamentoPreCarga", 4},
    {"Embarcador.Carga", "AgrupamentoCarga", 2},
    {"Embarcador.Carga", "BlocoCarregamento", 2},
    {"Embarcador.Carga", "Doca", 1},
    {"Embarcador.Carga", "Distribuicao", 3},
    {"Embarcador.Carga", "CargaPedidoProduto", 8},
    {"Embarcador.Carga", "EDINotfis", 3},
    {"Embarcador.Carga", "TipoCargaEmbarcador", 7},
    {"Embarcador.Carga", "TipoOperacao", 11},
    {"Embarcador.Carga", "TipoDetalhe", 2},
    {"Embarcador.Carga", "FaixaTemperatura", 2},
    {"Embarcador.Carga", "EmpresaResponsavel", 2},
    {"Embarcador.Carga", "CentroCusto", 2},
    {"Embarcador.Carga", "PropostaComercial", 2},
    {"Embarcador.Carga", "FreteNegociado", 3},
    {"Embarcador.Carga", "FreteNegociadoAprovador", 2},
    {"Embarcador.Carga", "Averbacao", 5},
    {"Embarcador.Carga", "ModeloVeicular", 7},
    {"Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", 6},
    {"Embarcador.Carga", "UnidadeDeMedida", 3},
    {"Embarcador.Carga", "Motorista", 30},
    {"Embarcador.Carga", "MotoristaContato", 6},
    {"Embarcador.Carga", "Funcionario", 10},
    {"Embarcador.Carga", "Anexo", 3},
    {"Embarcador.Carga", "Porto", 13},
    {"Embarcador.Carga", "TerminalPorto", 12},
    {"Embarcador.Carga", "Navio", 10},
    {"Embarcador.Carga", "Viagem", 16},
    {"Embarcador.Carga", "Schedule", 9},
    {"Embarcador.Carga", "Transbordo", 6},
    {"Embarcador.Carga", "TipoContainer", 13},
    {"Embarcador.Carga", "Container", 15},
    {"Embarcador.Carga.MontagemCarga", "BlocoCarregamento", 2},
    {"Embarcador.Frete", "FreteValor", 8},
    {"Embarcador.Frete", "ComponenteAdicional", 4},
    {"Embarcador.Frete", "Componente", 3},
    {"Embarcador.Frete", "FreteRota", 16},
    {"Embarcador.Financeiro", "CentroResultado", 2},
    {"Embarcador.Financeiro", "PlanoDeConta", 4},
    {"Embarcador.Financeiro", "Justificativa", 3},
    {"Embarcador.ConfiguracaoContabil", "ContaContabil", 1},
    {"Embarcador.ConfiguracaoContabil", "CentroResultado", 2},
    {"Embarcador.Escrituracao", "RetornoIntegracaoPagamento", 3},
    {"Embarcador.Produtos", "EnderecoProduto", 4},
    {"Embarcador.Logistica", "Fronteira", 5},
    {"Embarcador.Logistica", "SubareaCliente", 5},
    {"Embarcador.Usuarios", "PerfilAcesso", 6},
    {"Embarcador.Filial", "Filial", 7},
    {"Embarcador.ICMS", "ICMS", 12},
    {"Embarcador.ISS", "ISS", 6},
    {"Embarcador.NFe", "NotaFiscal", 90},
    {"Embarcador.NFe", "Canhoto", 12},
    {"Embarcador.NFe", "CanhotoAvulso", 5},
    {"Embarcador.NFe", "CanhotoNotaFiscal", 2},
    {"Embarcador.NFe", "Lote", 4},
    {"Embarcador.NFe", "NotaFiscalChave", 4},
    {"Embarcador.NFe", "NotaFiscalContabilizacao", 18},
    {"Embarcador.NFe", "TokenNF", 3},
    {"Embarcador.NFe", "Volume", 7},
    {"Embarcador.Frota", "Veiculo", 54},
    {"Embarcador.Frota", "Modelo", 7},
    {"Embarcador.Frota", "Marca", 4},
    {"Embarcador.Frota", "Proprietario", 7},
    {"Embarcador.Frota", "SegmentoVeiculo", 2},
    {"Embarcador.Frota", "TecnologiaRastreador", 3},
    {"Embarcador.Frota", "TipoComunicacaoRastreador", 2},
    {"Embarcador.Frota", "Equipamento", 17},
    {"Embarcador.Pessoas", "Pessoa", 43},
    {"Embarcador.Pessoas", "Empresa", 19},
    {"Embarcador.Pessoas", "DadosBancarios", 6},
    {"Embarcador.Pessoas", "Banco", 2},
    {"Embarcador.Pessoas", "Certificado", 3},
    {"Embarcador.Pessoas", "GrupoPessoa", 4},
    {"Embarcador.Localidade", "Endereco", 18},
    {"Embarcador.Localidade", "EnderecoDadosComplementares", 4},
    {"Embarcador.Localidade", "Pais", 3},
    {"Embarcador.Localidade", "Regiao", 4},
    {"Embarcador.Pedido", "Produto", 63},
    {"Embarcador.Pedido", "ProdutoDivisaoCapacidade", 7},
    {"Embarcador.Pedido", "FinalidadeProduto", 4},
    {"Embarcador.Pedido", "LinhaSeparacao", 5},
    {"Embarcador.Pedido", "MarcaProduto", 2},
    {"Embarcador.Pedido", "TipoEmbalagem", 2},
    {"Embarcador.Pedido", "CanalEntrega", 3},
    {"Embarcador.Pedido", "CanalVenda", 3},
    {"Embarcador.Pedido", "Deposito", 2},
    {"Embarcador.Pedido", "BlocosPedidosCarregamento", 2},
    {"Embarcador.Pedido", "RateioFreteProduto", 10},
    {"Embarcador.Pedido", "RateioFreteProdutoComponentes", 3},
    {"WebService", "MesoRegiao", 2},
    {"WebService", "InformacoesAdicionais", 1},
    {"WebService", "TipoDT", 2},
    {"WebService", "TipoPercurso", 2},
    {"WebService", "UnidadeNegocio", 2},
    {"WebService.Pedido", "AlteracaoPedido", 17},
    {"WebService.Pedido", "RetornoAlteracaoPedido", 3},
    {"WebService.Pedido", "Filiais", 4},
    {"WebService.Pedido", "Organizacao", 6},
    {"WebService.GestaoPatio", "AtualizacaoStatusEtapa", 3},
    {"WebService.Ocorrencia", "Ocorrencia", 9},
    {"WebService.Ocorrencia", "Pedido", 2},
    {"WebService.Rest", "DocumentoTransporte", 18},
    {"WebService.Rest", "Motorista", 2},
    {"WebService.Rest", "Veiculo", 2},
    {"WebService.Rest.Unilever", "Pedido", 3},
    {"WebService.Rest.Unilever", "Stage", 14},
    {"WebService.NFe", "DadosNotaFiscal", 6},
    {"", "Cliente", 46},
    {"", "Empresa", 37},
    {"", "Filial", 4},
    {"", "Localidade", 9},
    {"", "Motorista", 5},
    {"WebService.Carga", "CargaIntegracao", 269},
    {"WebService.Carga", "DadosTransporteMaritimo", 32},
    {"WebService.Carga", "Despachante", 2},
    {"WebService.Carga", "Especie", 2},
    {"WebService.Carga", "InLand", 2},
    {"WebService.Carga", "NavioViagem", 4},
    {"WebService.Carga", "PortoViagem", 4},
    {"WebService.Carga", "ViaTransporte", 2},
    {"WebService.Carga", "Protocolos", 6},
    {"WebService.Carga", "Pedido", 88},
    {"WebService.Carga", "NotaFiscal", 15},
    {"WebService.Carga", "Carga", 13},
    {"WebService.Carga", "CargaIntegracaoCompleta", 6},
    {"WebService.Carga", "CodigosIntegracao", 3},
    {"WebService.Carga", "CargaSituacao", 4},
    {"WebService.Carga", "CargaAgrupadaAguardandoIntegracao", 2},
    {"WebService.Carga", "CargaFilhaAguardandoIntegracao", 1},
    {"WebService.Carga", "CargaCancelamento", 6},
    {"WebService.Carga", "AjusteDatasPedido", 3},
    {"WebService.Carga", "CargaAtualizacaoRolagem", 12},
    {"WebService.Carga", "CargaDocumentos", 9},
    {"WebService.Carga", "CargaPreCalculoFrete", 3},
    {"WebService.Carga", "CargaPreCalculoFreteDadosPedido", 2},
    {"WebService.Carga", "CargaRotaFrete", 4},
    {"WebService.Carga", "DadosTransporte", 7},
    {"WebService.Carga", "EmbarqueContainer", 3},
    {"WebService.Carga", "PostagemCorreios", 3},
    {"WebService.Carga", "ValePedagio", 8},
    {"WebService.Carga", "PracaValePedagio", 6},
    {"WebService.Carga", "Booking", 8},
    {"WebService.Carga", "BookingStatus", 3},
    {"WebService.Carga", "BookingStatusMaritme", 5},
    {"WebService.Carga", "BookingStatusAir", 4},
    {"WebService.Carga", "BookingPortage", 3},
    {"WebService.Carga", "BookingPortageFreight", 18},
    {"WebService.Carga", "BookingPortageRoutingInformation", 7},
    {"WebService.Carga", "BookingPortageCargoDetails", 1},
    {"WebService.Carga", "BookingContainer", 1},
    {"WebService.Carga", "BookingContainerDetails", 6},
    {"WebService.Carga", "RetornoBooking", 4},
    {"Embarcador.CTe", "CTe", 67},
    {"Embarcador.CTe", "CTeAnulacao", 2},
    {"Embarcador.CTe", "CTeComplementar", 1},
    {"Embarcador.CTe", "CTeSubstituicao", 11},
    {"Embarcador.CTe", "Duplicata", 3},
    {"Embarcador.CTe", "InformacaoCarga", 9},
    {"Embarcador.CTe", "QuantidadeCarga", 4},
    {"Embarcador.CTe", "UnidadeMedida", 2},
    {"Embarcador.CTe", "ProdutoPerigoso", 9},
    {"Embarcador.CTe", "Seguro", 6},
    {"Embarcador.CTe", "NFe", 16},
    {"Embarcador.CTe", "NotaFiscal", 17},
    {"Embarcador.CTe", "OutroDocumento", 11},
    {"Embarcador.CTe", "DocumentoAnterior", 2},
    {"Embarcador.CTe", "DocumentoAnteriorPapel", 5},
    {"Embarcador.CTe", "Observacao", 2},
    {"Embarcador.CTe", "InformacaoModal", 25},
    {"Embarcador.CTe", "ModalRodoviario", 6},
    {"Embarcador.CTe", "ModalAereo", 8},
    {"Embarcador.CTe", "ModalAereoManuseio", 1},
    {"Embarcador.CTe", "ModalAquaviario", 6},
    {"Embarcador.CTe", "ModalAquaviarioBalsa", 1},
    {"Embarcador.CTe", "ModalAquaviarioContainer", 6},
    {"Embarcador.CTe", "ModalAquaviarioContainerDocumento", 5},
    {"Embarcador.CTe", "ModalFerroviario", 7},
    {"Embarcador.CTe", "ModalFerroviarioFerrovia", 1},
    {"Embarcador.CTe", "ModalDutoviario", 3},
    {"Embarcador.CTe", "ModalMultimodal", 3},
    {"Embarcador.CTe", "ModalMultimodalContainer", 5},
    {"Embarcador.CTe", "ModalMultimodalContainerDocumento", 5},
    {"Embarcador.CTe", "DadosAverbacao", 23},
    {"Embarcador.CTe", "ApoliceSeguro", 13},
    {"Embarcador.CTe", "Seguradora", 3},
    {"Embarcador.CTe", "TokenCte", 1},
    {"WebService.CTe", "CTe", 127},
    {"WebService.CTe", "DocumentosCTe", 11},
    {"WebService.CTe", "CTeAnterior", 11},
    {"WebService.CTe", "CTeAnteriorNota", 7},
    {"WebService.CTe", "CCe", 11},
    {"WebService.CTe", "CampoCCe", 10},
    {"WebService.CTe", "CamposCCe", 1},
    {"WebService.CTe", "DadosCTes", 2},
    {"WebService.CTe", "DadosDoMercante", 4},
    {"WebService.CTe", "RequestAnulacaoGerencial", 3},
    {"WebService.CTe", "CTeAverbacao", 6},
    {"WebService.CTe", "CTeComplementar", 3},
    {"WebService.CTe", "SituacaoCTe", 3},
    {"WebService.CTe", "FaturasCTe", 20},
    {"WebService.CTe", "Faturas", 6},
    {"WebService.CTe", "CTeFatura", 25},
    {"WebService.CTe", "Titulo", 5},
    {"CTe", "Observacao", 2},
    {"Embarcador.Documentos", "Protocolos", 1},
    {"Embarcador.Documentos", "Documentacao", 13},
    {"WebService.CargaCancelamento", "EnvioCancelamentoCarga", 16},
    {"WebService.CargaCancelamento", "EnvioCancelamentoCTe", 9},
    {"WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe", 8},
    {"WebService.CargaCancelamento", "JustificativaCancelamento", 3},
    {"WebService.CargaCancelamento", "CargaCancelamento", 5},
    {"WebService.Carga.Agrupamento", "Agrupador", 7},
    {"WebService.Carga.Agrupamento", "PedidoAgrupamento", 10},
    {"WebService.Carga.Agrupamento", "Roteirizacao", 7},
    {"WebService.Carga.Resumo", "Carga", 4},
    {"WebService.Carga.Resumo", "Pedido", 4},
    {"WebService.Carga.Resumo", "Documento", 4},
    {"WebService.Carregamento.EncaixeRetira", "Carregamento", 9},
    {"WebService.Carregamento.EncaixeRetira", "Pedido", 4},
    {"WebService.Carregamento.EncaixeRetira", "Produto", 3},
    {"MDFe", "CIOT", 2},
    {"MDFe", "ValePedagio", 7},
    {"WebService.MDFe", "MDFe", 16},
    {"WebService.MDFe", "MDFeAquaviario", 12},
    {"WebService.MDFe", "MDFeManual", 5},
    {"WebService.MDFe", "ProtocoloMDFeManual", 1},
};

// Checks the table and the catalogue against each other in both directions. Each row must name a
// declared contract with that many fields, and the number of contracts must equal the number of
// rows. A contract added to one of the covered namespaces therefore needs a row here too.
TEST_F(Contracts, FieldCountsAsTheServiceDefinesThem)
{
    // A row whose type is missing makes declared() throw, which ends the test at that row; a wrong
    // count is reported and the loop goes on.
    for (const CountCase &c : kCounts)
        EXPECT_EQ(declared(c.ns, c.type).fieldCount, c.fields) << c.ns << " " << c.type;
    EXPECT_EQ(sharedContracts().size(), qsizetype(std::size(kCounts)))
        << "a contract is declared that the table does not list";
}

// One contract with the names of its nullable fields. The names have to stand in the order in
// which the type declares them, because the test compares them as a list and not as a set.
struct NullableCase
{
    const char *ns;
    const char *type;
    const char *fields; // the nullable value fields, space-separated
};

// Every other contract has none; no field of these contracts is required.
const NullableCase kNullables[] = {
    {"Embarcador.Carga", "DivisaoCapacidadeModeloVeicular", "Coluna Piso"},
    {"Embarcador.Carga", "Motorista", "Ativo Escolaridade EstadoCivil OrgaoEmissorRG"},
    {"Embarcador.Carga", "Porto", "DiasAntesDoPodParaEnvioDaDocumentacao"},
    {"Embarcador.NFe", "NotaFiscal", "ClassificacaoNFe"},
    {"Embarcador.Frota", "Veiculo", "PossuiTagValePedagio TipoTagValePedagio"},
    {"Embarcador.Pessoas", "Pessoa", "ExigeAgendamento GerarCIOT IndicadorIE NaoEObrigatorioInformarNfeNaColeta NaoExigePreenchimentoDeChecklistEntrega TipoFavorecidoCIOT TipoPagamentoCIOT"},
    {"Embarcador.Pessoas", "Empresa", "Ativo"},
    {"Embarcador.Pedido", "Produto", "Imuno"},
    {"Embarcador.Pedido", "ProdutoDivisaoCapacidade", "Coluna Piso"},
    {"", "Empresa", "OptanteSimplesNacional"},
    {"WebService.Carga", "CargaIntegracao", "AcondicionamentoCarga ExecaoCab FormaAverbacaoCTE PagamentoMaritimo StatusEXP StatusPedidoEmbarcador TipoCalculoCargaFracionada TipoDocumentoAverbacao TipoPedido TipoProbe TipoPropostaFeeder TipoServicoCarga"},
    {"WebService.Carga", "Pedido", "ExecaoCap TipoServicoCarga"},
    {"WebService.Carga", "CargaIntegracaoCompleta", "FecharCargaAutomaticamente"},
    {"WebService.Carga", "CargaRotaFrete", "TipoUltimoPontoRoteirizacao"},
    {"Embarcador.CTe", "CTe", "DataCancelamento IndicadorIETomador"},
    {"Embarcador.CTe", "ProdutoPerigoso", "QuantidadeTotal UnidadeDeMedida"},
    {"Embarcador.CTe", "ModalAereo", "NumeroMinuta NumeroOperacionalConhecimentoAereo ValorTarifa"},
    {"Embarcador.CTe", "ModalAquaviario", "ValorAdicionalAfrmm ValorPrestacaoAfrmm"},
    {"Embarcador.CTe", "ModalFerroviario", "FerroviaEmitente ResponsavelFaturamento"},
    {"Embarcador.CTe", "ModalDutoviario", "DataFimPrestacaoServico DataInicioPrestacaoServico ValorTarifa"},
    {"Embarcador.CTe", "ModalMultimodal", "IndicadorNegociavel"},
    {"Embarcador.CTe", "DadosAverbacao", "DataRetorno Percentual"},
    {"Embarcador.CTe", "ApoliceSeguro", "DataUltimoAlerta"},
    {"WebService.CTe", "CCe", "DataEmissao DataRetornoSefaz"},
    {"WebService.CTe", "Faturas", "DataEmissaoFatura SituacaoFatura"},
    {"WebService.CTe", "CTeFatura", "DataEmissaoFatura SituacaoFatura"},
    {"WebService.CargaCancelamento", "EnvioCancelamentoCarga", "DataCancelamento"},
    {"WebService.CargaCancelamento", "EnvioCancelamentoCTe", "DataAnulacao DataCancelamento DataRetornoSefaz"},
    {"WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe", "DataRetorno"},
    {"WebService.CargaCancelamento", "CargaCancelamento", "DataCancelamento"},
    {"MDFe", "ValePedagio", "TipoCompra"},
};

// Every field of the ten booking types is required; no other field is.
bool isBooking(const desc::Type &t)
{
    // The address comparison settles the namespace: a type of the same name declared elsewhere is
    // another descriptor. The name must then begin with "Booking", which leaves out RetornoBooking
    // although it lives in the same namespace.
    return &t == findDeclared(catalogue(), "Dominio.ObjetosDeValor.WebService.Carga", t.name)
           && QByteArray(t.name).startsWith("Booking");
}

// Walks the fields of the shared contracts and compares their flags with the table and with the
// booking rule. Both flags are checked in both directions, so a flag that is missing and one that
// is set without being listed both fail.
TEST_F(Contracts, NullableAndRequiredFieldsExactlyAsListed)
{
    int nullables = 0, bookings = 0;
    for (const desc::Type *t : sharedContracts()) {
        // expected stays empty for a contract without a row, so a single nullable field there is
        // enough to fail the comparison.
        QStringList expected, found;
        for (const NullableCase &c : kNullables)
            if (&declared(c.ns, c.type) == t)
                expected = QString::fromUtf8(c.fields).split(' ');
        for (int i = 0; i < t->fieldCount; ++i) {
            if (t->fields[i].flags & desc::Nullable)
                found << QString::fromUtf8(t->fields[i].name);
            // The two booleans must agree: a booking field without the flag fails just as a
            // required field of another contract does.
            EXPECT_EQ(bool(t->fields[i].flags & desc::Required), isBooking(*t))
                << t->name << "." << t->fields[i].name;
        }
        EXPECT_EQ(found, expected) << caseName(*t);
        nullables += found.size();
        bookings += isBooking(*t);
    }
    // The sum is written out by group of namespaces: 22 in the shared records, 40 in the load and
    // CT-e records, 7 in the cancellation and manifest records. It also catches a row whose type
    // is not among the shared contracts, and which the loop would therefore never match.
    EXPECT_EQ(nullables, 22 + 40 + 7);
    // Guards the name rule itself: if it matched too many or too few types, the check of the
    // required flag would be testing the wrong contracts.
    EXPECT_EQ(bookings, 10);
}

// Sets the named fields (in the order given) to the values a full fill gives them.
std::unique_ptr<Contract> withFields(const desc::Type &t, const QString &fields)
{
    // Filling the whole contract first gives a field the same value here as in a full fill, since
    // that value depends on the field's index and name.
    auto full = filled(t);
    if (fields == QLatin1String("*"))
        return full;
    auto c = std::make_unique<Contract>(t);
    // set returns the value it replaces, so putting a null into the full contract takes the filled
    // value out and hands it over without a copy. A name listed twice would therefore receive null
    // the second time.
    for (const QString &f : fields.split(' '))
        c->set(f, full->set(f, std::monostate{}));
    return c;
}

// Checks the order of the elements in the written message, which must not depend on the order in
// which the fields were set. Many of the expected sequences follow character codes and not a
// dictionary: CodigoProduto stands before CodigocEAN because P (0x50) is lower than c (0x63), and
// lower-case names such as tipoMotorista come last. The booking rows are not alphabetical; they
// keep the order in which the contract declares its fields.
TEST_F(Contracts, WireOrderIsTheServices)
{
    // Exactly compares the complete list of elements. The other two pick out a stretch of a large
    // contract, so the row need not spell out dozens of names: Consecutive accepts it anywhere,
    // Ending only at the end.
    enum Match { Exactly, Consecutive, Ending };
    struct Case
    {
        const char *ns;
        const char *type;
        // Rows that name single fields list them out of wire order on purpose. "situacao
        // ValorPedagio" is set in that order, and the message must hold ValorPedagio first.
        const char *set; // fields set, in this order; "*" every field
        const char *expected;
        Match match;
    } cases[] = {
        {"Embarcador.Frete", "FreteRota", "*", "ValorPedagio rotaSemFrete situacao tabelas", Ending},
        {"Embarcador.Frete", "FreteRota", "situacao ValorPedagio", "ValorPedagio situacao", Exactly},
        {"", "Empresa", "*", "InscricaoEstadual Inscricao_ST", Consecutive},
        {"", "Empresa", "*", "ANTT Bairro CEP CNAE CNPJ CodigoIBGECidade", Consecutive},
        {"Embarcador.Frota", "Veiculo", "*", "Proprietario RNTC Reboques Renavam", Consecutive},
        {"Embarcador.Frota", "Veiculo", "Placa", "Placa", Exactly},
        {"Embarcador.Pessoas", "Empresa", "*", "CNPJ Certificado", Consecutive},
        {"Embarcador.Pessoas", "Pessoa", "*", "RGIE RNTRC RaioEmMetros RazaoSocial", Consecutive},
        {"Embarcador.Pedido", "Produto", "Quantidade DescricaoProduto CodigoProduto",
         "CodigoProduto DescricaoProduto Quantidade", Exactly},
        {"Embarcador.Pedido", "Produto", "*", "CodigoProduto CodigocEAN Comprimento", Consecutive},
        {"Embarcador.Localidade", "Endereco", "Numero CEP", "CEP Numero", Exactly},
        {"Embarcador.Carga", "Motorista", "Nome", "Nome", Exactly},
        {"Embarcador.Carga", "Motorista", "*", "RG Transportador tipoMotorista", Ending},
        {"Embarcador.NFe", "NotaFiscal", "Numero Chave", "Chave Numero", Exactly},
        {"Embarcador.NFe", "NotaFiscal", "*", "ValorICMS ValorIPI ValorImpostoImportacao", Consecutive},
        {"WebService.Carga", "Protocolos", "*",
         "Destinatario ParametroIdentificacaoCliente RastreamentoPedido Remetente "
         "protocoloIntegracaoCarga protocoloIntegracaoPedido", Exactly},
        {"WebService.Carga", "BookingPortageRoutingInformation", "*",
         "RoutingCode VoyageNo VesselName PortOfoadingLocation PortOfLoading "
         "PortOfDischargLocation PortOfDischarge", Exactly},
        {"WebService.Carga", "Booking", "*",
         "ProtocolReferenceIntegration ClientReference Reference ModeOfTransport TypeOfTransport "
         "Status Portage Container", Exactly},
        {"Embarcador.CTe", "DadosAverbacao", "*", "Tipo tentativasIntegracao", Ending},
        {"Embarcador.CTe", "CTe", "*", "CTeSubstituicao Chave", Consecutive},
        {"WebService.CTe", "CTe", "*", "CTeFaturadoExclusivamente CentroResultado", Consecutive},
        {"Embarcador.Documentos", "Documentacao", "*", "CPFOperadorCarga CargaIMO", Consecutive},
    };
    for (const Case &c : cases) {
        const desc::Type &t = declared(c.ns, c.type);
        Value v = withFields(t, QString::fromUtf8(c.set));
        QByteArray wire;
        // The value read back is not needed here; the call is made for the message it leaves in
        // wire. The reader still runs, so a message it refuses also fails the test.
        echo(ref(t), v, &wire);
        const QStringList children = resultChildren(wire);
        const QStringList expected = QString::fromUtf8(c.expected).split(' ');
        const QString seen = children.join(' ');
        switch (c.match) {
        case Exactly: EXPECT_EQ(children, expected) << c.type; break;
        // Keeps as many names from the end as the row expects: with 16 elements and 4 expected
        // names it compares those from position 12 on.
        case Ending: EXPECT_EQ(children.mid(children.size() - expected.size()), expected) << c.type; break;
        case Consecutive:
            // The spaces around both texts make whole names match. Without them "CNPJ Certificado"
            // would also be found where the second name merely starts with Certificado.
            EXPECT_TRUE((' ' + seen + ' ').contains(' ' + expected.join(' ') + ' '))
                << c.type << ": " << seen.toStdString();
            break;
        }
    }
}

// Pins spellings that look like typing errors. They are the element names of the messages, so
// correcting one in the declaration would change what is written and what the reader recognises.
TEST_F(Contracts, NamesAreTheServicesLetterForLetter)
{
    const struct
    {
        const char *ns;
        const char *type;
        const char *field;
    } cases[] = {
        {"Embarcador.Financeiro", "Justificativa", "CodigoIntegradao"},
        {"Embarcador.Escrituracao", "RetornoIntegracaoPagamento", "ProtolocoIntegracao"},
        {"Embarcador.Carga", "Container", "DencidadeProduto"},
        {"Embarcador.Carga", "Motorista", "tipoMotorista"},
        {"Embarcador.Pedido", "Produto", "MetroCubito"},
        {"Embarcador.Pedido", "Produto", "CodigocEAN"},
        {"Embarcador.Pedido", "RateioFreteProdutoComponentes", "ValorRateadoComponete"},
        {"Embarcador.Frota", "Equipamento", "Renavan"},
        {"Embarcador.Frota", "Veiculo", "Renavam"},
        {"Embarcador.Pessoas", "GrupoPessoa", "TiposOperacaoes"},
        {"Embarcador.Pessoas", "Pessoa", "ExigirNumeroNumeroReferenciaCliente"},
        {"Embarcador.NFe", "NotaFiscal", "DataHoraCriacaoEmbrcador"},
        {"WebService.Carga", "CargaIntegracao", "ExecaoCab"},
        {"WebService.Carga", "Pedido", "ExecaoCap"},
        {"WebService.Carga", "DadosTransporteMaritimo", "SegundaDataDeadLineDraf"},
        {"WebService.Carga", "NavioViagem", "DataDeadLCarga"},
        {"WebService.Carga", "CargaCancelamento", "UsuarioVurazaradirar"},
        {"WebService.Carga", "BookingStatus", "StatusMaritme"},
        {"WebService.Carga", "BookingPortageRoutingInformation", "PortOfoadingLocation"},
        {"WebService.Carga", "BookingPortageRoutingInformation", "PortOfDischargLocation"},
        {"Embarcador.CTe", "DadosAverbacao", "NummeroBooking"},
        {"Embarcador.CTe", "DadosAverbacao", "tentativasIntegracao"},
        {"Embarcador.CTe", "CTe", "NFEs"},
        {"Embarcador.CTe", "DocumentoAnteriorPapel", "TipoDocumentoTransportaAnteriorPapel"},
        {"WebService.CTe", "CTe", "FlagIsendoContribuicoes"},
        {"WebService.CTe", "CTe", "InticativoRetencaoIss"},
        {"WebService.CTe", "CTe", "Containeres"},
        {"Embarcador.Documentos", "Documentacao", "EmailOperadorTrakingDocumentacao"},
    };
    // fieldIndex gives a negative number for a name the contract lacks, and the message then shows
    // which spelling was lost. The temporary contract exists just to ask it.
    for (const auto &c : cases)
        EXPECT_GE(Contract(declared(c.ns, c.type)).fieldIndex(QString::fromUtf8(c.field)), 0)
            << c.type << "." << c.field;
    // Here the unusual spelling is in the type's own name. declared() throws when it is not found,
    // so not throwing is the whole check.
    EXPECT_NO_THROW(declared("WebService.Carga", "BookingStatusMaritme"));
}

// Many local names exist in several namespaces, such as Veiculo, Motorista and CTe. Each row
// follows one field to the type it really refers to and compares that with the descriptor
// expected, by address. A reference to the wrong namesake would compile and show up only as wrong
// or missing data.
TEST_F(Contracts, SameNamedTypesOfOtherNamespacesStayApart)
{
    // One row per field. The owner's namespace is a part for declared(); the target's is either
    // such a part or, for the enumerations outside Dominio.ObjetosDeValor, a complete namespace.
    struct Case
    {
        const char *ownerNs;
        const char *owner;
        const char *field;
        const char *ns; // of the contract the field holds (or its items)
        const char *type;
        // The number of fields, or the number of values when the target is an enumeration.
        // Together with the first name it makes the table readable as evidence: Veiculo with 54
        // fields is the one of the fleet, Veiculo with 2 is the one of WebService.Rest.
        int fields;
        // The first field or, for an enumeration, its first value. nullptr leaves this check out
        // and may be used for contracts only.
        const char *firstField;
    } cases[] = {
        {"Embarcador.Frota", "Veiculo", "CentroResultado", "Embarcador.Financeiro", "CentroResultado", 2, "Codigo"},
        {"Embarcador.Frota", "Equipamento", "CentroResultado", "Embarcador.Financeiro", "CentroResultado", 2, "Codigo"},
        {"Embarcador.Pedido", "BlocosPedidosCarregamento", "BlocosCarregamento",
         "Embarcador.Carga.MontagemCarga", "BlocoCarregamento", 2, "Bloco"},
        {"Embarcador.Carga", "Carregamento", "Motorista", "Embarcador.Carga", "Motorista", 30, "Ativo"},
        {"Embarcador.Frota", "Veiculo", "Motoristas", "Embarcador.Carga", "Motorista", 30, "Ativo"},
        {"WebService.Rest", "DocumentoTransporte", "Motoristas", "WebService.Rest", "Motorista", 2, "CPF"},
        {"WebService.Rest", "DocumentoTransporte", "Veiculo", "WebService.Rest", "Veiculo", 2, "Placa"},
        {"WebService.Rest", "Veiculo", "Reboques", "WebService.Rest", "Veiculo", 2, "Placa"},
        {"Embarcador.Frota", "Veiculo", "Reboques", "Embarcador.Frota", "Veiculo", 54, "Anexos"},
        {"Embarcador.Carga", "Carregamento", "Veiculo", "Embarcador.Frota", "Veiculo", 54, "Anexos"},
        {"Embarcador.Frota", "Veiculo", "Transportador", "Embarcador.Pessoas", "Empresa", 19, "Atividade"},
        {"WebService.Rest", "DocumentoTransporte", "Filial", "", "Filial", 4, "CNPJ"},
        {"Embarcador.Pedido", "LinhaSeparacao", "Filial", "Embarcador.Filial", "Filial", 7, "Ativo"},
        {"WebService.Rest", "DocumentoTransporte", "Pedido", "WebService.Rest.Unilever", "Pedido", 3, "ProtocoloPedido"},
        {"WebService.Ocorrencia", "Ocorrencia", "Pedidos", "WebService.Ocorrencia", "Pedido", 2, "NumeroEmbarcador"},
        {"Embarcador.Localidade", "Endereco", "Cidade", "", "Localidade", 9, "Atualizar"},
        {"Embarcador.Carga", "Porto", "Localidade", "Embarcador.Localidade", "Endereco", 18, "Bairro"},
        {"WebService.Carga", "Pedido", "Produtos", "Embarcador.Carga", "CargaPedidoProduto", 8,
         "NumeroLotePedidoProdutoLote"},
        {"WebService.Carga", "Pedido", "ProdutosPedido", "Embarcador.Pedido", "Produto", 63, "Altura"},
        {"WebService.Carga", "Pedido", "EmpresaResponsavel", "", "Empresa", 37, "ANTT"},
        {"WebService.Carga", "CargaIntegracao", "EmpresaResponsavel", "Embarcador.Carga",
         "EmpresaResponsavel", 2, "CodigoIntegracao"},
        {"WebService.Carga", "Pedido", "NotasFiscais", "WebService.Carga", "NotaFiscal", 15, "Chave"},
        {"WebService.Carga", "CargaIntegracao", "NotasFiscais", "Embarcador.NFe", "NotaFiscal", 90,
         "AliquotaICMS"},
        {"WebService.Carga", "CargaDocumentos", "Conhecimentos", "WebService.CTe", "CTe", 127, nullptr},
        {"WebService.Carga", "CargaIntegracao", "CTes", "Embarcador.CTe", "CTe", 67, "CFOP"},
        {"WebService.CTe", "DadosCTes", "ListaCte", "Embarcador.CTe", "CTe", 67, "CFOP"},
        {"WebService.CTe", "Titulo", "CTe", "WebService.CTe", "CTe", 127, nullptr},
        {"Embarcador.CTe", "CTe", "ObservacoesContribuinte", "Embarcador.CTe", "Observacao", 2, "Campo"},
        {"Embarcador.CTe", "CTe", "ObservacoesGeral", "Embarcador.CTe", "Observacao", 2, "Campo"},
        {"WebService.CTe", "CTe", "ObservacoesContribuinte", "CTe", "Observacao", 2, "Descricao"},
        {"Embarcador.CTe", "CTe", "CTeComplementar", "Embarcador.CTe", "CTeComplementar", 1, nullptr},
        {"WebService.CTe", "CTe", "Motoristas", "Embarcador.Carga", "Motorista", 30, "Ativo"},
        {"Embarcador.CTe", "ModalRodoviario", "Motoristas", "", "Motorista", 5, "Ativo"},
        {"Embarcador.CTe", "ModalRodoviario", "Veiculos", "Embarcador.Frota", "Veiculo", 54, "Anexos"},
        {"Embarcador.CTe", "CTe", "Containers", "Embarcador.CTe", "ModalAquaviarioContainer", 6, nullptr},
        {"Embarcador.CTe", "ModalMultimodal", "Containers", "Embarcador.CTe", "ModalMultimodalContainer", 5,
         nullptr},
        {"Embarcador.CTe", "QuantidadeCarga", "UnidadeMedida", "Embarcador.CTe", "UnidadeMedida", 2, nullptr},
        // Enumerations: their value count and first value.
        {"Embarcador.CTe", "QuantidadeCarga", "Unidade", "Dominio.Enumeradores", "UnidadeMedida", 7, "M3"},
        {"Embarcador.CTe", "DadosAverbacao", "SeguradoraAverbacao", "Dominio.Enumeradores",
         "IntegradoraAverbacao", 6, "NaoDefinido"},
        {"Embarcador.CTe", "ApoliceSeguro", "SeguradoraAverbacao", "Embarcador.Enumeradores",
         "SeguradoraAverbacao", 6, "NaoDefinido"},
        {"WebService.Carga", "Pedido", "TipoRateio", "Embarcador.Enumeradores",
         "TipoEmissaoCTeDocumentos", 6, "NaoInformado"},
        // Cancellations, groupings, summaries, fit-in loadings and manifests.
        {"WebService.Carregamento.EncaixeRetira", "Carregamento", "Pedidos",
         "WebService.Carregamento.EncaixeRetira", "Pedido", 4, "CodigoIntegracao"},
        {"WebService.Carregamento.EncaixeRetira", "Pedido", "Produtos",
         "WebService.Carregamento.EncaixeRetira", "Produto", 3, "CodigoIntegracao"},
        {"WebService.Carregamento.EncaixeRetira", "Carregamento", "Motorista", "Embarcador.Carga",
         "Motorista", 30, "Ativo"},
        {"WebService.Carga.Resumo", "Carga", "Pedidos", "WebService.Carga.Resumo", "Pedido", 4, "CTe"},
        {"WebService.Carga.Resumo", "Pedido", "NFSe", "WebService.Carga.Resumo", "Documento", 4,
         "ChaveCTe"},
        {"WebService.Carga.Agrupamento", "PedidoAgrupamento", "NotasFiscal", "Embarcador.NFe",
         "NotaFiscal", 90, "AliquotaICMS"},
        {"WebService.CargaCancelamento", "EnvioCancelamentoCarga", "Justificativa",
         "Embarcador.Financeiro", "Justificativa", 3, "Codigo"},
        {"WebService.CargaCancelamento", "EnvioCancelamentoCarga", "JustificativaCancelamento",
         "WebService.CargaCancelamento", "JustificativaCancelamento", 3, "Codigo"},
        {"WebService.MDFe", "MDFeManual", "ListaValePedagio", "MDFe", "ValePedagio", 7,
         "CNPJFornecedor"},
        {"WebService.MDFe", "MDFeManual", "Motoristas", "Embarcador.Carga", "Motorista", 30, "Ativo"},
        {"WebService.MDFe", "MDFe", "TransportadoraEmitente", "Embarcador.Pessoas", "Empresa", 19,
         "Atividade"},
        {"WebService.MDFe", "MDFeAquaviario", "TransportadoraEmitente", "", "Empresa", 37, "ANTT"},
        {"WebService.MDFe", "MDFeAquaviario", "TerminaisOrigem", "Embarcador.Carga", "TerminalPorto",
         12, nullptr},
        {"MDFe", "ValePedagio", "TipoCompra", "Dominio.Enumeradores", "TipoCompraValePedagio", 4,
         "Nenhum"},
        {"WebService.MDFe", "MDFe", "StatusMDFe", "Dominio.Enumeradores", "StatusMDFe", 13, "Todos"},
    };
    for (const Case &c : cases) {
        const desc::Type &owner = declared(c.ownerNs, c.owner);
        // Made for its fieldIndex alone; the reference itself comes from the descriptor, whose
        // field table uses the same indexes.
        const Contract probe(owner);
        const int i = probe.fieldIndex(QString::fromUtf8(c.field));
        // An ASSERT, because the index is used on the field table in the next statement and a
        // negative one must not get there. It ends the whole test, so the rows after it are not
        // checked in that run.
        ASSERT_GE(i, 0) << c.owner << "." << c.field;
        const desc::Type *t = TypeRegistry::instance().find(owner.fields[i].type);
        ASSERT_TRUE(t) << c.owner << "." << c.field;
        // For an array field the row describes the items, so the lookup goes one step further:
        // Reboques leads to its array type and from there to Veiculo.
        if (t->form == desc::TypeForm::Array)
            t = TypeRegistry::instance().find(t->item);
        // Enumerations are recognised by their namespace, since the row has no column for the form
        // of the target.
        const bool enumeration = QByteArray(c.ns).startsWith("Dominio.")
                                 || QByteArray(c.ns).endsWith("Enumeradores");
        // Completes a shortened enumeration namespace: "Embarcador.Enumeradores" becomes
        // "Dominio.ObjetosDeValor.Embarcador.Enumeradores", while "Dominio.Enumeradores" stays as
        // it is because it lies beside Dominio.ObjetosDeValor and not below it.
        const QByteArray ns = enumeration && !QByteArray(c.ns).startsWith("Dominio.")
                                  ? "Dominio.ObjetosDeValor." + QByteArray(c.ns)
                                  : QByteArray(c.ns);
        // findDeclared takes the complete namespace, which declared() would prefix once more. It
        // does not throw for a missing type but gives null, and the comparison below then fails.
        const desc::Type *expected =
            enumeration ? findDeclared(catalogue(), ns.constData(), c.type) : &declared(c.ns, c.type);
        EXPECT_EQ(t, expected) << c.owner << "." << c.field;
        // An enumeration has values and no fields, so it is checked here and the field checks are
        // skipped.
        if (t->form == desc::TypeForm::Enum) {
            EXPECT_EQ(t->valueCount, c.fields) << c.owner << "." << c.field;
            EXPECT_STREQ(t->values[0], c.firstField) << c.owner << "." << c.field;
            continue;
        }
        EXPECT_EQ(t->fieldCount, c.fields) << c.owner << "." << c.field;
        if (c.firstField) {
            EXPECT_STREQ(t->fields[0].name, c.firstField) << c.owner << "." << c.field;
        }
    }
    // Types of one XML name in two namespaces that no field here tells apart.
    const struct
    {
        const char *ns;
        const char *type;
        int fields;
    } pairs[] = {{"WebService.CTe", "CTeComplementar", 3}, {"Embarcador.CTe", "CTeComplementar", 1},
                 {"WebService.Carga", "Protocolos", 6}, {"Embarcador.Documentos", "Protocolos", 1},
                 {"WebService.Carga", "CargaCancelamento", 6},
                 {"WebService.CargaCancelamento", "CargaCancelamento", 5},
                 {"WebService.Carga", "ValePedagio", 8}, {"MDFe", "ValePedagio", 7}};
    // The registry is asked by namespace and name and must give back the very descriptor of the
    // catalogue. The two types of a pair differ in their field count, so a mix-up would show
    // twice.
    for (const auto &p : pairs) {
        const desc::Type &t = declared(p.ns, p.type);
        EXPECT_EQ(TypeRegistry::instance().find(t.ns, t.name), &t) << p.ns << " " << p.type;
        EXPECT_EQ(t.fieldCount, p.fields) << p.ns << " " << p.type;
    }

    // Read from a reply, a transport document's vehicle and its trailers are the small vehicle
    // of their own namespace; an element of the fleet namespace inside is not one of its fields.
    const desc::Type &doc = declared("WebService.Rest", "DocumentoTransporte");
    // Here d stands for the WebService.Rest namespace and f for that of the fleet. The foreign
    // RNTC element is a field of the fleet's Veiculo; the reader has to pass over it and go on
    // with Reboques instead of failing or changing the type.
    const Value v = readEcho(ref(doc),
        "<d:Veiculo><d:Placa>ABC1D23</d:Placa><f:RNTC>1</f:RNTC><d:Reboques><d:Veiculo>"
        "<d:Placa>REB0001</d:Placa></d:Veiculo></d:Reboques></d:Veiculo>",
        "xmlns:f=\"http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Frota\"");
    // These references point into v, which owns the whole tree, so v has to stay alive until the
    // last check.
    const Contract &veiculo = *std::get<std::unique_ptr<Contract>>(
        std::get<std::unique_ptr<Contract>>(v)->get("Veiculo"));
    EXPECT_EQ(&veiculo.type(), &declared("WebService.Rest", "Veiculo"));
    const Array &reboques = *std::get<std::unique_ptr<Array>>(veiculo.get("Reboques"));
    // Stops the test before at(0) is used on an array of another size.
    ASSERT_EQ(reboques.size(), 1);
    const Contract &reboque = *std::get<std::unique_ptr<Contract>>(reboques.at(0));
    EXPECT_EQ(&reboque.type(), &declared("WebService.Rest", "Veiculo"));
    EXPECT_EQ(std::get<QString>(reboque.get("Placa")), "REB0001");
}

// The content of the echo's result element as it travels, prefixes left aside.
std::string resultCanonical(const QByteArray &message)
{
    // canonical writes an element as {namespace}name, attributes in square brackets, then its
    // content in parentheses with the text in quotes. This function cuts out what stands between
    // the parentheses of EcoResult, so messages with different envelopes can be compared.
    const std::string all = canonical(message);
    const std::string open = "{http://tempuri.org/}EcoResult";
    size_t i = all.find(open);
    // Without a result element the whole text is returned, so the failing comparison shows what
    // the message did contain.
    if (i == std::string::npos)
        return all;
    // Moves to just after the opening parenthesis, which is why the count below starts at level 1
    // and not at 0.
    i = all.find('(', i) + 1;
    const size_t from = i;
    // Parentheses inside quoted text must not count. From EcoResult({u}A("x)")) the loop goes to
    // level 2 at A, ignores the one after x, returns to 1 and stops at 0, leaving {u}A("x)").
    bool quoted = false;
    for (int level = 1; i < all.size(); ++i) {
        if (all[i] == '"')
            quoted = !quoted;
        else if (!quoted && all[i] == '(')
            ++level;
        else if (!quoted && all[i] == ')' && --level == 0)
            break;
    }
    return all.substr(from, i - from);
}

// Starts from XML and not from values made in C++: the content is read, written and read again.
// The two values must be equal, and the message written must say the same as the content given.
// The cases are ones where a conversion could lose something: a fraction, typed items of anyType,
// seven digits of a second, escaped markup as text and a number above 2^31.
TEST_F(Contracts, ValuesComeBackAsTheServiceWroteThem)
{
    struct Case
    {
        const char *ns;
        const char *type;
        const char *content;
    } cases[] = {
        {"Embarcador.Logistica", "SubareaCliente",
         "<d:CodigoCliente>12345678901.5</d:CodigoCliente>"},
        {"", "Cliente",
         "<d:Cidades><a:anyType i:type=\"xs:int\">1</a:anyType>"
         "<a:anyType i:type=\"xs:string\">x</a:anyType></d:Cidades>"},
        {"Embarcador.NFe", "Lote",
         "<d:DataFabricacao>2024-03-01T10:00:00.1234567-03:00</d:DataFabricacao>"
         "<d:DataValidade>2025-03-01T00:00:00Z</d:DataValidade>"},
        {"WebService.CTe", "CTe",
         "<d:PDF>JVBERi0xLjQK</d:PDF><d:XML>&lt;cteProc versao=\"4.00\"&gt;&lt;CTe "
         "xmlns=\"http://www.portalfiscal.inf.br/cte\"/&gt;&lt;/cteProc&gt;</d:XML>"},
        {"WebService.Carga", "CargaIntegracao",
         "<d:ProtocoloCotacao>3000000000</d:ProtocoloCotacao>"},
        {"Embarcador.Frete", "FreteRota",
         "<d:rotaSemFrete i:type=\"xs:boolean\">true</d:rotaSemFrete>"
         "<d:tabelas i:type=\"ty:Tabela\" xmlns:ty=\"urn:tabelas\">texto &lt;&amp;&gt;</d:tabelas>"},
    };
    for (const Case &c : cases) {
        const desc::Type &t = declared(c.ns, c.type);
        // The value as the reader understood it becomes the input of the second trip, so a loss in
        // the first reading is not noticed by the comparison of values. The comparison of the
        // messages further down catches it.
        Value read = readEcho(ref(t), c.content);
        QByteArray wire;
        const Value again = echo(ref(t), read, &wire);
        EXPECT_EQ(difference(read, again, QString::fromUtf8(c.type)).toStdString(), "");
        // Wraps the same content in a small document that declares the prefixes it uses. It needs
        // no SOAP envelope, since resultCanonical looks for EcoResult alone and prefixes are
        // resolved to their namespaces.
        const QByteArray reply = QByteArray("<x xmlns:t=\"http://tempuri.org/\" ")
                                 + "xmlns:d=\"" + ns::uri(t.ns).toUtf8() + "\" "
                                 + "xmlns:a=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\" "
                                 + "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
                                 + "<t:EcoResult>" + c.content + "</t:EcoResult></x>";
        // Compares canonical forms, as the writer is free to choose other prefixes than the
        // content does.
        EXPECT_EQ(resultCanonical(wire), resultCanonical(reply)) << c.type;
    }
    const Value lote = readEcho(ref(declared("Embarcador.NFe", "Lote")),
                                "<d:DataFabricacao>2024-03-01T10:00:00.1234567-03:00</d:DataFabricacao>");
    // A QDateTime holds milliseconds, so of .1234567 it can keep .123. The type therefore carries
    // the text it was read from as well, and that is what has to be written again.
    const DateTime &fabricacao =
        std::get<DateTime>(std::get<std::unique_ptr<Contract>>(lote)->get("DataFabricacao"));
    // 10:00 at offset -03:00 is 13:00 UTC. Comparing in UTC checks the instant, while the text in
    // the next check shows that the offset was kept.
    EXPECT_EQ(fabricacao.value.toUTC(), QDateTime(QDate(2024, 3, 1), QTime(13, 0, 0, 123), Qt::UTC));
    EXPECT_EQ(fabricacao.wireText(), "2024-03-01T10:00:00.1234567-03:00");
}

// An anyType field may hold a whole element tree instead of text. The reader then stores the tree
// as an XML string that stands on its own, the writer inserts it again, and a second reading must
// give the same string. The last part shows that a string which is not XML cannot get into a
// message.
TEST_F(Contracts, AnElementValueOfAnyTypeIsKeptAsItsXml)
{
    const desc::Type &rota = declared("Embarcador.Frete", "FreteRota");
    // Prefixes and layout of the service's own; what is kept names every namespace anew.
    const QByteArray tabelas =
        "<d:tabelas i:type=\"b:ArrayOfTabela\" xmlns:b=\"urn:tabelas\">\n"
        "  <b:Tabela xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\"><b:Codigo>1</b:Codigo>"
        "<b:Nome x:nil=\"true\"/><b:Faixa x:type=\"b:Faixa\">A &amp; B</b:Faixa></b:Tabela>\n"
        "</d:tabelas><d:situacao>FreteValido</d:situacao>";
    // Declared before the try block because the rest of the test uses it. The catch reports the
    // reader's message, and FAIL leaves the test there.
    Value read;
    try {
        read = readEcho(ref(rota), tabelas);
    } catch (const SoapError &e) {
        FAIL() << e.message().toStdString();
    }
    const Contract &c = *std::get<std::unique_ptr<Contract>>(read);
    const AnyValue &a = std::get<AnyValue>(c.get("tabelas"));
    // Tells that text holds markup to be inserted as it is; a plain text value has to be escaped
    // when written.
    EXPECT_TRUE(a.xml);
    // The type attribute is split up: the prefix b of "b:ArrayOfTabela" is resolved to
    // urn:tabelas, so the value stays meaningful after the declaration of b is gone.
    EXPECT_EQ(a.type, "ArrayOfTabela");
    EXPECT_EQ(a.typeNs, "urn:tabelas");
    // The kept string declares new prefixes, a1 and a2, on its top element and uses them
    // throughout. The prefix inside the value of the type attribute must change with them, so
    // b:Faixa becomes a1:Faixa; left alone it would refer to a prefix that is no longer declared.
    // Line breaks and spaces around the element stay.
    EXPECT_EQ(a.text,
              "\n  <a1:Tabela xmlns:a1=\"urn:tabelas\" "
              "xmlns:a2=\"http://www.w3.org/2001/XMLSchema-instance\"><a1:Codigo>1</a1:Codigo>"
              "<a1:Nome a2:nil=\"true\"></a1:Nome><a1:Faixa a2:type=\"a1:Faixa\">A &amp; B</a1:Faixa>"
              "</a1:Tabela>\n");
    // situacao follows tabelas in the reply. That it was read shows that collecting the tree
    // stopped at the right end tag.
    EXPECT_TRUE(c.specified("situacao"));

    // Written back and read again, the value is the same text.
    QByteArray wire;
    const Value again = echo(ref(rota), read, &wire);
    EXPECT_EQ(difference(read, again, "FreteRota").toStdString(), "");
    const std::string d = "{" + ns::uri(rota.ns).toStdString() + "}";
    const std::string xsi = "{http://www.w3.org/2001/XMLSchema-instance}";
    // The canonical form leaves prefixes out of names but not out of attribute values. That is why
    // ty, used for the type attribute, and a1, from the kept string, appear here and have to be
    // adapted if the writer chooses others.
    EXPECT_EQ(resultCanonical(wire),
              d + "situacao(\"FreteValido\")" + d + "tabelas[" + xsi
                  + "type=ty:ArrayOfTabela]({urn:tabelas}Tabela({urn:tabelas}Codigo(\"1\")"
                  "{urn:tabelas}Nome[" + xsi + "nil=true](){urn:tabelas}Faixa[" + xsi
                  + "type=a1:Faixa](\"A & B\")))");

    // A value made by hand that is not well-formed XML is refused when it is written.
    auto bad = std::make_unique<Contract>(rota);
    // The members are the type name, the text, the type's namespace and the mark that the text is
    // XML. set accepts the value, since it has the right kind; its content is examined when it is
    // written.
    bad->set("tabelas", AnyValue{"Tabela", "<a>", "urn:tabelas", true});
    Value v = std::move(bad);
    try {
        // The exception comes from the writing half of echo, and its message begins with the
        // contract and the field.
        echo(ref(rota), v);
        ADD_FAILURE() << "written";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().startsWith("FreteRota.tabelas: the XML value is not well-formed"))
            << e.message().toStdString();
    }
}

// A canonical form with %D for the contract's namespace, %I for XML Schema instance, %A for
// the serialization arrays and %E for the shipper enumerations.
std::string expand(const char *pattern, const desc::Type &t)
{
    // Fills in the placeholders, so that the expected texts stay short. With Booking as the type,
    // "%DStatus" becomes the namespace of WebService.Carga in braces followed by Status. A letter
    // directly after the placeholder belongs to the name.
    QString s = QString::fromUtf8(pattern);
    s.replace("%D", "{" + ns::uri(t.ns) + "}");
    s.replace("%I", QStringLiteral("{http://www.w3.org/2001/XMLSchema-instance}"));
    s.replace("%A", QStringLiteral("{http://schemas.microsoft.com/2003/10/Serialization/Arrays}"));
    s.replace("%E", "{" + ns::uri("Dominio.ObjetosDeValor.Embarcador.Enumeradores") + "}");
    return s.toStdString();
}

// Builds contracts by hand and compares the exact content of the message. The rows cover the
// difference between a field never set, one set to null and one set to a value, for required and
// for optional fields, along with the names and namespaces of array items and numbers beyond 32
// bits.
TEST_F(Contracts, LoadAndBookingRecordsOnTheWire)
{
    // One date with an offset and one in UTC, because they are written differently: the first ends
    // in -03:00, the second in Z.
    const QDateTime embarque(QDate(2024, 3, 1), QTime(10, 0), Qt::OffsetFromUTC, -3 * 3600);
    const QDateTime chegada(QDate(2024, 4, 1), QTime(8, 0), Qt::UTC);
    // Takes the complete namespace, unlike declared(), because the array of strings belongs to the
    // serialization namespace outside Dominio.ObjetosDeValor.
    auto array = [](const char *ns, const char *name) {
        return std::make_unique<Array>(*findDeclared(catalogue(), ns, name));
    };
    struct Case
    {
        const char *title;
        const char *ns;
        const char *type;
        // Receives a new contract and changes it. An empty function therefore shows what a
        // contract nobody has touched looks like on the wire: a booking still writes its eight
        // elements, a CargaIntegracao none.
        std::function<void(Contract &)> build;
        const char *expected; // canonical content, or the message of the write error
    } cases[] = {
        {"a new booking writes its required fields, strings empty, numbers 0, parts nil",
         "WebService.Carga", "Booking", [](Contract &) {},
         "%DProtocolReferenceIntegration()%DClientReference()%DReference()"
         "%DModeOfTransport(\"0\")%DTypeOfTransport(\"0\")%DStatus[%Inil=true]()"
         "%DPortage[%Inil=true]()%DContainer[%Inil=true]()"},
        {"a required string set to null goes out nil", "WebService.Carga", "Booking",
         [](Contract &c) {
             // A required string that was never set is written as an empty element. Set to null it
             // becomes nil, so the two states stay distinguishable for the service.
             c.set("ClientReference", std::monostate{});
             c.set("Reference", QStringLiteral("R-1"));
             c.set("TypeOfTransport", qint32(2));
         },
         "%DProtocolReferenceIntegration()%DClientReference[%Inil=true]()%DReference(\"R-1\")"
         "%DModeOfTransport(\"0\")%DTypeOfTransport(\"2\")%DStatus[%Inil=true]()"
         "%DPortage[%Inil=true]()%DContainer[%Inil=true]()"},
        {"routing information in the service's declared order", "WebService.Carga",
         "BookingPortageRoutingInformation",
         [&](Contract &c) {
             // The fields are set from last to first, so that the expected order can come from the
             // declaration alone.
             c.set("PortOfDischarge", chegada);
             c.set("PortOfDischargLocation", QStringLiteral("Roterdã"));
             c.set("PortOfLoading", embarque);
             c.set("PortOfoadingLocation", QStringLiteral("Santos"));
             c.set("VesselName", QStringLiteral("Navio"));
             c.set("VoyageNo", qint32(2));
             c.set("RoutingCode", qint32(1));
         },
         "%DRoutingCode(\"1\")%DVoyageNo(\"2\")%DVesselName(\"Navio\")"
         "%DPortOfoadingLocation(\"Santos\")%DPortOfLoading(\"2024-03-01T10:00:00.000-03:00\")"
         "%DPortOfDischargLocation(\"Roterdã\")%DPortOfDischarge(\"2024-04-01T08:00:00.000Z\")"},
        {"a required dateTime never set is refused", "WebService.Carga", "BookingStatusAir",
         [](Contract &c) { c.set("StatusCode", QStringLiteral("DEP")); },
         "BookingStatusAir.StatusDateTime: the dateTime was never set"},
        {"a booking callback with Status false alone", "WebService.Carga", "RetornoBooking",
         [](Contract &c) { c.set("Status", false); }, "%DStatus(\"false\")"},
        {"corrections as CampoCCe items inside CampoCCe", "WebService.CTe", "CamposCCe",
         [&](Contract &c) {
             // The list field and its items have the same name, CampoCCe, so the message shows
             // that name at two levels: once for the field, then once per item.
             auto lista = array("Dominio.ObjetosDeValor.WebService.CTe", "ArrayOfCampoCCe");
             for (const char *nome : {"xObs", "vCarga"}) {
                 auto campo = std::make_unique<Contract>(declared("WebService.CTe", "CampoCCe"));
                 campo->set("NomeCampo", QString::fromLatin1(nome));
                 lista->append(std::move(campo));
             }
             c.set("CampoCCe", std::move(lista));
         },
         "%DCampoCCe(%DCampoCCe(%DNomeCampo(\"xObs\"))%DCampoCCe(%DNomeCampo(\"vCarga\")))"},
        {"days as DiaSemana of the shipper enumerations, seals as strings of the arrays",
         "WebService.Carga", "CargaIntegracao",
         [&](Contract &c) {
             // An EnumValue holds the position in the list of declared values: 1 is written as
             // Segunda and 5 as Sexta. The items take the namespace of the enumeration, not that
             // of the contract holding the list.
             auto dias = array("Dominio.ObjetosDeValor.Embarcador.Enumeradores", "ArrayOfDiaSemana");
             dias->append(EnumValue{1});
             dias->append(EnumValue{5});
             c.set("DiasRestricaoEntrega", std::move(dias));
             // Strings have no contract namespace of their own, so their array type and its item
             // elements come from the serialization arrays namespace.
             auto lacres = array(desc::ArraysNs, "ArrayOfstring");
             lacres->append(QStringLiteral("A"));
             c.set("Lacres", std::move(lacres));
         },
         "%DDiasRestricaoEntrega(%EDiaSemana(\"Segunda\")%EDiaSemana(\"Sexta\"))"
         "%DLacres(%Astring(\"A\"))"},
        {"ExecaoCab set false", "WebService.Carga", "CargaIntegracao",
         [](Contract &c) { c.set("ExecaoCab", false); }, "%DExecaoCab(\"false\")"},
        {"ExecaoCab never set", "WebService.Carga", "CargaIntegracao", [](Contract &) {}, ""},
        {"ExecaoCab set null", "WebService.Carga", "CargaIntegracao",
         [](Contract &c) { c.set("ExecaoCab", std::monostate{}); }, "%DExecaoCab[%Inil=true]()"},
        {"a quotation protocol above 2^31", "WebService.Carga", "CargaIntegracao",
         [](Contract &c) { c.set("ProtocoloCotacao", qint64(3000000000)); },
         "%DProtocoloCotacao(\"3000000000\")"},
        {"an air waybill number above 2^31", "Embarcador.CTe", "ModalAereo",
         [](Contract &c) { c.set("NumeroMinuta", qint64(9000000000)); },
         "%DNumeroMinuta(\"9000000000\")"},
    };
    for (const Case &c : cases) {
        const desc::Type &t = declared(c.ns, c.type);
        auto contract = std::make_unique<Contract>(t);
        c.build(*contract);
        Value v = std::move(contract);
        QByteArray wire;
        // The same column holds either the content or an error message. A row that expects an
        // error but is written fails at the content check, as the two texts differ, and a row that
        // expects content but throws fails in the catch block.
        try {
            const Value back = echo(ref(t), v, &wire);
            EXPECT_EQ(resultCanonical(wire), expand(c.expected, t)) << c.title;
            EXPECT_EQ(difference(v, back, QString::fromUtf8(c.type)).toStdString(), "") << c.title;
        } catch (const SoapError &e) {
            EXPECT_EQ(e.message().toStdString(), c.expected) << c.title;
        }
    }
}

// Contracts and arrays own their children through unique_ptr, and a counter of living objects
// makes leaks visible. The first part checks that a reply nested too deeply is refused and what
// had been read is freed; the second builds trees of known size, sends them out and back and
// counts after each step.
TEST_F(Contracts, NestingIsCappedAndOwnershipFreesEveryObjectOnce)
{
    const int before = Contract::liveCount();
    const desc::Type &veiculo = declared("Embarcador.Frota", "Veiculo");
    QByteArray deep;
    // Each turn opens two elements that stay open, Reboques and Veiculo, so 100 turns nest 200
    // levels, well above the limit of 64. The second loop closes them, which keeps the XML
    // well-formed and leaves depth as the reason for the refusal.
    for (int i = 0; i < 100; ++i)
        deep += "<d:Reboques><d:Veiculo><d:Placa>P</d:Placa>";
    for (int i = 0; i < 100; ++i)
        deep += "</d:Veiculo></d:Reboques>";
    try {
        readEcho(ref(veiculo), deep);
        ADD_FAILURE() << "a reply 100 trailers deep was read";
    } catch (const SoapError &e) {
        EXPECT_TRUE(e.message().contains("the reply nests deeper than 64 elements"))
            << e.message().toStdString();
    }
    // The trailers read before the limit was reached belonged to a value that was never returned;
    // they have to be gone once the exception has been caught.
    EXPECT_EQ(Contract::liveCount(), before);

    auto make = [](const char *ns, const char *type) {
        return std::make_unique<Contract>(declared(ns, type));
    };
    // Makes an array with n empty vehicles. It adds n + 1 to the count of living objects, the
    // array included.
    auto trailers = [&](int n) {
        auto a = std::make_unique<Array>(declared("Embarcador.Frota", "ArrayOfVeiculo"));
        for (int i = 0; i < n; ++i)
            a->append(make("Embarcador.Frota", "Veiculo"));
        return a;
    };
    struct Case
    {
        const char *title;
        std::function<std::unique_ptr<Contract>()> build;
        // The number to expect while the tree is alive. In the first row it is 6: the vehicle, its
        // array, two trailers, the array of the first trailer and the one trailer in it.
        int objects; // contracts and arrays
    } cases[] = {
        {"vehicle with two trailers, the first with one of its own",
         [&] {
             auto v = make("Embarcador.Frota", "Veiculo");
             auto two = trailers(2);
             // at(0) gives access to the item inside the array, which is changed in place. This
             // happens before the array is moved into the vehicle, as the local pointer is empty
             // afterwards.
             std::get<std::unique_ptr<Contract>>(two->at(0))->set("Reboques", trailers(1));
             v->set("Reboques", std::move(two));
             return v;
         },
         6},
        {"person whose account holder is another person",
         [&] {
             auto holder = make("Embarcador.Pessoas", "Pessoa");
             auto holderBank = make("Embarcador.Pessoas", "DadosBancarios");
             // Children are completed before they are handed over: moving one into its parent
             // passes on the ownership and empties the local pointer. Each object therefore has
             // one owner, and freeing the root frees the tree.
             holderBank->set("Banco", make("Embarcador.Pessoas", "Banco"));
             holder->set("DadosBancarios", std::move(holderBank));
             auto bank = make("Embarcador.Pessoas", "DadosBancarios");
             bank->set("PortadorConta", std::move(holder));
             auto p = make("Embarcador.Pessoas", "Pessoa");
             p->set("DadosBancarios", std::move(bank));
             return p;
         },
         5},
        {"freight value with its taxes and two components",
         [&] {
             auto f = make("Embarcador.Frete", "FreteValor");
             f->set("ICMS", make("Embarcador.ICMS", "ICMS"));
             f->set("ISS", make("Embarcador.ISS", "ISS"));
             auto list = std::make_unique<Array>(
                 declared("Embarcador.Frete", "ArrayOfComponenteAdicional"));
             for (int i = 0; i < 2; ++i) {
                 auto c = make("Embarcador.Frete", "ComponenteAdicional");
                 // Each component brings a contract of its own, so two components count as four
                 // objects. With the freight value, its two taxes and the list this makes 8.
                 c->set("Componente", make("Embarcador.Frete", "Componente"));
                 c->set("ValorComponente", Decimal{"10.50"});
                 list->append(std::move(c));
             }
             f->set("ComponentesAdicionais", std::move(list));
             return f;
         },
         8},
        {"load integration record with three products",
         [&] {
             auto carga = make("WebService.Carga", "CargaIntegracao");
             auto produtos = std::make_unique<Array>(declared("Embarcador.Pedido", "ArrayOfProduto"));
             for (int i = 0; i < 3; ++i)
                 produtos->append(make("Embarcador.Pedido", "Produto"));
             carga->set("Produtos", std::move(produtos));
             return carga;
         },
         5},
        {"web-service CT-e with its documents and an earlier document with its invoice",
         [&] {
             auto cte = make("WebService.CTe", "CTe");
             auto docs = std::make_unique<Array>(declared("WebService.CTe", "ArrayOfDocumentosCTe"));
             docs->append(make("WebService.CTe", "DocumentosCTe"));
             docs->append(make("WebService.CTe", "DocumentosCTe"));
             cte->set("Documentos", std::move(docs));
             auto notas = std::make_unique<Array>(declared("WebService.CTe", "ArrayOfCTeAnteriorNota"));
             notas->append(make("WebService.CTe", "CTeAnteriorNota"));
             auto anterior = make("WebService.CTe", "CTeAnterior");
             anterior->set("Notas", std::move(notas));
             auto anteriores = std::make_unique<Array>(declared("WebService.CTe", "ArrayOfCTeAnterior"));
             anteriores->append(std::move(anterior));
             cte->set("DocumentosAnterior", std::move(anteriores));
             return cte;
         },
         8},
        {"border crossing whose other side has another",
         [&] {
             auto outro = make("Embarcador.Logistica", "Fronteira");
             outro->set("FronteiraOutroLado", make("Embarcador.Logistica", "Fronteira"));
             auto f = make("Embarcador.Logistica", "Fronteira");
             f->set("FronteiraOutroLado", std::move(outro));
             return f;
         },
         3},
    };
    for (const Case &c : cases) {
        auto root = c.build();
        // Checks the tree before it is sent, so a wrong number in the row is not mistaken for a
        // leak in the writer or the reader.
        EXPECT_EQ(Contract::liveCount(), before + c.objects) << c.title;
        // What goes out comes back whole.
        Value v = std::move(root);
        const Value back = echo(ref(std::get<std::unique_ptr<Contract>>(v)->type()), v);
        EXPECT_EQ(difference(v, back, c.title).toStdString(), "");
        // Frees the tree that was sent while the copy is still there. The count must be that of
        // one tree again: the copy has as many objects as the original and shares none of them.
        v = std::monostate{};
        EXPECT_EQ(Contract::liveCount(), before + c.objects) << c.title << ": the copy read";
    }
    EXPECT_EQ(Contract::liveCount(), before);
}

// Checks the texts of errors, which have to lead to the field concerned. The first half sets
// values that do not fit a field, the second reads replies with content that cannot be converted
// or is not well-formed.
TEST_F(Contracts, WrongKindsAndBrokenRepliesNameTheirPlace)
{
    const desc::Type &veiculo = declared("Embarcador.Frota", "Veiculo");
    Contract v(veiculo);
    struct Set
    {
        const char *field;
        // A function and not a stored value, because a Value can own an object and cannot be
        // copied out of the table. It is made at the moment it is used.
        Value (*value)();
        const char *message;
    } sets[] = {
        {"Placa", [] { return Value(qint32(1)); }, "Veiculo.Placa: value of the wrong type"},
        {"Tara", [] { return Value(qint64(1)); }, "Veiculo.Tara: value of the wrong type"},
        {"CapacidadeMaximaTanque", [] { return Value(Decimal{"1,5"}); },
         "Veiculo.CapacidadeMaximaTanque: value of the wrong type"},
        {"Modelo", [] { return Value(std::make_unique<Contract>(declared("Embarcador.Frota", "Marca"))); },
         "Veiculo.Modelo: value of the wrong type"},
        {"Reboques", [] {
             // The array type has the right local name but belongs to WebService.Rest, so this row
             // shows that set compares the type itself and not its name. In the same way a qint64
             // is refused for an int field even when the number, 1, would fit.
             return Value(std::make_unique<Array>(declared("WebService.Rest", "ArrayOfVeiculo")));
         },
         "Veiculo.Reboques: value of the wrong type"},
    };
    for (const Set &s : sets) {
        try {
            v.set(s.field, s.value());
            ADD_FAILURE() << s.field << " was set";
        } catch (const SoapError &e) {
            EXPECT_EQ(e.message().toStdString(), s.message);
        }
        // A refused value must leave the field as it was. If it counted as specified, it would be
        // written although nobody set it successfully.
        EXPECT_FALSE(v.specified(s.field)) << s.field;
    }

    // Taken after v was made, so the contract that is still alive here is part of the starting
    // count.
    const int before = Contract::liveCount();
    struct Reply
    {
        const char *content;
        // A part of the expected message. It names the innermost contract and its field,
        // Marca.Ativo for an element two levels below the vehicle, and not the path from the root.
        const char *message;
    } replies[] = {
        {"<d:Reboques><d:Veiculo><d:AnoFabricacao>dois mil</d:AnoFabricacao></d:Veiculo></d:Reboques>",
         "Veiculo.AnoFabricacao: not an int"},
        {"<d:TipoVeiculo>Aviao</d:TipoVeiculo>", "Veiculo.TipoVeiculo: enumeration TipoVeiculo has no value 'Aviao'"},
        {"<d:Modelo><d:Marca><d:Ativo>talvez</d:Ativo></d:Marca></d:Modelo>", "Marca.Ativo: not a boolean"},
        {"<d:Placa>x</d:Placa><d:Reboques><d:Veiculo><d:Placa>y</d:Reboques>", "line 1, column"},
    };
    for (const Reply &r : replies) {
        try {
            readEcho(ref(veiculo), r.content);
            ADD_FAILURE() << r.content << " was read";
        } catch (const SoapError &e) {
            // Searched for inside the text, because the reader puts the position in front; the
            // next check makes sure that it does. The last reply has a wrong end tag and no field
            // to name, so its position is all the row expects.
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(r.message)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith("line ")) << e.message().toStdString();
        }
        // The vehicles and trailers created before the error have to be freed by the time the
        // exception is caught, whatever the place where reading stopped.
        EXPECT_EQ(Contract::liveCount(), before) << r.content;
    }
}

// A message may be recorded in a trace, where the certificate's password must not appear. The
// message is written with that field and one ordinary field, masked, and then searched for both.
TEST_F(Contracts, CertificatePasswordIsHiddenInTraces)
{
    const desc::Type &empresa = declared("", "Empresa");
    // The filled text of a string starts with the field's own name, which makes it easy to find:
    // Status holds "Status <&" and more. In the message the markup characters are escaped.
    Value v = withFields(empresa, "SenhaCertificado Status");
    QByteArray wire;
    echo(ref(empresa), v, &wire);
    const QByteArray traced = maskSecrets(wire);
    EXPECT_FALSE(traced.contains("SenhaCertificado <&"));
    // The element and its attributes stay, and its whole text is replaced by three asterisks. A
    // reader of the trace still sees that the field was sent.
    EXPECT_TRUE(QString::fromUtf8(traced).contains(
        QRegularExpression(QStringLiteral("SenhaCertificado [^>]*>\\*\\*\\*</"))))
        << traced.constData();
    // The other field keeps its text, in the escaped form it has on the wire, so masking does not
    // simply blank out the message.
    EXPECT_TRUE(traced.contains("Status &lt;&amp;")) << traced.constData();
}

} // namespace
