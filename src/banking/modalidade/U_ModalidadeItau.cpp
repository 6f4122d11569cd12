/*
 * Runs the Itaú page: turns the chosen form of payment into columns of the row and passes the PIX
 * key events to the shared page code with this page's own controls. Its rules test the code and
 * not the list position. A choice first sets the defaults of a new row, then writes the code and
 * clears the columns that do not go with it, and last has the window lay out its fields from the
 * result.
 */
#include "U_ModalidadeItau.h"

#include "platform/db/field.h"

namespace {

// The position only serves to find the code through codigoDaPosicao, so entries can be reordered
// as long as each text keeps its code.
const EntradaFormaLancamento entradasItau[] = {
    {"CRÉDITO EM CONTA CORRENTE NO ITAÚ", "01"},
    {"CHEQUE PAGAMENTO/ADMINISTRATIVO", "02"},
    {"DOC \"C\"", "03"},
    {"CRÉDITO EM CONTA POUPANÇA NO ITAÚ", "05"},
    {"CRÉDITO EM CONTA CORRENTE DE MESMA TITULARIDADE", "06"},
    {"DOC \"D\"", "07"},
    {"ORDEM DE PAGAMENTO À DISPOSIÇÃO", "10"},
    {"PAGAMENTO DE CONCESSIONÁRIAS", "13"},
    {"DARF NORMAL", "16"},
    {"GPS - GUIA DA PREVIDÊNCIA SOCIAL", "17"},
    {"DARF SIMPLES", "18"},
    {"IPTU", "19"},
    {"GARE - SP ICMS", "22"},
    {"IPVA", "25"},
    {"DPVAT", "27"},
    {"GR-PR - COM CÓDIGO DE BARRAS", "28"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ", "30"},
    {"PAGAMENTO DE TÍTULOS EM COBRANÇA EM OUTROS BANCOS", "31"},
    {"TED - OUTRO TITULAR", "41"},
    {"TED - MESMO TITULAR", "43"},
    {"CARTÃO SALÁRIO", "60"},
    {"PIX TRANSFERÊNCIA", "45"},
    {"PIX QR-CODE", "47"},
};

} // namespace

TP_ModalidadeItau::TP_ModalidadeItau(QWidget *aba, IModalidade &janela)
    : TP_ModalidadePagina(aba, janela)
{
    setupDesign(*this);
    usaFormasLancamento(dbFormaLancamentoItau, entradasItau);
}

void TP_ModalidadeItau::cxTipoChavePropertiesChange(QObject *)
{
    // The last argument empties the stored key, since a key typed for one type need not fit
    // another.
    tipoChaveMudou(rgTipoChaveItau, memoChaveItau, true);
}

void TP_ModalidadeItau::memoChaveKeyPress(QObject *, QChar &key)
{
    teclaChavePix(rgTipoChaveItau, memoChaveItau, key);
}

void TP_ModalidadeItau::memoChaveExit(QObject *)
{
    saidaChave(rgTipoChaveItau, memoChaveItau);
}

// ---- the list of forms of payment and its rules ------------------------------------------------

void TP_ModalidadeItau::dbFormaLancamentoItauChange(QObject *)
{
    if (!janela_.escolhaNaLista(dbFormaLancamentoItau))
        return;
    // These defaults are written again on each choice while the row is new, replacing what was
    // entered in the three columns; on a saved row they are left alone.
    if (janela_.linhaNova()) {
        janela_.gravaModalidade("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
        janela_.gravaModalidade("TIPO_CONTRIBUINTE", QStringLiteral("2"));
        janela_.gravaModalidade("FINALIDADE_DOC", QStringLiteral("20"));
    }
    const QString codigo = codigoDaPosicao(dbFormaLancamentoItau->currentIndex());
    // The two PIX steps write MODALIDADE_PAGAMENTO themselves and also switch the sheet, so this
    // branch does not store the code.
    if (codigo == QLatin1String("45") || codigo == QLatin1String("47")) {
        if (codigo == QLatin1String("45"))
            passoPixTransferencia(pgcItau, TabPix);
        else
            passoPixQRCode(pgcItau, TabPix);
        cxDBRG_itau_pix->choose(2); // "Fornecedores"
    } else if (!codigo.isEmpty()) {
        janela_.gravaModalidade("MODALIDADE_PAGAMENTO", codigo);
        // "02" and "10" are paid without an account, so the agency and account columns are
        // emptied; the bank column stays.
        if (codigo == QLatin1String("02") || codigo == QLatin1String("10"))
            limpaAgenciaConta();
    }
    // A payment code is asked only with "DARF NORMAL".
    if (janela_.valorModalidade("MODALIDADE_PAGAMENTO") != QLatin1String("16"))
        limpaCodigoGPS();
    // Comes after all the writes, because the window sets up its fields from the row as it now
    // stands.
    pgcItau->setTabVisible(pgcItau->indexOf(TabCreditoCCItau), false);
    janela_.ConfiguraCamposModalidade();
}

// The page's meta-object code here, so that no other unit reads its design.
#include "moc_U_ModalidadeItau.cpp"
