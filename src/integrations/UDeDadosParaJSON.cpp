/*
 * Holds the tables that tie data set columns to JSON members and their types, and turns them into
 * heap lists reached through global pointers. There are two groups, one for registering bank slips
 * and one for traceability, each with a function that builds its lists and one that frees them. A
 * group must be built before its pointers are read, and no entry may be used after its group is
 * freed. Building skips lists that already exist, and freeing resets the pointers, so a group can
 * be built again. A shared counter tracks the live entries.
 */
#include "UDeDadosParaJSON.h"

#include <atomic>

namespace {

// Atomic, so entries created or destroyed on different threads still count correctly. This covers
// the counter alone: building and freeing the lists take no lock, so callers must not run them at
// the same time on the same list.
std::atomic<int> g_instancias{0};

// One table row as plain constants. constroi converts it into a list entry, so the tables
// themselves need no allocation and are never freed.
struct Linha
{
    // Becomes the first half of the list's pair. It need not be unique: the slaughter schedule has
    // five rows whose text is a single blank, so a lookup by text cannot tell those apart.
    const char *texto;
    // Repeats the text in rows that have a column, and must be spelled as the data set names it,
    // since case differs between tables: DATA_ABATE in one, data_abate in another.
    const char *coluna;
    // The member name on the API side. The same column can feed different members: SEQUENCIA
    // becomes nr_escala_abate in the slaughter schedule but in_nr_sequencial in the weighing
    // lists.
    const char *api;
    // Chosen for each member, not for each column: SEQUENCIA is text in the slaughter schedule and
    // an integer in the weighing lists. Likewise the dates of the bank slip title are declared as
    // tpString, while the traceability dates use tpDate.
    TJSONTipoCampo tipo;
};

// Rows in the order they are added. In the assignor, account and agreement lists the text is the
// API member and both names stay empty; an empty or one-blank text is a member without column.
const Linha MapaTituloBoleto_[] = {
    {"LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", TJSONTipoCampo::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT",
     "CedenteContaNumero", TJSONTipoCampo::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT",
     "CedenteContaNumeroDV", TJSONTipoCampo::tpString},
    {"ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA",
     "CedenteConvenioNumero", TJSONTipoCampo::tpString},
    {"CODIGO_BANCO", "CODIGO_BANCO", "CedenteContaCodigoBanco", TJSONTipoCampo::tpString},
    {"CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", TJSONTipoCampo::tpString},
    {"EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", "SacadoEmail", TJSONTipoCampo::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO",
     "SacadoEnderecoNumero", TJSONTipoCampo::tpString},
    {"BAIRRO", "BAIRRO", "SacadoEnderecoBairro", TJSONTipoCampo::tpString},
    {"CEP", "CEP", "SacadoEnderecoCep", TJSONTipoCampo::tpString},
    {"CIDADE", "CIDADE", "SacadoEnderecoCidade", TJSONTipoCampo::tpString},
    {"COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE",
     "SacadoEnderecoComplemento", TJSONTipoCampo::tpString},
    {"ENDERECO", "ENDERECO", "SacadoEnderecoLogradouro", TJSONTipoCampo::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", TJSONTipoCampo::tpString},
    {"UF", "UF", "SacadoEnderecoUf", TJSONTipoCampo::tpString},
    {"NOME_CLIENTE", "NOME_CLIENTE", "SacadoNome", TJSONTipoCampo::tpString},
    {"SacadoTelefone", "SacadoTelefone", "SacadoTelefone", TJSONTipoCampo::tpString},
    {"SacadoCelular", "SacadoCelular", "SacadoCelular", TJSONTipoCampo::tpString},
    {"DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", TJSONTipoCampo::tpString},
    {"DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", "TituloNossoNumero", TJSONTipoCampo::tpString},
    {"NUMERO_TITULO", "NUMERO_TITULO", "TituloNumeroDocumento", TJSONTipoCampo::tpString},
    {"VALOR", "VALOR", "TituloValor", TJSONTipoCampo::tpMoney},
    {"ACEITE_COBRANCA", "ACEITE_COBRANCA", "TituloAceite", TJSONTipoCampo::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", "TituloDocEspecie", TJSONTipoCampo::tpString},
    {"", "", "TituloCodDesconto", TJSONTipoCampo::tpString},
    {"DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", TJSONTipoCampo::tpString},
    {"DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", TJSONTipoCampo::tpString},
    {"", "", "TituloCodDesconto2", TJSONTipoCampo::tpString},
    {"", "", "TituloDataDesconto2", TJSONTipoCampo::tpString},
    {"", "", "TituloValorDescontoTaxa2", TJSONTipoCampo::tpString},
    {"", "", "TituloCodigoJuros", TJSONTipoCampo::tpString},
    {"", "", "TituloDataJuros", TJSONTipoCampo::tpString},
    {"", "", "TituloValorJuros", TJSONTipoCampo::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", "TituloCodigoMulta", TJSONTipoCampo::tpString},
    {"TituloDataMulta", "TituloDataMulta", "TituloDataMulta", TJSONTipoCampo::tpString},
    {"MULTA", "MULTA", "TituloValorMultaTaxa", TJSONTipoCampo::tpString},
    {"TituloCodProtesto", "TituloCodProtesto", "TituloCodProtesto", TJSONTipoCampo::tpString},
    {"DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", TJSONTipoCampo::tpString},
    {"", "", "TituloCodBaixaDevolucao", TJSONTipoCampo::tpString},
    {"", "", "TituloPrazoBaixa", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaEndereco", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaCidade", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaCEP", TJSONTipoCampo::tpString},
    {"", "", "TituloSacadorAvalistaUF", TJSONTipoCampo::tpString},
    {"", "", "TituloInscricaoSacadorAvalista", TJSONTipoCampo::tpString},
    {"", "", "TituloEmissaoBoleto", TJSONTipoCampo::tpString},
    {"", "", "TituloCategoria", TJSONTipoCampo::tpString},
    {"", "", "TituloPostagemBoleto", TJSONTipoCampo::tpString},
    {"", "", "TituloCodEmissaoBloqueto", TJSONTipoCampo::tpString},
    {"", "", "TituloOutrosAcrescimos", TJSONTipoCampo::tpString},
    {"", "", "TituloInformacoesAdicionais", TJSONTipoCampo::tpString},
    {"", "", "TituloInstrucoes", TJSONTipoCampo::tpString},
    {"", "", "TituloParcela", TJSONTipoCampo::tpString},
    {"", "", "TituloVariacaoCarteira", TJSONTipoCampo::tpString},
    {"", "", "TituloCodigoReferencia", TJSONTipoCampo::tpString},
    {"", "", "TituloTipoCobranca", TJSONTipoCampo::tpString},
};
// Kept apart from the title list although it has a single row, so it can be read on its own.
const Linha MapaImpressaoBoleto_[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO",
     "TipoImpressao", TJSONTipoCampo::tpInteger},
};
// All eleven members are strings, including the number, postcode and city code, so leading zeros
// are not lost to a numeric type. Code reading this list has to take the member name from the
// text, as the api name is empty.
const Linha MapaCedenteBoleto_[] = {
    {"CedenteRazaoSocial", "", "", TJSONTipoCampo::tpString},
    {"CedenteNomeFantasia", "", "", TJSONTipoCampo::tpString},
    {"CedenteCPFCNPJ", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoLogradouro", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoNumero", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoComplemento", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoBairro", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCEP", "", "", TJSONTipoCampo::tpString},
    {"CedenteEnderecoCidadeIBGE", "", "", TJSONTipoCampo::tpString},
    {"CedenteTelefone", "", "", TJSONTipoCampo::tpString},
    {"CedenteEmail", "", "", TJSONTipoCampo::tpString},
};
// Account and branch numbers are strings with their check digits as separate members. Only the
// last two rows, both switches, are tpBoolean.
const Linha MapaContaBoleto_[] = {
    {"ContaCodigoBanco", "", "", TJSONTipoCampo::tpString},
    {"ContaAgencia", "", "", TJSONTipoCampo::tpString},
    {"ContaAgenciaDV", "", "", TJSONTipoCampo::tpString},
    {"ContaNumero", "", "", TJSONTipoCampo::tpString},
    {"ContaNumeroDV", "", "", TJSONTipoCampo::tpString},
    {"ContaTipo", "", "", TJSONTipoCampo::tpString},
    {"ContaCodigoBeneficiario", "", "", TJSONTipoCampo::tpString},
    {"ContaCodigoEmpresa", "", "", TJSONTipoCampo::tpString},
    {"ContaValidacaoAtiva", "", "", TJSONTipoCampo::tpBoolean},
    {"ContaImpressaoAtualizada", "", "", TJSONTipoCampo::tpBoolean},
};
// Mixes three types, so a new row needs its type checked: three switches are tpBoolean, Conta and
// ConvenioDensidaDeRemessa are tpInteger, and the rest are strings. Member names are used exactly
// as written here, so changing a spelling changes the name the list supplies.
const Linha MapaConvenioBoleto_[] = {
    {"ConvenioNumero", "", "", TJSONTipoCampo::tpString},
    {"ConvenioDescricao", "", "", TJSONTipoCampo::tpString},
    {"ConvenioCarteira", "", "", TJSONTipoCampo::tpString},
    {"ConvenioEspecie", "", "", TJSONTipoCampo::tpString},
    {"ConvenioPadraoCNAB", "", "", TJSONTipoCampo::tpString},
    {"ConvenioReiniciarDiariamente", "", "", TJSONTipoCampo::tpBoolean},
    {"ConvenioNumeroRemessa", "", "", TJSONTipoCampo::tpString},
    {"ConvenioUtilizaVan", "", "", TJSONTipoCampo::tpBoolean},
    {"Conta", "", "", TJSONTipoCampo::tpInteger},
    {"ConvenioDensidaDeRemessa", "", "", TJSONTipoCampo::tpInteger},
    {"ConvenioApiId", "", "", TJSONTipoCampo::tpString},
    {"ConvenioApiKey", "", "", TJSONTipoCampo::tpString},
    {"ConvenioApiSecret", "", "", TJSONTipoCampo::tpString},
    {"ConvenioEstacao", "", "", TJSONTipoCampo::tpString},
    {"ConvenioNossoNumeroBanco", "", "", TJSONTipoCampo::tpBoolean},
};
// Members starting with faz_ describe the farm and those starting with prod_ the producer, so
// similar columns must not be swapped: PROPRIEDADE_CEP feeds faz_cep, while CEP feeds prod_cep.
// CNPJ_PROPRIEDADE is the exception to the pattern, as it feeds prod_cpf_cnpj. The five rows with
// a blank text have no column behind them but still keep their member in the list.
const Linha MapaEscalaAbate_[] = {
    {"NUMERO_ORDEM_PRODUCAO", "NUMERO_ORDEM_PRODUCAO", "nr_op", TJSONTipoCampo::tpString},
    {"DATA_ABATE", "DATA_ABATE", "dt_abate", TJSONTipoCampo::tpDate},
    {"CNPJ_FRIGORIFICO", "CNPJ_FRIGORIFICO", "cnpj_emp_destino", TJSONTipoCampo::tpString},
    {"PROPRIEDADE_RURAL", "PROPRIEDADE_RURAL", "faz_nome", TJSONTipoCampo::tpString},
    {"NUMERO_CAR", "NUMERO_CAR", "faz_num_car", TJSONTipoCampo::tpString},
    {"INCRA", "INCRA", "faz_num_incra", TJSONTipoCampo::tpString},
    {" ", " ", "faz_num_lar_lau", TJSONTipoCampo::tpString},
    {" ", " ", "faz_num_licenca_ambiental", TJSONTipoCampo::tpString},
    {" ", " ", "faz_num_licenca_operacao", TJSONTipoCampo::tpString},
    {"NIRF", "NIRF", "faz_num_nirf", TJSONTipoCampo::tpString},
    {" ", " ", "faz_num_sisbov", TJSONTipoCampo::tpString},
    {"PROPRIEDADE_ENDERECO", "PROPRIEDADE_ENDERECO", "faz_endereco", TJSONTipoCampo::tpString},
    {"PROPRIEDADE_CIDADE", "PROPRIEDADE_CIDADE", "faz_cidade", TJSONTipoCampo::tpString},
    {"PROPRIEDADE_ESTADO", "PROPRIEDADE_ESTADO", "faz_estado", TJSONTipoCampo::tpString},
    {"PROPRIEDADE_CEP", "PROPRIEDADE_CEP", "faz_cep", TJSONTipoCampo::tpString},
    {"ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "nr_lote_abate", TJSONTipoCampo::tpString},
    {"SEQUENCIA", "SEQUENCIA", "nr_escala_abate", TJSONTipoCampo::tpString},
    {"SEQUENCIA_INICIAL_LOTE", "SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", TJSONTipoCampo::tpString},
    {"CURRAIS", "CURRAIS", "nr_currais", TJSONTipoCampo::tpString},
    {"SIGLA", "SIGLA", "mercado", TJSONTipoCampo::tpString},
    {"QUANTIDADE", "QUANTIDADE", "qtde", TJSONTipoCampo::tpInteger},
    {"ESPECIE", "ESPECIE", "tipo_animal", TJSONTipoCampo::tpString},
    {"GTAS", "GTAS", "gtas", TJSONTipoCampo::tpString},
    {"NOME_PRODUTOR", "NOME_PRODUTOR", "prod_nome_razaosocial", TJSONTipoCampo::tpString},
    {"CNPJ_PROPRIEDADE", "CNPJ_PROPRIEDADE", "prod_cpf_cnpj", TJSONTipoCampo::tpString},
    {"INSCRICAO_PRODUTOR", "INSCRICAO_PRODUTOR", "prod_num_ie", TJSONTipoCampo::tpString},
    {"NUMERO_RG", "NUMERO_RG", "prod_rg", TJSONTipoCampo::tpString},
    {"RG_ORGAO_EMISSOR", "RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", TJSONTipoCampo::tpString},
    {"DATA_NASCIMENTO_FORNECEDOR", "DATA_NASCIMENTO_FORNECEDOR",
     "prod_dt_nascimento", TJSONTipoCampo::tpDate},
    {"ENDERECO", "ENDERECO", "prod_endereco", TJSONTipoCampo::tpString},
    {"CIDADE", "CIDADE", "prod_cidade", TJSONTipoCampo::tpString},
    {"UF", "UF", "prod_estado", TJSONTipoCampo::tpString},
    {"CEP", "CEP", "prod_cep", TJSONTipoCampo::tpString},
    {"E_MAIL", "E_MAIL", "prod_email", TJSONTipoCampo::tpString},
    {" ", " ", "dt_alteracao_escala", TJSONTipoCampo::tpDate},
    {"NUMERO_MONITORAMENTO_TAC", "NUMERO_MONITORAMENTO_TAC",
     "id_monitoramento", TJSONTipoCampo::tpString},
};
// The members are short and carry no prefix, unlike the other traceability lists. The invoice
// number is a string, as are the access key and the series.
const Linha MapaNotaProdutor_[] = {
    {"CHAVE_ACESSO", "CHAVE_ACESSO", "chave", TJSONTipoCampo::tpString},
    {"NUMERO_NOTA_FISCAL_PRODUTOR", "NUMERO_NOTA_FISCAL_PRODUTOR",
     "numero", TJSONTipoCampo::tpString},
    {"SERIE", "SERIE", "serie", TJSONTipoCampo::tpString},
};
// The member is normally the column with in_ in front, but four rows break this: id_contusao feeds
// in_flag_contusao, data_abate feeds in_dt_abate, id_escala_abate feeds in_nr_escala_abate, and
// in_dif keeps its name. Types do not follow the id_ prefix either: id_empresa_abate is a string
// and id_destino_mercado is tpNumeric, whereas id_destino_abate is an integer.
const Linha MapaTipificacaoCarcaca_[] = {
    {"id_acabamento", "id_acabamento", "in_id_acabamento", TJSONTipoCampo::tpInteger},
    {"id_conformacao", "id_conformacao", "in_id_conformacao", TJSONTipoCampo::tpInteger},
    {"id_contusao", "id_contusao", "in_flag_contusao", TJSONTipoCampo::tpInteger},
    {"data_abate", "data_abate", "in_dt_abate", TJSONTipoCampo::tpDate},
    {"id_destino_abate", "id_destino_abate", "in_id_destino_abate", TJSONTipoCampo::tpInteger},
    {"id_destino_mercado", "id_destino_mercado",
     "in_id_destino_mercado", TJSONTipoCampo::tpNumeric},
    {"st_genero_animal", "st_genero_animal", "in_st_genero_animal", TJSONTipoCampo::tpString},
    {"st_forn_cpf_cnpj", "st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", TJSONTipoCampo::tpString},
    {"id_escala_abate", "id_escala_abate", "in_nr_escala_abate", TJSONTipoCampo::tpInteger},
    {"id_empresa_abate", "id_empresa_abate", "in_id_empresa_abate", TJSONTipoCampo::tpString},
    {"st_forn_ie", "st_forn_ie", "in_st_forn_ie", TJSONTipoCampo::tpString},
    {"id_status_integracao", "id_status_integracao",
     "in_id_status_integracao", TJSONTipoCampo::tpInteger},
    {"nr_banda", "nr_banda", "in_nr_banda", TJSONTipoCampo::tpInteger},
    {"id_maturidade", "id_maturidade", "in_id_maturidade", TJSONTipoCampo::tpInteger},
    {"nr_lote_abate", "nr_lote_abate", "in_nr_lote_abate", TJSONTipoCampo::tpString},
    {"id_raca", "id_raca", "in_id_raca", TJSONTipoCampo::tpInteger},
    {"nr_sequencial", "nr_sequencial", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"nr_sequencial_final", "nr_sequencial_final",
     "in_nr_sequencial_final", TJSONTipoCampo::tpInteger},
    {"st_sisbov", "st_sisbov", "in_st_sisbov", TJSONTipoCampo::tpString},
    {"st_chip", "st_chip", "in_st_chip", TJSONTipoCampo::tpString},
    {"peso", "peso", "in_peso", TJSONTipoCampo::tpNumeric},
    {"in_dif", "in_dif", "in_dif", TJSONTipoCampo::tpString},
    {"cod_barra_ind", "cod_barra_ind", "in_cod_barra_ind", TJSONTipoCampo::tpString},
};
// The full weighing record: date, sequence, side, weight and lot. The next two lists are this one
// with a single row left out, so a change to a shared row has to be made in all three.
const Linha MapaPesagemCarcaca_[] = {
    {"DATA_ABATE", "DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
    {"SEQUENCIA", "SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"CARCACA", "CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
    {"PESO", "PESO", "in_peso", TJSONTipoCampo::tpNumeric},
    {"ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate", TJSONTipoCampo::tpString},
};
// The weighing record without the lot member, so the list itself decides that no in_nr_lote_abate
// is offered.
const Linha MapaPesagemSemLote_[] = {
    {"DATA_ABATE", "DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
    {"SEQUENCIA", "SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"CARCACA", "CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
    {"PESO", "PESO", "in_peso", TJSONTipoCampo::tpNumeric},
};
// The weighing record without the weight: it identifies a carcass side and its lot only.
const Linha MapaCarcacaLote_[] = {
    {"DATA_ABATE", "DATA_ABATE", "in_dt_abate", TJSONTipoCampo::tpDate},
    {"SEQUENCIA", "SEQUENCIA", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"CARCACA", "CARCACA", "in_nr_banda", TJSONTipoCampo::tpInteger},
    {"ID_LOTE_ECOTRACE", "ID_LOTE_ECOTRACE", "in_nr_lote_abate", TJSONTipoCampo::tpString},
};
// Members take the prefix v_ here instead of in_, and several names change beyond that:
// st_forn_cpf_cnpj loses its st_ and becomes v_forn_cpf_cnpj, forn_nfs becomes v_forn_nfes, and
// id_escala_abate becomes v_nr_escala_abate. The first and last sequence numbers are separate
// members, so one record can describe a range.
const Linha MapaVinculoLote_[] = {
    {"data_abate", "data_abate", "v_dt_abate", TJSONTipoCampo::tpDate},
    {"st_forn_cpf_cnpj", "st_forn_cpf_cnpj", "v_forn_cpf_cnpj", TJSONTipoCampo::tpString},
    {"st_forn_ie", "st_forn_ie", "v_forn_ie", TJSONTipoCampo::tpString},
    {"forn_nfs", "forn_nfs", "v_forn_nfes", TJSONTipoCampo::tpString},
    {"nr_lote_abate", "nr_lote_abate", "v_nr_lote_abate", TJSONTipoCampo::tpString},
    {"nr_sequencial", "nr_sequencial", "v_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"nr_sequencial_final", "nr_sequencial_final",
     "v_nr_sequencial_final", TJSONTipoCampo::tpInteger},
    {"id_escala_abate", "id_escala_abate", "v_nr_escala_abate", TJSONTipoCampo::tpInteger},
};
// The date column is dt_abate here, not data_abate as in the classification and lot link tables,
// so each member is exactly its column with in_ in front. The side goes to in_nr_lado, where the
// weighing lists use in_nr_banda.
const Linha MapaLadoCarcaca_[] = {
    {"dt_abate", "dt_abate", "in_dt_abate", TJSONTipoCampo::tpDate},
    {"nr_sequencial", "nr_sequencial", "in_nr_sequencial", TJSONTipoCampo::tpInteger},
    {"nr_lote_abate", "nr_lote_abate", "in_nr_lote_abate", TJSONTipoCampo::tpString},
    {"nr_lado", "nr_lado", "in_nr_lado", TJSONTipoCampo::tpInteger},
};

// N is deduced from the table, so adding a row to a table is enough: there is no count to update
// and no end marker. The list is taken by reference to its pointer because the new list has to
// reach the global variable.
template <size_t N>
void constroi(TListaMapeamento *&lista, const Linha (&linhas)[N])
{
    // Makes a repeated build harmless: the existing list and its entries are kept, so pointers
    // already handed out stay valid and no row is added twice.
    if (lista)
        return;
    lista = new TListaMapeamento;
    // The final size is known, so the appends need not grow the storage.
    lista->reserve(qsizetype(N));
    // Table order becomes list order. For example, the row VALOR, VALOR, TituloValor, tpMoney
    // becomes a pair of the text VALOR and a new entry with column VALOR, member TituloValor and
    // type tpMoney. fromUtf8 copies the characters, so entries do not point into the tables. The
    // list holds raw pointers and will not delete them itself.
    for (const Linha &l : linhas)
        lista->append({QString::fromUtf8(l.texto),
                       new TDeDadosParaJSON(QString::fromUtf8(l.coluna),
                                            QString::fromUtf8(l.api), l.tipo)});
}

} // namespace

// These five are filled by MapeamentosRegistroBoleto and are null before it runs and after the
// matching release, so readers must build the group first.
TListaMapeamento *MapaTituloBoleto = nullptr;
TListaMapeamento *MapaImpressaoBoleto = nullptr;
TListaMapeamento *MapaCedenteBoleto = nullptr;
TListaMapeamento *MapaContaBoleto = nullptr;
TListaMapeamento *MapaConvenioBoleto = nullptr;
// From here on the pointers belong to the traceability group, with its own build and release;
// building the bank slip group leaves them null.
TListaMapeamento *MapaEscalaAbate = nullptr;
TListaMapeamento *MapaNotaProdutor = nullptr;
TListaMapeamento *MapaTipificacaoCarcaca = nullptr;
TListaMapeamento *MapaPesagemCarcaca = nullptr;
TListaMapeamento *MapaPesagemSemLote = nullptr;
TListaMapeamento *MapaCarcacaLote = nullptr;
TListaMapeamento *MapaVinculoLote = nullptr;
TListaMapeamento *MapaLadoCarcaca = nullptr;

TDeDadosParaJSON::TDeDadosParaJSON(const QString &ANomeColunaDataSet,
                                   const QString &ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(ANomeColunaDataSet), FNomeColunaAPI(ANomeColunaAPI),
      FTipoDoCampoJSON(ATipoDoCampoJSon)
{
    // Runs after the members are initialised, so an entry whose construction fails there is not
    // counted.
    ++g_instancias;
}

TDeDadosParaJSON::~TDeDadosParaJSON()
{
    // Balances the constructor's increment; an entry left undeleted therefore shows up as a count
    // that does not return to its earlier value.
    --g_instancias;
}

// Counts entries across both groups and any created elsewhere, not lists. Comparing the value
// before a build and after the matching release shows whether each entry was freed.
int TDeDadosParaJSON::Instancias()
{
    return g_instancias;
}

// Frees the entries first and the list second, then clears the caller's pointer. Taking the
// pointer by reference is what makes a second call do nothing and lets constroi build the list
// afresh.
void LiberaListaMapeamento(TListaMapeamento *&lista)
{
    if (!lista)
        return;
    // Bound by reference, so the assignment below changes the pointer stored in the list and not a
    // copy.
    for (auto &[texto, entrada] : *lista) {
        try {
            delete entrada;
        } catch (...) {
            // One entry that cannot be freed must not keep the others alive.
        }
        // Keeps the list free of dangling pointers while the remaining entries are being deleted.
        entrada = nullptr;
    }
    // Must come after the loop: deleting the list drops only the stored pointers, and the entries
    // would then be unreachable.
    delete lista;
    lista = nullptr;
}

// Starting with no lists, this creates 95 entries: 58 for the title, 1 for printing, 11 for the
// assignor, 10 for the account and 15 for the agreement. Lists that already exist add nothing.
void MapeamentosRegistroBoleto()
{
    constroi(MapaTituloBoleto, MapaTituloBoleto_);
    constroi(MapaImpressaoBoleto, MapaImpressaoBoleto_);
    constroi(MapaCedenteBoleto, MapaCedenteBoleto_);
    constroi(MapaContaBoleto, MapaContaBoleto_);
    constroi(MapaConvenioBoleto, MapaConvenioBoleto_);
}

// Has to name the same five lists as the build above; a list added there but not here would keep
// its entries alive. It can be called without a prior build, since null pointers are skipped.
void LiberaMapeamentosRegistroBoleto()
{
    LiberaListaMapeamento(MapaTituloBoleto);
    LiberaListaMapeamento(MapaImpressaoBoleto);
    LiberaListaMapeamento(MapaCedenteBoleto);
    LiberaListaMapeamento(MapaContaBoleto);
    LiberaListaMapeamento(MapaConvenioBoleto);
}

// Starting with no lists, this creates 87 entries, 36 of them for the slaughter schedule. It is
// independent of the bank slip group, so either can be built alone and in either order.
void MapeamentosIntegracaoRastreabilidade()
{
    constroi(MapaEscalaAbate, MapaEscalaAbate_);
    constroi(MapaNotaProdutor, MapaNotaProdutor_);
    constroi(MapaTipificacaoCarcaca, MapaTipificacaoCarcaca_);
    constroi(MapaPesagemCarcaca, MapaPesagemCarcaca_);
    constroi(MapaPesagemSemLote, MapaPesagemSemLote_);
    constroi(MapaCarcacaLote, MapaCarcacaLote_);
    constroi(MapaVinculoLote, MapaVinculoLote_);
    constroi(MapaLadoCarcaca, MapaLadoCarcaca_);
}

// Ends the life of all eight lists at once, so anything still holding an entry or a list from this
// group must be finished first. The bank slip lists are untouched.
void LiberaMapeamentosIntegracaoRastreabilidade()
{
    LiberaListaMapeamento(MapaEscalaAbate);
    LiberaListaMapeamento(MapaNotaProdutor);
    LiberaListaMapeamento(MapaTipificacaoCarcaca);
    LiberaListaMapeamento(MapaPesagemCarcaca);
    LiberaListaMapeamento(MapaPesagemSemLote);
    LiberaListaMapeamento(MapaCarcacaLote);
    LiberaListaMapeamento(MapaVinculoLote);
    LiberaListaMapeamento(MapaLadoCarcaca);
}
